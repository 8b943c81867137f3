#pragma once
// Automatic straightening: the tilt of the dominant straight edge of an area, and the picture
// turned back by it with the empty corners cut away.
//
// Angles are in degrees, positive meaning a clockwise turn (as imaging::rotatePicture counts):
// the measured angle is the turn that makes the edge level (or plumb). Measuring works on a copy
// of the area resampled to skewResampleWidth(), finds edges (Sobel) and searches the angle whose
// projection profile of the edge strength is the most peaked, in both the row and the column
// direction, over -45..45 degrees to 0.1 degree.

#include "imaging/Picture.h"

#include <QRect>
#include <QSize>

namespace fx {

inline constexpr double kSkewRange = 45.0;
inline constexpr double kSkewPrecision = 0.1;
inline constexpr int kSkewResampleLimit = 500;

// The straightening window's first selection: the picture less trunc(W / 100) at the sides and
// trunc(H / 100) at top and bottom.
QRect initialSkewSelection(QSize picture);
// max(width, height) of the area, at most 500.
int skewResampleWidth(QSize area);

// The angle of the area (clipped to the picture; the whole picture when empty). 0 for a
// picture without edges. Throws imaging::ImagingError on an empty picture.
double measureSkew(const imaging::Picture& picture, const QRect& area = {});

// The largest axis-parallel rectangle centred in a width x height picture turned by `degrees`
// that holds no uncovered corner.
QSize straightenedSize(QSize picture, double degrees);
// The picture turned by `degrees` (bilinear) and cut to straightenedSize(), centred. An angle
// that rounds to 0 hundredths gives the picture unchanged.
imaging::Picture straightened(const imaging::Picture& picture, double degrees);

} // namespace fx
