/*
 * Builds the masks window from three parts: a scroll area of mask tiles, a grey preview of the
 * chosen mask, and a view of the composed result. Choosing a tile or opening an own JPEG goes
 * through useMask, which replaces mask_ only when loading works. compose then cuts picture_ with
 * mask_ onto background_, shows the result and enables OK. The colour button recomposes with the
 * current mask. The zoom buttons change only the view. result_ stays null until the first
 * successful compose.
 */
#include "composition/fMasks.h"

#include "fx/ShapeMask.h"
#include "imaging/Codecs.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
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

// The mask is shown in grey at this scale.
constexpr double kMaskShownScale = 0.24;
// Each zoom click multiplies the view's zoom by this step, or divides by it. For example 100%
// becomes 150%, then 225%.
constexpr double kZoomStep = 1.5;

} // namespace

TMasksForm::TMasksForm(const imaging::Picture& picture, const QString& masksFolder, const widgets::ToolLook& look,
                       QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , picture_(picture)
    , masksFolder_(masksFolder)
    , masks_(listMasks(masksFolder))
{
    setObjectName(QStringLiteral("MasksForm"));
    ImgDest = new widgets::PictureView(panel());
    ImgDest->setObjectName(QStringLiteral("ImgDest"));
    ImgDest->setMinimumSize(480, 360);
    ImgAlpha = new QLabel(panel());
    ImgAlpha->setObjectName(QStringLiteral("ImgAlpha"));
    ImgAlpha->setAlignment(Qt::AlignCenter);
    ImgAlpha->setMinimumSize(120, 90);

    MaskScrollBox = new QScrollArea(panel());
    MaskScrollBox->setObjectName(QStringLiteral("MaskScrollBox"));
    auto* tiles = new QWidget;
    tiles->setObjectName(QStringLiteral("MaskTiles"));
    // Tiles sit three to a row, so the row count rounds up: 7 masks give (7 + 2) / 3 = 3 rows.
    const int rows = (int(masks_.size()) + 2) / 3;
    // The tile area reaches 10 pixels past the third column's frame. It is 90 pixels per row plus
    // 20 high, and keeps at least one row even with no masks.
    tiles->setFixedSize(maskTileFrame(2).right() + 10, std::max(1, rows) * 90 + 20);
    for (int n = 0; n < int(masks_.size()); ++n) {
        auto* tile = new QToolButton(tiles);
        tile->setObjectName(QStringLiteral("IMAGE_%1").arg(n + 1));
        tile->setGeometry(maskTileFrame(n));
        tile->setCursor(Qt::PointingHandCursor);
        tile->setIconSize(maskTilePicture(n).size());
        const QImage thumb(masks_[n].thumbnail);
        tile->setIcon(QPixmap::fromImage(thumb.scaled(maskTilePicture(n).size(), Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation)));
        // Each tile captures its own index. selectMask checks that index again against masks_.
        connect(tile, &QToolButton::clicked, this, [this, n] { selectMask(n); });
        MaskTiles.push_back(tile);
    }
    MaskScrollBox->setWidget(tiles);
    // The scroll area is fixed at 24 pixels wider than the tile area.
    MaskScrollBox->setFixedWidth(tiles->width() + 24);

    BackgroundButton = addButton("BackgroundButton", EnterKey::LeftToDefault);
    OwnMaskButton = addButton("OwnMaskButton", EnterKey::LeftToDefault);
    ZoomInButton = addButton("ZoomInButton", EnterKey::LeftToDefault);
    ZoomOutButton = addButton("ZoomOutButton", EnterKey::LeftToDefault);
    OKButton = addButton("OKButton", EnterKey::Presses);
    CancelButton = addButton("CancelButton", EnterKey::LeftToDefault);

    auto* content = addContentLayout();
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(MaskScrollBox, 1);
    left->addWidget(ImgAlpha);
    left->addWidget(BackgroundButton);
    left->addWidget(OwnMaskButton);
    body->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(ImgDest, 1);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(ZoomInButton);
    zoomRow->addWidget(ZoomOutButton);
    zoomRow->addStretch();
    right->addLayout(zoomRow);
    body->addLayout(right, 1);
    content->addLayout(body, 1);
    content->addLayout(buttonRow({OKButton, CancelButton}));

    // Tab runs from the tiles through the colour, own-mask and zoom buttons to OK and Cancel.
    QWidget* previous = MaskScrollBox;
    for (QWidget* next : std::initializer_list<QWidget*>{BackgroundButton, OwnMaskButton, ZoomInButton, ZoomOutButton,
                                                         OKButton, CancelButton}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(BackgroundButton, &QPushButton::clicked, this, &TMasksForm::BackgroundButtonClick);
    connect(OwnMaskButton, &QPushButton::clicked, this, &TMasksForm::OwnMaskButtonClick);
    connect(ZoomInButton, &QPushButton::clicked, this, [this] { zoomBy(kZoomStep); });
    connect(ZoomOutButton, &QPushButton::clicked, this, [this] { zoomBy(1 / kZoomStep); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    ImgDest->setPicture(picture_);
    // OK waits for the first successful compose, because result_ is null until then.
    OKButton->setEnabled(false);
    finishBuilding();
}

QString TMasksForm::ownTitle() const
{
    return tr("Masken");
}

void TMasksForm::retranslateUi()
{
    BackgroundButton->setText(tr("Hintergrundfarbe"));
    OwnMaskButton->setText(tr("Eigene Maske öffnen"));
    ZoomInButton->setText(tr("Vergrößern"));
    ZoomOutButton->setText(tr("Verkleinern"));
    OKButton->setText(tr("OK"));
    CancelButton->setText(tr("Abbrechen"));
}

void TMasksForm::prepareShowing()
{
    // The missing-masks warning and the choice of the first mask happen only on the first showing.
    // Showing the window again keeps the user's mask.
    if (!shownBefore_) {
        shownBefore_ = true;
        if (masks_.empty())
            widgets::DialogService::instance().warning(
                this, windowTitle(), tr("ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: ") + masksFolder_);
        else
            selectMask(0);
    }
    // The view is refitted on every showing. Focus goes to OK once a result exists, otherwise to
    // the own-mask button.
    ImgDest->fitToView();
    (OKButton->isEnabled() ? static_cast<QWidget*>(OKButton) : OwnMaskButton)->setFocus();
}

void TMasksForm::selectMask(int n)
{
    // An index outside masks_ is ignored.
    if (n < 0 || n >= int(masks_.size()))
        return;
    if (useMask(masks_[n].mask))
        compose();
}

bool TMasksForm::useMask(const QString& file)
{
    imaging::Picture mask;
    try {
        // The wait cursor ends with the try block, so it is gone before any warning appears.
        const widgets::WaitCursor wait;
        mask = imaging::loadPicture(file, 24);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("Die Maske konnte nicht geladen werden (%1).").arg(QString::fromUtf8(error.what())));
        return false;
    }
    // On failure, mask_, maskFile_ and the preview all keep their earlier values.
    mask_ = mask;
    maskFile_ = file;
    const QImage grey = mask_.image().convertToFormat(QImage::Format_Grayscale8);
    // The grey preview is 0.24 of the mask's size, at least 1 pixel each way. A 500 x 375 mask
    // shows as 120 x 90.
    ImgAlpha->setPixmap(QPixmap::fromImage(grey.scaled(std::max(1, int(std::lround(grey.width() * kMaskShownScale))),
                                                       std::max(1, int(std::lround(grey.height() * kMaskShownScale))),
                                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return true;
}

void TMasksForm::BackgroundButtonClick()
{
    const auto colour = widgets::DialogService::instance().pickColour(this, tr("Hintergrundfarbe"), QColor::fromRgb(background_));
    // A cancelled or invalid colour changes neither the colour nor the result.
    if (!colour || !colour->isValid())
        return;
    background_ = colour->rgb();
    compose();
}

void TMasksForm::OwnMaskButtonClick()
{
    const auto file = widgets::DialogService::instance().openFile(this, tr("Öffnen"), masksFolder_,
                                                                  {QStringLiteral("JPEG (*.jpg *.jpeg)")});
    if (file && useMask(*file))
        compose();
}

void TMasksForm::compose()
{
    // With no mask loaded yet, a new background is only stored and used by the next compose.
    if (mask_.isNull())
        return;
    const widgets::WaitCursor wait;
    result_ = fx::maskedOnBackground(picture_, mask_, background_);
    ImgDest->setPicture(result_);
    ImgDest->fitToView();
    OKButton->setEnabled(true);
}

void TMasksForm::zoomBy(double factor)
{
    // The new percent is the current factor × 100 × step, rounded and held to 1..3200. For
    // example, factor 0.8 zoomed in gives lround(120) = 120%.
    ImgDest->setZoomPercent(std::clamp(int(std::lround(ImgDest->zoomFactor() * 100 * factor)), 1, 3200));
}

} // namespace composition
