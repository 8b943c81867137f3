#pragma once
// An 8-bit selection mask over a picture: 0 unselected, 255 fully selected, values between
// select a pixel in part. Effects applied through the mask change each pixel in proportion to
// its value (MaskedEffects.h).
//
// A selection exists when the bounding box of the non-zero values has a positive width and
// height. The select… functions replace the selection with a new one of the given intensity.

#include "imaging/Picture.h"

#include <QPolygonF>
#include <QRect>
#include <QSize>

namespace fx {

inline constexpr int kFeatherMinimum = 1;
inline constexpr int kFeatherMaximum = 500;
inline constexpr int kFeatherDefault = 12;
// How similar a colour must be to the clicked one for the magic wand: the largest difference
// of any channel.
inline constexpr int kMagicWandTolerance = 32;

class SelectionMask {
public:
    SelectionMask() = default;
    explicit SelectionMask(QSize size);
    // A mask holding the values of an 8-bit picture (other depths: their grey levels).
    static SelectionMask fromValues(const imaging::Picture& values);

    bool isNull() const { return values_.isNull(); }
    QSize size() const { return values_.size(); }
    // The values as an 8-bit picture.
    const imaging::Picture& values() const { return values_; }
    int valueAt(int x, int y) const { return values_.scanLine(y)[x]; }

    // The bounding box of the non-zero values (empty when there are none).
    QRect bounds() const;
    bool hasSelection() const;

    void selectRectangle(const QRect& rect, int intensity);
    // The ellipse inscribed in the rectangle.
    void selectEllipse(const QRect& rect, int intensity);
    // A closed polygon in picture coordinates (pixel centres at +0.5), even-odd filled.
    void selectPolygon(const QPolygonF& polygon, int intensity);
    // The 4-connected area around `seed` whose colours lie within `tolerance` of the seed's.
    void selectMagicWand(const imaging::Picture& picture, QPoint seed, int tolerance, int intensity);

    // Every selected pixel takes the intensity.
    void setIntensity(int intensity);
    // Unselected pixels take the intensity, selected ones become unselected.
    void invert(int intensity);
    // Blurs the values with a Gaussian of standard deviation `sigma` over the bounding box
    // grown by 5 sigma (clipped to the picture); nothing without a selection.
    void feather(double sigma);
    void clear();

private:
    imaging::Picture values_;
};

} // namespace fx
