/*
 * Shows a report document in Qt's print preview and builds the one-page report for printing the
 * working picture alone. The preview paints the document through paintReport whenever Qt asks for
 * pages, so printing from the preview window uses the same painting.
 */
#include "print/ui/ReportPreview.h"

#include "print/PageGeometry.h"
#include "print/ReportPainter.h"
#include "widgets/ui/DialogService.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QWidget>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace print {

void showReportPreview(QWidget* parent, const ReportDocument& document, const QString& caption)
{
    // High resolution for the printer the preview paints on; the page size comes from the
    // document.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(document.pageSize);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(caption);
    // The document is captured by reference, which holds because the dialog runs modally and ends
    // inside this call.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* target) { paintReport(document, *target); });
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
        widget->fitInView();
    // Maximised where a window manager does it; the size also holds without one.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        preview.resize(screen->availableGeometry().size() * 0.9);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    widgets::DialogService::instance().runModal(&preview);
}

ReportDocument singlePictureReport(const QString& pictureFile, QSize pictureSize, bool inch)
{
    const PageKind kind = inch ? PageKind::Letter : PageKind::A4;
    const QSize page = pageSize(kind);
    const QSize area(bandWidth(kind), page.height() - 2 * kPageMargin);
    // max(1, …) keeps a zero-sized picture from dividing by zero, and the resulting sides stay at
    // least 1 pixel.
    const double scale = std::min(double(area.width()) / std::max(1, pictureSize.width()),
                                  double(area.height()) / std::max(1, pictureSize.height()));
    const QSize size(std::max(1, int(std::lround(pictureSize.width() * scale))),
                     std::max(1, int(std::lround(pictureSize.height() * scale))));
    ReportDocument document;
    document.pageSize = QPageSize(inch ? QPageSize::Letter : QPageSize::A4);
    document.size = page;
    ReportPage only;
    // Centred across the band width, with the top edge at the margin.
    only.pictures.push_back({QRect(QPoint(kPageMargin + (area.width() - size.width()) / 2, kPageMargin), size), pictureFile});
    document.pages.push_back(only);
    return document;
}

} // namespace print
