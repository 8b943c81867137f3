/*
 * Builds the "Lichtreflexe" window: a thumbnail chooser of the light textures, the photo and the
 * blend side by side, and a texture view with the rotation, mode and strength controls. Each
 * control hands one change to the LightReflectionWork through runPictureWork. runPictureWork shows
 * a wait cursor, turns any std::exception into a warning, then redraws all three views from the
 * work's current photo, preview and texture. Each time the window is shown, prepareShowing loads a
 * scaled copy of the photo into the work.
 */
#include "effects/fColorBlend.h"

#include "imaging/Codecs.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/PreviewOnRelease.h"
#include "widgets/ui/WaitCursor.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace effects {

namespace {

// Minimum width of the photo and blend views. The photo itself is loaded at the photo view's
// actual width plus kLightPreviewExtra, not at this constant.
constexpr int kPhotoViewWidth = 400;
// Icon size of each texture thumbnail. The buttons are 10 pixels larger each way, 90 by 70.
constexpr QSize kThumbSize(80, 60);

// Views here only display pictures: they take no focus, do no wheel zoom and do no panning.
widgets::PictureView* makeView(QWidget* parent, const char* name, QSize minimum)
{
    auto* view = new widgets::PictureView(parent);
    view->setObjectName(QLatin1String(name));
    view->setMinimumSize(minimum);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWheelZooms(false);
    view->setPanningEnabled(false);
    return view;
}

// Buttons are not auto-default, so Enter reaches only the button marked default (OK), not
// whichever button has focus.
QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TColorBlendForm::TColorBlendForm(LightReflectionWork& work, const imaging::Picture& photo, const QString& folder,
                                 const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , work_(work)
    , photo_(photo)
    , folder_(folder)
{
    setObjectName(QStringLiteral("TColorBlendForm"));
    OriginalCaption = new QLabel(panel());
    PreviewCaption = new QLabel(panel());
    TextureCaption = new QLabel(panel());
    ChooseCaption = new QLabel(panel());
    TexAImg = makeView(panel(), "TexAImg", QSize(kPhotoViewWidth, 300));
    CombImg = makeView(panel(), "CombImg", QSize(kPhotoViewWidth, 300));
    LEADImage1 = makeView(panel(), "LEADImage1", QSize(200, 150));

    ScrollBox1 = new QScrollArea(panel());
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for two thumbnail columns: 2 × (80 + 14) + 24 = 212 pixels. Horizontal scrolling
    // is off, so further rows scroll vertically.
    ScrollBox1->setMinimumSize(2 * (kThumbSize.width() + 14) + 24, 300);

    RotBitBtn = makeButton(panel(), "RotBitBtn");
    Modus1RadioButton = new QRadioButton(panel());
    Modus1RadioButton->setObjectName(QStringLiteral("Modus1RadioButton"));
    Modus2RadioButton = new QRadioButton(panel());
    Modus2RadioButton->setObjectName(QStringLiteral("Modus2RadioButton"));
    MasterAlphaBar = new QSlider(Qt::Horizontal, panel());
    MasterAlphaBar->setObjectName(QStringLiteral("MasterAlphaBar"));
    // The slider spans 0 to kLightStrengthMaximum, so its value goes to setStrength unchanged.
    MasterAlphaBar->setRange(0, fx::kLightStrengthMaximum);
    MasterAlphaBar->setPageStep(16);
    StrengthLabel = new QLabel(panel());

    SaveBitBtn = makeButton(panel(), "SaveBitBtn");
    SaveBitBtn->setDefault(true);
    AbortBitBtn = makeButton(panel(), "AbortBitBtn");

    auto* controls = new QVBoxLayout;
    controls->addWidget(TextureCaption);
    controls->addWidget(LEADImage1);
    controls->addWidget(RotBitBtn);
    controls->addWidget(Modus1RadioButton);
    controls->addWidget(Modus2RadioButton);
    controls->addWidget(StrengthLabel);
    controls->addWidget(MasterAlphaBar);
    controls->addStretch();

    auto* content = new QGridLayout(panel());
    content->setContentsMargins(16, 12, 16, 12);
    content->addWidget(ChooseCaption, 0, 0);
    content->addWidget(ScrollBox1, 1, 0);
    content->addWidget(OriginalCaption, 0, 1);
    content->addWidget(TexAImg, 1, 1);
    content->addWidget(PreviewCaption, 0, 2);
    content->addWidget(CombImg, 1, 2);
    content->addLayout(controls, 1, 3);
    content->setColumnStretch(1, 1);
    content->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    content->addLayout(buttons, 2, 0, 1, 4);

    // Must come after ScrollBox1 and folder_ are set, because the thumbnails are placed into that
    // scroll area and read from that folder.
    buildThumbnails();

    connect(RotBitBtn, &QPushButton::clicked, this, [this] { runPictureWork([this] { work_.nextVariant(); }); });
    connect(Modus1RadioButton, &QRadioButton::clicked, this,
            [this] { runPictureWork([this] { work_.setRule(fx::LightBlendRule::Division); }); });
    connect(Modus2RadioButton, &QRadioButton::clicked, this,
            [this] { runPictureWork([this] { work_.setRule(fx::LightBlendRule::Modulation); }); });
    // The strength is applied only through PreviewOnRelease watching the slider, so each recompute
    // goes through runPictureWork like the other controls.
    auto* preview = new widgets::PreviewOnRelease(
        this, {}, [this] { runPictureWork([this] { work_.setStrength(MasterAlphaBar->value()); }); });
    preview->watch(MasterAlphaBar);
    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

// Fills the chooser with kLightTextureCount buttons numbered from 1, two per row: n = 1 and 2
// share row 0, and n = 3 starts row 1 at column 0.
void TColorBlendForm::buildThumbnails()
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    for (int n = 1; n <= fx::kLightTextureCount; ++n) {
        auto* thumb = new QToolButton(content);
        thumb->setObjectName(QStringLiteral("THUMB_%1").arg(n));
        thumb->setIconSize(kThumbSize);
        thumb->setFixedSize(kThumbSize + QSize(10, 10));
        thumb->setCursor(Qt::PointingHandCursor);
        // A prepared small file is preferred, with the number zero-padded to two digits (n = 7
        // gives "thumbs/07.jpg"). Without that file, the full texture is loaded and scaled to 80
        // by 60.
        const QString small = folder_ + QStringLiteral("thumbs/%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
        try {
            const imaging::Picture picture = QFileInfo(small).isFile()
                ? imaging::loadPicture(small)
                : imaging::loadPictureResized(lightTexturePath(folder_, n), kThumbSize.width(), kThumbSize.height());
            thumb->setIcon(QIcon(QPixmap::fromImage(picture.toDisplayImage())));
        } catch (const std::exception&) {
            // Left empty; choosing it reports why the texture cannot be read.
        }
        // n is captured by value, so each button chooses its own texture after the loop has ended.
        connect(thumb, &QToolButton::clicked, this, [this, n] { runPictureWork([this, n] { work_.chooseTexture(n); }); });
        grid->addWidget(thumb, (n - 1) / 2, (n - 1) % 2);
    }
    ScrollBox1->setWidget(content);
}

QString TColorBlendForm::ownTitle() const
{
    return tr("Lichtreflexe");
}

void TColorBlendForm::retranslateUi()
{
    OriginalCaption->setText(tr("Original"));
    PreviewCaption->setText(tr("Vorschau"));
    TextureCaption->setText(tr("Reflektion Vorschau"));
    ChooseCaption->setText(tr("Reflektion auswählen"));
    Modus1RadioButton->setText(tr("Modus 1"));
    Modus2RadioButton->setText(tr("Modus 2"));
    StrengthLabel->setText(tr("Stärke"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    // The variant is shown counted from 1, so variant 0 reads "Rotation 1". showPictures repeats
    // this after every change.
    RotBitBtn->setText(tr("Rotation ") + QString::number(work_.parameters().variant + 1));
}

void TColorBlendForm::prepareShowing()
{
    // Each showing starts at the top of the chooser, with the slider at the kept strength and
    // "Modus 2" checked.
    ScrollBox1->verticalScrollBar()->setValue(0);
    {
        // The blocker keeps this programmatic set from emitting the slider's signals while the
        // kept strength is restored.
        const QSignalBlocker block(MasterAlphaBar);
        MasterAlphaBar->setValue(work_.parameters().strength);
    }
    Modus2RadioButton->setChecked(true);
    // The photo is reduced to the photo view's current width plus kLightPreviewExtra. Going
    // through runPictureWork also redraws all views.
    runPictureWork([this] { work_.loadPhoto(photo_, TexAImg->width() + kLightPreviewExtra); });
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    ScrollBox1->setFocus();
}

// A failed step does not stop the redraw: showPictures runs after the warning too, so the views
// show whatever state the work kept.
void TColorBlendForm::runPictureWork(const std::function<void()>& work)
{
    try {
        widgets::WaitCursor wait;
        work();
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(this, windowTitle(), QString::fromUtf8(error.what()));
    }
    showPictures();
}

void TColorBlendForm::showPictures()
{
    RotBitBtn->setText(tr("Rotation ") + QString::number(work_.parameters().variant + 1));
    TexAImg->setPicture(work_.photo());
    CombImg->setPicture(work_.preview());
    LEADImage1->setPicture(work_.texture(), {}); // the texture is not a part of the photo
    // Fitting runs after every new picture so each view shows its whole picture at the view's
    // current size.
    for (widgets::PictureView* view : {TexAImg, CombImg, LEADImage1})
        view->fitToView();
}

} // namespace effects
