#pragma once
// "Bild in Bild zeichnen": further photos, plain or shaped by an effect mask, laid over the working picture as objects the user
// moves and resizes with the mouse (corner handles), turns, mirrors, stacks, removes and makes
// transparent; OK (Enter) merges them into the picture. Closing otherwise after inserting asks
// whether to keep the changes.
//
// A new object sits on its diagonal canvas in the square from (10, 10) to (s/2, s/2), s the
// picture's smaller side, and is selected; the rotation slider turns it from the picture it had
// when it was selected.

#include "composition/PicInPicScene.h"
#include "widgets/ui/ToolWindowShell.h"

class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace widgets {
class LayeredView;
}

namespace composition {

class TPicInPicForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // Effect masks for "Weiteres Bild mit Effekt" come from `masksFolder`.
    TPicInPicForm(const imaging::Picture& picture, const QString& masksFolder, const widgets::ToolLook& look,
                  QWidget* parent = nullptr);

    // The merged picture once the window closed with OK; null otherwise.
    const imaging::Picture& result() const { return result_; }
    PicInPicScene& scene() { return scene_; }

    // "Weiteres Bild".
    void InsertPictureClick();
    // "Weiteres Bild mit Effekt".
    void InsertEffectPictureClick();
    // Follows the view's current layer.
    void selectObject(int number);

    widgets::LayeredView* ImgView;
    QLabel* SelectionLabel;
    QPushButton* TurnRightButton;
    QPushButton* TurnHalfButton;
    QPushButton* MirrorButton;
    QPushButton* FlipButton;
    QPushButton* LowerButton;
    QPushButton* RaiseButton;
    QPushButton* RemoveButton;
    QWidget* TransparencyBar;
    QLabel* TransparencyLabel;
    QSlider* TransparencySlider;
    QWidget* RotationBar;
    QLabel* RotationLabel;
    QSlider* RotationSlider;
    QPushButton* InsertPictureButton;
    QPushButton* InsertEffectPictureButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void done(int result) override;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateControls();
    void objectChanged();
    void merge();
    void insert(const imaging::Picture& colour, const imaging::Picture* mask);

    PicInPicScene scene_;
    QString masksFolder_;
    imaging::Picture result_;
};

} // namespace composition
