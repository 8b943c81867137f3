#pragma once
// "Kopierstempel": copies pixels from a source point to where the user paints.
//
// The first click on the picture takes the source; the next click elsewhere fixes the offset and
// paints the first copying stroke; later strokes copy with the same offset until "Aktuelles
// Kopieren beenden", "Rückgängig" or a new picture. The guidance labels and the mode panel say
// which click comes next. OK (Enter) writes the picture into the assign file; Abbrechen
// (Escape) clears the expert result.

#include "expert/ExpertHandOver.h"
#include "widgets/ui/ToolWindowShell.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace widgets {
class ZoomBar;
class BrushMouseTool;
class PictureView;
}

namespace expert {

class TCloneBrushForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TCloneBrushForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent = nullptr);

    widgets::BrushMouseTool* cloneTool() const { return cloneTool_; }
    const imaging::Picture& picture() const;

    void accept() override;
    void reject() override;

    widgets::PictureView* View;
    widgets::ZoomBar* Zoom;
    QLabel* ModePanel;
    QLabel* lblClone1;
    QLabel* lblClone2;
    QPushButton* EndCopyingBtn;
    QGroupBox* ShapeGroupBox;
    QRadioButton* RoundRadioButton;
    QRadioButton* SquareRadioButton;
    QLabel* SizeLabel;
    QSlider* SizeTrackBar;
    QLabel* SizeValLabel;
    QLabel* RandLabel;
    QSlider* RandTrackBar;
    QLabel* RandValLabel;
    QLabel* TransparencyLabel;
    QSlider* TransparencyTrackBar;
    QLabel* TransparencyValLabel;
    QPushButton* UndoBtn;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void applyTip();
    void updateLabels();
    void updateGuidance();

    ExpertHandOver& handOver_;
    widgets::BrushMouseTool* cloneTool_;
    QTimer* modeBlink_;
    bool modeTextTeal_ = false;
};

} // namespace expert
