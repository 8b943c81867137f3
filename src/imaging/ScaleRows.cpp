// Integer sums are exact in any order, so the SSE2 forms, which take two taps per multiply-add,
// give the bytes of the plain loops.

#include "imaging/ScaleRows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace imaging::scaling {

namespace {

inline uint8_t clampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

template <int BPP>
void acrossPlain(const uchar* in, int16_t* out, int x, const WeightTable& across)
{
    const int32_t* w = across.weights.data() + across.offset[x];
    const uchar* p = in + across.first[x] * BPP;
    const int n = across.count[x];
    int32_t acc[BPP] = {};
    for (int k = 0; k < n; ++k, p += BPP)
        for (int c = 0; c < BPP; ++c)
            acc[c] += w[k] * p[c];
    for (int c = 0; c < BPP; ++c)
        out[x * BPP + c] = static_cast<int16_t>((acc[c] + (1 << (kFirstPassShift - 1))) >> kFirstPassShift);
}

#if defined(__SSE2__)
inline __m128i load4(const uchar* p)
{
    int32_t word;
    std::memcpy(&word, p, 4);
    return _mm_cvtsi32_si128(word);
}

// Pixels read four bytes at a time: a 3-byte pixel needs the byte after it inside the row, so
// the destination pixels whose last tap is the row's last pixel take the plain loop.
template <int BPP>
void acrossWide(const uchar* in, int sourceWidth, int16_t* out, int width, const WeightTable& across)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i round = _mm_set1_epi32(1 << (kFirstPassShift - 1));
    for (int x = 0; x < width; ++x) {
        const int n = across.count[x];
        if (BPP == 3 && across.first[x] + n >= sourceWidth) {
            acrossPlain<BPP>(in, out, x, across);
            continue;
        }
        const int16_t* w = across.narrowWeights.data() + across.offset[x];
        const uchar* p = in + across.first[x] * BPP;
        __m128i acc = round;
        int k = 0;
        for (; k + 1 < n; k += 2, p += 2 * BPP) {
            // c0 of both taps, c1 of both taps, ... against the weight pair.
            const __m128i pair = _mm_unpacklo_epi8(_mm_unpacklo_epi8(load4(p), load4(p + BPP)), zero);
            int32_t weights;
            std::memcpy(&weights, w + k, 4);
            acc = _mm_add_epi32(acc, _mm_madd_epi16(pair, _mm_set1_epi32(weights)));
        }
        if (k < n) {
            const __m128i single = _mm_unpacklo_epi8(_mm_unpacklo_epi8(load4(p), zero), zero);
            acc = _mm_add_epi32(acc, _mm_madd_epi16(single, _mm_set1_epi32(static_cast<uint16_t>(w[k]))));
        }
        // The low 16 bits of each sum, as the plain loop's cast takes them.
        acc = _mm_srai_epi32(_mm_slli_epi32(_mm_srai_epi32(acc, kFirstPassShift), 16), 16);
        const __m128i values = _mm_packs_epi32(acc, acc);
        int16_t pixel[4];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pixel), values);
        std::memcpy(out + x * BPP, pixel, BPP * sizeof(int16_t));
    }
}
#endif

template <int BPP>
void across(const uchar* in, int sourceWidth, int16_t* out, int width, const WeightTable& table)
{
#if defined(__SSE2__)
    if (BPP > 1 && !table.narrowWeights.empty()) {
        acrossWide<BPP>(in, sourceWidth, out, width, table);
        return;
    }
#endif
    (void)sourceWidth;
    for (int x = 0; x < width; ++x)
        acrossPlain<BPP>(in, out, x, table);
}

} // namespace

void scaleRowAcross(const uchar* in, int sourceWidth, int bytesPerPixel, int16_t* out, int width,
                    const WeightTable& table)
{
    switch (bytesPerPixel) {
    case 1: across<1>(in, sourceWidth, out, width, table); break;
    case 3: across<3>(in, sourceWidth, out, width, table); break;
    default: across<4>(in, sourceWidth, out, width, table); break;
    }
}

void scaleRowDown(const int16_t* rows, qsizetype stride, int firstRow, uchar* out, int values, const WeightTable& down,
                  int y)
{
    const int n = down.count[y];
    const int16_t* top = rows + static_cast<qsizetype>(down.first[y] - firstRow) * stride;
    int i = 0;
#if defined(__SSE2__)
    if (!down.narrowWeights.empty()) {
        // Eight values at a time with the sums in registers; two rows per multiply-add.
        const int16_t* w = down.narrowWeights.data() + down.offset[y];
        const __m128i round = _mm_set1_epi32(1 << (kSecondPassShift - 1));
        const __m128i zero = _mm_setzero_si128();
        for (; i + 8 <= values; i += 8) {
            __m128i low = round, high = round;
            const int16_t* row = top + i;
            int k = 0;
            for (; k + 1 < n; k += 2, row += 2 * stride) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + stride));
                int32_t weights;
                std::memcpy(&weights, w + k, 4);
                const __m128i pair = _mm_set1_epi32(weights);
                low = _mm_add_epi32(low, _mm_madd_epi16(_mm_unpacklo_epi16(a, b), pair));
                high = _mm_add_epi32(high, _mm_madd_epi16(_mm_unpackhi_epi16(a, b), pair));
            }
            if (k < n) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
                const __m128i single = _mm_set1_epi32(static_cast<uint16_t>(w[k]));
                low = _mm_add_epi32(low, _mm_madd_epi16(_mm_unpacklo_epi16(a, zero), single));
                high = _mm_add_epi32(high, _mm_madd_epi16(_mm_unpackhi_epi16(a, zero), single));
            }
            // Shifted sums lie far inside int16, so both packs clamp exactly as clampByte does.
            const __m128i shorts = _mm_packs_epi32(_mm_srai_epi32(low, kSecondPassShift),
                                                   _mm_srai_epi32(high, kSecondPassShift));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(shorts, shorts));
        }
    }
#endif
    const int32_t* w = down.weights.data() + down.offset[y];
    for (; i < values; ++i) {
        int32_t acc = 1 << (kSecondPassShift - 1);
        for (int k = 0; k < n; ++k)
            acc += w[k] * top[static_cast<qsizetype>(k) * stride + i];
        out[i] = clampByte(acc >> kSecondPassShift);
    }
}

} // namespace imaging::scaling
