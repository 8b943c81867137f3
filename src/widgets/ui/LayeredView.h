#pragma once
// The layered view: a picture view over a LayeredPicture (background, objects as layers,
// 8-bit selection mask, undo list).
//
// Mouse modes: the four selection tools draw a new selection with the current intensity
// (rectangle, ellipse, freehand polygon, magic wand); the layer mode picks a layer by clicking
// it, moves it by dragging, resizes it by its corner handles and, when turning is allowed, turns
// it by the handle above its top edge. Where Ctrl squares (setCtrlSquares), a corner dragged with
// Ctrl held keeps the layer square about its centre instead of holding the opposite corner. A click on the background in layer mode makes the
// background current and says so (backgroundClicked). Selected pixels are tinted, the
// selection's bounding box framed.
//
// The view keeps the display in step: call pictureChanged() after changing the background or
// mask of picture() from outside.

#include "widgets/LayeredPicture.h"
#include "widgets/ui/PictureView.h"

#include <QPolygonF>

namespace widgets {

enum class LayeredMouseMode { SelectRectangle, SelectEllipse, SelectFreehand, SelectMagicWand, Layers };

class LayeredView : public PictureView, private PictureTool {
    Q_OBJECT
public:
    explicit LayeredView(QWidget* parent = nullptr);

    LayeredPicture& picture() { return picture_; }
    const LayeredPicture& picture() const { return picture_; }
    // A new background (the mask is cleared); shows it.
    void loadBackground(const imaging::Picture& background);
    // Shows background, layers and mask as they are now.
    void pictureChanged();

    LayeredMouseMode mouseMode() const { return mode_; }
    void setMouseMode(LayeredMouseMode mode);
    // Layer mode: corner handles resize, the top handle turns.
    void setLayerHandles(bool resize, bool rotate);
    // Layer mode: Ctrl held while a corner is dragged keeps the layer square about its centre,
    // half its side the vertical distance from the centre to the pointer (fx::squareAboutCentre).
    void setCtrlSquares(bool on) { ctrlSquares_ = on; }

    // 0..255: what new selections get.
    int selectionIntensity() const { return intensity_; }
    void setSelectionIntensity(int intensity) { intensity_ = intensity; }

    // The current layer (0: background).
    int currentLayer() const { return current_; }
    void setCurrentLayer(int number);

    // Records an undo step of the present state and tells (undoStepSaved).
    void saveUndoStep();
    bool undo();

signals:
    void selectionChanged();
    void layersChanged();
    void currentLayerChanged(int number);
    void backgroundClicked();
    void undoStepSaved();

private:
    bool mousePress(PictureView& view, QMouseEvent* event) override;
    bool mouseMove(PictureView& view, QMouseEvent* event) override;
    bool mouseRelease(PictureView& view, QMouseEvent* event) override;
    void paint(PictureView& view, QPainter& painter) override;
    QCursor cursorAt(PictureView& view, QPoint pos) override;

    enum class Drag { None, Shape, Move, Resize, Rotate };
    QPointF picturePoint(QPointF viewportPos) const;
    // Which handle of the current layer lies under a viewport position: 0..3 corners, 4 the
    // turning handle, -1 none.
    int handleAt(QPointF viewportPos) const;
    std::vector<QPointF> handlePositions() const;
    void finishShape();
    void renewMaskOverlay();

    LayeredPicture picture_;
    LayeredMouseMode mode_ = LayeredMouseMode::SelectEllipse;
    bool resizeHandles_ = true;
    bool rotateHandle_ = false;
    bool ctrlSquares_ = false;
    int intensity_ = 255;
    int current_ = 0;

    Drag drag_ = Drag::None;
    bool undoSavedForDrag_ = false;
    QPointF anchor_;
    QPointF last_;
    QPolygonF freehand_;
    int handle_ = -1;
    QRectF frameAtPress_;
    double rotationAtPress_ = 0;
    QImage maskOverlay_;
};

} // namespace widgets
