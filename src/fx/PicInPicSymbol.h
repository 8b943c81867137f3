#pragma once
// Symbols for the picture-in-picture objects: a shape drawn from a few parameters on a 500 by
// 500 canvas, as a colour picture (white ground, outline in the line colour, inside filled from
// the middle) and a mask (black ground, outline near-white, inside white when filled). The line
// is never filled and is inserted without the diagonal canvas.

#include "imaging/Picture.h"

#include <QPolygon>
#include <QRgb>

namespace fx {

inline constexpr int kSymbolCanvas = 500;
inline constexpr int kSymbolAspectMinimum = 1;
inline constexpr int kSymbolAspectMaximum = 120;
inline constexpr int kSymbolCornersMinimum = 3;
inline constexpr int kSymbolCornersMaximum = 100;
inline constexpr int kSymbolCornersStart = 5;
inline constexpr int kSymbolSpikeMinimum = 1;
inline constexpr int kSymbolSpikeMaximum = 200;
inline constexpr int kSymbolSpikeStart = 120;
inline constexpr int kArrowWidthMinimum = 20;
inline constexpr int kArrowWidthMaximum = 150;
inline constexpr int kArrowWidthStart = 50;
inline constexpr int kArrowTipMinimum = 100;
inline constexpr int kArrowTipMaximum = 240;
inline constexpr int kArrowTipStart = 220;
inline constexpr int kSymbolLineMinimum = 1;
inline constexpr int kSymbolLineMaximum = 250;
inline constexpr int kSymbolLineStart = 5;
// The outline of the mask: near-white, so that the white fill stops at it.
inline constexpr QRgb kSymbolMaskOutline = 0xfffefefe;

enum class SymbolShape { Rectangle, Ellipse, Star, Polygon, Triangle, Arrow, Line };

struct SymbolParameters {
    SymbolShape shape = SymbolShape::Rectangle;
    int cornerDiameter = 0;          // rectangle: 0..500 (times the program scale in the window)
    int aspect = kSymbolAspectMinimum; // rectangle, ellipse: x = aspect / 15 + 1
    int corners = kSymbolCornersStart; // polygon; star: spikes
    int spikeLength = kSymbolSpikeStart; // star
    int arrowWidth = kArrowWidthStart;   // arrow: half width of the shaft
    int arrowTip = kArrowTipStart;       // arrow: how far the tip reaches past 250
    int lineWidth = kSymbolLineStart;
    QRgb lineColour = 0xff000000;
    QRgb fillColour = 0xffff0000;
    bool filled = true;
};

// The rectangle (and ellipse) box: from (250 - c, hp) to (250 + c, 500 - hp),
// c = round(((500 - hp) / x - x * hp) / 2).
QRect symbolBox(const SymbolParameters& symbol);
// The closed outline of a star, polygon, triangle or arrow (first point repeated at the end);
// empty for the other shapes.
QPolygon symbolOutline(const SymbolParameters& symbol);

struct SymbolPictures {
    imaging::Picture colour; // 24 bits
    imaging::Picture mask;   // 24 bits, grey
};
SymbolPictures drawSymbol(const SymbolParameters& symbol);
// Only the line goes in without the diagonal canvas.
inline bool symbolUsesCanvas(SymbolShape shape) { return shape != SymbolShape::Line; }

// Fills the 4-connected area around `start` that is not `border`-coloured with `fill`
// (24-bit pictures). Nothing happens when the start is on the border or outside.
void floodFillToBorder(imaging::Picture& picture, QPoint start, QRgb border, QRgb fill);

} // namespace fx
