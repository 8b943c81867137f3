#pragma once
// "Bild verformen - Morphing": pushes, bulges, pinches, twirls and petal-shapes the picture with
// a round brush (MorphSession keeps the displacement map; the picture is only ever resampled).
//
// The left button applies a tool's first function, the right one its counterpart; holding a
// button still repeats Zoom, Wirbel and Blume every 400 - Rate milliseconds (Rate 0: never).
// Brush sliders rebuild the brush at once, Size and Parameter when let go; Effektstärke
// re-renders the whole picture when let go. Every stroke is one step of "Rückgängig";
// "Zurücksetzen" starts again from the picture. OK (Enter) hands the picture back, Abbrechen
// (Escape) leaves it alone.

#include "fx/MorphBrush.h"
#include "imaging/Picture.h"
#include "widgets/ui/ToolWindowShell.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace widgets {
class PictureView;
}

namespace manual {

class MorphMouseTool;
class MorphSession;

class TMorphForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TMorphForm(const imaging::Picture& picture, const widgets::ToolLook& look, QWidget* parent = nullptr);
    ~TMorphForm() override;

    // The morphed picture (transparent parts black).
    imaging::Picture result() const;
    MorphSession& session() const { return *session_; }
    QTimer* repeatTimer() const { return repeatTimer_; }

    widgets::PictureView* DstImg;
    QGroupBox* ToolGroup;
    QRadioButton* WarpRadio;
    QRadioButton* ZoomRadio;
    QRadioButton* TwirlRadio;
    QRadioButton* PetalRadio;
    QGroupBox* BrushGroup;
    QLabel* ParamLabel;
    QSlider* ParamBar;
    QLabel* ParamValue;
    QLabel* RateLabel;
    QSlider* RateBar;
    QLabel* RateValue;
    QLabel* ScaleLabel;
    QSlider* ScaleBar;
    QLabel* ScaleValue;
    QLabel* FeatherLabel;
    QSlider* FeatherBar;
    QLabel* FeatherValue;
    QLabel* PressureLabel;
    QSlider* PressureBar;
    QLabel* PressureValue;
    QLabel* PinchLabel;
    QSlider* PinchBar;
    QLabel* PinchValue;
    QLabel* SizeLabel;
    QSlider* SizeBar;
    QLabel* SizeValue;
    QLabel* MeshPreviewLabel;
    QLabel* BrushMeshPreview;
    QPushButton* FitBtn;
    QPushButton* NaturalSizeBtn;
    QPushButton* UndoBtn;
    QPushButton* ResetBtn;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void ToolGroupClick();
    void rebuildBrush();
    void updateRepeat();
    void applyStrength();
    void reset();
    void undo();
    void updateLabels();
    void updateButtons();
    fx::MorphTool tool() const;

    std::unique_ptr<MorphSession> session_;
    MorphMouseTool* mouse_;
    QTimer* repeatTimer_;
};

} // namespace manual
