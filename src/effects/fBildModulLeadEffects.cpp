/*
 * Builds the "Effekte" dialog window over a LeadEffects object: a colour panel with three sliders
 * and buttons for black-and-white and sepia, a sharpness panel with one slider and a reset button,
 * and original and preview views side by side. Each slider move is written into the state through
 * trackBarChanged. PreviewOnRelease then either flags the preview as stale or calls UpdatePreview,
 * which recomputes only while that flag is set. Picture operations run through runPictureWork,
 * which turns exceptions into a warning and redraws labels and pictures either way. prepareShowing
 * reaches FormActivate, which reads FMode to choose the visible panel and copies the state's
 * positions into the sliders with their signals blocked.
 */
#include "effects/fBildModulLeadEffects.h"

#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/PreviewOnRelease.h"
#include "widgets/ui/WaitCursor.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace effects {

namespace {

// Minimum view size in pixels at 100 percent; makeView scales it, so at 150 percent each view asks
// for at least 540 x 420.
constexpr int kViewWidth = 360;
constexpr int kViewHeight = 280;

// Tick interval and page step are the same value, so PageUp, PageDown or a click on the groove
// moves the slider by exactly one tick mark.
QSlider* makeTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int tick)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    slider->setTickInterval(tick);
    slider->setPageStep(tick);
    slider->setTickPosition(QSlider::TicksBothSides);
    return slider;
}

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // Enter means "OK" wherever the focus is.
    button->setAutoDefault(false);
    return button;
}

// The scaling uses integer arithmetic; at 125 percent this is 360*125/100 = 450 by 280*125/100 =
// 350. With no focus, no wheel zoom and no panning, the views only display pictures.
widgets::PictureView* makeView(QWidget* parent, const char* name, int scale)
{
    auto* view = new widgets::PictureView(parent);
    view->setObjectName(QLatin1String(name));
    view->setMinimumSize(kViewWidth * scale / 100, kViewHeight * scale / 100);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWheelZooms(false);
    view->setPanningEnabled(false);
    return view;
}

} // namespace

TLeadEffectsForm::TLeadEffectsForm(LeadEffects& state, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , state_(state)
{
    setObjectName(QStringLiteral("LeadEffectsForm"));
    // A scalePercent of zero or less falls back to 100, so the view sizes can never become zero or
    // negative.
    const int scale = look.scalePercent > 0 ? look.scalePercent : 100;

    // ---- pictures ---------------------------------------------------------------------
    OriginalCaption = new QLabel(panel());
    OriginalCaption->setObjectName(QStringLiteral("OriginalCaption"));
    PreviewCaption = new QLabel(panel());
    PreviewCaption->setObjectName(QStringLiteral("PreviewCaption"));
    LEADImage2 = makeView(panel(), "LEADImage2", scale);
    LEADImage1 = makeView(panel(), "LEADImage1", scale);

    // ---- colour panel -----------------------------------------------------------------
    RGBPanel = new QGroupBox(panel());
    RGBPanel->setObjectName(QStringLiteral("RGBPanel"));
    RedTrackBar = makeTrackBar(RGBPanel, "RedTrackBar", fx::kColourMinimum, fx::kColourMaximum, kColourTickStep);
    GreenTrackBar = makeTrackBar(RGBPanel, "GreenTrackBar", fx::kColourMinimum, fx::kColourMaximum, kColourTickStep);
    BlueTrackBar = makeTrackBar(RGBPanel, "BlueTrackBar", fx::kColourMinimum, fx::kColourMaximum, kColourTickStep);
    RedLabel = new QLabel(RGBPanel);
    RedLabel->setObjectName(QStringLiteral("RedLabel"));
    GreenLabel = new QLabel(RGBPanel);
    GreenLabel->setObjectName(QStringLiteral("GreenLabel"));
    BlueLabel = new QLabel(RGBPanel);
    BlueLabel->setObjectName(QStringLiteral("BlueLabel"));
    Button = makeButton(RGBPanel, "Button");
    SepiaButton = makeButton(RGBPanel, "SepiaButton");
    auto* rgbGrid = new QGridLayout(RGBPanel);
    int row = 0;
    // Rows 0 to 2 each hold one label and slider pair. The loop leaves row at 3, so the two
    // buttons go below the sliders and span both columns.
    for (auto [label, slider] : {std::pair{RedLabel, RedTrackBar}, std::pair{GreenLabel, GreenTrackBar},
                                 std::pair{BlueLabel, BlueTrackBar}}) {
        label->setMinimumWidth(90);
        rgbGrid->addWidget(label, row, 0);
        rgbGrid->addWidget(slider, row, 1);
        ++row;
    }
    auto* rgbButtons = new QHBoxLayout;
    rgbButtons->addWidget(Button);
    rgbButtons->addWidget(SepiaButton);
    rgbButtons->addStretch();
    rgbGrid->addLayout(rgbButtons, row, 0, 1, 2);

    // ---- sharpness panel --------------------------------------------------------------
    SharpenPanel = new QGroupBox(panel());
    SharpenPanel->setObjectName(QStringLiteral("SharpenPanel"));
    SharpenTrackBar = makeTrackBar(SharpenPanel, "SharpenTrackBar", fx::kSharpenMinimum, fx::kSharpenMaximum,
                                   kSharpenTickStep);
    SharpenLabel = new QLabel(SharpenPanel);
    SharpenLabel->setObjectName(QStringLiteral("SharpenLabel"));
    SoftEndLabel = new QLabel(SharpenPanel);
    SoftEndLabel->setObjectName(QStringLiteral("SoftEndLabel"));
    SharpEndLabel = new QLabel(SharpenPanel);
    SharpEndLabel->setObjectName(QStringLiteral("SharpEndLabel"));
    Button1 = makeButton(SharpenPanel, "Button1");
    auto* sharpGrid = new QGridLayout(SharpenPanel);
    // The slider spans three columns. Under it, the soft-end label sits on the left, the value in
    // the centre and the sharp-end label on the right, matching the slider's direction.
    sharpGrid->addWidget(SharpenTrackBar, 0, 0, 1, 3);
    sharpGrid->addWidget(SoftEndLabel, 1, 0, Qt::AlignLeft);
    sharpGrid->addWidget(SharpenLabel, 1, 1, Qt::AlignHCenter);
    sharpGrid->addWidget(SharpEndLabel, 1, 2, Qt::AlignRight);
    sharpGrid->addWidget(Button1, 2, 0, 1, 3, Qt::AlignLeft);

    // ---- buttons ----------------------------------------------------------------------
    SaveBitBtn = makeButton(panel(), "SaveBitBtn");
    // makeButton clears autoDefault on every button, so this is the only button Enter can trigger,
    // whichever control has focus.
    SaveBitBtn->setDefault(true);
    AbortBitBtn = makeButton(panel(), "AbortBitBtn");
    CDROMBitBtn = makeButton(panel(), "CDROMBitBtn");

    // Both panels share one place; only one of them is shown.
    auto* content = new QGridLayout(panel());
    content->setContentsMargins(16, 16, 16, 12);
    // Both group boxes occupy cell (0,0) across rows 0 to 2. This works only because FormActivate
    // shows at most one of them per mode; if both were shown, they would overlap.
    content->addWidget(RGBPanel, 0, 0, 3, 1, Qt::AlignTop);
    content->addWidget(SharpenPanel, 0, 0, 3, 1, Qt::AlignTop);
    content->addWidget(OriginalCaption, 0, 1);
    content->addWidget(PreviewCaption, 0, 2);
    content->addWidget(LEADImage2, 1, 1);
    content->addWidget(LEADImage1, 1, 2);
    // The picture columns share the remaining width equally, each with stretch 1. Row 1, which
    // holds the views, takes all the extra height.
    content->setColumnMinimumWidth(0, 300);
    content->setRowStretch(1, 1);
    content->setColumnStretch(1, 1);
    content->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CDROMBitBtn);
    buttons->addStretch();
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    content->addLayout(buttons, 3, 0, 1, 3);

    // The chain covers the controls of both panels. Qt skips hidden widgets when moving focus, so
    // only the visible panel's controls are reached.
    setTabOrder(RedTrackBar, GreenTrackBar);
    setTabOrder(GreenTrackBar, BlueTrackBar);
    setTabOrder(BlueTrackBar, Button);
    setTabOrder(Button, SepiaButton);
    setTabOrder(SepiaButton, SharpenTrackBar);
    setTabOrder(SharpenTrackBar, Button1);
    setTabOrder(Button1, SaveBitBtn);
    setTabOrder(SaveBitBtn, AbortBitBtn);
    setTabOrder(AbortBitBtn, CDROMBitBtn);

    // The first callback only flags the preview as stale. The second computes it through
    // UpdatePreview, which does nothing unless that flag is set.
    auto* preview = new widgets::PreviewOnRelease(
        this, [this] { state_.values().FPreviewStale = true; }, [this] { UpdatePreview(); });
    for (QSlider* slider : {RedTrackBar, GreenTrackBar, BlueTrackBar, SharpenTrackBar}) {
        // Connected first, so the state has the new position before a preview is computed.
        connect(slider, &QSlider::valueChanged, this,
                [this, slider](int position) { trackBarChanged(slider, position); });
        preview->watch(slider);
    }
    connect(Button, &QPushButton::clicked, this, &TLeadEffectsForm::ButtonClick);
    connect(SepiaButton, &QPushButton::clicked, this, &TLeadEffectsForm::SepiaButtonClick);
    connect(Button1, &QPushButton::clicked, this, &TLeadEffectsForm::Button1Click);
    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    // This goes to the overridden reject, not QDialog::reject, so FAborted is set. Escape and
    // closing the window reach the same override.
    connect(AbortBitBtn, &QPushButton::clicked, this, &TLeadEffectsForm::reject);
    // The support action is optional; while none is set, the button does nothing.
    connect(CDROMBitBtn, &QPushButton::clicked, this, [this] {
        if (support_)
            support_();
    });

    finishBuilding();
}

QString TLeadEffectsForm::ownTitle() const
{
    return tr("Effekte");
}

void TLeadEffectsForm::retranslateUi()
{
    RGBPanel->setTitle(tr("Farbkorrektur"));
    SharpenPanel->setTitle(tr("Schärfe / Weichzeichnen"));
    SoftEndLabel->setText(tr("Weichzeichnen"));
    SharpEndLabel->setText(tr("Schärfer"));
    Button->setText(tr("Schwarz-Weiß"));
    SepiaButton->setText(tr("Sepia"));
    Button1->setText(tr("Zurücksetzen"));
    OriginalCaption->setText(tr("Original"));
    PreviewCaption->setText(tr("Vorschau"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    CDROMBitBtn->setText(tr("Kontakt/Fragen/Support"));
    showLabels();
}

// The texts come from state_.labels(), so they show the values the state derived from the
// positions, not the raw slider positions.
void TLeadEffectsForm::showLabels()
{
    const LeadLabels& labels = state_.labels();
    RedLabel->setText(percentLabel(tr("Rot: ", "IDS_0"), labels.red));
    BlueLabel->setText(percentLabel(tr("Blau: ", "IDS_1"), labels.blue));
    GreenLabel->setText(percentLabel(tr("Grün: ", "IDS_2"), labels.green));
    SharpenLabel->setText(percentLabel(tr("Wert: ", "IDS_3"), labels.sharpen));
}

// QSignalBlocker stops setValue from emitting valueChanged. Without it, trackBarChanged would run
// for each slider and write the same position back into the state.
void TLeadEffectsForm::syncSliders()
{
    const LeadTrackBars& bars = state_.trackBars();
    for (auto [slider, position] : {std::pair{RedTrackBar, bars.red}, std::pair{GreenTrackBar, bars.green},
                                    std::pair{BlueTrackBar, bars.blue},
                                    std::pair{SharpenTrackBar, bars.sharpen}}) {
        const QSignalBlocker block(slider);
        slider->setValue(position);
    }
}

// fitToView follows each setPicture so that a picture of a new size is scaled to the current view
// size.
void TLeadEffectsForm::showPictures()
{
    LEADImage2->setPicture(state_.original());
    LEADImage2->fitToView();
    LEADImage1->setPicture(state_.preview());
    LEADImage1->fitToView();
}

// The state is prepared first, then the window is centred on its screen's available area using its
// current size.
void TLeadEffectsForm::prepareShowing()
{
    FormActivate();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TLeadEffectsForm::FormActivate()
{
    // The state runs its own activation first, so the panels, sliders, labels and pictures below
    // reflect whatever it prepares. In any mode other than sharpness, focus goes to the red
    // slider.
    state_.FormActivate();
    RGBPanel->setVisible(state_.FMode == kColourMode);
    SharpenPanel->setVisible(state_.FMode == kSharpnessMode);
    syncSliders();
    showLabels();
    showPictures();
    (state_.FMode == kSharpnessMode ? static_cast<QWidget*>(SharpenTrackBar) : RedTrackBar)->setFocus();
    // The look's title replaces the window title only when it is non-empty.
    if (!look().windowTitle.isEmpty())
        setWindowTitle(look().windowTitle);
}

void TLeadEffectsForm::reject()
{
    // The flag is set before QDialog::reject ends exec, so the caller already sees it once the
    // dialog returns.
    state_.values().FAborted = true;
    QDialog::reject();
}

// The WaitCursor lives inside the try, so its destructor restores the cursor before any warning
// appears. Labels and pictures are redrawn whether or not the work threw.
void TLeadEffectsForm::runPictureWork(const std::function<void()>& work)
{
    try {
        widgets::WaitCursor wait;
        work();
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(this, windowTitle(), QString::fromUtf8(error.what()));
    }
    showLabels();
    showPictures();
}

void TLeadEffectsForm::UpdatePreview()
{
    if (!state_.values().FPreviewStale)
        return;
    runPictureWork([this] { state_.UpdatePreview(); });
}

// Only these four sliders are connected, so any slider that is not one of the three colour ones is
// the sharpness slider.
void TLeadEffectsForm::trackBarChanged(QSlider* slider, int position)
{
    if (slider == RedTrackBar)
        state_.setRedTrackBar(position);
    else if (slider == GreenTrackBar)
        state_.setGreenTrackBar(position);
    else if (slider == BlueTrackBar)
        state_.setBlueTrackBar(position);
    else
        state_.setSharpenTrackBar(position);
}

void TLeadEffectsForm::ButtonClick()
{
    runPictureWork([this] { state_.ButtonClick(); });
}

void TLeadEffectsForm::SepiaButtonClick()
{
    runPictureWork([this] { state_.SepiaButtonClick(); });
}

// Reset happens in the state. The sliders then follow with signals blocked, so trackBarChanged
// does not run for each one. UpdatePreview recomputes only if the state flagged the preview as
// stale.
void TLeadEffectsForm::Button1Click()
{
    state_.Button1Click();
    syncSliders();
    showLabels();
    UpdatePreview();
}

} // namespace effects
