/*
 * The dialog that pairs a photo with an effect mask. The constructor lists the masks once and
 * makes one tile button per mask. A tile click loads that mask through selectMask, and "Bild
 * öffnen" loads the photo. OK becomes usable only once both are loaded. The zoom buttons rescale
 * just the photo preview through photoScale_. The download page is opened through pageOpener_,
 * which setPageOpener can replace.
 */
#include "composition/fPicInPicRGBALoader.h"

#include "app/ShellOpen.h"
#include "fx/PicInPicObject.h"
#include "imaging/Codecs.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace composition {

namespace {

// The mask preview is drawn at 24% of the mask's size; for example, a 500×400 mask shows at
// 120×96.
constexpr double kMaskShownScale = 0.24;
// Each zoom click multiplies or divides photoScale_ by this factor: from 0.3 it goes to 0.45, then
// to 0.675.
constexpr double kZoomStep = 1.5;

} // namespace

TPicInPicRGBALoaderForm::TPicInPicRGBALoaderForm(const QString& masksFolder, const QString& downloadAddress,
                                                 const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , masksFolder_(masksFolder)
    , downloadAddress_(downloadAddress)
    , pageOpener_([](const QString& address) { return app::openWithShell(address); })
    , masks_(listMasks(masksFolder))
{
    setObjectName(QStringLiteral("PicInPicRGBALoaderForm"));
    MaskScrollBox = new QScrollArea(panel());
    MaskScrollBox->setObjectName(QStringLiteral("MaskScrollBox"));
    auto* tiles = new QWidget;
    // This is the row count rounded up for three tiles a row: 7 masks give (7+2)/3 = 3 rows.
    const int rows = (int(masks_.size()) + 2) / 3;
    // The width reaches 10 past the right edge of tile 2, the third of a row; the height is 90 per
    // row plus 20, with at least one row even when there are no masks.
    tiles->setFixedSize(maskTileFrame(2).right() + 10, std::max(1, rows) * 90 + 20);
    for (int n = 0; n < int(masks_.size()); ++n) {
        auto* tile = new QToolButton(tiles);
        // Tile names count from 1, so the first is IMAGE_1.
        tile->setObjectName(QStringLiteral("IMAGE_%1").arg(n + 1));
        tile->setGeometry(maskTileFrame(n));
        tile->setCursor(Qt::PointingHandCursor);
        tile->setIconSize(maskTilePicture(n).size());
        // The thumbnail is stretched to fill the tile's picture area exactly, ignoring its aspect
        // ratio.
        tile->setIcon(QPixmap::fromImage(QImage(masks_[n].thumbnail)
                                             .scaled(maskTilePicture(n).size(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation)));
        // n is captured by value, so each tile selects its own mask.
        connect(tile, &QToolButton::clicked, this, [this, n] { selectMask(n); });
        MaskTiles.push_back(tile);
    }
    MaskScrollBox->setWidget(tiles);
    MaskScrollBox->setFixedWidth(tiles->width() + 24);
    MaskScrollBox->setMinimumHeight(300);
    ImgAlpha = new QLabel(panel());
    ImgAlpha->setObjectName(QStringLiteral("ImgAlpha"));
    ImgAlpha->setAlignment(Qt::AlignCenter);
    PhotoImage = new QLabel(panel());
    PhotoImage->setObjectName(QStringLiteral("PhotoImage"));
    PhotoImage->setAlignment(Qt::AlignCenter);
    PhotoImage->setMinimumSize(360, 300);

    OpenPhotoButton = addButton("OpenPhotoButton", EnterKey::LeftToDefault);
    ZoomInButton = addButton("ZoomInButton", EnterKey::LeftToDefault);
    ZoomOutButton = addButton("ZoomOutButton", EnterKey::LeftToDefault);
    DownloadButton = addButton("DownloadButton", EnterKey::LeftToDefault);
    // Without an address the download button stays hidden.
    DownloadButton->setVisible(!downloadAddress_.isEmpty());
    OKButton = addButton("OKButton", EnterKey::Presses);
    CancelButton = addButton("CancelButton", EnterKey::LeftToDefault);

    auto* content = addContentLayout();
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(MaskScrollBox, 1);
    left->addWidget(ImgAlpha);
    body->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(PhotoImage, 1);
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(OpenPhotoButton);
    photoRow->addWidget(ZoomInButton);
    photoRow->addWidget(ZoomOutButton);
    photoRow->addStretch();
    right->addLayout(photoRow);
    body->addLayout(right, 1);
    content->addLayout(body, 1);
    auto* buttons = buttonRow({OKButton, CancelButton});
    buttons->insertWidget(0, DownloadButton);
    content->addLayout(buttons);
    QWidget* previous = MaskScrollBox;
    for (QWidget* next : std::initializer_list<QWidget*>{OpenPhotoButton, ZoomInButton, ZoomOutButton, DownloadButton,
                                                         OKButton, CancelButton}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(OpenPhotoButton, &QPushButton::clicked, this, &TPicInPicRGBALoaderForm::OpenPhotoClick);
    connect(ZoomInButton, &QPushButton::clicked, this, [this] {
        photoScale_ *= kZoomStep;
        showPhoto();
    });
    connect(ZoomOutButton, &QPushButton::clicked, this, [this] {
        photoScale_ /= kZoomStep;
        showPhoto();
    });
    connect(DownloadButton, &QPushButton::clicked, this, &TPicInPicRGBALoaderForm::DownloadClick);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // OK starts disabled; only selectMask and OpenPhotoClick enable it, and only when both photo
    // and mask are loaded.
    OKButton->setEnabled(false);
    finishBuilding();
}

QString TPicInPicRGBALoaderForm::ownTitle() const
{
    return tr("Weiteres Bild mit Effekt");
}

void TPicInPicRGBALoaderForm::retranslateUi()
{
    OpenPhotoButton->setText(tr("Bild öffnen"));
    ZoomInButton->setText(tr("Vergrößern"));
    ZoomOutButton->setText(tr("Verkleinern"));
    DownloadButton->setText(tr("Download mehr Effekte"));
    OKButton->setText(tr("OK"));
    CancelButton->setText(tr("Abbrechen"));
}

void TPicInPicRGBALoaderForm::prepareShowing()
{
    // Only the first showing warns about a missing mask set or selects the first mask; later
    // showings keep the current choice.
    if (!shownBefore_) {
        shownBefore_ = true;
        if (masks_.empty())
            widgets::DialogService::instance().warning(
                this, windowTitle(), tr("ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: ") + masksFolder_);
        else
            selectMask(0);
    }
    (OKButton->isEnabled() ? OKButton : OpenPhotoButton)->setFocus();
}

void TPicInPicRGBALoaderForm::selectMask(int n)
{
    // An index outside the list is ignored.
    if (n < 0 || n >= int(masks_.size()))
        return;
    // If loading throws, mask_ and maskFile_ keep their previous values and only a warning is
    // shown.
    try {
        const widgets::WaitCursor wait;
        mask_ = imaging::loadPicture(masks_[n].mask, 24);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("Die Maske konnte nicht geladen werden (%1).").arg(QString::fromUtf8(error.what())));
        return;
    }
    maskFile_ = masks_[n].mask;
    const QImage grey = mask_.image().convertToFormat(QImage::Format_Grayscale8);
    // The grey preview is at least 1 pixel per side: a 3-pixel-wide mask gives lround(0.72) = 1.
    ImgAlpha->setPixmap(QPixmap::fromImage(grey.scaled(std::max(1, int(std::lround(grey.width() * kMaskShownScale))),
                                                       std::max(1, int(std::lround(grey.height() * kMaskShownScale))),
                                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    OKButton->setEnabled(!photo_.isNull() && !mask_.isNull());
}

void TPicInPicRGBALoaderForm::OpenPhotoClick()
{
    const auto file = widgets::DialogService::instance().openFile(this, tr("Öffnen"), QString(),
                                                                  {QStringLiteral("*.jpg *.jpeg *.bmp")});
    if (!file)
        return;
    try {
        const widgets::WaitCursor wait;
        // A failed load keeps the previous photo.
        photo_ = fx::loadObjectPicture(*file);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("Das Bild konnte nicht geladen werden (%1).").arg(QString::fromUtf8(error.what())));
        return;
    }
    showPhoto();
    // The photo has just loaded, so only the mask decides whether OK is usable.
    OKButton->setEnabled(!mask_.isNull());
    if (OKButton->isEnabled())
        OKButton->setFocus();
}

void TPicInPicRGBALoaderForm::DownloadClick()
{
    // If the page could not be opened, a warning is shown and the window stays open; on success
    // reject() closes it without inserting anything.
    if (!pageOpener_(downloadAddress_)) {
        widgets::DialogService::instance().warning(this, windowTitle(),
                                                   tr("Die Internetseite konnte nicht geöffnet werden."));
        return;
    }
    reject();
}

void TPicInPicRGBALoaderForm::showPhoto()
{
    if (photo_.isNull())
        return;
    const QImage shown = photo_.toDisplayImage();
    // The preview is photoScale_ times the display image, truncated and at least 1 pixel; for
    // example, 1800×1200 at 0.3 becomes 540×360.
    PhotoImage->setPixmap(QPixmap::fromImage(shown.scaled(std::max(1, int(shown.width() * photoScale_)),
                                                          std::max(1, int(shown.height() * photoScale_)),
                                                          Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace composition
