#pragma once
// "Weiteres Bild mit Effekt": a photo shaped by an effect mask for the picture in picture. The
// masks of the program's "masks/" folder are tiles, three to a row, the first chosen on showing;
// "Bild öffnen" loads the photo (larger ones reduced to 1800 pixels); OK (Enter) is enabled once
// there is a photo, Abbrechen (Escape) inserts nothing. "Download mehr Effekte" is offered only
// with a download address: it opens that page with the desktop's browser and closes the window.

#include "composition/MaskGallery.h"
#include "imaging/Picture.h"
#include "widgets/ui/ToolWindowShell.h"

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace composition {

class TPicInPicRGBALoaderForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `downloadAddress`: the page of further masks, empty for none.
    TPicInPicRGBALoaderForm(const QString& masksFolder, const QString& downloadAddress, const widgets::ToolLook& look,
                            QWidget* parent = nullptr);

    const imaging::Picture& photo() const { return photo_; }
    const imaging::Picture& mask() const { return mask_; }
    const QString& maskFile() const { return maskFile_; }

    void selectMask(int n);
    // "Bild öffnen".
    void OpenPhotoClick();
    // "Download mehr Effekte".
    void DownloadClick();
    // How the download page is opened (the desktop's browser unless set); false when it could not.
    using PageOpener = std::function<bool(const QString& address)>;
    void setPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }

    QScrollArea* MaskScrollBox;
    std::vector<QToolButton*> MaskTiles;
    QLabel* ImgAlpha;
    QLabel* PhotoImage;
    QPushButton* OpenPhotoButton;
    QPushButton* ZoomInButton;
    QPushButton* ZoomOutButton;
    QPushButton* DownloadButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void showPhoto();

    QString masksFolder_;
    QString downloadAddress_;
    PageOpener pageOpener_;
    std::vector<MaskEntry> masks_;
    QString maskFile_;
    imaging::Picture mask_;
    imaging::Picture photo_;
    double photoScale_ = 0.3;
    bool shownBefore_ = false;
};

} // namespace composition
