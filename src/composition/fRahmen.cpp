/*
 * Runs the frame dialog: `session_` (a FrameSession) holds the photo and, once one is chosen, the
 * frame, and `compose` turns the three slider values into a framed picture kept in `result_`.
 * `BitBtn1Click` loads a frame, sets the zoom range and resets both positions; `RotateBitBtnClick`
 * turns the frame and renews the zoom range. Both then call `compose`, which first fits the
 * position sliders to the current zoom. Slider labels follow every value change, while composing
 * goes through PreviewOnRelease. The result controls stay hidden until a frame exists.
 */
#include "composition/fRahmen.h"

#include "imaging/Codecs.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PreviewOnRelease.h"
#include "widgets/ui/WaitCursor.h"
#include "widgets/EditedPictureProfile.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace composition {

namespace {

// Sets both the minimum size of each picture label and the height that `shown` scales to.
constexpr int kShownHeight = 250;

QSlider* makeSlider(QWidget* parent, const char* name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setMinimumWidth(260);
    return slider;
}

QLabel* makePicture(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Minimum box is 4:3, for example 250 * 4 / 3 = 333 by 250 pixels.
    label->setMinimumSize(kShownHeight * 4 / 3, kShownHeight);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// 250 pixels high, the width in proportion.
QPixmap shown(const imaging::Picture& picture)
{
    if (picture.isNull())
        return {};
    // A null picture gives an empty pixmap, which clears the label. Otherwise the width follows
    // the picture's aspect ratio.
    return QPixmap::fromImage(widgets::toScreenImage(picture).scaledToHeight(kShownHeight, Qt::SmoothTransformation));
}

} // namespace

// `session_` starts with the photo only, so the result controls start hidden until a frame is
// chosen.
TRahmenForm::TRahmenForm(const imaging::Picture& photo, const QString& framesFolder, const widgets::ToolLook& look,
                         QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , session_(photo)
    , framesFolder_(framesFolder)
{
    setObjectName(QStringLiteral("RahmenForm"));
    // Enter always means OK (disabled until there is a result); Space presses these.
    BitBtn1 = addButton("BitBtn1", EnterKey::LeftToDefault);
    RotateBitBtn = addButton("RotateBitBtn", EnterKey::LeftToDefault);
    OriginalLabel = new QLabel(panel());
    OriginalLabel->setObjectName(QStringLiteral("OriginalLabel"));
    PreviewLabel = new QLabel(panel());
    PreviewLabel->setObjectName(QStringLiteral("PreviewLabel"));
    BildImage = makePicture(panel(), "BildImage");
    ErgebnisImage = makePicture(panel(), "ErgebnisImage");

    PositionGroupBox = new QGroupBox(panel());
    PositionGroupBox->setObjectName(QStringLiteral("PositionGroupBox"));
    ZoomTrackBar = makeSlider(PositionGroupBox, "ZoomTrackBar");
    HeightTrackBar = makeSlider(PositionGroupBox, "HeightTrackBar");
    WidthTrackBar = makeSlider(PositionGroupBox, "WidthTrackBar");
    ZoomLabel = new QLabel(PositionGroupBox);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    VOLabel = new QLabel(PositionGroupBox);
    VOLabel->setObjectName(QStringLiteral("VOLabel"));
    VRLabel = new QLabel(PositionGroupBox);
    VRLabel->setObjectName(QStringLiteral("VRLabel"));
    auto* sliders = new QGridLayout(PositionGroupBox);
    int row = 0;
    // Label in column 0 and slider in column 1, one row each for zoom, top and right.
    for (auto [label, slider] : {std::pair{ZoomLabel, ZoomTrackBar}, std::pair{VOLabel, HeightTrackBar},
                                 std::pair{VRLabel, WidthTrackBar}}) {
        sliders->addWidget(label, row, 0);
        sliders->addWidget(slider, row, 1);
        ++row;
    }
    sliders->setColumnStretch(1, 1);

    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::LeftToDefault);

    auto* content = addContentLayout();
    auto* chooseRow = new QHBoxLayout;
    chooseRow->addWidget(BitBtn1);
    chooseRow->addWidget(RotateBitBtn);
    chooseRow->addStretch();
    content->addLayout(chooseRow);
    auto* pictures = new QGridLayout;
    pictures->addWidget(OriginalLabel, 0, 0);
    pictures->addWidget(PreviewLabel, 0, 1);
    pictures->addWidget(BildImage, 1, 0);
    pictures->addWidget(ErgebnisImage, 1, 1);
    content->addLayout(pictures, 1);
    content->addWidget(PositionGroupBox);
    content->addLayout(buttonRow({SaveBitBtn, AbortBitBtn}));

    // Tab order follows the layout from top to bottom.
    setTabOrder(BitBtn1, RotateBitBtn);
    setTabOrder(RotateBitBtn, ZoomTrackBar);
    setTabOrder(ZoomTrackBar, HeightTrackBar);
    setTabOrder(HeightTrackBar, WidthTrackBar);
    setTabOrder(WidthTrackBar, SaveBitBtn);
    setTabOrder(SaveBitBtn, AbortBitBtn);

    // Each slider refreshes its label on every value change, even mid-drag; composing only goes
    // through the PreviewOnRelease watcher.
    auto* preview = new widgets::PreviewOnRelease(this, {}, [this] { compose(); });
    for (QSlider* slider : {ZoomTrackBar, HeightTrackBar, WidthTrackBar}) {
        connect(slider, &QSlider::valueChanged, this, [this] { updateLabels(); });
        preview->watch(slider);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TRahmenForm::BitBtn1Click);
    connect(RotateBitBtn, &QPushButton::clicked, this, &TRahmenForm::RotateBitBtnClick);
    // OK only closes the dialog; the caller reads `result()` afterwards.
    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

QString TRahmenForm::ownTitle() const
{
    return tr("Rahmen");
}

void TRahmenForm::retranslateUi()
{
    BitBtn1->setText(tr("Rahmen auswählen"));
    RotateBitBtn->setText(tr("Rahmen drehen"));
    OriginalLabel->setText(tr("Original"));
    PreviewLabel->setText(tr("Vorschau"));
    PositionGroupBox->setTitle(tr("Position des Rahmens"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    updateLabels();
}

void TRahmenForm::prepareShowing()
{
    // With a frame, focus goes to OK; without one, to the choose button, which is then the only
    // useful control.
    showResultControls(session_.hasFrame());
    (session_.hasFrame() ? SaveBitBtn : BitBtn1)->setFocus();
}

void TRahmenForm::updateLabels()
{
    // Reads the sliders directly, so it is correct after changes made while signals were blocked.
    ZoomLabel->setText(tr("Zoom: ") + QString::number(ZoomTrackBar->value()));
    VOLabel->setText(tr("von oben: ") + QString::number(HeightTrackBar->value()) + tr(" Pixel"));
    VRLabel->setText(tr("von rechts: ") + QString::number(WidthTrackBar->value()) + tr(" Pixel"));
}

void TRahmenForm::showResultControls(bool shown)
{
    // BitBtn1 and AbortBitBtn are left out, so both stay visible at all times.
    for (QWidget* w : std::initializer_list<QWidget*>{OriginalLabel, PreviewLabel, BildImage, ErgebnisImage,
                                                      PositionGroupBox, RotateBitBtn, SaveBitBtn})
        w->setVisible(shown);
    // Even when the controls are shown, OK stays disabled until a result exists.
    SaveBitBtn->setEnabled(!result_.isNull());
    adjustSize(); // no empty space where the hidden controls were
}

void TRahmenForm::BitBtn1Click()
{
    const auto file = widgets::DialogService::instance().openFile(this, tr("Öffnen"), framesFolder_,
                                                                  {QStringLiteral("*.bmp (*.bmp)")});
    // No file means the user cancelled, and the form keeps its current frame and result.
    if (!file)
        return;
    imaging::Picture frame;
    try {
        const widgets::WaitCursor wait;
        frame = imaging::loadPicture(*file, 24);
    } catch (const std::exception& error) {
        // A failed load only shows the warning; the session keeps its previous frame.
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("Der Rahmen konnte nicht geladen werden (%1).").arg(QString::fromUtf8(error.what())));
        return;
    }
    session_.setFrame(frame);
    // The zoom range depends on the new frame, so it is read only after `setFrame`.
    const fx::FrameZoomRange range = session_.zoomRange();
    {
        // Blocked, so these range and value changes neither refresh the labels nor start an early
        // compose with half-set values; the single `compose` below does both.
        const QSignalBlocker zoom(ZoomTrackBar);
        const QSignalBlocker height(HeightTrackBar);
        const QSignalBlocker width(WidthTrackBar);
        ZoomTrackBar->setRange(range.minimum, range.maximum);
        ZoomTrackBar->setValue(range.start);
        // Positions restart at 0; `compose` then sets their ranges for the start zoom.
        HeightTrackBar->setValue(0);
        WidthTrackBar->setValue(0);
    }
    compose();
    // Composed before showing, so the picture labels are already filled when they appear.
    showResultControls(true);
    SaveBitBtn->setFocus(); // Enter now accepts the framed picture
}

void TRahmenForm::RotateBitBtnClick()
{
    const widgets::WaitCursor wait;
    // Turning the frame changes its shape, so the zoom range is read again. `setRange` pulls the
    // current zoom into the new range, and `compose` re-clamps the positions.
    session_.turnFrame();
    const fx::FrameZoomRange range = session_.zoomRange();
    {
        const QSignalBlocker zoom(ZoomTrackBar);
        ZoomTrackBar->setRange(range.minimum, range.maximum);
    }
    compose();
}

void TRahmenForm::compose()
{
    // Without a frame there is nothing to compose; this covers a slider release before any frame
    // was chosen.
    if (!session_.hasFrame())
        return;
    const widgets::WaitCursor wait;
    // The allowed offsets depend on the zoom. A negative maximum becomes 0, so for example maxX =
    // -5 gives the range 0..0 and the slider snaps to 0.
    const fx::FramePositionRange places = session_.positionRange(ZoomTrackBar->value());
    {
        const QSignalBlocker height(HeightTrackBar);
        const QSignalBlocker width(WidthTrackBar);
        HeightTrackBar->setRange(0, std::max(0, places.maxY));
        WidthTrackBar->setRange(0, std::max(0, places.maxX));
    }
    // Argument order is zoom, then the right offset (width slider), then the top offset (height
    // slider).
    const fx::FramedPhoto framed = session_.compose(ZoomTrackBar->value(), WidthTrackBar->value(),
                                                    HeightTrackBar->value());
    result_ = framed.result;
    // The left picture shows the scaled photo with the frame; the right one shows the result.
    BildImage->setPixmap(shown(framed.scaled));
    ErgebnisImage->setPixmap(shown(result_));
    SaveBitBtn->setEnabled(!result_.isNull());
    // Range clamping above happened under signal blockers, so the labels are refreshed here.
    updateLabels();
}

} // namespace composition
