/*
 * Provides shared helpers for the pixel effect tests. distinctPicture builds 24-bit pictures in
 * which neighbouring pixels differ. toPixels and toPicture convert between a Picture and the
 * int-based Pixels store that the reference functions compute on. firstDifference compares a
 * result with a reference and reports the first mismatch, and sameBytes applies it to two
 * pictures.
 */
#pragma once
// Small synthetic pictures and a plain pixel store for the reference functions of the pixel
// effect tests.

#include "fx/Bitmap24.h"
#include "imaging/Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace paintfx_test {

// Pixels as ints, blue, green, red; the reference functions work on this.
struct Pixels {
    int width = 0;
    int height = 0;
    // Holds width * height * 3 ints, row after row, with the three channels of a pixel next to
    // each other.
    std::vector<int> v;

    Pixels() = default;
    Pixels(int w, int h, int fill = 0) : width(w), height(h), v(static_cast<size_t>(w) * h * 3, fill) {}
    // Computes the index as (y * width + x) * 3 + c. For example, width 4 and (1, 2, channel 0)
    // give (2 * 4 + 1) * 3 = 27.
    int& at(int x, int y, int c) { return v[(static_cast<size_t>(y) * width + x) * 3 + c]; }
    int at(int x, int y, int c) const { return v[(static_cast<size_t>(y) * width + x) * 3 + c]; }
};

// Every pixel different; each channel runs through all 256 values on a 16 x 16 picture.
inline imaging::Picture distinctPicture(int w, int h, int salt = 0)
{
    imaging::Picture p(w, h, 24);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = p.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // The linear index plus salt feeds three odd multipliers, and the cast to uint8_t
            // reduces each result modulo 256. For i = 1 this gives blue 48, green 108, and red
            // 259, which wraps to 3.
            const int i = y * w + x + salt;
            row[3 * x] = static_cast<std::uint8_t>(i * 37 + 11);
            row[3 * x + 1] = static_cast<std::uint8_t>(i * 101 + 7);
            row[3 * x + 2] = static_cast<std::uint8_t>(i * 59 + 200);
        }
    }
    return p;
}

inline Pixels toPixels(const imaging::Picture& p)
{
    Pixels out(p.width(), p.height());
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = p.scanLine(y)[3 * x + c];
    return out;
}

inline imaging::Picture toPicture(const Pixels& px)
{
    imaging::Picture p(px.width, px.height, 24);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            for (int c = 0; c < 3; ++c)
                p.scanLine(y)[3 * x + c] = static_cast<std::uint8_t>(px.at(x, y, c));
    return p;
}

// Empty when equal, else the first differing place.
inline std::string firstDifference(const imaging::Picture& actual, const Pixels& expected)
{
    // On a size mismatch it reports only the size of actual; no pixel is compared.
    if (actual.width() != expected.width || actual.height() != expected.height)
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height());
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            for (int c = 0; c < 3; ++c)
                if (actual.scanLine(y)[3 * x + c] != expected.at(x, y, c))
                    return "at x " + std::to_string(x) + " y " + std::to_string(y) + " channel " + std::to_string(c)
                           + ": " + std::to_string(actual.scanLine(y)[3 * x + c]) + " instead of "
                           + std::to_string(expected.at(x, y, c));
    // The empty string means equal, which is why callers compare the result with "".
    return {};
}

inline bool sameBytes(const imaging::Picture& a, const imaging::Picture& b)
{
    // Converts b to Pixels so it can reuse firstDifference, which means the sizes are compared
    // too.
    return firstDifference(a, toPixels(b)).empty();
}

inline int clampByte(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

} // namespace paintfx_test
