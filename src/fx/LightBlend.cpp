/*
 * Builds a 256 x 256 lookup table for the chosen rule and strength, then replaces every photo byte
 * with the entry for the texture byte and photo byte at the same position. applyTextureVariant and
 * prepareLightTexture first shape the texture to the photo's size. blendLight requires equal sizes
 * and treats the three channels alike.
 */
#include "fx/LightBlend.h"

#include "fx/Bitmap24.h"
#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace fx {

namespace {

// m for every pair (F, B), row F.
using BlendTable = std::array<std::array<std::uint8_t, 256>, 256>;

void fillTable(BlendTable& table, LightBlendRule rule, int strength)
{
    for (int f = 0; f < 256; ++f) {
        for (int b = 0; b < 256; ++b) {
            int m;
            // Division: F 128 and B 100 gives (100 * 256) / 128 = 200, while F 0 is taken as full
            // light, 255.
            if (rule == LightBlendRule::Modulation)
                m = (f * b) >> 8;
            else
                m = f == 0 ? 255 : std::min(255, (b * 256) / f);
            const int d = (m - b) * strength;
            // Rounds (m - B) * s / 255 to the nearest value, halves away from zero: m 200, B 100
            // and s 200 give 20000, and (20000 + 127) / 255 = 78.
            const int step = d >= 0 ? (d + 127) / 255 : -((-d + 127) / 255);
            table[f][b] = ClampByte(b + step);
        }
    }
}

} // namespace

void applyTextureVariant(imaging::Picture& texture, int variant)
{
    // Brings any variant, negative ones included, into 0..11; -1 becomes 11.
    variant = ((variant % kLightVariantCount) + kLightVariantCount) % kLightVariantCount;
    int turns = 0;
    if (variant >= 1 && variant <= 3) {
        turns = variant;
    } else if (variant >= 4 && variant <= 8) {
        // Within 4..8 only variant 5 mirrors. Variants 4 and 6..8 flip, and 6..8 then turn by
        // variant - 5 quarters.
        if (variant == 5)
            imaging::reversePicture(texture);
        else
            imaging::flipPicture(texture);
        turns = variant >= 6 ? variant - 5 : 0;
    } else if (variant >= 9) {
        imaging::reversePicture(texture);
        turns = variant - 8;
    }
    if (turns > 0)
        imaging::rotatePicture(texture, turns * 9000, true, qRgb(255, 255, 255));
}

imaging::Picture prepareLightTexture(const imaging::Picture& texture, int variant, QSize size)
{
    imaging::requirePicture(texture, "light texture");
    imaging::Picture prepared = texture;
    // Conversion happens before the variant and the resampling, so the result is 24-bit whatever
    // the input depth.
    prepared.convertTo(24);
    applyTextureVariant(prepared, variant);
    if (prepared.size() != size)
        imaging::sizePicture(prepared, size.width(), size.height(), imaging::SizeResample);
    return prepared;
}

void blendLight(imaging::Picture& photo, const imaging::Picture& prepared, LightBlendRule rule, int strength)
{
    imaging::requirePicture(photo, "light blend");
    imaging::requirePicture(prepared, "light blend");
    if (photo.size() != prepared.size())
        throw imaging::ImagingError("the texture does not have the picture's size");
    // Converting a local copy lets a prepared texture of another depth still give 3 bytes per
    // pixel for the lookups.
    imaging::Picture texture = prepared;
    texture.convertTo(24);
    const Bitmap24 target(photo);
    const ConstBitmap24 source(texture);
    // The 65536-byte table is kept on the heap rather than the stack.
    auto table = std::make_unique<BlendTable>();
    fillTable(*table, rule, std::clamp(strength, 0, kLightStrengthMaximum));
    const BlendTable& t = *table;
    // Each call handles rows begin to end - 1; the table and the texture are only read, so the
    // calls share them.
    imaging::parallelRows(target.height(), 3LL * target.width(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint8_t* b = target.row(y);
            const std::uint8_t* f = source.row(y);
            // The loop walks the row byte by byte, so blue, green and red all go through the same
            // table.
            for (int i = 0; i < 3 * target.width(); ++i)
                b[i] = t[f[i]][b[i]];
        }
    });
}

void applyLightReflection(imaging::Picture& photo, const imaging::Picture& texture, const LightBlendParameters& p)
{
    imaging::requirePicture(photo, "light reflection");
    const imaging::Picture prepared = prepareLightTexture(texture, p.variant, photo.size());
    blendLight(photo, prepared, p.rule, p.strength);
}

} // namespace fx
