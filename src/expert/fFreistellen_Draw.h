#pragma once
// "Kopieren && Einfügen - Profi-Methode", first window: the object is cut out in three steps.
//
// 1. "Objekt ausschneiden" crops the picture to a rectangle dragged around the object ("Schritt
//    nicht nötig" keeps it whole). 2. One of four key colours is chosen. 3. The background around
//    the object is painted in that colour (strokes taken back one by one with "Rückgängig").
// "Weiter" saves the painted picture as "_Freigestellt_.jpg" in the temporary folder and opens
// the paste window over this one; its "OK" or "Abbrechen" ends the run, "Zurück zum Freistellen"
// comes back here. Abbrechen (Escape) clears the expert result.

#include "expert/ExpertHandOver.h"
#include "expert/PasteComposition.h"
#include "widgets/ui/ToolWindowShell.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace widgets {
class ZoomBar;
class BrushMouseTool;
class CropMouseTool;
class PictureView;
}

namespace expert {

class TFreistellen_DrawForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TFreistellen_DrawForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent = nullptr);

    enum class Step { Crop, Colour, Brush };
    Step step() const { return step_; }
    const imaging::Picture& picture() const;
    QRgb keyPaintColour() const { return FKeyPaintColour; }
    widgets::BrushMouseTool* brushTool() const { return brushTool_; }
    widgets::CropMouseTool* cropTool() const { return cropTool_; }
    void setHelpAction(std::function<void(const QString&)> help) { help_ = std::move(help); }
    // The path of the painted cut-out "Weiter" writes.
    QString cutOutFile() const;

    void reject() override;

    widgets::PictureView* ImageEnView;
    widgets::ZoomBar* Zoom;
    QLabel* ModePanel;
    QGroupBox* CropBox;
    QLabel* CropHint;
    QPushButton* CropBtn;
    QPushButton* SkipCropBtn;
    QGroupBox* ColourBox;
    QLabel* ColourHint;
    QToolButton* BKGColorPanel[4];
    QGroupBox* BrushBox;
    QLabel* BrushHint;
    QLabel* SizeLabel;
    QSlider* SelSizeTrackBar;
    QSpinBox* SizeEdit;
    QToolButton* SizeButtons[24];
    QPushButton* UndoBtn;
    QPushButton* NextBtn;
    QPushButton* HelpBtn;
    QPushButton* AbortBitBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CropBtnClick();
    void beginColourStep();
    void chooseColour(int index);
    void applyBrush();
    void fitOrNatural();
    void NextBtnClick();

    ExpertHandOver& handOver_;
    PasteRun run_;
    widgets::CropMouseTool* cropTool_;
    widgets::BrushMouseTool* brushTool_;
    std::function<void(const QString&)> help_;
    Step step_ = Step::Crop;
    bool FSoftBrush = true;
    bool FAwaitColour = false;
    bool FMouseUsed = false;
    QRgb FKeyPaintColour = qRgb(255, 0, 255);
};

} // namespace expert
