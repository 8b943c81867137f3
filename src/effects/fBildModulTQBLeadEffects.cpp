/*
 * Builds the painting effects dialog over a PaintingWork: a column of effect radio buttons, a
 * strength slider or a texture chooser below it, and one large preview. Five of the radios select
 * a strength effect: chooseEffect resets the slider to that effect's range and start value with
 * signals blocked, then applies the effect; later slider releases pass the new value on through
 * valueChosen. The sixth radio shows the chooser, built from the texture folder each time the
 * dialog is shown. Clicking a tile, or picking a file of one's own, loads that picture and fills
 * with it. Every work call goes through runPictureWork, which reports exceptions and then redraws
 * the preview and the OK button state.
 */
#include "effects/fBildModulTQBLeadEffects.h"

#include "imaging/Codecs.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/PreviewOnRelease.h"
#include "widgets/ui/WaitCursor.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace effects {

namespace {

// Thumbnails are 128-pixel squares. Each tile is 138 square, and the scroll box is at least 168
// wide and 2*(128+14) = 284 high, so about two tiles show at a time.
constexpr int kThumbSide = 128;

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QRadioButton* makeRadio(QWidget* parent, const char* name)
{
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QLatin1String(name));
    return radio;
}

} // namespace

TTQBLeadEffectsForm::TTQBLeadEffectsForm(PaintingWork& work, const QString& textureFolder,
                                         const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , work_(work)
    , textureFolder_(textureFolder)
{
    setObjectName(QStringLiteral("TTQBLeadEffectsForm"));

    EffectGroupBox = new QGroupBox(panel());
    RadioButton4 = makeRadio(EffectGroupBox, "RadioButton4");
    RadioButton2 = makeRadio(EffectGroupBox, "RadioButton2");
    RadioButton1 = makeRadio(EffectGroupBox, "RadioButton1");
    RadioButton6 = makeRadio(EffectGroupBox, "RadioButton6");
    RadioButton5 = makeRadio(EffectGroupBox, "RadioButton5");
    RadioButton3 = makeRadio(EffectGroupBox, "RadioButton3");
    auto* radios = new QVBoxLayout(EffectGroupBox);
    // From top to bottom the buttons are 4, 2, 1, 6, 5, 3, not in numeric order.
    for (QRadioButton* r : {RadioButton4, RadioButton2, RadioButton1, RadioButton6, RadioButton5, RadioButton3})
        radios->addWidget(r);

    ValueGroupBox = new QGroupBox(panel());
    ValueTrackBar = new QSlider(Qt::Horizontal, ValueGroupBox);
    ValueTrackBar->setObjectName(QStringLiteral("ValueTrackBar"));
    (new QVBoxLayout(ValueGroupBox))->addWidget(ValueTrackBar);

    FillGroupBox = new QGroupBox(panel());
    ScrollBox1 = new QScrollArea(FillGroupBox);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setMinimumSize(kThumbSide + 40, 2 * (kThumbSide + 14));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BitBtn1 = makeButton(FillGroupBox, "BitBtn1");
    auto* fillColumn = new QVBoxLayout(FillGroupBox);
    fillColumn->addWidget(ScrollBox1, 1);
    fillColumn->addWidget(BitBtn1);

    LEADImage1 = new widgets::PictureView(panel());
    LEADImage1->setObjectName(QStringLiteral("LEADImage1"));
    LEADImage1->setMinimumSize(560, 420);
    LEADImage1->setFocusPolicy(Qt::NoFocus);
    LEADImage1->setWheelZooms(false);
    LEADImage1->setPanningEnabled(false);

    SaveBitBtn = makeButton(panel(), "SaveBitBtn");
    SaveBitBtn->setDefault(true);
    AbortBitBtn = makeButton(panel(), "AbortBitBtn");

    auto* left = new QVBoxLayout;
    left->addWidget(EffectGroupBox);
    left->addWidget(ValueGroupBox);
    left->addWidget(FillGroupBox, 1);
    left->addStretch();
    auto* content = new QGridLayout(panel());
    content->setContentsMargins(16, 12, 16, 12);
    content->addLayout(left, 0, 0);
    content->addWidget(LEADImage1, 0, 1);
    content->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    content->addLayout(buttons, 1, 0, 1, 2);
    // Both boxes start hidden, so only the effect list shows until a radio is clicked.
    ValueGroupBox->hide();
    FillGroupBox->hide();
    // One width for the effect list, the slider and the chooser, so the preview keeps its place.
    for (QGroupBox* box : {EffectGroupBox, ValueGroupBox, FillGroupBox})
        box->setFixedWidth(kThumbSide + 72);

    // RadioButton3 is left out of this table because it has its own slot. The capture `effect =
    // effect` copies the structured binding, since a structured binding cannot be captured
    // directly before C++20.
    const std::pair<QRadioButton*, PaintingEffect> strengthEffects[] = {
        {RadioButton4, PaintingEffect::Median}, {RadioButton2, PaintingEffect::Oilify},
        {RadioButton1, PaintingEffect::Posterize}, {RadioButton6, PaintingEffect::Gradient},
        {RadioButton5, PaintingEffect::Emboss},
    };
    for (auto [radio, effect] : strengthEffects)
        connect(radio, &QRadioButton::clicked, this, [this, effect = effect] { chooseEffect(effect); });
    connect(RadioButton3, &QRadioButton::clicked, this, &TTQBLeadEffectsForm::fillPatternChosen);
    // No stale callback is given, and valueChanged is not connected, so a slider value reaches the
    // work only when the release callback calls valueChosen.
    auto* preview = new widgets::PreviewOnRelease(this, {}, [this] { valueChosen(); });
    preview->watch(ValueTrackBar);
    connect(BitBtn1, &QPushButton::clicked, this, &TTQBLeadEffectsForm::ownPatternClick);
    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

void TTQBLeadEffectsForm::wheelEvent(QWheelEvent* event)
{
    // A wheel turn that no control took scrolls the pattern chooser by one line.
    if (FillGroupBox->isVisible() && event->angleDelta().y() != 0) {
        // A positive vertical delta scrolls up one single step and a negative one scrolls down.
        // Wheel turns with no vertical part go on to the base class.
        ScrollBox1->verticalScrollBar()->triggerAction(event->angleDelta().y() > 0 ? QAbstractSlider::SliderSingleStepSub
                                                                                   : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    ToolWindowShell::wheelEvent(event);
}

QString TTQBLeadEffectsForm::ownTitle() const
{
    return tr("Effekte");
}

void TTQBLeadEffectsForm::retranslateUi()
{
    EffectGroupBox->setTitle(tr("Effekt"));
    RadioButton4->setText(tr("Airbrush"));
    RadioButton2->setText(tr("Ölgemälde"));
    RadioButton1->setText(tr("Poster"));
    RadioButton6->setText(tr("Ränder"));
    RadioButton5->setText(tr("Kupferstich"));
    RadioButton3->setText(tr("Füllmuster"));
    ValueGroupBox->setTitle(tr("Effektstärke"));
    FillGroupBox->setTitle(tr("Füllmuster auswählen"));
    BitBtn1->setText(tr("Eigenes Füllmuster"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
}

void TTQBLeadEffectsForm::prepareShowing()
{
    // OK is enabled from the work's state before any effect has been chosen.
    SaveBitBtn->setEnabled(work_.okEnabled());
    showPreview();
    // buildChooser fills patternFiles_, so the emptiness check below must come after it.
    buildChooser();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    RadioButton4->setFocus();
    if (patternFiles_.isEmpty())
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: ") + textureFolder_);
}

// This runs on every showing. setWidget replaces the previous content widget, and QScrollArea
// deletes the old one. RadioButton3 is disabled whenever no texture files are found.
void TTQBLeadEffectsForm::buildChooser()
{
    patternFiles_ = effects::patternFiles(textureFolder_);
    RadioButton3->setEnabled(!patternFiles_.isEmpty());
    chooserContent_ = new QWidget;
    auto* column = new QVBoxLayout(chooserContent_);
    for (int i = 0; i < patternFiles_.size(); ++i) {
        auto* thumb = new QToolButton(chooserContent_);
        // Tile names and the number passed to patternClicked are one-based; patternClicked
        // subtracts 1 to index patternFiles_.
        thumb->setObjectName(QStringLiteral("IMAGE_%1").arg(i + 1));
        thumb->setIconSize(QSize(kThumbSide, kThumbSide));
        thumb->setFixedSize(kThumbSide + 10, kThumbSide + 10);
        thumb->setCursor(Qt::PointingHandCursor);
        thumb->setToolTip(QFileInfo(patternFiles_.at(i)).completeBaseName());
        try {
            thumb->setIcon(QIcon(QPixmap::fromImage(
                imaging::loadPictureResized(patternFiles_.at(i), kThumbSide, kThumbSide).toDisplayImage())));
        } catch (const std::exception&) {
            // A texture that cannot be read shows an empty tile; choosing it reports the error.
        }
        // i is captured by value, so each tile keeps its own index after the loop ends.
        connect(thumb, &QToolButton::clicked, this, [this, i] { patternClicked(i + 1); });
        column->addWidget(thumb);
    }
    column->addStretch();
    ScrollBox1->setWidget(chooserContent_);
}

void TTQBLeadEffectsForm::runPictureWork(const std::function<void()>& work)
{
    try {
        widgets::WaitCursor wait;
        work();
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(this, windowTitle(), QString::fromUtf8(error.what()));
    }
    showPreview();
}

void TTQBLeadEffectsForm::showPreview()
{
    LEADImage1->setPicture(work_.preview());
    LEADImage1->fitToView();
    SaveBitBtn->setEnabled(work_.okEnabled());
}

void TTQBLeadEffectsForm::chooseEffect(PaintingEffect effect)
{
    // The page step is a tenth of the range, but at least 1. For example, a range of 0 to 100
    // gives 10, while 1 to 8 gives 7/10 = 0, raised to 1.
    const PaintingEffectRange& range = paintingEffectRange(effect);
    {
        const QSignalBlocker block(ValueTrackBar);
        ValueTrackBar->setRange(range.minimum, range.maximum);
        ValueTrackBar->setValue(range.start);
        ValueTrackBar->setPageStep(std::max(1, (range.maximum - range.minimum) / 10));
    }
    FillGroupBox->hide();
    ValueGroupBox->show();
    // The slider is reset before the work applies the effect, so a later release starts from the
    // effect's start value.
    runPictureWork([this, effect] { work_.chooseEffect(effect); });
}

void TTQBLeadEffectsForm::valueChosen()
{
    runPictureWork([this] { work_.setValue(ValueTrackBar->value()); });
}

// The first texture is filled at once. With no textures the chooser shows but nothing is filled,
// and RadioButton3 is disabled in that case anyway.
void TTQBLeadEffectsForm::fillPatternChosen()
{
    ValueGroupBox->hide();
    FillGroupBox->show();
    if (patternFiles_.isEmpty())
        return;
    patternFile_ = patternFiles_.first();
    fill(false);
}

void TTQBLeadEffectsForm::patternClicked(int number)
{
    // Numbers outside 1 to patternFiles_.size() are ignored.
    if (number < 1 || number > patternFiles_.size())
        return;
    patternFile_ = patternFiles_.at(number - 1);
    fill(false);
}

void TTQBLeadEffectsForm::ownPatternClick()
{
    const std::optional<QString> chosen = widgets::DialogService::instance().openFile(
        this, QString(), QString(), {QStringLiteral("*.jpg;*.jpeg;*.bmp (*.jpg *.jpeg *.bmp)")});
    // If the dialog is cancelled or returns an empty name, patternFile_ keeps its previous value,
    // which may be a chooser texture, and is filled again with own set. If no pattern was ever
    // chosen, nothing happens.
    if (chosen && !chosen->isEmpty())
        patternFile_ = *chosen;
    if (!patternFile_.isEmpty())
        fill(true);
}

void TTQBLeadEffectsForm::fill(bool own)
{
    // The picture is loaded inside the lambda, so a read error becomes runPictureWork's warning;
    // this is how an unreadable tile reports its error when chosen.
    runPictureWork([this, own] { work_.fill(imaging::loadPicture(patternFile_), own); });
}

} // namespace effects
