/*
 * Cuts a planned poster into JPEG tiles and builds the report that prints them: writePosterTiles
 * walks the cells row by row, pastes each cell's part of the picture onto a white canvas, scales
 * it to the tile size and saves it; posterReport gives each returned path a numbered page.
 */
#include "print/PosterTiles.h"

#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "print/BandStack.h"
#include "print/PageGeometry.h"

#include <QDir>
#include <cmath>

namespace print {

QString tileFileName(int row, int column)
{
    // Row 2, column 13 gives 002_013.jpg.
    return QStringLiteral("%1_%2.jpg").arg(row, 3, 10, QLatin1Char('0')).arg(column, 3, 10, QLatin1Char('0'));
}

QStringList writePosterTiles(const imaging::Picture& picture, const PosterPlan& plan, bool inch,
                             const QString& folder, bool clearFolder, const std::function<void(int)>& progress)
{
    if (clearFolder)
        QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const PosterPage page = posterPage(inch);
    QStringList tiles;
    const int count = plan.pages();
    for (int r = 0; r < plan.pagesDown; ++r) {
        for (int c = 0; c < plan.pagesAcross; ++c) {
            const QRect cell = plan.cell(r, c);
            // A white canvas the size of one cell keeps the parts of edge cells past the picture
            // white.
            imaging::Picture canvas(plan.cellWidth, plan.cellHeight, 24, qRgb(255, 255, 255));
            const QRect inside = cell.intersected(picture.rect());
            if (!inside.isEmpty())
                imaging::combinePicture(canvas, QRect(inside.topLeft() - cell.topLeft(), inside.size()), picture, inside.topLeft());
            imaging::sizePicture(canvas, page.tileWidth, page.tileHeight, imaging::SizeResample);
            const QString path = QDir(folder).filePath(tileFileName(r, c));
            imaging::savePicture(canvas, path, imaging::SaveJpeg, 24, 4);
            tiles << path;
            if (progress)
                progress(int(std::lround(double(tiles.size()) / count * 100.0)));
        }
    }
    return tiles;
}

ReportDocument posterReport(const QStringList& tiles, bool inch)
{
    const PageKind kind = inch ? PageKind::Letter : PageKind::A4;
    const QSize size = pageSize(kind);
    const int width = bandWidth(kind);
    const PosterPage page = posterPage(inch);
    ReportDocument document;
    document.pageSize = QPageSize(inch ? QPageSize::Letter : QPageSize::A4);
    document.size = size;
    const int footerTop = size.height() - kPageMargin - kFooterHeight;
    // On A4 the footer starts at 1123 - 48 - 24 = 1051 and the 1014-high tile at 37; the floor at
    // 0 keeps a tile taller than that space on the page.
    const int tileTop = std::max(0, footerTop - page.tileHeight);
    for (int i = 0; i < tiles.size(); ++i) {
        ReportPage reportPage;
        reportPage.pictures.push_back({QRect(kPageMargin, tileTop, page.tileWidth, page.tileHeight), tiles.at(i)});
        reportPage.labels.push_back({QRect(kPageMargin, footerTop + 4, width, 18), QString::number(i + 1), ReportFont{},
                                     Qt::AlignHCenter | Qt::AlignTop});
        document.pages.push_back(reportPage);
    }
    return document;
}

} // namespace print
