/*
 * Paints a ReportDocument onto any paged device. paintReport sets a margin-free page layout in the
 * document's orientation and scales report pixels to the device for each page. It hands each page
 * to paintReportPage, which draws the pictures first and the labels over them. exportReportPdf
 * runs the same painting through a PDF writer on a save file.
 */
#include "print/ReportPainter.h"

#include "imaging/Codecs.h"

#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextOption>

namespace print {

QPageLayout::Orientation reportOrientation(const ReportDocument& document)
{
    return document.size.width() > document.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void paintReportPage(QPainter& painter, const ReportPage& page)
{
    // Smooth scaling matters because every picture is stretched into its box.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ReportPicture& picture : page.pictures) {
        // A missing or empty file name leaves the box blank instead of failing the whole report.
        if (picture.file.isEmpty() || !QFileInfo(picture.file).isFile())
            continue;
        try {
            painter.drawImage(QRectF(picture.box), imaging::loadPicture(picture.file).toDisplayImage());
        } catch (const imaging::ImagingError&) {
            // a print copy that cannot be read leaves its box empty
        }
    }
    for (const ReportLabel& label : page.labels) {
        if (label.background.isValid())
            painter.fillRect(QRectF(label.box), label.background);
        QFont font(label.font.family);
        // Pixel sizes below 1 are raised to 1, because a font needs a positive pixel size.
        font.setPixelSize(std::max(1, label.font.pixelSize));
        font.setBold(label.font.bold);
        font.setItalic(label.font.italic);
        painter.setFont(font);
        painter.setPen(label.font.colour);
        QTextOption option(label.alignment);
        option.setWrapMode(QTextOption::WordWrap);
        painter.drawText(QRectF(label.box), label.text, option);
    }
}

bool paintReport(const ReportDocument& document, QPagedPaintDevice& device)
{
    // The layout is set before begin() so that the first page already has the right size and
    // orientation.
    device.setPageLayout(QPageLayout(document.pageSize, reportOrientation(document), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double scaleX = double(paintRect.width()) / double(std::max(1, document.size.width()));
    const double scaleY = double(paintRect.height()) / double(std::max(1, document.size.height()));
    // Taking the smaller factor keeps the page's proportions. For example, a page 794 report
    // pixels wide on a paint rect 2480 pixels wide scales by about 3.12, and the height factor is
    // used only if it is smaller.
    const double scale = std::min(scaleX, scaleY);
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        // A new page is started before every page after the first, and a failure there aborts with
        // false.
        if (i > 0 && !device.newPage())
            return false;
        // save() and restore() stop the scale from compounding from one page to the next.
        painter.save();
        painter.scale(scale, scale);
        paintReportPage(painter, document.pages[i]);
        painter.restore();
    }
    return painter.end();
}

bool exportReportPdf(const ReportDocument& document, const QString& path, QString* error)
{
    // Written beside the target and renamed over it, so a failed export leaves an older file.
    QSaveFile file(path);
    bool done = file.open(QIODevice::WriteOnly);
    if (done) {
        QPdfWriter writer(&file);
        // 300 dots per inch fixes the paint rect that paintReport scales the report pixels up to.
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Korvani"));
        done = paintReport(document, writer);
    }
    // The file is committed only if painting succeeded; otherwise the save file is never committed
    // and the old target stays.
    done = done && file.commit();
    if (!done && error)
        *error = QStringLiteral("Cannot write the PDF file '%1'.").arg(path);
    return done;
}

} // namespace print
