#pragma once
// The picture-in-picture window. Its mode says what the user inserts: clip-art from the gallery
// ("Cliparts einfügen"), further photos, plain or shaped by an effect mask ("Bild in Bild
// zeichnen"), symbols and lines ("Symbole und Linien"), or all of them ("Collagen erstellen", or
// any mode with "Experten Modus" ticked); text objects in every mode. The objects lie over the
// working picture; the user moves and resizes with the mouse (corner handles; with Ctrl held the
// object stays square about its centre), turns, mirrors, stacks, removes and makes transparent;
// OK (Enter) merges them into the picture. Closing otherwise after inserting asks whether to keep
// the changes.
//
// The window opens maximised with the picture fitted, and fits it again whenever its size
// changes; the zoom bar and the zoom keys zoom the view.
//
// A new object sits on its diagonal canvas in the square from (10, 10) to (s/2, s/2), s the
// picture's smaller side, and is selected, and a balloon tells how to move and resize it until
// the view is clicked; the rotation slider turns it from the picture it had
// when it was selected.

#include "composition/ClipartGallery.h"
#include "composition/PicInPicScene.h"
#include "widgets/ui/ToolWindowShell.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;
class QWidget;

namespace widgets {
class Balloon;
class LayeredView;
class ZoomBar;
}

namespace composition {

// The editor buttons' modes; the numbers are the ones the editor hands over.
enum class PicInPicMode { Cliparts = 0, Pictures = 1, Symbols = 2, Collage = 3 };

// Where the window finds its data in the program folder.
struct PicInPicFolders {
    QString masks;    // effect masks for "Weiteres Bild mit Effekt"
    QString cliparts; // the clip-art gallery
    QString userData; // where the text objects' settings and the own clip-art's folder are kept
    QString ownCliparts; // where the user's own clip-art is imported to
};

class TPicInPicForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TPicInPicForm(const imaging::Picture& picture, PicInPicMode mode, const PicInPicFolders& folders,
                  const widgets::ToolLook& look, QWidget* parent = nullptr);

    // The mode the window shows: the collage while "Experten Modus" is ticked.
    PicInPicMode mode() const;
    const std::vector<ClipartEntry>& cliparts() const { return cliparts_; }

    // The merged picture once the window closed with OK; null otherwise.
    const imaging::Picture& result() const { return result_; }
    PicInPicScene& scene() { return scene_; }

    // "Weiteres Bild".
    void InsertPictureClick();
    // "Weiteres Bild mit Effekt".
    void InsertEffectPictureClick();
    // "Symbole".
    void InsertSymbolClick();
    // "Text".
    void InsertTextClick();
    // "Eigene Cliparts einfügen": a PNG of the user's as clip-art.
    void InsertOwnClipartClick();
    // "Clipart": only says how to insert one.
    void InsertClipartClick();
    // Inserts clip-art n of the gallery with its mask.
    void insertClipart(int n);
    // Follows the view's current layer.
    void selectObject(int number);

    widgets::LayeredView* ImgView;
    widgets::ZoomBar* Zoom;
    widgets::Balloon* PlacementHint;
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
    QPushButton* InsertClipartButton;
    QPushButton* InsertSymbolButton;
    QPushButton* InsertTextButton;
    QPushButton* InsertOwnClipartButton;
    QListWidget* ClipartList;
    QLabel* HeadingLabel;
    QCheckBox* ExpertBox;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void done(int result) override;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateControls();
    void objectChanged();
    void merge();
    void insert(const imaging::Picture& colour, const imaging::Picture* mask, bool onCanvas = true);
    void insertClipartFiles(const ClipartEntry& clipart);
    void fillGallery();
    void showMode();
    void showPlacementHint();

    PicInPicScene scene_;
    PicInPicMode mode_;
    PicInPicFolders folders_;
    std::vector<ClipartEntry> cliparts_;
    bool galleryFilled_ = false;
    imaging::Picture result_;
};

} // namespace composition
