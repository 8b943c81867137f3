#pragma once
// The scene of the picture-in-picture window: the working picture as base and the inserted
// objects as layers above it, one of them selected. Turning with the rotation slider always
// starts from the selected object's picture as it was when it was selected (its reference), so
// going to 45 degrees and back to 0 gives exactly that picture again; selecting another object
// and coming back makes the current, turned picture the new reference.

#include "imaging/Picture.h"
#include "widgets/LayeredPicture.h"

#include <QImage>

namespace composition {

class PicInPicScene {
public:
    // Works on `picture`, which a view may show; it must outlive the scene.
    explicit PicInPicScene(widgets::LayeredPicture& picture) : picture_(picture) {}

    // A new base; the objects go.
    void setBase(const imaging::Picture& base);
    const widgets::LayeredPicture& picture() const { return picture_; }
    widgets::LayeredPicture& picture() { return picture_; }
    bool changed() const { return changed_; }

    // The object (colour with an optional grey mask as opacity) on its diagonal canvas, or as it
    // is without the canvas (the line symbol); placed at fx::newObjectPlace and selected.
    // Returns its layer number.
    int insertObject(const imaging::Picture& colour, const imaging::Picture* mask, bool onCanvas = true);

    // 0: none.
    int selected() const { return selected_; }
    void select(int number);
    const QImage& reference() const { return reference_; }

    // The commands on the selected object; nothing without a selection.
    void setRotation(double degrees);
    double rotation() const { return rotation_; }
    void turnRight();      // 90 degrees clockwise; the frame keeps its centre, width and height swap
    void turnHalf();       // 180 degrees
    void mirror();         // left to right
    void flip();           // top to bottom
    void raise();          // one place toward the front
    void lower();          // one place toward the back
    bool canRaise() const { return selected_ > 0 && selected_ < picture_.layerCount(); }
    bool canLower() const { return selected_ > 1; }
    void remove();
    void setTransparency(int transparency); // 0 invisible .. 255 opaque

    // Base and objects rendered at 1:1 into a picture of the base's size; 24 bits.
    imaging::Picture merged() const;

private:
    // Applies a transformation to the selected object's picture and its reference.
    void transformSelected(const QTransform& transform, bool swapsSides);

    widgets::LayeredPicture& picture_;
    int selected_ = 0;
    QImage reference_;
    double rotation_ = 0;
    bool changed_ = false;
};

} // namespace composition
