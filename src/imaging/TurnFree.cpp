// Each destination row falls into runs: pure fill where its source position lies outside the
// source, the border where some neighbours are fill, and the inner run where all four neighbours
// are source pixels. The inner run is blended without checks (SSE2 where available) and gives
// exactly the bytes of the general per-pixel blend.

#include "imaging/TurnFree.h"
#include "imaging/FillPixel.h"
#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace imaging {

namespace {

// Source position of destination pixel centre (x, y), in source pixel units with pixel centres on
// integers: u = uOrigin + uStepX * x + uStepY * y; v likewise. 32.32 fixed point, so each pixel's
// position depends only on (x, y), not on the order of work.
struct Mapping {
    int64_t uOrigin, vOrigin, uStepX, uStepY, vStepX, vStepY;
};

// The four-neighbour blend with 8 fraction bits per axis:
// (p00 (256-fx)(256-fy) + p10 fx (256-fy) + p01 (256-fx) fy + p11 fx fy + 32768) >> 16.
inline uint8_t blend(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy)
{
    const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
    const uint32_t w01 = (256 - fx) * fy, w11 = fx * fy;
    return static_cast<uint8_t>((p00 * w00 + p10 * w10 + p01 * w01 + p11 * w11 + 32768) >> 16);
}

// The integer x run where lo <= a + s x < hi holds, narrowed into [from, to). Only a first guess:
// the caller settles the run's ends with the exact test.
void narrowRun(double a, double s, double lo, double hi, double& from, double& to)
{
    if (s == 0) {
        if (a < lo || a >= hi)
            to = from;
        return;
    }
    double x1 = (lo - a) / s, x2 = (hi - a) / s;
    if (s < 0)
        std::swap(x1, x2);
    from = std::max(from, std::ceil(x1));
    to = std::min(to, std::ceil(x2));
}

// The exact run [first, last) of x in [0, n) passing `test`, which holds on one run at most. An
// empty result from a wrong guess is allowed: the callers then take the slower general path.
template <class Test>
void settleRun(double from, double to, int n, const Test& test, int& first, int& last)
{
    first = static_cast<int>(std::clamp(from, 0.0, double(n)));
    last = static_cast<int>(std::clamp(to, 0.0, double(n)));
    while (first < last && !test(first))
        ++first;
    while (last > first && !test(last - 1))
        --last;
    if (first == last)
        return;
    while (first > 0 && test(first - 1))
        --first;
    while (last < n && test(last))
        ++last;
}

template <int bpp>
class RowTurner {
public:
    RowTurner(const Picture& src, Picture& dst, const Mapping& m, const uint8_t* fillPixel)
        : src_(src), dst_(dst), m_(m), fill_(fillPixel), w_(src.width()), h_(src.height()), dw_(dst.width()),
          line_(src.bytesPerLine()), base_(src.scanLine(0)), fillRow_(static_cast<size_t>(dw_) * bpp)
    {
        for (int x = 0; x < dw_; ++x)
            std::memcpy(fillRow_.data() + x * bpp, fill_, bpp);
    }

    void row(int y) const
    {
        uchar* out = dst_.scanLine(y);
        const int64_t uRow = m_.uOrigin + m_.uStepY * y, vRow = m_.vOrigin + m_.vStepY * y;
        constexpr double one = 4294967296.0;

        // Some neighbour inside the source (else the pixel is pure fill).
        auto touches = [&](int x) {
            const int64_t ix = (uRow + m_.uStepX * x) >> 32, iy = (vRow + m_.vStepX * x) >> 32;
            return ix >= -1 && iy >= -1 && ix < w_ && iy < h_;
        };
        double from = 0, to = dw_;
        narrowRun(double(uRow), double(m_.uStepX), -one, w_ * one, from, to);
        narrowRun(double(vRow), double(m_.vStepX), -one, h_ * one, from, to);
        int touchFirst = 0, touchLast = 0;
        settleRun(from, to, dw_, touches, touchFirst, touchLast);
        if (touchFirst == touchLast) // also a missed guess: the general path sorts every pixel
            touchFirst = 0, touchLast = dw_;

        // All four neighbours inside, with room for the four-byte reads of 3-byte pixels.
        constexpr int wideReadColumn = bpp == 3 ? 1 : 0;
        auto inner = [&](int x) {
            const int64_t ix = (uRow + m_.uStepX * x) >> 32, iy = (vRow + m_.vStepX * x) >> 32;
            return ix >= 0 && iy >= 0 && ix + 1 + wideReadColumn < w_ && iy + 1 < h_;
        };
        from = 0, to = dw_;
        narrowRun(double(uRow), double(m_.uStepX), 0, (w_ - 1 - wideReadColumn) * one, from, to);
        narrowRun(double(vRow), double(m_.vStepX), 0, (h_ - 1) * one, from, to);
        int innerFirst = 0, innerLast = 0;
        settleRun(from, to, dw_, inner, innerFirst, innerLast);
        innerFirst = std::clamp(innerFirst, touchFirst, touchLast);
        innerLast = std::clamp(innerLast, innerFirst, touchLast);

        std::memcpy(out, fillRow_.data(), static_cast<size_t>(touchFirst) * bpp);
        general(out, uRow, vRow, touchFirst, innerFirst);
        innerRun(out, uRow, vRow, innerFirst, innerLast);
        general(out, uRow, vRow, innerLast, touchLast);
        std::memcpy(out + touchLast * bpp, fillRow_.data(), static_cast<size_t>(dw_ - touchLast) * bpp);
    }

private:
    void general(uchar* out, int64_t uRow, int64_t vRow, int first, int last) const
    {
        int64_t u = uRow + m_.uStepX * first, v = vRow + m_.vStepX * first;
        for (int x = first; x < last; ++x, u += m_.uStepX, v += m_.vStepX) {
            uchar* o = out + x * bpp;
            const int64_t ix = u >> 32, iy = v >> 32;
            if (ix < -1 || iy < -1 || ix >= w_ || iy >= h_) {
                std::memcpy(o, fill_, bpp);
                continue;
            }
            const uint32_t fx = static_cast<uint32_t>(u >> 24) & 0xff;
            const uint32_t fy = static_cast<uint32_t>(v >> 24) & 0xff;
            const int x0 = static_cast<int>(ix), y0 = static_cast<int>(iy);
            auto pick = [&](int px, int py) -> const uchar* {
                return px >= 0 && py >= 0 && px < w_ && py < h_ ? base_ + py * line_ + px * bpp : fill_;
            };
            const uchar *p00 = pick(x0, y0), *p10 = pick(x0 + 1, y0);
            const uchar *p01 = pick(x0, y0 + 1), *p11 = pick(x0 + 1, y0 + 1);
            for (int k = 0; k < bpp; ++k)
                o[k] = blend(p00[k], p10[k], p01[k], p11[k], fx, fy);
        }
    }

    // The blend taken apart: across first, t = p00 (256-fx) + p10 fx (at most 65280), then
    // (t_top (256-fy) + t_bottom fy + 32768) >> 16 - the same integer by distributivity.
    void innerRun(uchar* out, int64_t uRow, int64_t vRow, int first, int last) const
    {
        int64_t u = uRow + m_.uStepX * first, v = vRow + m_.vStepX * first;
#if defined(__SSE2__)
        if constexpr (bpp > 1) {
            // Below 2^24 every product and sum is an exact float, so the float step rounds nothing.
            const __m128i zero = _mm_setzero_si128();
            const __m128 half = _mm_set1_ps(32768.0f);
            auto load4 = [](const uchar* p) {
                int32_t word;
                std::memcpy(&word, p, 4);
                return _mm_cvtsi32_si128(word);
            };
            for (int x = first; x < last; ++x, u += m_.uStepX, v += m_.vStepX) {
                const int fx = static_cast<int>(u >> 24) & 0xff, fy = static_cast<int>(v >> 24) & 0xff;
                const uchar* p = base_ + (v >> 32) * line_ + (u >> 32) * bpp;
                const uchar* q = p + line_;
                const __m128i top = _mm_unpacklo_epi8(_mm_unpacklo_epi8(load4(p), load4(p + bpp)), zero);
                const __m128i bottom = _mm_unpacklo_epi8(_mm_unpacklo_epi8(load4(q), load4(q + bpp)), zero);
                const __m128i across = _mm_set1_epi32((fx << 16) | (256 - fx));
                const __m128 t = _mm_cvtepi32_ps(_mm_madd_epi16(top, across));
                const __m128 b = _mm_cvtepi32_ps(_mm_madd_epi16(bottom, across));
                const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(t, _mm_set1_ps(float(256 - fy))),
                                                         _mm_mul_ps(b, _mm_set1_ps(float(fy)))),
                                              half);
                __m128i bytes = _mm_srli_epi32(_mm_cvttps_epi32(sum), 16);
                bytes = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), bytes);
                const int32_t pixel = _mm_cvtsi128_si32(bytes);
                std::memcpy(out + x * bpp, &pixel, bpp);
            }
            return;
        }
#endif
        for (int x = first; x < last; ++x, u += m_.uStepX, v += m_.vStepX) {
            const uint32_t fx = static_cast<uint32_t>(u >> 24) & 0xff, fy = static_cast<uint32_t>(v >> 24) & 0xff;
            const uchar* p = base_ + (v >> 32) * line_ + (u >> 32) * bpp;
            const uchar* q = p + line_;
            uchar* o = out + x * bpp;
            for (int k = 0; k < bpp; ++k) {
                const uint32_t top = p[k] * (256 - fx) + p[k + bpp] * fx;
                const uint32_t bottom = q[k] * (256 - fx) + q[k + bpp] * fx;
                o[k] = static_cast<uchar>((top * (256 - fy) + bottom * fy + 32768) >> 16);
            }
        }
    }

    const Picture& src_;
    Picture& dst_;
    const Mapping& m_;
    const uint8_t* fill_;
    const int w_, h_, dw_;
    const qsizetype line_;
    const uchar* base_;
    std::vector<uchar> fillRow_;
};

template <int bpp>
void turnRows(const Picture& src, Picture& dst, const Mapping& m, const uint8_t* fillPixel)
{
    parallelRows(dst.height(), static_cast<long long>(dst.width()) * bpp * 4, [&](int begin, int end) {
        const RowTurner<bpp> turner(src, dst, m, fillPixel);
        for (int y = begin; y < end; ++y)
            turner.row(y);
    });
}

} // namespace

Picture turnFree(const Picture& src, double degrees, bool resize, QRgb fill)
{
    const int w = src.width(), h = src.height();
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    int dw = w, dh = h;
    if (resize) {
        dw = std::max(1, static_cast<int>(std::nearbyint(std::fabs(w * c) + std::fabs(h * s))));
        dh = std::max(1, static_cast<int>(std::nearbyint(std::fabs(w * s) + std::fabs(h * c))));
        if (dw > kMaxPictureSide || dh > kMaxPictureSide)
            throw ImagingError("rotate: the turned picture would be too large (at most " + std::to_string(kMaxPictureSide) + " pixels a side)");
    }
    uint8_t fillPixel[4] = {};
    fillPixelBytes(fill, src.bitsPerPixel(), fillPixel);
    // Every pixel is written below, so the canvas starts unfilled.
    Picture dst = Picture::fromImage(QImage(dw, dh, formatForBits(src.bitsPerPixel())), src.bitsPerPixel());
    if (dst.isNull())
        throw ImagingError("not enough memory for a picture of this size");

    constexpr double one = 4294967296.0;
    const double ax = dw / 2.0 - 0.5, ay = dh / 2.0 - 0.5;
    const double u0 = w / 2.0 - 0.5 - ax * c - ay * s;
    const double v0 = h / 2.0 - 0.5 + ax * s - ay * c;
    const Mapping m{std::llround(u0 * one), std::llround(v0 * one), std::llround(c * one),
                    std::llround(s * one),  std::llround(-s * one), std::llround(c * one)};
    switch (src.bytesPerPixel()) {
    case 1: turnRows<1>(src, dst, m, fillPixel); break;
    case 3: turnRows<3>(src, dst, m, fillPixel); break;
    default: turnRows<4>(src, dst, m, fillPixel); break;
    }
    return dst;
}

} // namespace imaging
