#pragma once
// "Zeichnen - Retuschieren - Airbrush": paints a colour on the picture with the mouse.
//
// Each stroke is merged when the mouse is let go and is one step of "Rückgänig" (up to 20).
// "Pinselform" chooses circle or square, hard or soft (the soft ones set a 10 % edge);
// "Pinselfarbe" asks for the colour, "Farbe aus Bild ermitteln" takes it from the next click on
// the picture. OK (Enter) stays disabled until something was painted; it remembers the brush in
// "airbrush_new.ini" and hands the picture back. Abbrechen (Escape) leaves the picture alone.

#include "manual/AirbrushSettings.h"
#include "widgets/ui/ToolWindowShell.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace widgets {
class BrushMouseTool;
class PictureView;
}

namespace manual {

class TAirbrushForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TAirbrushForm(const imaging::Picture& picture, const QString& userDataFolder, const widgets::ToolLook& look,
                  QWidget* parent = nullptr);

    // The painted picture.
    const imaging::Picture& result() const;
    // The brush as the controls set it now.
    AirbrushSettings settings() const;
    widgets::BrushMouseTool* brushTool() const { return brushTool_; }

    // "Pinselfarbe".
    void ColorBtnClick();
    // "Farbe aus Bild ermitteln".
    void PickColorBtnClick();
    bool pickingColour() const { return FPickingColour; }

    widgets::PictureView* ImageEnView;
    QGroupBox* ColorGroupBox;
    QPushButton* ColorBtn;
    QLabel* ColorPanel;
    QPushButton* PickColorBtn;
    QLabel* PickerHelpLabel;
    QGroupBox* BrushGroupBox;
    QLabel* SizeLabel;
    QSlider* SelSizeTrackBar;
    QLabel* SizeValLabel;
    QLabel* RandLabel;
    QSlider* RandTrackBar;
    QLabel* RandValLabel;
    QLabel* EffektLabel;
    QSlider* trkTransparency;
    QLabel* EffektValLabel;
    QGroupBox* ShapeGroupBox;
    QRadioButton* RoundRadioButton;
    QRadioButton* SquareRadioButton;
    QRadioButton* RoundSoftRadioButton;
    QRadioButton* SquareSoftRadioButton;
    QPushButton* FitBtn;
    QPushButton* NaturalSizeBtn;
    QPushButton* UndoBtn;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void done(int result) override;

private:
    void setShape(AirbrushShape shape);
    void showColour(QRgb colour);
    void applyBrush();
    void updateLabels();
    void updateButtons();
    void endPicking(std::optional<QRgb> picked);
    void accepted();

    QString userDataFolder_;
    widgets::BrushMouseTool* brushTool_;
    QTimer* pickerBlink_;
    QRgb colour_ = qRgb(255, 0, 0);
    AirbrushShape shape_ = AirbrushShape::RoundSoft;
    bool changed_ = false;
    bool FPickingColour = false;
};

} // namespace manual
