/*
 * Helpers that let tests read and write pixels at any depth as four ints in blue, green, red,
 * alpha order: at and set convert between the bytes and that form, distinct and generate build
 * pictures through set, and matches compares a picture with a per-pixel function through at, with
 * an optional tolerance.
 */
#pragma once
// Small pictures with distinct pixels and per-pixel access for the imaging tests.

#include "imaging/Picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>

namespace pixeltest {

using Pixel = std::array<int, 4>; // blue, green, red, alpha (alpha 255 at 24 bits)

inline Pixel at(const imaging::Picture& p, int x, int y)
{
    const uchar* s = p.scanLine(y) + x * p.bytesPerPixel();
    // An 8-bit grey byte is copied into all three colour entries and reported as opaque.
    if (p.bitsPerPixel() == 8)
        return {s[0], s[0], s[0], 255};
    return {s[0], s[1], s[2], p.bitsPerPixel() == 32 ? s[3] : 255};
}

inline void set(imaging::Picture& p, int x, int y, Pixel v)
{
    uchar* s = p.scanLine(y) + x * p.bytesPerPixel();
    // Only bytesPerPixel entries are written. At 8 bits only v[0] is stored, and at 24 bits the
    // alpha entry is dropped.
    for (int c = 0; c < p.bytesPerPixel(); ++c)
        s[c] = static_cast<uchar>(v[c]);
}

// Every pixel different: channels depend on x and y in different ways.
inline imaging::Picture distinct(int w, int h, int bits = 24)
{
    imaging::Picture p(w, h, bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            set(p, x, y, {(x * 31 + y * 7) % 256, (y * 40 + x * 3 + 5) % 256, (x * y * 11 + 17) % 256, 100 + x + y * w});
    return p;
}

inline imaging::Picture generate(int w, int h, int bits, const std::function<Pixel(int, int)>& f)
{
    imaging::Picture p(w, h, bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            set(p, x, y, f(x, y));
    return p;
}

// Checks every pixel against a reference; reports the first mismatch.
inline ::testing::AssertionResult matches(const imaging::Picture& p, int w, int h,
                                          const std::function<Pixel(int, int)>& expected, int tolerance = 0)
{
    if (p.width() != w || p.height() != h)
        return ::testing::AssertionFailure() << "size " << p.width() << "x" << p.height() << ", expected " << w << "x" << h;
    // The alpha entry is compared only at 32 bits, and only the single grey entry at 8 bits,
    // because at and set give nothing more there.
    const int channels = p.bytesPerPixel() == 4 ? 4 : p.bytesPerPixel() == 1 ? 1 : 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel got = at(p, x, y), want = expected(x, y);
            // Tolerance is an absolute difference per channel. The function returns at the first
            // mismatch, so the message names one pixel and one channel.
            for (int c = 0; c < channels; ++c)
                if (std::abs(got[c] - want[c]) > tolerance)
                    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") channel " << c << ": "
                                                         << got[c] << " instead of " << want[c];
        }
    return ::testing::AssertionSuccess();
}

} // namespace pixeltest
