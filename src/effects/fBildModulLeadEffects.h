#pragma once
// "Effekte": the adjustment dialog behind "Farbkorrektur RGB" (mode 0) and "Schärfer /
// Weichzeichner" (mode 1), with "Schwarz-Weiß" and "Sepia".
//
// The window gathers slider moves and clicks; the pictures live in the LeadEffects object of
// this use, the stored values in the LeadEffectsValues it works on, which outlive the window
// (the batch runs read them afterwards). The caller loads the working picture and sets FMode on
// that object, then runs the window modally. "OK" (Enter) accepts: the caller then asks the
// object for ApplyToWorkingPicture. "Abbrechen" (Escape) rejects and sets FAborted.
//
// A slider moved with the left mouse button held only marks the preview as due; the preview is
// computed when the button is released (widgets::PreviewOnRelease). A move that arrives with
// the button up recomputes the preview only when one is due (LeadEffects::UpdatePreview).

#include "effects/LeadEffects.h"
#include "widgets/ui/ToolWindowShell.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace widgets {
class PictureView;
} // namespace widgets

namespace effects {

class TLeadEffectsForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TLeadEffectsForm(LeadEffects& state, const widgets::ToolLook& look, QWidget* parent = nullptr);

    LeadEffects& state() { return state_; }
    // What "Kontakt/Fragen/Support" runs (the editor's support command).
    void setSupportAction(std::function<void()> action) { support_ = std::move(action); }

    void reject() override; // "Abbrechen", Escape, closing: FAborted

    // The controls, named as the form names them.
    QGroupBox* RGBPanel;
    QSlider* RedTrackBar;
    QSlider* GreenTrackBar;
    QSlider* BlueTrackBar;
    QLabel* RedLabel;
    QLabel* GreenLabel;
    QLabel* BlueLabel;
    QPushButton* Button;      // "Schwarz-Weiß"
    QPushButton* SepiaButton;
    QGroupBox* SharpenPanel;
    QSlider* SharpenTrackBar;
    QLabel* SharpenLabel;
    QPushButton* Button1;     // "Zurücksetzen"
    widgets::PictureView* LEADImage2; // original
    widgets::PictureView* LEADImage1; // preview
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;
    QPushButton* CDROMBitBtn;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void FormActivate();
    void trackBarChanged(QSlider* slider, int position);
    // Runs one of the state's operations under the wait cursor; an imaging error becomes a
    // message and leaves the preview as it was.
    void runPictureWork(const std::function<void()>& work);
    void UpdatePreview();
    void ButtonClick();
    void SepiaButtonClick();
    void Button1Click();
    void showPictures();
    void showLabels();
    void syncSliders();

    LeadEffects& state_;
    std::function<void()> support_;

    QLabel* OriginalCaption;
    QLabel* PreviewCaption;
    QLabel* SoftEndLabel;
    QLabel* SharpEndLabel;
};

} // namespace effects
