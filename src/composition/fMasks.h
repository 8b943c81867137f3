#pragma once
// "Masken": the working picture cut into the shape of a grey mask (an oval, a soft vignette, a
// torn edge...) and set on a plain background colour of its own size. The masks are offered as
// tiles, three to a row; "Eigene Maske öffnen" takes a JPEG of the user's as mask. Every choice
// composes at once; OK (Enter) hands the result back, Abbrechen (Escape) leaves the picture.
//
// Without installed masks the window says so on showing and OK stays disabled until the user
// opens a mask of their own.

#include "composition/MaskGallery.h"
#include "imaging/Picture.h"
#include "widgets/ui/ToolWindowShell.h"

#include <QRgb>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace widgets {
class PictureView;
}

namespace composition {

class TMasksForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TMasksForm(const imaging::Picture& picture, const QString& masksFolder, const widgets::ToolLook& look,
               QWidget* parent = nullptr);

    // The picture in the mask's shape; null while no mask is chosen.
    const imaging::Picture& result() const { return result_; }
    QRgb backgroundColour() const { return background_; }
    const QString& maskFile() const { return maskFile_; }

    // A tile: selects mask n (from 0).
    void selectMask(int n);
    // "Hintergrundfarbe".
    void BackgroundButtonClick();
    // "Eigene Maske öffnen".
    void OwnMaskButtonClick();

    widgets::PictureView* ImgDest;
    QLabel* ImgAlpha;
    QScrollArea* MaskScrollBox;
    std::vector<QToolButton*> MaskTiles;
    QPushButton* BackgroundButton;
    QPushButton* OwnMaskButton;
    QPushButton* ZoomInButton;
    QPushButton* ZoomOutButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    // Loads the mask file; false (and says why) when it cannot be read.
    bool useMask(const QString& file);
    void compose();
    void zoomBy(double factor);

    imaging::Picture picture_;
    QString masksFolder_;
    std::vector<MaskEntry> masks_;
    QString maskFile_;
    imaging::Picture mask_;
    QRgb background_ = 0xffffffff;
    imaging::Picture result_;
    bool shownBefore_ = false;
};

} // namespace composition
