#pragma once
// The page model of our reports: pages in report pixels (96 per inch) holding picture boxes
// and labels. Layouts fill it band by band (BandStack.h); renderers paint it (ReportPainter.h).

#include <QColor>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <vector>

namespace print {

// A picture file drawn stretched into its box. The file is read when the page is painted, so a
// report holds file names, not pixels.
struct ReportPicture {
    QRect box;
    QString file;
};

struct ReportFont {
    QString family = QStringLiteral("Arial");
    int pixelSize = 13;
    bool bold = false;
    QColor colour = Qt::black;
    bool italic = false;
};

struct ReportLabel {
    QRect box;
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QColor background; // filled behind the text when valid
};

struct ReportPage {
    std::vector<ReportPicture> pictures; // painted in order, before the labels
    std::vector<ReportLabel> labels;
};

struct ReportDocument {
    QPageSize pageSize;  // what the printer and the PDF get
    QSize size;          // the page in report pixels, wider than high for landscape pages
    std::vector<ReportPage> pages;
};

// A band: a strip of the page as wide as the band area; its items are placed relative to its
// top-left corner.
struct Band {
    int height = 0;
    std::vector<ReportPicture> pictures;
    std::vector<ReportLabel> labels;
};

} // namespace print
