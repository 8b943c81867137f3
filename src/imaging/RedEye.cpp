/*
 * Recolours the red pixels of a rectangle clipped to the picture. An eye-colour table is built
 * once per call, then parallelRows splits the rectangle's rows over threads. Each strip counts its
 * changes locally and adds them to a shared atomic once.
 */
#include "imaging/RedEye.h"

#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

namespace imaging {

int removeRedEye(Picture& picture, const QRect& area, const RedEyeSettings& settings)
{
    requirePicture(picture, "red eye");
    const QRect box = area.normalized().intersected(picture.rect());
    if (box.isEmpty() || picture.bitsPerPixel() == 8)
        return 0;
    const int threshold = std::clamp(settings.threshold, 0, 256);
    const int lightness = std::clamp(settings.lightness, 0, 100);

    // newValue[c][shade] for the channels in memory order (blue, green, red).
    const int eye[3] = {qBlue(settings.eyeColour), qGreen(settings.eyeColour), qRed(settings.eyeColour)};
    // Indexed by channel then shade, so each red pixel costs three lookups; with a black eye and
    // lightness 75, shade 200 gives (0 + 200) * 75 / 200 = 75.
    std::array<std::array<uint8_t, 256>, 3> newValue;
    for (int c = 0; c < 3; ++c)
        for (int shade = 0; shade < 256; ++shade)
            newValue[c][shade] = static_cast<uint8_t>((eye[c] + shade) * lightness / 200);

    const int bpp = picture.bytesPerPixel();
    std::atomic<int> changed{0};
    parallelRows(box.height(), static_cast<long long>(box.width()) * bpp, [&](int begin, int end) {
        int count = 0;
        for (int y = begin; y < end; ++y) {
            uchar* p = picture.scanLine(box.top() + y) + box.left() * bpp;
            for (int x = 0; x < box.width(); ++x, p += bpp) {
                const int b = p[0], g = p[1], r = p[2];
                if (!isRedEyePixel(r, g, b, threshold))
                    continue;
                // At most (255 + 255) / 2 = 255, so it stays inside the table.
                const int shade = (g + b) / 2;
                p[0] = newValue[0][shade];
                p[1] = newValue[1][shade];
                p[2] = newValue[2][shade];
                ++count;
            }
        }
        changed += count;
    });
    return changed.load();
}

} // namespace imaging
