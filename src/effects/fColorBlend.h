#pragma once
// "Lichtreflexe": one of the 63 light-reflection textures laid over a small copy of the photo,
// turned in twelve variants, blended by "Modus 1" (division) or "Modus 2" (modulation) at the
// strength of "Stärke". The state is the LightReflectionWork of this use; "OK" (Enter) accepts
// and the caller repeats the blend on the full-size picture; "Abbrechen" (Escape) rejects.

#include "effects/LightReflectionWork.h"
#include "widgets/ui/ToolWindowShell.h"

#include <functional>

class QLabel;
class QRadioButton;
class QScrollArea;
class QSlider;

namespace widgets {
class PictureView;
} // namespace widgets

namespace effects {

class TColorBlendForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `photo` is the working picture; the window shows a copy of it `previewWidth` wide.
    TColorBlendForm(LightReflectionWork& work, const imaging::Picture& photo, const QString& folder,
                    const widgets::ToolLook& look, QWidget* parent = nullptr);

    LightReflectionWork& work() { return work_; }

    // The controls, named as the form names them.
    widgets::PictureView* TexAImg;    // the photo
    widgets::PictureView* CombImg;    // the blend
    widgets::PictureView* LEADImage1; // the texture in its variant
    QScrollArea* ScrollBox1;          // the thumbnails THUMB_1 .. THUMB_63
    QPushButton* RotBitBtn;
    QRadioButton* Modus1RadioButton;
    QRadioButton* Modus2RadioButton;
    QSlider* MasterAlphaBar;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void runPictureWork(const std::function<void()>& work);
    void showPictures();
    void buildThumbnails();

    LightReflectionWork& work_;
    imaging::Picture photo_;
    QString folder_;
    QLabel* OriginalCaption;
    QLabel* PreviewCaption;
    QLabel* TextureCaption;
    QLabel* ChooseCaption;
    QLabel* StrengthLabel;
};

} // namespace effects
