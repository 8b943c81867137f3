/*
 * Holds the loaded watermark and its parameters for both the watermark window and the batch run.
 * openMark sets the mark and its transparency flag, acceptNumbers takes checked size and margin
 * texts, and stamped applies the result to a copy of a picture.
 */
#include "composition/WatermarkSetup.h"

#include "imaging/Codecs.h"

namespace composition {

std::optional<int> wholeNumberIn(const QString& text, int minimum, int maximum)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

void WatermarkSetup::openMark(const QString& path)
{
    // The whole path is searched, so ".png" anywhere in it counts as PNG. A PNG is loaded at 32
    // bits so that its alpha survives.
    const bool png = path.toLower().contains(QLatin1String(".png"));
    imaging::Picture mark = imaging::loadPicture(path, png ? 32 : 24);
    // The mark, its file and the flag change only after loading succeeds, so a throw keeps the old
    // mark.
    mark_ = std::move(mark);
    markFile_ = path;
    parameters_.keepsTransparency = png;
}

imaging::Picture WatermarkSetup::shownMark() const
{
    if (mark_.isNull() || !parameters_.keepsTransparency)
        return mark_;
    // A transparent mark is previewed by stamping it at the top-left corner, with no margin, onto
    // a white picture of its own size.
    imaging::Picture overWhite(mark_.width(), mark_.height(), 24, qRgb(255, 255, 255));
    fx::stampWatermark(overWhite, mark_, {true, parameters_.size, 0, fx::WatermarkPlace::TopLeft});
    return overWhite;
}

bool WatermarkSetup::acceptNumbers(const QString& sizeText, const QString& marginText)
{
    std::optional<int> size = parameters_.size;
    // For a PNG the current size is kept and the size text is never parsed, so only the margin can
    // make this fail.
    if (!parameters_.keepsTransparency)
        size = wholeNumberIn(sizeText, fx::kWatermarkSizeMinimum, fx::kWatermarkSizeMaximum);
    const std::optional<int> margin = wholeNumberIn(marginText, fx::kWatermarkMarginMinimum, fx::kWatermarkMarginMaximum);
    if (!size || !margin)
        return false;
    parameters_.size = *size;
    parameters_.margin = *margin;
    return true;
}

imaging::Picture WatermarkSetup::stamped(const imaging::Picture& picture) const
{
    imaging::Picture result = picture;
    fx::stampWatermark(result, mark_, parameters_);
    return result;
}

} // namespace composition
