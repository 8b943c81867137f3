#pragma once
// "Mehr Effekte": brightness/contrast, hue/saturation, blur, sharpen, posterize and colour
// balance with a live preview of the picture (reduced to at most 360 pixels) as it will look
// through the selection. "OK" (Enter) accepts; the caller then applies parameters() to the full
// picture through the mask. "Zurücksetzen" returns to the neutral values.

#include "fx/MoreEffects.h"
#include "fx/SelectionMask.h"
#include "widgets/ui/ToolWindowShell.h"

#include <array>

class QLabel;
class QPushButton;
class QSlider;

namespace widgets {
class PictureView;
}

namespace expert {

inline constexpr int kMoreEffectsPreviewSide = 360;
inline constexpr int kMoreEffectsSliderCount = 10;

class TMoreEffectsForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TMoreEffectsForm(const imaging::Picture& picture, const fx::SelectionMask& mask, const widgets::ToolLook& look,
                     QWidget* parent = nullptr);

    fx::MoreEffectsParameters parameters() const;

    std::array<QSlider*, kMoreEffectsSliderCount> Sliders;
    std::array<QLabel*, kMoreEffectsSliderCount> Labels;
    widgets::PictureView* Preview;
    QPushButton* ResetButton;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void updatePreview();

    imaging::Picture small_;
    fx::SelectionMask smallMask_;
};

} // namespace expert
