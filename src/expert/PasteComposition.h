#pragma once
// What the cut-out's paste window computes: the object layer from the cut-out (chroma key and
// colour adjustments, always from the unaltered cut-out), where the layers go, the merge of
// background and object and the cut back to the background.

#include "fx/ChromaKey.h"
#include "fx/ColourFactors.h"
#include "imaging/Picture.h"
#include "widgets/LayeredPicture.h"

#include <QDateTime>
#include <QRectF>
#include <QString>

#include <vector>

namespace expert {

// What stands behind the object: the default background, an own picture, or the default one
// with an example object in place of the cut-out.
enum class BackgroundKind { Nil, UserObject, DemoObject };

struct ObjectGeometry {
    double rotation = 0;
    QRectF frame; // position and size in background coordinates
    bool isSet() const { return !frame.isEmpty(); }
};

// What one run of the cut-out keeps between "Zurück zum Freistellen" and the next "Weiter".
struct PasteRun {
    QString ownBackgroundFile;
    BackgroundKind backgroundKind = BackgroundKind::Nil;
    ObjectGeometry objectGeometry;
};

// One accepted "Farbton anpassen": the colour dialog's factors, or its black-and-white.
struct ObjectAdjustment {
    bool blackAndWhite = false;
    fx::ColourFactors factors;
};

// The cut-out's start parameters ("Zurücksetzen" restores them): saturation 30, feather 2, no
// noise removal; the tolerance the estimate gives is raised to 0.75.
inline constexpr int kStartTolerance = 750;
fx::ChromaKeyParameters startKeyParameters(QRgb key, int tolerance = kStartTolerance);

// The object layer: a copy of the cut-out (32 bits), keyed, then adjusted in order (colours
// only, transparency kept).
imaging::Picture keyedObject(const imaging::Picture& master, const fx::ChromaKeyParameters& key,
                             const std::vector<ObjectAdjustment>& adjustments);

// The layers as placed: the background (resampled on a first placement) and the object's frame.
struct LayerPlacement {
    imaging::Picture background;
    ObjectGeometry object;
};
// First placement (no own background): the background is resampled, aspect kept, to twice the
// object's height when it is taller than wide, else to twice its width, and the object centred.
// Otherwise an own background keeps a remembered geometry, and every other case puts the object
// at (0, 0) in its own size, unturned.
LayerPlacement placeLayers(const imaging::Picture& background, QSize object, const PasteRun& run);

// Background and layers merged over the backdrop colour into the union of their rectangles.
struct PasteMerge {
    imaging::Picture picture;
    QRect background;       // where the background lies in `picture`
    bool objectOutside = false; // a layer reaches beyond the background
};
PasteMerge mergePaste(const widgets::LayeredPicture& layers, QRgb backdrop = qRgb(240, 240, 240));
// The merged picture cut back to the background's rectangle.
imaging::Picture cutToBackground(const PasteMerge& merge);

// The name a saved cut-out gets in "foregrounds/": year-month-day-milliseconds of the day.jpg,
// numbers without leading zeros; the milliseconds alone without a valid date.
QString savedCutOutName(const QDateTime& now);

} // namespace expert
