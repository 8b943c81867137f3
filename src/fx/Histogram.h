#pragma once
// The five histograms of a picture or of the selected part of it: grey, red, green, blue and
// hue, 256 levels each.

#include "fx/SelectionMask.h"
#include "imaging/Picture.h"

#include <QStringList>

#include <array>
#include <cstdint>

namespace fx {

using HistogramChannel = std::array<std::uint32_t, 256>;

struct Histogram {
    HistogramChannel grey{}, red{}, green{}, blue{};
    // Hue of the coloured pixels (grey ones have none), 0..359 degrees scaled to 0..255.
    HistogramChannel hue{};
};

// Grey level as the grey conversion computes it: (299 R + 587 G + 114 B + 500) / 1000.
int greyLevel(int red, int green, int blue);

// Counts every pixel whose mask value is not 0, or every pixel when the mask is null or
// selects nothing. An empty picture gives empty histograms.
Histogram histogramOf(const imaging::Picture& picture, const SelectionMask* mask = nullptr);
// Counts the pixels inside the rectangle (clipped to the picture).
Histogram histogramOf(const imaging::Picture& picture, const QRect& rect);

// "n -> count" for n from 0 to 255.
QStringList histogramLines(const HistogramChannel& channel);

} // namespace fx
