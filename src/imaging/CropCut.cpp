// Turned and perspective cuts share one kernel: every result pixel centre is mapped back into
// the source by a projective map (an affine one for turned frames, which saves the division)
// and the four neighbours are blended with 8-bit weights.

#include "imaging/CropCut.h"
#include "imaging/FillPixel.h"

#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace imaging {

namespace {

// Z component of the cross product of edges a to b and b to c; its sign gives the turning sense at
// b, and near zero means the three points are almost on one line.
double cross(QPointF a, QPointF b, QPointF c)
{
    return (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
}

// Result pixel (x, y) samples the source at map(x + 0.5, y + 0.5).
template <bool Projective, int Bpp>
void sampleRows(const Picture& src, Picture& dst, const Homography& h, const uint8_t* fillPixel)
{
    const int w = src.width(), hgt = src.height();
    const int dw = dst.width();
    const qsizetype line = src.bytesPerLine();
    const uchar* base = src.scanLine(0);
    const double* m = h.m;
    parallelRows(dst.height(), static_cast<long long>(dw) * Bpp * 6, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* out = dst.scanLine(y);
            const double cy = y + 0.5;
            // The + 0.5 pixel-centre offsets are folded into per-row constants, so each pixel
            // needs only one multiply-add per coordinate.
            const double rowX = m[1] * cy + m[2] + m[0] * 0.5;
            const double rowY = m[4] * cy + m[5] + m[3] * 0.5;
            const double rowZ = m[7] * cy + m[8] + m[6] * 0.5;
            for (int x = 0; x < dw; ++x, out += Bpp) {
                double sx = m[0] * x + rowX;
                double sy = m[3] * x + rowY;
                if constexpr (Projective) {
                    const double z = m[6] * x + rowZ;
                    sx /= z;
                    sy /= z;
                }
                // Samples up to the border itself are kept. A NaN coordinate fails every
                // comparison, so it also takes the fill.
                if (!(sx >= 0.0 && sy >= 0.0 && sx <= w && sy <= hgt)) {
                    std::memcpy(out, fillPixel, Bpp);
                    continue;
                }
                // Moves to pixel-centre coordinates: sx = 3.75 gives u = 3.25, x0 = 3 and ax = 64,
                // a quarter of the way from pixel 3 to pixel 4.
                const double u = sx - 0.5, v = sy - 0.5;
                const double fu = std::floor(u), fv = std::floor(v);
                const int x0 = static_cast<int>(fu), y0 = static_cast<int>(fv);
                const uint32_t ax = static_cast<uint32_t>((u - fu) * 256.0);
                const uint32_t ay = static_cast<uint32_t>((v - fv) * 256.0);
                // Clamping repeats the edge pixel when a sample lies within half a pixel of the
                // border, where x0 is -1 or x0 + 1 is w.
                const int xa = std::max(x0, 0), xb = std::min(x0 + 1, w - 1);
                const int ya = std::max(y0, 0), yb = std::min(y0 + 1, hgt - 1);
                const uchar* p0 = base + ya * line;
                const uchar* p1 = base + yb * line;
                const uchar* a = p0 + xa * Bpp;
                const uchar* b = p0 + xb * Bpp;
                const uchar* c = p1 + xa * Bpp;
                const uchar* d = p1 + xb * Bpp;
                // The four weights always total 65536, so adding 32768 and shifting by 16 rounds
                // the blend back to 8 bits.
                const uint32_t w00 = (256 - ax) * (256 - ay), w10 = ax * (256 - ay);
                const uint32_t w01 = (256 - ax) * ay, w11 = ax * ay;
                for (int k = 0; k < Bpp; ++k)
                    out[k] = static_cast<uchar>((a[k] * w00 + b[k] * w10 + c[k] * w01 + d[k] * w11 + 32768) >> 16);
            }
        }
    });
}

template <bool Projective>
void sample(const Picture& src, Picture& dst, const Homography& h, QRgb fill)
{
    // Four bytes hold the widest pixel; sampleRows copies only the first Bpp of them.
    uint8_t fillPixel[4] = {};
    fillPixelBytes(fill, src.bitsPerPixel(), fillPixel);
    // Any pixel width other than 1 or 3 bytes is sampled as 4 bytes.
    switch (src.bytesPerPixel()) {
    case 1: sampleRows<Projective, 1>(src, dst, h, fillPixel); break;
    case 3: sampleRows<Projective, 3>(src, dst, h, fillPixel); break;
    default: sampleRows<Projective, 4>(src, dst, h, fillPixel); break;
    }
}

int roundedSide(double length, const char* operation)
{
    if (!std::isfinite(length))
        throw ImagingError(std::string(operation) + ": the frame is not a finite size");
    // Rounds to a whole pixel count of at least 1, so a frame 0.3 wide gives 1.
    const double side = std::max(1.0, std::nearbyint(length));
    if (side > kMaxPictureSide)
        throw ImagingError(std::string(operation) + ": the cut picture would be too large (at most " + std::to_string(kMaxPictureSide) + " pixels a side)");
    return static_cast<int>(side);
}

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

} // namespace

QPointF Homography::map(QPointF p) const
{
    const double z = m[6] * p.x() + m[7] * p.y() + m[8];
    return {(m[0] * p.x() + m[1] * p.y() + m[2]) / z, (m[3] * p.x() + m[4] * p.y() + m[5]) / z};
}

bool isConvexQuad(const Quad& q)
{
    double first = 0;
    // Each corner's turn must be clearly non-zero and share the sign of the first, which rejects
    // crossed quads and three corners on one line.
    for (int i = 0; i < 4; ++i) {
        const double c = cross(q[i], q[(i + 1) % 4], q[(i + 2) % 4]);
        if (!std::isfinite(c) || std::fabs(c) < 1e-9)
            return false;
        if (i == 0)
            first = c;
        else if ((c > 0) != (first > 0))
            return false;
    }
    return true;
}

Homography rectangleToQuad(double width, double height, const Quad& q)
{
    if (!(width > 0 && height > 0) || !isConvexQuad(q))
        throw ImagingError("perspective: the four corners do not form a convex quadrilateral");
    // The unit square onto the quad, then the rectangle onto the unit square.
    const double x0 = q[0].x(), y0 = q[0].y(), x1 = q[1].x(), y1 = q[1].y();
    const double x2 = q[2].x(), y2 = q[2].y(), x3 = q[3].x(), y3 = q[3].y();
    // sx and sy vanish for a parallelogram; then the map is affine and g and hh stay 0.
    const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
    double a, b, d, e, g = 0, hh = 0;
    if (std::fabs(sx) < 1e-12 && std::fabs(sy) < 1e-12) {
        a = x1 - x0; b = x3 - x0; d = y1 - y0; e = y3 - y0;
    } else {
        const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
        // det equals minus cross(q1, q2, q3), which isConvexQuad has already found non-zero, so
        // both divisions are defined.
        const double det = dx1 * dy2 - dx2 * dy1;
        g = (sx * dy2 - dx2 * sy) / det;
        hh = (dx1 * sy - sx * dy1) / det;
        a = x1 - x0 + g * x1; b = x3 - x0 + hh * x3;
        d = y1 - y0 + g * y1; e = y3 - y0 + hh * y3;
    }
    Homography h;
    // Dividing the first two columns by width and height puts the scaling of the rectangle onto
    // the unit square in front of the unit-square map.
    const double m[9] = {a / width, b / height, x0, d / width, e / height, y0, g / width, hh / height, 1.0};
    std::copy(std::begin(m), std::end(m), h.m);
    return h;
}

Picture cutRectangle(const Picture& picture, const QRect& rect)
{
    requirePicture(picture, "crop");
    return copyRect(picture, rect.normalized());
}

Picture cutRotated(const Picture& picture, const QRectF& rect, double degrees, QRgb fill)
{
    requirePicture(picture, "crop");
    const QRectF r = rect.normalized();
    if (!(r.width() > 0 && r.height() > 0))
        throw ImagingError("crop: the frame is empty");
    const int dw = roundedSide(r.width(), "crop"), dh = roundedSide(r.height(), "crop");
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    // Result point (X, Y) -> frame point ((X - dw/2) * kx, (Y - dh/2) * ky) turned about the centre.
    const double kx = r.width() / dw, ky = r.height() / dh;
    const QPointF centre = r.center();
    Homography h;
    // The constant terms carry the result centre (dw/2, dh/2) onto the frame centre after turning
    // by this matrix in y-down picture coordinates.
    h.m[0] = c * kx; h.m[1] = -s * ky; h.m[2] = centre.x() - (c * kx * dw - s * ky * dh) / 2.0;
    h.m[3] = s * kx; h.m[4] = c * ky;  h.m[5] = centre.y() - (s * kx * dw + c * ky * dh) / 2.0;
    Picture out(dw, dh, picture.bitsPerPixel());
    sample<false>(picture, out, h, fill);
    return out;
}

QSize perspectiveCutSize(const Quad& q)
{
    // The longer edge of each opposite pair: a top of 100 and a bottom of 80 give a width of 100.
    const double width = std::max(distance(q[0], q[1]), distance(q[3], q[2]));
    const double height = std::max(distance(q[0], q[3]), distance(q[1], q[2]));
    return {roundedSide(width, "perspective"), roundedSide(height, "perspective")};
}

Picture cutPerspective(const Picture& picture, const Quad& quad, QRgb fill)
{
    requirePicture(picture, "perspective");
    const QSize size = perspectiveCutSize(quad);
    // The map runs from result coordinates onto the quad, the direction sampleRows needs to find
    // source pixels.
    const Homography h = rectangleToQuad(size.width(), size.height(), quad);
    Picture out(size.width(), size.height(), picture.bitsPerPixel());
    sample<true>(picture, out, h, fill);
    return out;
}

} // namespace imaging
