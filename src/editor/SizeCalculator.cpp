/*
 * Holds the arithmetic of the size window. Free functions convert between pixels and lengths at a
 * resolution, and SizeCalculator keeps both sides in pixels and in the shown unit, together with
 * resolution, ratio and proportion lock. Every pixel value passes clampSide, and lengths are held
 * to two decimals. Typed lengths reach the pixels only through lengthsToPixels, which setUnit,
 * setDpi and accept call before they act. Only start and applyFixedFormat set ratio_; the setters
 * just read it.
 */
#include "editor/SizeCalculator.h"

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

// Pixel rows carry dpi 0 because applyFixedFormat returns for them before the resolution is read;
// landscape is made by swapping width and height.
constexpr FixedFormat kFixedFormats[] = {
    {"A4", SizeUnit::Millimetre, 150, 210, 297, false},
    {"A5", SizeUnit::Millimetre, 150, 148, 210, false},
    {"1024 x 768 Pixel", SizeUnit::Pixel, 0, 768, 1024, true},
    {"1280 x 1024 Pixel", SizeUnit::Pixel, 0, 1024, 1280, true},
    {"320 x 200 Pixel", SizeUnit::Pixel, 0, 200, 320, true},
    {"640 x 480 Pixel", SizeUnit::Pixel, 0, 480, 640, true},
    {"800 x 600 Pixel", SizeUnit::Pixel, 0, 600, 800, true},
    {"Letter (US Standard Letter)", SizeUnit::Inch, 150, 8.5, 11, false},
};

} // namespace

std::span<const FixedFormat> fixedFormats() { return kFixedFormats; }

int unitFactor(SizeUnit unit) { return unit == SizeUnit::Millimetre ? 10 : 1; }

bool isLengthUnit(SizeUnit unit) { return unit != SizeUnit::Pixel; }

double roundToHundredths(double value) { return std::nearbyint(value * 100.0) / 100.0; }

double pixelsToLength(int pixels, SizeUnit unit, int dpi)
{
    switch (unit) {
    case SizeUnit::Pixel: return pixels;
    case SizeUnit::Inch: return roundToHundredths(double(pixels) / dpi);
    case SizeUnit::Centimetre:
    case SizeUnit::Millimetre:
        // At 300 dpi, 1024 px is 1024 / 300 * 2.54 = 8.67 cm, or 86.70 mm with the factor 10.
        return roundToHundredths(double(pixels) / dpi * 2.54 * unitFactor(unit));
    }
    return pixels;
}

long long lengthToPixels(double length, SizeUnit unit, int dpi)
{
    switch (unit) {
    case SizeUnit::Pixel: return (long long)std::nearbyint(length);
    case SizeUnit::Inch: return (long long)std::nearbyint(dpi * length);
    case SizeUnit::Centimetre:
    case SizeUnit::Millimetre:
        // The inverse: 8.67 cm at 300 dpi is 8.67 / 2.54 * 300 = 1024.0, so 1024 px; millimetres
        // are divided by 10 as well.
        return (long long)std::nearbyint(length / 2.54 * dpi / unitFactor(unit));
    }
    return 0;
}

SizeCalculator::SizeCalculator() { start(1024, 768); }

int SizeCalculator::clampSide(long long pixels)
{
    // Takes long long so that converted lengths beyond int are clamped instead of overflowing:
    // 25000 becomes 20000, and 0 or less becomes 1.
    return int(std::clamp<long long>(pixels, kMinSidePixels, kMaxSidePixels));
}

void SizeCalculator::start(int startWidth, int startHeight)
{
    width_ = clampSide(startWidth);
    height_ = clampSide(startHeight);
    // Computed from the clamped sides, which are at least 1, so there is no division by zero; 1024
    // x 768 gives 0.75.
    ratio_ = double(height_) / width_;
    unit_ = SizeUnit::Pixel;
    setLengthsFromPixels(SizeUnit::Centimetre);
}

void SizeCalculator::setLengthsFromPixels(SizeUnit unit)
{
    lengthWidth_ = pixelsToLength(width_, unit, dpi_);
    lengthHeight_ = pixelsToLength(height_, unit, dpi_);
}

void SizeCalculator::setWidth(int pixels)
{
    width_ = clampSide(pixels);
    // At ratio 0.75 a width of 2000 gives height 1500; a height that must be clamped breaks the
    // proportion, since the width is not corrected back.
    if (keepProportion_)
        height_ = clampSide((long long)std::nearbyint(width_ * ratio_));
}

void SizeCalculator::setHeight(int pixels)
{
    height_ = clampSide(pixels);
    if (keepProportion_)
        width_ = clampSide((long long)std::nearbyint(height_ / ratio_));
}

void SizeCalculator::setLengthWidth(double length)
{
    lengthWidth_ = roundToHundredths(length);
    if (keepProportion_)
        lengthHeight_ = roundToHundredths(lengthWidth_ * ratio_);
}

void SizeCalculator::setLengthHeight(double length)
{
    lengthHeight_ = roundToHundredths(length);
    if (keepProportion_)
        lengthWidth_ = roundToHundredths(lengthHeight_ / ratio_);
}

void SizeCalculator::lengthsToPixels()
{
    if (!isLengthUnit(unit_))
        return;
    const long long w = lengthToPixels(lengthWidth_, unit_, dpi_);
    const long long h = lengthToPixels(lengthHeight_, unit_, dpi_);
    // With the lock on, only the width is converted and the height follows width * ratio, so a
    // typed height is dropped; without the lock the height is converted on its own.
    setWidth(clampSide(w));
    if (!keepProportion_)
        setHeight(clampSide(h));
}

namespace {

double toCentimetres(double length, SizeUnit unit)
{
    return unit == SizeUnit::Inch ? length * 2.54 : length / unitFactor(unit);
}

double fromCentimetres(double cm, SizeUnit unit)
{
    return unit == SizeUnit::Inch ? cm / 2.54 : cm * unitFactor(unit);
}

} // namespace

void SizeCalculator::setUnit(SizeUnit unit)
{
    const SizeUnit before = unit_;
    // Runs while unit_ still names the old unit, so typed lengths are read in the unit they were
    // typed in; on a switch to Pixel this is the only step and the lengths keep their values.
    lengthsToPixels();
    unit_ = unit;
    if (!isLengthUnit(unit))
        return;
    if (isLengthUnit(before)) {
        // Lengths go straight to the new unit, so typed values do not pick up pixel rounding.
        lengthWidth_ = roundToHundredths(fromCentimetres(toCentimetres(lengthWidth_, before), unit));
        lengthHeight_ = roundToHundredths(fromCentimetres(toCentimetres(lengthHeight_, before), unit));
    } else {
        setLengthsFromPixels(unit);
    }
}

void SizeCalculator::setDpi(int dpi)
{
    if (dpi <= 0)
        return;
    dpi_ = dpi;
    // Converts in the current unit: going from 300 to 150 dpi, a width of 8.67 cm goes from 1024
    // to 512 px; in Pixel nothing changes.
    lengthsToPixels();
}

void SizeCalculator::applyFixedFormat(int index, bool portrait)
{
    const auto formats = fixedFormats();
    if (index < 0 || index >= int(formats.size()))
        return;
    const FixedFormat& format = formats[std::size_t(index)];
    const double w = portrait ? format.width : format.height;
    const double h = portrait ? format.height : format.width;
    ratio_ = h / w;
    if (format.unit == SizeUnit::Pixel) {
        unit_ = SizeUnit::Pixel;
        width_ = clampSide((long long)w);
        height_ = clampSide((long long)h);
        setLengthsFromPixels(SizeUnit::Centimetre);
        return;
    }
    unit_ = format.unit;
    // A4 portrait at 150 dpi gives round(210 / 2.54 * 150 / 10) = 1240 px and round(297 / 2.54 *
    // 150 / 10) = 1754 px.
    dpi_ = format.dpi;
    lengthWidth_ = w;
    lengthHeight_ = h;
    // The format fixes both sides; the lock must not derive one from the other.
    width_ = clampSide(lengthToPixels(w, unit_, dpi_));
    height_ = clampSide(lengthToPixels(h, unit_, dpi_));
}

bool SizeCalculator::withinLimit(long long width, long long height)
{
    // Sides of up to 20000 keep the product within long long; 5000 x 5000 = 25,000,000 passes, and
    // 5001 x 5000 is refused.
    return width * height <= kMaxPicturePixels;
}

std::optional<QSize> SizeCalculator::accept()
{
    // Converts first, so lengths typed but not yet converted decide the size that is checked.
    lengthsToPixels();
    if (!withinLimit(width_, height_))
        return std::nullopt;
    return QSize(width_, height_);
}

} // namespace editor
