/*
 * Computes the paste window's pictures without widgets. keyedObject builds the object layer from a
 * detached copy of the cut-out, and placeLayers sizes the background and places the object frame.
 * mergePaste paints the background and layers into one picture, and cutToBackground trims that
 * picture back.
 */
#include "expert/PasteComposition.h"

#include "fx/BlackAndWhite.h"
#include "imaging/Geometry.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace expert {

fx::ChromaKeyParameters startKeyParameters(QRgb key, int tolerance)
{
    fx::ChromaKeyParameters p;
    p.key = key;
    p.tolerance = tolerance;
    p.saturation = 30;
    p.feather = 2;
    p.removeNoise = false;
    return p;
}

namespace {

// The colour change runs on a 24-bit copy. Only the colour bytes of pixels whose fourth byte is
// non-zero are copied back, so the transparency set by the key stays as it is. The loop steps 4
// bytes in the object and 3 in the copy.
void adjustColours(imaging::Picture& object, const ObjectAdjustment& adjustment)
{
    imaging::Picture colours = object;
    colours.convertTo(24);
    if (adjustment.blackAndWhite) {
        fx::applyBlackAndWhite(colours);
        // Converted back to 24 bits because the copy-back loop reads three bytes per pixel.
        colours.convertTo(24);
    } else {
        fx::applyColourFactors(colours, adjustment.factors);
    }
    for (int y = 0; y < object.height(); ++y) {
        uchar* out = object.scanLine(y);
        const uchar* in = colours.scanLine(y);
        for (int x = 0; x < object.width(); ++x, out += 4, in += 3)
            if (out[3])
                std::memcpy(out, in, 3);
    }
}

} // namespace

imaging::Picture keyedObject(const imaging::Picture& master, const fx::ChromaKeyParameters& key,
                             const std::vector<ObjectAdjustment>& adjustments)
{
    imaging::Picture object = master;
    if (object.isNull())
        return object;
    if (object.bitsPerPixel() != 32)
        object.convertTo(32);
    // Detached before keying, so the chroma key writes into pixel data of its own.
    object.detach();
    fx::applyChromaKey(object, key);
    for (const ObjectAdjustment& adjustment : adjustments)
        adjustColours(object, adjustment);
    return object;
}

LayerPlacement placeLayers(const imaging::Picture& background, QSize object, const PasteRun& run)
{
    LayerPlacement placed;
    placed.background = background;
    const int w = std::max(1, object.width());
    const int h = std::max(1, object.height());
    placed.object.frame = QRectF(0, 0, w, h);
    if (run.ownBackgroundFile.isEmpty() && !background.isNull()) {
        const double bw = background.width(), bh = background.height();
        // Example: an object of 300 x 500 (taller than wide) on a 1200 x 900 background gives
        // scale 1000 / 900. The background becomes 1333 x 1000, and the object frame's top-left
        // moves to (516, 250).
        const double scale = w < h ? 2.0 * h / bh : 2.0 * w / bw;
        const int width = std::clamp(int(std::lround(bw * scale)), 1, imaging::kMaxPictureSide);
        const int height = std::clamp(int(std::lround(bh * scale)), 1, imaging::kMaxPictureSide);
        imaging::sizePicture(placed.background, width, height, imaging::SizeResample);
        placed.object.frame.moveTopLeft(QPointF((width - w) / 2, (height - h) / 2));
        return placed;
    }
    if (run.backgroundKind == BackgroundKind::UserObject && run.objectGeometry.isSet())
        placed.object = run.objectGeometry;
    return placed;
}

PasteMerge mergePaste(const widgets::LayeredPicture& layers, QRgb backdrop)
{
    PasteMerge merge;
    const imaging::Picture& background = layers.background();
    if (background.isNull())
        return merge;
    // united starts as the background's rectangle and grows by each layer's bounding box. Layers
    // are numbered from 1, and any layer that reaches past the background sets objectOutside.
    QRect united = background.rect();
    for (int i = 1; i <= layers.layerCount(); ++i) {
        const QRect reach = layers.layer(i).outline().boundingRect().toAlignedRect();
        if (!background.rect().contains(reach))
            merge.objectOutside = true;
        united |= reach;
    }
    QImage canvas(united.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(backdrop);
    QPainter painter(&canvas);
    // Shifting by united's top-left puts layers at negative coordinates onto the canvas.
    // merge.background records where the background ends up.
    painter.translate(-united.topLeft());
    painter.drawImage(0, 0, background.toDisplayImage());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= layers.layerCount(); ++i) {
        const widgets::PictureLayer& layer = layers.layer(i);
        painter.save();
        const QPointF centre = layer.frame.center();
        // Each layer is turned about its frame's centre. transparency / 255 becomes the opacity,
        // so 255 draws the layer fully opaque.
        painter.translate(centre);
        painter.rotate(layer.rotation);
        painter.translate(-centre);
        painter.setOpacity(layer.transparency / 255.0);
        painter.drawImage(layer.frame, layer.pixels);
        painter.restore();
    }
    painter.end();
    merge.picture = imaging::Picture::fromImage(canvas, 24);
    merge.background = background.rect().translated(-united.topLeft());
    return merge;
}

imaging::Picture cutToBackground(const PasteMerge& merge)
{
    if (merge.picture.isNull() || merge.background == merge.picture.rect())
        return merge.picture;
    return imaging::copyRect(merge.picture, merge.background);
}

QString savedCutOutName(const QDateTime& now)
{
    // An invalid time counts as 0. For example, 14:30:05.250 gives 52205250 milliseconds.
    const int milliseconds = now.time().isValid() ? now.time().msecsSinceStartOfDay() : 0;
    const QDate date = now.date();
    if (!date.isValid())
        return QStringLiteral("%1.jpg").arg(milliseconds);
    return QStringLiteral("%1-%2-%3-%4.jpg").arg(date.year()).arg(date.month()).arg(date.day()).arg(milliseconds);
}

} // namespace expert
