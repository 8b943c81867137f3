#pragma once
// Everything the size window ("Größe verändern", "Neues Bild") works out: pixel and length
// fields, units, resolution, proportion lock, fixed formats and the size limit. The window
// only shows these values and passes the user's input on.
//
// The pixel values are the reference. Lengths are kept as the fields show them (two decimals)
// and become pixels when the unit changes or the size is accepted. Each setter changes only
// what it names and, with the lock on, the other side once: there is no path on which a change
// comes back to the field it started from.

#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace editor {

enum class SizeUnit { Pixel, Centimetre, Millimetre, Inch };

inline constexpr std::array<int, 5> kDpiChoices{72, 96, 150, 200, 300};
inline constexpr int kDefaultDpi = 300;
// Range of the pixel fields.
inline constexpr int kMinSidePixels = 1;
inline constexpr int kMaxSidePixels = 20000;
// Largest picture the window accepts.
inline constexpr long long kMaxPicturePixels = 25'000'000;

// One entry of the fixed-format list, sizes in portrait orientation.
struct FixedFormat {
    const char* name;  // as listed, UTF-8
    SizeUnit unit;     // Millimetre, Inch (length formats) or Pixel
    int dpi;           // length formats only
    double width;
    double height;
    bool showsProportionBox;
};
std::span<const FixedFormat> fixedFormats();

// 10 for millimetres, 1 for every other unit.
int unitFactor(SizeUnit unit);
bool isLengthUnit(SizeUnit unit);
// Centimetres and millimetres: pixels / dpi * 2.54 * unitFactor; inches: pixels / dpi;
// rounded to two decimals. Pixel gives the pixels.
double pixelsToLength(int pixels, SizeUnit unit, int dpi);
// Centimetres and millimetres: round(length / 2.54 * dpi / unitFactor); inches: round(dpi * length).
// Half to even; not clamped.
long long lengthToPixels(double length, SizeUnit unit, int dpi);
double roundToHundredths(double value);

class SizeCalculator {
public:
    SizeCalculator();

    // Shows a picture of this size: ratio height/width, pixel fields, lengths in centimetres at
    // the current resolution, unit Pixel. The resolution keeps its last choice.
    void start(int startWidth, int startHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    double ratio() const { return ratio_; }
    bool keepProportion() const { return keepProportion_; }
    void setKeepProportion(bool on) { keepProportion_ = on; }

    // Pixel fields (held inside 1..20000). With the lock on the other side follows:
    // height = round(width * ratio), width = round(height / ratio).
    void setWidth(int pixels);
    void setHeight(int pixels);

    SizeUnit unit() const { return unit_; }
    // Lengths in the unit shown (after start: centimetres while the unit is Pixel).
    double lengthWidth() const { return lengthWidth_; }
    double lengthHeight() const { return lengthHeight_; }
    // Length fields; with the lock on the other length follows (width * ratio, height / ratio).
    // The pixels follow only when the lengths are converted.
    void setLengthWidth(double length);
    void setLengthHeight(double length);

    // Changes the unit shown. Lengths typed in the unit shown before become pixels first. From
    // Pixel the new lengths are computed from the pixels; between length units the lengths are
    // converted directly (10 cm -> 100 mm).
    void setUnit(SizeUnit unit);

    int dpi() const { return dpi_; }
    // The lengths stay as typed; in a length unit the pixels follow them.
    void setDpi(int dpi);

    // Lengths of the unit shown -> pixel fields: the width first (with the lock on that also
    // sets the height), otherwise the height as well. Nothing happens in unit Pixel.
    void lengthsToPixels();

    // A fixed format in portrait or landscape: length formats take their unit and resolution,
    // fill the lengths and convert both to pixels; pixel formats set the pixel fields (unit
    // Pixel) and show the lengths in centimetres. The ratio becomes the format's.
    void applyFixedFormat(int index, bool portrait);

    // "OK": converts shown lengths to pixels, then accepts a size of at most 25,000,000 pixels.
    // Empty when the size is refused.
    std::optional<QSize> accept();
    static bool withinLimit(long long width, long long height);

private:
    void setLengthsFromPixels(SizeUnit unit);
    static int clampSide(long long pixels);

    int width_ = 1024;
    int height_ = 768;
    double ratio_ = 0.75;
    bool keepProportion_ = true;
    SizeUnit unit_ = SizeUnit::Pixel;
    double lengthWidth_ = 0;
    double lengthHeight_ = 0;
    int dpi_ = kDefaultDpi;
};

} // namespace editor
