/*
 * Edits the layers of a LayeredPicture owned elsewhere, with objects numbered from 1 and 0 meaning
 * no selection. Each selection copies the object's pixels into reference_ and resets the rotation.
 * Turning redraws the layer from the reference, while the fixed transforms change the reference
 * and then redraw it at the current rotation. Only inserting sets changed_.
 */
#include "composition/PicInPicScene.h"

#include "fx/PicInPicObject.h"

#include <QTransform>

#include <algorithm>

namespace composition {

void PicInPicScene::setBase(const imaging::Picture& base)
{
    // The objects are cleared before the new background is set, and the selection and reference
    // are reset with them.
    picture_.clear();
    picture_.setBackground(base);
    selected_ = 0;
    reference_ = {};
    rotation_ = 0;
}

int PicInPicScene::insertObject(const imaging::Picture& colour, const imaging::Picture* mask, bool onCanvas)
{
    widgets::PictureLayer layer;
    if (onCanvas) {
        layer.pixels = fx::objectCanvas(colour, mask);
    } else {
        // As it is: the mask's intensity straight as alpha, no canvas around it.
        const QImage full = fx::objectCanvas(colour, mask);
        // objectCanvas returns a square canvas, and the centred cut of the object's own size drops
        // the margin: a side of 142 and a 100 x 60 object cut at (21, 41).
        const int side = full.width();
        layer.pixels = full.copy((side - colour.width()) / 2, (side - colour.height()) / 2, colour.width(), colour.height());
    }
    layer.frame = fx::newObjectPlace(picture_.background().size());
    const int number = picture_.addLayer(layer);
    select(number);
    changed_ = true;
    return number;
}

void PicInPicScene::select(int number)
{
    // Numbers out of range fall back to no selection. The upper bound is layerCount itself because
    // layers are numbered from 1.
    if (number < 0 || number > picture_.layerCount())
        number = 0;
    selected_ = number;
    reference_ = number ? picture_.layer(number).pixels : QImage();
    rotation_ = 0;
}

void PicInPicScene::setRotation(double degrees)
{
    if (!selected_)
        return;
    rotation_ = degrees;
    picture_.layer(selected_).pixels = fx::turnedObject(reference_, degrees);
}

void PicInPicScene::transformSelected(const QTransform& transform, bool swapsSides)
{
    if (!selected_)
        return;
    widgets::PictureLayer& layer = picture_.layer(selected_);
    // Transforming the reference, not the shown pixels, makes later moves of the rotation slider
    // start from the mirrored or turned picture.
    reference_ = reference_.transformed(transform);
    layer.pixels = fx::turnedObject(reference_, rotation_);
    if (swapsSides) {
        const QPointF centre = layer.frame.center();
        // A 200 x 100 frame centred at (300, 300) becomes 100 x 200 around the same centre.
        layer.frame = QRectF(0, 0, layer.frame.height(), layer.frame.width());
        layer.frame.moveCenter(centre);
    }
}

void PicInPicScene::turnRight()
{
    transformSelected(QTransform().rotate(90), true);
}

void PicInPicScene::turnHalf()
{
    transformSelected(QTransform().rotate(180), false);
}

void PicInPicScene::mirror()
{
    transformSelected(QTransform().scale(-1, 1), false);
}

void PicInPicScene::flip()
{
    transformSelected(QTransform().scale(1, -1), false);
}

void PicInPicScene::raise()
{
    // moveLayer returns the object's new number, so the selection follows the object.
    if (canRaise())
        selected_ = picture_.moveLayer(selected_, +1);
}

void PicInPicScene::lower()
{
    if (canLower())
        selected_ = picture_.moveLayer(selected_, -1);
}

void PicInPicScene::remove()
{
    if (!selected_)
        return;
    picture_.removeLayer(selected_);
    // Selecting 0 also empties the reference and resets the rotation.
    select(0);
}

void PicInPicScene::setTransparency(int transparency)
{
    if (selected_)
        picture_.layer(selected_).transparency =
            std::clamp(transparency, fx::kObjectTransparencyMinimum, fx::kObjectTransparencyMaximum);
}

imaging::Picture PicInPicScene::merged() const
{
    return picture_.merged();
}

} // namespace composition
