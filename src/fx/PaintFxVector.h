#pragma once
// Byte loops written so the compiler turns them into vector code on the baseline instruction
// set: whole rows as byte arrays, 16-bit arithmetic, no per-pixel branches. A pixel's three
// bytes are told apart by masks that repeat every three bytes, laid out for blocks of 48 bytes
// (16 pixels, a whole number of 16-byte vectors).

#include "fx/Bitmap24.h"
#include "imaging/ParallelRows.h"
#include "imaging/WideVectors.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace fx::detail {

inline constexpr int kBlockBytes = 48;

// 0xff at the bytes of the given channel (0 blue, 1 green, 2 red) of each pixel of a block.
template <class T>
constexpr std::array<T, kBlockBytes> channelMask(int channel)
{
    std::array<T, kBlockBytes> mask{};
    for (int j = 0; j < kBlockBytes; ++j)
        mask[j] = j % 3 == channel ? static_cast<T>(~T(0)) : T(0);
    return mask;
}

// Loops that need byte shuffles (three-byte pixels taken apart and put together again) are only
// fast with AVX2, so they are marked KORVANI_WIDE_VECTORS.

// floor(n / 3) for n <= 65535.
constexpr std::uint16_t divide3(std::uint16_t n)
{
    return static_cast<std::uint16_t>((std::uint32_t(n) * 0xaaabu) >> 16) >> 1;
}

// floor(n / 255) for n <= 65535 by a multiply and a shift.
constexpr std::uint16_t divide255(std::uint16_t n)
{
    return static_cast<std::uint16_t>((std::uint32_t(n) * 0x8081u) >> 16) >> 7;
}

constexpr std::uint8_t clampToByte(std::int16_t v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Replaces every byte of the picture by rule(byte); rows are split across threads.
template <class ByteRule>
void mapBytes(Bitmap24 picture, ByteRule rule)
{
    const int rowBytes = picture.width() * 3;
    imaging::parallelRows(picture.height(), rowBytes, [picture, rule, rowBytes](int begin, int end) {
        // Locals, so the byte stores cannot alias the loop bound or the rule's values.
        const ByteRule local = rule;
        const int count = rowBytes;
        for (int y = begin; y < end; ++y) {
            std::uint8_t* __restrict row = picture.row(y);
            for (int i = 0; i < count; ++i)
                row[i] = local(row[i]);
        }
    });
}

} // namespace fx::detail
