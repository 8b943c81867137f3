/*
 * Provides the painting-effect table and its helpers. The table holds each effect's name, slider
 * range and start value, and is looked up by enum index or by name. The file also computes the
 * working size, sends an effect to its filter, fills with patterns and lists texture files.
 * paintAtWorkingSize chains conversion, scaling to the working size, the caller's work and scaling
 * back.
 */
#include "effects/PaintingEffects.h"

#include "imaging/Geometry.h"
#include "imaging/PaintFilters.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace effects {

namespace {

// Rows must stay in the enum's order, because paintingEffectRange indexes this array with the enum
// value. The columns are minimum, maximum and start.
constexpr PaintingEffectRange kEffects[] = {
    {PaintingEffect::Posterize, "POSTERIZE", 2, 19, 10},
    {PaintingEffect::Oilify, "OILIFY", 2, 60, 10},
    {PaintingEffect::Median, "MEDIAN", 2, 64, 10},
    {PaintingEffect::Emboss, "EMBOSS", 400, 1000, 500},
    {PaintingEffect::Gradient, "GRADIENT", 2, 64, 10},
};

} // namespace

std::span<const PaintingEffectRange> paintingEffects()
{
    return kEffects;
}

const PaintingEffectRange& paintingEffectRange(PaintingEffect effect)
{
    return kEffects[int(effect)];
}

const PaintingEffectRange* findPaintingEffect(QStringView name)
{
    // Linear scan; the first matching name wins.
    for (const PaintingEffectRange& e : kEffects)
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

QSize paintingWorkingSize(QSize original)
{
    const int longer = std::max(original.width(), original.height());
    // An empty size comes back unchanged, avoiding a division by zero.
    if (longer <= 0)
        return original;
    // 3000 by 2000 gives x = 0.5 and 1500 by 1000; 600 by 400 is enlarged with x = 2.5 to the same
    // 1500 by 1000.
    const double x = double(kPaintingWorkingSide) / longer;
    // Each side is at least 1: 6000 by 2 gives 2 times 0.25 = 0.5, which rounds to 0 and is raised
    // to 1.
    return {std::max(1, int(std::nearbyint(original.width() * x))), std::max(1, int(std::nearbyint(original.height() * x)))};
}

void applyPaintingEffect(imaging::Picture& picture, PaintingEffect effect, int value)
{
    switch (effect) {
    case PaintingEffect::Posterize:
        imaging::posterizePicture(picture, value);
        break;
    case PaintingEffect::Oilify:
        imaging::oilifyPicture(picture, value);
        break;
    case PaintingEffect::Median:
        imaging::medianPicture(picture, value);
        break;
    case PaintingEffect::Emboss:
        imaging::embossPicture(picture, value);
        break;
    case PaintingEffect::Gradient:
        imaging::detectEdges(picture, value);
        break;
    }
}

int tiledPatternSide(QSize picture)
{
    // 4000 by 3000 gives 400; any picture whose longer side is below 1280 gives 128.
    return std::max(kLeastPatternSide, std::max(picture.width(), picture.height()) / 10);
}

void fillWithPattern(imaging::Picture& picture, const imaging::Picture& pattern, bool own)
{
    if (own) {
        imaging::underlayPicture(picture, pattern, true);
        return;
    }
    // The pattern is copied, so the caller's pattern keeps its own size.
    imaging::Picture square = pattern;
    const int side = tiledPatternSide(picture.size());
    imaging::sizePicture(square, side, side, imaging::SizeResample);
    imaging::underlayPicture(picture, square, false);
}

QStringList patternFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList files;
    // Only plain files matching *.jpg, sorted by name; a missing folder gives an empty list.
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        files << info.absoluteFilePath();
    return files;
}

imaging::Picture paintAtWorkingSize(const imaging::Picture& source, const std::function<void(imaging::Picture&)>& work)
{
    imaging::Picture picture = source;
    // Converted before scaling, so `work` always gets a 24-bit picture.
    picture.convertTo(24);
    const QSize working = paintingWorkingSize(picture.size());
    if (working != picture.size())
        imaging::sizePicture(picture, working.width(), working.height(), imaging::SizeResample);
    work(picture);
    // Compared with the source's size rather than the working size, so any size change made by
    // `work` is also undone.
    if (picture.size() != source.size())
        imaging::sizePicture(picture, source.width(), source.height(), imaging::SizeResample);
    return picture;
}

} // namespace effects
