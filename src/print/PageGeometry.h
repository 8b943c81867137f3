#pragma once
// The geometry of the print layouts in report pixels (96 per inch): pages, bands and where a
// picture of a given size goes. Pure functions; the layouts (PrintLayouts.h) build pages from them.

#include <QRect>
#include <QSize>
#include <array>

namespace print {

enum class PageKind { A4, Letter, A5 };

// A4 794 x 1123, Letter 816 x 1056, A5 559 x 794.
QSize pageSize(PageKind kind);
// 12.7 mm on every side of the list and thumbnail pages.
inline constexpr int kPageMargin = 48;
// The page width less both margins: 698, 720, 463.
int bandWidth(PageKind kind);
inline constexpr int kFooterHeight = 24;
inline constexpr int kAlbumHeaderHeight = 40;
inline constexpr int kAlbumTitleHeight = 240;
inline constexpr int kA5TitleHeight = 40;
// Text and file labels of the list layouts are 20 high.
inline constexpr int kLabelHeight = 20;

// Where one picture of a list or album layout goes.
struct ListPlacement {
    QSize printSize;     // the printed picture, after any turn
    bool turned = false; // turned by 90 degrees (white fill)
    int bandHeight = 0;
    int pictureTop = 0;
    int textTop = 0;
    int nameTop = 0;
};

struct ListInput {
    PageKind page = PageKind::A4;
    QSize picture;           // the picture's width and height
    int longSide = 495;      // LongSide
    bool fullPage = false;   // always on for A5
    bool album = false;
    bool withText = false;   // texts are printed
};
ListPlacement listPlacement(const ListInput& input);

// Full-page pictures with printed text get a smaller long side so the text fits: 975 on A4,
// 870 on Letter; other long sides stay.
int fullPageLongSideWithText(PageKind page, int longSide);

// The album's detail band: half the report height less 80 (481 on A4, 448 on Letter).
int albumBandHeight(PageKind page);

// Thumbnail sheets: four boxes per band of 153.
inline constexpr int kThumbBandHeight = 153;
inline constexpr int kThumbSide = 140;
inline constexpr int kThumbTop = 28;
inline constexpr int kThumbNameTop = 8;
inline constexpr int kThumbNamePixels = 11;
std::array<int, 4> thumbnailLefts(PageKind page);
// 169, the fourth 161.
int thumbnailNameWidth(int index);
// The picture sized so its longer side is 140.
QSize thumbnailSize(QSize picture);

// Photo cards: the card is CardWidth x (LongSide + 1), its band CardWidth x LongSide.
struct CardPlacement {
    QSize printSize;     // after the turn
    bool turned = false;
    QPoint topLeft;      // in the band
};
CardPlacement cardPlacement(QSize picture, int cardWidth, int longSide);

} // namespace print
