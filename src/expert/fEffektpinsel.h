#pragma once
// "Effektpinsel": lightens, darkens, tints, saturates or desaturates where the user paints.
//
// Each effect is a brush colour with a blend operation and its own strength: "Aufhellen" and
// "Abdunkeln" white and black in soft light, "Mehr Farbe" and "Weniger Farbe" lime and white as
// HSL saturation, "Einfärben" a chosen colour (blue at first) in soft light. Every stroke is one
// step of "Rückgängig". OK (Enter), enabled once something was painted, writes the picture into
// the assign file; Abbrechen (Escape) clears the expert result.

#include "expert/ExpertHandOver.h"
#include "fx/BrushStroke.h"
#include "widgets/ui/ToolWindowShell.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace widgets {
class BrushMouseTool;
class PictureView;
}

namespace expert {

enum class BrushEffect { Lighten, Darken, MoreColour, LessColour, Tint };
inline constexpr int kBrushEffectCount = 5;

struct BrushEffectSetting {
    fx::BrushBlend blend;
    QRgb colour; // the tint's colour is chosen by the user
    int opacity;
};
BrushEffectSetting brushEffectSetting(BrushEffect effect, QRgb tint);

class TEffektpinselForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TEffektpinselForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent = nullptr);

    widgets::BrushMouseTool* brushTool() const { return brushTool_; }
    const imaging::Picture& picture() const;

    void accept() override;
    void reject() override;
    // "Farbe zum Einfärben".
    void TintColourBtnClick();

    widgets::PictureView* View;
    QGroupBox* EffectGroupBox;
    std::array<QRadioButton*, kBrushEffectCount> EffectRadioButtons;
    QLabel* TintSwatch;
    QPushButton* TintColourBtn;
    QGroupBox* ShapeGroupBox;
    QRadioButton* RoundRadioButton;
    QRadioButton* SquareRadioButton;
    QLabel* SizeLabel;
    QSlider* SizeTrackBar;
    QLabel* SizeValLabel;
    QLabel* RandLabel;
    QSlider* RandTrackBar;
    QLabel* RandValLabel;
    QLabel* StrengthLabel;
    QSlider* StrengthTrackBar;
    QLabel* StrengthValLabel;
    QPushButton* FitBtn;
    QPushButton* UndoBtn;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void chooseEffect(BrushEffect effect);
    void applyBrush();
    void updateLabels();
    void updateButtons();

    ExpertHandOver& handOver_;
    widgets::BrushMouseTool* brushTool_;
    BrushEffect effect_ = BrushEffect::Lighten;
    QRgb tint_ = qRgb(0, 0, 255);
    bool changed_ = false;
};

} // namespace expert
