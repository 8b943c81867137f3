/*
 * Converts rows of 8-bit pixels in blue, green, red order, with optional alpha, from an RGB
 * matrix-shaper ICC profile to sRGB in integer arithmetic. fromProfile turns the profile's three
 * tone curves into 256-entry tables from byte to linear light, multiplies the inverse of sRGB's
 * colorant matrix by the profile's into a fixed-point matrix, and fills a table from linear light
 * back to sRGB bytes. convertRow runs each block of pixels through lookup, matrix and lookup.
 * fromProfile returns null for a profile it cannot turn into these tables, and sets identity_ from
 * a test of primaries and grey.
 */
#include "imaging/MatrixShaper.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace imaging::colour {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The colorants of a matrix-shaper profile as columns: XYZ (D50) of full red, green, blue.
bool colorants(cmsHPROFILE profile, Matrix& m)
{
    const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    for (int c = 0; c < 3; ++c) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tags[c]));
        if (!xyz)
            return false;
        m[0][c] = xyz->X;
        m[1][c] = xyz->Y;
        m[2][c] = xyz->Z;
    }
    return true;
}

bool invert(const Matrix& m, Matrix& inverse)
{
    // Determinant by expansion along the first row; a value near zero means the colorants are
    // dependent and no inverse exists.
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                     - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                     + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::abs(det) < 1e-9)
        return false;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Cyclic indices give each cofactor its sign without a table; taking rows from c and
            // columns from r transposes the cofactors, as the inverse needs.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inverse[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    return true;
}

// sRGB's encoding of linear light (IEC 61966-2-1).
double srgbEncode(double linear)
{
    // Example: 0.5 encodes to about 0.735, byte 188 in the table below.
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

} // namespace

std::unique_ptr<MatrixShaper> MatrixShaper::fromProfile(void* handle)
{
    auto* profile = static_cast<cmsHPROFILE>(handle);
    if (!profile || cmsGetColorSpace(profile) != cmsSigRgbData || !cmsIsMatrixShaper(profile))
        return nullptr;
    Matrix source{}, srgb{}, srgbInverse{};
    cmsHPROFILE srgbProfile = cmsCreate_sRGBProfile();
    // The reference primaries come from lcms2's built-in sRGB profile, which is closed whether or
    // not its colorants could be read.
    const bool haveSrgb = srgbProfile && colorants(srgbProfile, srgb);
    if (srgbProfile)
        cmsCloseProfile(srgbProfile);
    if (!haveSrgb || !colorants(profile, source) || !invert(srgb, srgbInverse))
        return nullptr;

    auto shaper = std::unique_ptr<MatrixShaper>(new MatrixShaper);
    const cmsTagSignature curves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, curves[c]));
        if (!curve)
            return nullptr;
        for (int v = 0; v < 256; ++v) {
            // Each curve is sampled at the 256 byte values, with results outside 0..1 clamped.
            const double linear = std::clamp(double(cmsEvalToneCurveFloat(curve, float(v / 255.0))), 0.0, 1.0);
            shaper->linear_[c][v] = quint16(std::lround(linear * kLinearMax));
        }
    }
    for (int r = 0; r < 3; ++r) {
        double magnitude = 0;
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += srgbInverse[r][k] * source[k][c];
            magnitude += std::abs(sum);
            // Stored scaled by 2 to the kMatrixShift and rounded; the absolute sums bound how
            // large a row's products can grow.
            shaper->matrix_[r][c] = qint32(std::lround(sum * (1 << kMatrixShift)));
        }
        // Beyond this the sums of a row could overflow; no real profile comes near it.
        if (!(magnitude < 7.0))
            return nullptr;
    }
    // One entry for every value from 0 to kLinearMax, so each clamped matrix result indexes it.
    shaper->encode_.resize(kLinearMax + 1);
    for (int i = 0; i <= kLinearMax; ++i)
        shaper->encode_[i] = uchar(std::lround(std::clamp(srgbEncode(double(i) / kLinearMax), 0.0, 1.0) * 255.0));

    // Every byte of each primary and of grey comes back unchanged: then all colours do.
    shaper->identity_ = true;
    for (int v = 0; v < 256 && shaper->identity_; ++v) {
        const uchar pixels[4][3] = {{uchar(v), 0, 0}, {0, uchar(v), 0}, {0, 0, uchar(v)}, {uchar(v), uchar(v), uchar(v)}};
        uchar out[4][3];
        // Four pixels of three bytes go through convertRow itself, so the test sees the tables'
        // rounding.
        shaper->convertRow(&pixels[0][0], 3, &out[0][0], 3, 4);
        shaper->identity_ = std::memcmp(pixels, out, sizeof out) == 0;
    }
    return shaper;
}

void MatrixShaper::convertRow(const uchar* in, int inStep, uchar* out, int outStep, int width) const
{
    // In blocks: the table reads, then the matrix over plain arrays (which the compiler turns
    // into vector code), then the table writes.
    constexpr int kBlock = 256;
    alignas(32) qint32 linear[3][kBlock];
    alignas(32) qint32 mixed[3][kBlock];
    const uchar* encode = encode_.data();
    constexpr qint32 half = 1 << (kMatrixShift - 1);
    for (int start = 0; start < width; start += kBlock) {
        const int count = std::min(kBlock, width - start);
        const uchar* pin = in + qsizetype(start) * inStep;
        for (int i = 0; i < count; ++i, pin += inStep) {
            // Bytes are blue, green, red, so linear[0] is red, read from pin[2].
            linear[0][i] = linear_[0][pin[2]];
            linear[1][i] = linear_[1][pin[1]];
            linear[2][i] = linear_[2][pin[0]];
        }
        for (int c = 0; c < 3; ++c) {
            const qint32 m0 = matrix_[c][0], m1 = matrix_[c][1], m2 = matrix_[c][2];
            for (int i = 0; i < count; ++i) {
                // Adding half before the shift rounds to nearest rather than down.
                const qint32 v = (m0 * linear[0][i] + m1 * linear[1][i] + m2 * linear[2][i] + half) >> kMatrixShift;
                // Out-of-gamut results are clipped to the table's range.
                mixed[c][i] = std::clamp(v, 0, kLinearMax);
            }
        }
        // Alpha is read before the row is written, as source and target may be one row.
        uchar* pout = out + qsizetype(start) * outStep;
        pin = in + qsizetype(start) * inStep;
        for (int i = 0; i < count; ++i, pin += inStep, pout += outStep) {
            const uchar alpha = inStep == 4 ? pin[3] : 255;
            // Written back in blue, green, red order; with an input step of 3 and an output step
            // of 4, alpha becomes 255.
            pout[0] = encode[mixed[2][i]];
            pout[1] = encode[mixed[1][i]];
            pout[2] = encode[mixed[0][i]];
            if (outStep == 4)
                pout[3] = alpha;
        }
    }
}

} // namespace imaging::colour
