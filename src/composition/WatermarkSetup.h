#pragma once
// What the watermark window sets up and the batch run stamps into every picture: the
// watermark file, whether it is a PNG (own size, transparency) and the size, margin and place
// of the last preview the user accepted.

#include "fx/Watermark.h"
#include "imaging/Picture.h"

#include <QString>
#include <optional>

namespace composition {

class WatermarkSetup {
public:
    // Loads the watermark; throws imaging::ImagingError when it cannot be read. A file whose
    // lower-case name contains ".png" keeps its size and transparency.
    void openMark(const QString& path);
    bool hasMark() const { return !mark_.isNull(); }
    bool keepsTransparency() const { return parameters_.keepsTransparency; }
    const QString& markFile() const { return markFile_; }
    // The watermark as the window shows it (a PNG drawn over white).
    imaging::Picture shownMark() const;

    // Takes the typed size and margin when they are whole numbers in range (the size is not
    // looked at for a PNG); false leaves the settings as they were.
    bool acceptNumbers(const QString& sizeText, const QString& marginText);
    void setPlace(fx::WatermarkPlace place) { parameters_.place = place; }
    const fx::WatermarkParameters& parameters() const { return parameters_; }

    // The picture with the watermark stamped in as last accepted.
    imaging::Picture stamped(const imaging::Picture& picture) const;

private:
    QString markFile_;
    imaging::Picture mark_;
    fx::WatermarkParameters parameters_;
};

// A whole number within minimum..maximum, else nothing.
std::optional<int> wholeNumberIn(const QString& text, int minimum, int maximum);

} // namespace composition
