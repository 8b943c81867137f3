/*
 * Turns a print job and its records into a report document: buildPrintDocument picks a builder,
 * each builder loads every picture, has CopyMaker save a scaled JPEG copy in the work folder and
 * stacks bands naming those copies onto pages through BandStack. The progress file helpers and
 * deletePrintCopies work on the same work folder around a run.
 */
#include "print/PrintLayouts.h"

#include "imaging/AtomicFile.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "print/AlbumFrame.h"
#include "print/BandStack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace print {
namespace {

// Print pixels per report pixel: 300 / 96 = 3.125.
constexpr double kCopyScale = double(kPrintDpi) / 96.0;

QPageSize pageSizeFor(PageKind kind)
{
    switch (kind) {
    case PageKind::Letter: return QPageSize(QPageSize::Letter);
    case PageKind::A5: return QPageSize(QPageSize::A5);
    case PageKind::A4: break;
    }
    return QPageSize(QPageSize::A4);
}

// Makes the print copy of a picture: turned, scaled to `boxSize` report pixels at the print
// resolution (never above the picture's own pixels) and saved as JPEG in the work folder.
class CopyMaker {
public:
    // One maker per document; its counter numbers the copies from 1.
    explicit CopyMaker(QString folder) : folder_(std::move(folder)) {}

    QString make(imaging::Picture picture, bool turn, QSize boxSize, const QString& name,
                 const std::function<void(imaging::Picture&, double)>& finish = {})
    {
        if (turn)
            imaging::rotatePicture(picture, 9000, true, qRgb(255, 255, 255));
        const double wanted = kCopyScale;
        // The picture's long side over the box's long side: how far the picture can be scaled
        // without enlarging it.
        const double available = double(std::max(picture.width(), picture.height()))
                               / double(std::max(1, std::max(boxSize.width(), boxSize.height())));
        // The smaller factor wins. A 4000 x 2667 picture in a 495 x 330 box gets 3.125 and a 1547
        // x 1031 copy; an 800 x 600 picture in a 495 x 371 box gets 800 / 495 and stays 800 x 600.
        // The floor keeps the factor positive.
        const double scale = std::max(1e-6, std::min(wanted, available));
        const int w = std::max(1, int(std::lround(boxSize.width() * scale)));
        const int h = std::max(1, int(std::lround(boxSize.height() * scale)));
        // The resample is skipped when the copy already has the wanted size.
        if (picture.size() != QSize(w, h))
            imaging::sizePicture(picture, w, h, imaging::SizeBicubic);
        // The hook gets the factor so an album frame is drawn in print pixels.
        if (finish)
            finish(picture, scale);
        // The counter keeps names apart when records share a name: the third copy, of "beach.png",
        // is "_PRINT_3_beach.jpg"; deletePrintCopies finds them by the prefix.
        const QString path = QDir(folder_).filePath(
            QStringLiteral("_PRINT_%1_%2").arg(++count_).arg(QFileInfo(name).completeBaseName() + QStringLiteral(".jpg")));
        imaging::savePicture(picture, path, imaging::SaveJpeg, 24, 4);
        return path;
    }

private:
    QString folder_;
    int count_ = 0;
};

Band footerBand(const PrintJob& job, int width, int pageNumber, bool thumbnails)
{
    // The band keeps its height with the footer switched off, so every page has the same room for
    // details.
    Band band;
    band.height = kFooterHeight;
    if (!job.printFooter)
        return band;
    ReportFont font;
    // Page number in the left third ("Seite n" on thumbnail sheets), footer text and date in the
    // rest.
    const QString number = thumbnails ? QStringLiteral("Seite %1").arg(pageNumber) : QString::number(pageNumber);
    band.labels.push_back({QRect(0, 4, width / 3, 18), number, font, Qt::AlignLeft | Qt::AlignTop});
    const QString text = job.footerText + QStringLiteral(": ") + job.date.toString(QStringLiteral("dd.MM.yyyy"));
    band.labels.push_back({QRect(width / 3, 4, width - width / 3, 18), text, font, Qt::AlignRight | Qt::AlignTop});
    return band;
}

void reportProgress(const PrintProgress& progress, std::size_t done, std::size_t count)
{
    // Integer percent, so 3 of 7 gives 42; no records at all reports 100 instead of dividing by
    // zero.
    if (progress)
        progress(done >= count ? 100 : int(done * 100 / count));
}

ReportDocument buildList(const PrintJob& job, const std::vector<PrintRecord>& records, const PrintProgress& progress)
{
    const PageKind page = pageKindFor(job);
    const bool album = job.kind == LayoutKind::Album;
    const int width = bandWidth(page);
    const bool centred = job.centre || album;
    // The background is used only when the path names an existing file.
    const bool onBackground = album && !job.background.isEmpty() && QFileInfo(job.background).isFile();
    CopyMaker copies(job.workFolder);

    Band header;
    Band title;
    if (album) {
        header.height = kAlbumHeaderHeight;
        if (onBackground) {
            // The background box reaches 30 pixels past the band on every side.
            const QRect box(-30, -30, width + 60, 1085);
            header.pictures.push_back({box, copies.make(imaging::loadPicture(job.background), false, box.size(), QStringLiteral("background"))});
        }
        if (!job.title.trimmed().isEmpty()) {
            title.height = kAlbumTitleHeight;
            title.labels.push_back({QRect(0, 0, width, kAlbumTitleHeight), job.title, job.titleFont, Qt::AlignCenter});
        }
    } else if (page == PageKind::A5) {
        title.height = 0; // no title is given to the A5 layout
    }
    const QSize size = pageSize(page);
    BandStack stack(pageSizeFor(page), size, QMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin),
                    header, title, [&](int n) { return footerBand(job, width, n, false); }, kFooterHeight);

    // A5 always prints full-page pictures.
    const bool fullPage = job.fullPage || page == PageKind::A5;
    int longSide = job.longSide;
    // The album keeps its long side even with texts; full-page lists shrink it so the text fits.
    if (fullPage && job.printTexts && !album)
        longSide = fullPageLongSideWithText(page, longSide);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PrintRecord& record = records[i];
        imaging::Picture picture = imaging::loadPicture(record.picturePath);
        ListInput input;
        input.page = page;
        input.picture = picture.size();
        input.longSide = longSide;
        input.fullPage = fullPage;
        input.album = album;
        input.withText = job.printTexts;
        const ListPlacement place = listPlacement(input);
        // Centred lists and albums put picture and labels in the middle, labels as wide as the
        // picture; otherwise everything starts at the left and labels take the whole band.
        const int left = centred ? (width - place.printSize.width()) / 2 : 0;
        const int labelLeft = centred ? left : 0;
        const int labelWidth = centred ? place.printSize.width() : width;
        const Qt::Alignment textAlign = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;

        std::function<void(imaging::Picture&, double)> frame;
        // Frame and shadow only on albums, drawn on the copy before it is saved.
        if (album && job.shadowAndFrame)
            frame = [onBackground](imaging::Picture& copy, double scale) { drawAlbumFrame(copy, scale, onBackground); };
        Band band;
        band.height = place.bandHeight;
        band.pictures.push_back({QRect(QPoint(left, place.pictureTop), place.printSize),
                                 copies.make(std::move(picture), place.turned, place.printSize, record.name, frame)});
        // Albums never print file names.
        if (job.printNames && !album && !record.name.isEmpty())
            band.labels.push_back({QRect(labelLeft, place.nameTop, labelWidth, 18), record.name, ReportFont{}, textAlign});
        if (job.printTexts && !record.text.isEmpty()) {
            const ReportFont font = album ? job.textFont : ReportFont{};
            // At least 20 high, or the font's pixel size plus 8 when that is larger.
            band.labels.push_back({QRect(labelLeft, place.textTop, labelWidth, std::max(kLabelHeight, font.pixelSize + 8)),
                                   record.text, font, textAlign});
        }
        stack.addDetail(band);
        // Progress counts records, reported after each band is added.
        reportProgress(progress, i + 1, records.size());
    }
    return stack.finish();
}

ReportDocument buildThumbnails(const PrintJob& job, const std::vector<PrintRecord>& records, const PrintProgress& progress)
{
    // Thumbnail sheets are A4 or Letter, never A5.
    const PageKind page = job.inch ? PageKind::Letter : PageKind::A4;
    const int width = bandWidth(page);
    const auto lefts = thumbnailLefts(page);
    CopyMaker copies(job.workFolder);
    BandStack stack(pageSizeFor(page), pageSize(page), QMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin),
                    Band{}, Band{}, [&](int n) { return footerBand(job, width, n, true); }, kFooterHeight);
    // One band per four records; the last band holds what is left.
    for (std::size_t n = 0; n < records.size(); n += 4) {
        Band band;
        band.height = kThumbBandHeight;
        for (std::size_t k = 0; k < 4 && n + k < records.size(); ++k) {
            const PrintRecord& record = records[n + k];
            const QRect box(lefts[k], kThumbTop, kThumbSide, kThumbSide);
            // A missing file leaves its box empty; the name is still printed.
            if (QFileInfo(record.picturePath).isFile()) {
                imaging::Picture picture = imaging::loadPicture(record.picturePath);
                const QSize size = thumbnailSize(picture.size());
                // Centred in the 140 x 140 box: a 140 x 105 thumbnail sits 17 below the box top.
                const QRect placed(box.left() + (kThumbSide - size.width()) / 2,
                                   box.top() + (kThumbSide - size.height()) / 2, size.width(), size.height());
                band.pictures.push_back({placed, copies.make(std::move(picture), false, size, record.name)});
            }
            if (job.printNames) {
                ReportFont font;
                font.pixelSize = kThumbNamePixels;
                band.labels.push_back({QRect(lefts[k], kThumbNameTop, thumbnailNameWidth(int(k)), 16), record.name, font,
                                       Qt::AlignLeft | Qt::AlignTop});
            }
            // Progress here counts single records, not bands.
            reportProgress(progress, n + k + 1, records.size());
        }
        stack.addDetail(band);
    }
    return stack.finish();
}

ReportDocument buildCards(const PrintJob& job, const std::vector<PrintRecord>& records, const PrintProgress& progress)
{
    // The page is the card, one pixel taller than the long side; its size in inches is the pixels
    // over 96, so 340 x 490 gives about 3.54 x 5.10 inches.
    const QSize card(job.cardWidth, job.longSide + 1);
    const QPageSize pageSize(QSizeF(card.width() / 96.0, card.height() / 96.0), QPageSize::Inch,
                             QString(), QPageSize::ExactMatch);
    CopyMaker copies(job.workFolder);
    // No margins, header, title or footer: the band fills the card.
    BandStack stack(pageSize, card, QMargins(), Band{}, Band{}, {}, 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PrintRecord& record = records[i];
        imaging::Picture picture = imaging::loadPicture(record.picturePath);
        const CardPlacement place = cardPlacement(picture.size(), job.cardWidth, job.longSide);
        Band band;
        band.height = card.height(); // one card per page
        band.pictures.push_back({QRect(place.topLeft, place.printSize),
                                 copies.make(std::move(picture), place.turned, place.printSize, record.name)});
        stack.addDetail(band);
        reportProgress(progress, i + 1, records.size());
    }
    return stack.finish();
}

} // namespace

int pointsToReportPixels(int points)
{
    // 19 points give 25.3, so 25 pixels; 16 points give 21.
    return int(std::lround(points * 96.0 / 72.0));
}

PageKind pageKindFor(const PrintJob& job)
{
    // Only the A5 list ignores the unit system.
    if (job.kind == LayoutKind::ListA5)
        return PageKind::A5;
    return job.inch ? PageKind::Letter : PageKind::A4;
}

ReportDocument buildPrintDocument(const PrintJob& job, const std::vector<PrintRecord>& records, const PrintProgress& progress)
{
    // Lists, A5 lists, albums and mail all take the list builder.
    switch (job.kind) {
    case LayoutKind::Thumbnails: return buildThumbnails(job, records, progress);
    case LayoutKind::Cards: return buildCards(job, records, progress);
    case LayoutKind::List:
    case LayoutKind::ListA5:
    case LayoutKind::Album:
    case LayoutKind::Mail: break;
    }
    return buildList(job, records, progress);
}

bool writePrintProgress(const QString& workFolder, int percent)
{
    QString reason;
    // The file is replaced through replaceFileAtomically with one line, the number and CRLF; the
    // failure reason is discarded and only true or false comes back.
    return imaging::replaceFileAtomically(QDir(workFolder).filePath(QLatin1String(kProgressFile)),
                                          QByteArray::number(percent) + "\r\n", &reason);
}

std::optional<int> readPrintProgress(const QString& workFolder)
{
    QFile file(QDir(workFolder).filePath(QLatin1String(kProgressFile)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    // Only a short first line is read; a value such as 150 is clamped to 100.
    const int percent = QString::fromUtf8(file.readLine(64)).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::clamp(percent, 0, 100);
}

void deletePrintCopies(const QString& workFolder)
{
    QDir dir(workFolder);
    // Only files with the prefix are removed; a file that cannot be removed is skipped silently.
    for (const QString& name : dir.entryList({QStringLiteral("_PRINT_*")}, QDir::Files))
        dir.remove(name);
}

} // namespace print
