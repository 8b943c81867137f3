#pragma once
// "Gemälde erzeugen" (caption "Effekte"): poster, oil painting, airbrush, copper engraving and
// edges with a strength slider, and the paper-texture fill with a chooser of the textures in
// the program folder's "textures/" and an own pattern.
//
// The pictures live in the PaintingWork of this use; every preview starts again from the
// working-size copy. "OK" (Enter) accepts and the caller hands work().handBack() back;
// "Abbrechen" (Escape) rejects. A slider dragged with the mouse computes once, on release.
// Without any texture the window says so when it shows and "Füllmuster" stays disabled.

#include "effects/PaintingWork.h"
#include "widgets/ui/ToolWindowShell.h"

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QScrollArea;
class QSlider;
class QToolButton;

namespace widgets {
class PictureView;
} // namespace widgets

namespace effects {

class TTQBLeadEffectsForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `textureFolder` ends in "/".
    TTQBLeadEffectsForm(PaintingWork& work, const QString& textureFolder, const widgets::ToolLook& look,
                        QWidget* parent = nullptr);

    PaintingWork& work() { return work_; }
    const QStringList& patternFiles() const { return patternFiles_; }
    const QString& patternFile() const { return patternFile_; }

    // The controls, named as the form names them.
    QRadioButton* RadioButton4; // "Airbrush"
    QRadioButton* RadioButton2; // "Ölgemälde"
    QRadioButton* RadioButton1; // "Poster"
    QRadioButton* RadioButton6; // "Ränder"
    QRadioButton* RadioButton5; // "Kupferstich"
    QRadioButton* RadioButton3; // "Füllmuster"
    QGroupBox* EffectGroupBox;
    QGroupBox* ValueGroupBox;
    QSlider* ValueTrackBar;
    QGroupBox* FillGroupBox;
    QScrollArea* ScrollBox1;
    QPushButton* BitBtn1; // "Eigenes Füllmuster"
    widgets::PictureView* LEADImage1;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void chooseEffect(PaintingEffect effect);
    void valueChosen();
    void fillPatternChosen();
    void patternClicked(int number);
    void ownPatternClick();
    void fill(bool own);
    void buildChooser();
    void runPictureWork(const std::function<void()>& work);
    void showPreview();

    PaintingWork& work_;
    QString textureFolder_;
    QStringList patternFiles_;
    QString patternFile_;
    QWidget* chooserContent_ = nullptr;
};

} // namespace effects
