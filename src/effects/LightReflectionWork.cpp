/*
 * Holds the state of one light-reflection session: a photo scaled to the view width, a texture
 * loaded by number, its variant, the blend rule and strength, and the preview. loadPhoto comes
 * first; it selects texture 1, which prepares the texture for the photo's size and blends. A
 * change of variant prepares again, while a change of rule or strength only blends again.
 * fullSizeResult repeats the blend on a full-size picture from the texture as loaded.
 */
#include "effects/LightReflectionWork.h"

#include "imaging/Codecs.h"
#include "imaging/Geometry.h"

#include <algorithm>
#include <cmath>

namespace effects {

QString lightTexturePath(const QString& folder, int number)
{
    // Two-digit, zero-padded number: folder "x/" and 7 give "x/07.jpg".
    return folder + QStringLiteral("%1.jpg").arg(number, 2, 10, QLatin1Char('0'));
}

LightReflectionWork::LightReflectionWork(QString folder, int strength) : folder_(std::move(folder))
{
    parameters_.strength = std::clamp(strength, 0, fx::kLightStrengthMaximum);
}

void LightReflectionWork::loadPhoto(const imaging::Picture& picture, int width)
{
    imaging::Picture photo = picture;
    photo.convertTo(24);
    const int w = std::max(1, width);
    // Height in proportion, at least 1: a 3000 by 2000 photo at width 400 gives 266.67, rounded to
    // 267.
    const int h = std::max(1, int(std::nearbyint(double(w) * photo.height() / std::max(1, photo.width()))));
    imaging::sizePicture(photo, w, h, imaging::SizeResample);
    photo_ = photo;
    preview_ = photo_;
    parameters_.rule = fx::LightBlendRule::Modulation;
    chooseTexture(1);
}

void LightReflectionWork::chooseTexture(int number)
{
    // Loaded into a local first, so a throwing load leaves source_, number_ and the variant as
    // they were.
    const imaging::Picture loaded = imaging::loadPicture(lightTexturePath(folder_, number));
    source_ = loaded;
    number_ = number;
    parameters_.variant = 0;
    prepare();
}

void LightReflectionWork::nextVariant()
{
    parameters_.variant = (parameters_.variant + 1) % fx::kLightVariantCount;
    // Before any texture is loaded there is nothing to prepare, so only the variant number moves.
    if (!source_.isNull())
        prepare();
}

void LightReflectionWork::setRule(fx::LightBlendRule rule)
{
    parameters_.rule = rule;
    blend();
}

void LightReflectionWork::setStrength(int strength)
{
    parameters_.strength = std::clamp(strength, 0, fx::kLightStrengthMaximum);
    blend();
}

void LightReflectionWork::prepare()
{
    shownTexture_ = source_;
    shownTexture_.convertTo(24);
    fx::applyTextureVariant(shownTexture_, parameters_.variant);
    // The blend texture is made from the file as loaded and fitted to the photo's size.
    // shownTexture_ only serves for display.
    prepared_ = fx::prepareLightTexture(source_, parameters_.variant, photo_.size());
    blend();
}

void LightReflectionWork::blend()
{
    // Before a photo and texture exist, rule and strength are only stored.
    if (prepared_.isNull() || photo_.isNull())
        return;
    // Each blend starts from the unblended photo, so repeated changes never stack.
    imaging::Picture next = photo_;
    fx::blendLight(next, prepared_, parameters_.rule, parameters_.strength);
    preview_ = next;
}

imaging::Picture LightReflectionWork::fullSizeResult(const imaging::Picture& picture) const
{
    imaging::Picture result = picture;
    result.convertTo(24);
    fx::applyLightReflection(result, source_, parameters_);
    return result;
}

} // namespace effects
