/*
 * Runs a dialog that previews one of three edits of a host picture: brightness, contrast and
 * colour sliders, a list of manual effects with a strength bar, or an automatic improvement. It
 * can then hand the result back. A stacked layout shows one panel at a time; panel_ records which
 * one, and it decides what EBarChange and SaveBitBtnClick do. The image work is done by host_,
 * whose preview callback refreshes PreImage from its WorkBitmap. FAdjustDue and FEffectArmed
 * decide when a control change triggers a recomputation, and selecting_ and editing_ stop
 * programmatic changes from re-entering the handlers. A showing runs FormShow, then FormActivate;
 * OK ends in handBack, which emits tookBack.
 */
#include "manual/fBildModulZudEffects.h"

#include "fx/ManualEffectEntries.h"
#include "manual/ui/PicturePreview.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/PreviewOnRelease.h"
#include "widgets/ui/ToolWindowLook.h"
#include "widgets/ui/WaitCursor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace manual {

using fx::AdjustValues;
using fx::kAutoImproveValues;
using fx::kExtraMaximum;
using fx::kExtraMinimum;
using fx::kNeutralAdjustValues;
using fx::kPlasmaLeastExtra;
using fx::ManualEffect;
using fx::ManualEffectEntry;
using fx::manualEffectEntries;
using fx::manualEffectEntry;

namespace {

// FormShow scales these by the look's percentage; at 150 the dialog is fixed at 1081 x 877 because
// of integer division.
constexpr int kClientWidth = 721;
constexpr int kClientHeight = 585;

// The page step equals the tick interval, so a page move goes exactly one tick. For brightness,
// range -255..255 with ticks of 51 makes ten pages.
QSlider* makeSlider(QWidget* parent, const char* name, int minimum, int maximum, int value, int ticks)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(ticks);
    slider->setPageStep(ticks);
    return slider;
}

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // Buttons do not become default on focus; Return is handled by eventFilter and keyPressEvent
    // instead.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TBildModulZudEffects::TBildModulZudEffects(TjanDrawImage& host, QWidget* parent)
    : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("BildModulZudEffects"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    buildLayout();
    retranslateUi();
    // The callback captures this, which is why the destructor removes it again.
    host_.setPreviewChanged([this] { PreImage->setPicture(host_.WorkBitmap()); });
}

TBildModulZudEffects::~TBildModulZudEffects()
{
    // Clears the callback so host_ no longer holds a function that points at this dialog.
    host_.setPreviewChanged({});
}

void TBildModulZudEffects::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    JvGradient1 = new widgets::GradientPanel(this);
    JvGradient1->setObjectName(QStringLiteral("JvGradient1"));
    outer->addWidget(JvGradient1);

    auto* main = new QVBoxLayout(JvGradient1);
    main->setContentsMargins(16, 8, 16, 8);

    // The three panels share one place; exactly one is visible.
    auto* panels = new QWidget(JvGradient1);
    auto* stack = new QStackedLayout(panels);
    stack->setStackingMode(QStackedLayout::StackOne);
    main->addWidget(panels);

    HelligkeitPanel = new QWidget(panels);
    HelligkeitPanel->setObjectName(QStringLiteral("HelligkeitPanel"));
    auto* adjust = new QGridLayout(HelligkeitPanel);
    Label8 = makeLabel(HelligkeitPanel, "Label8");
    // Brightness and contrast are centred on 0. Colour runs 0..500 with 250 as neutral, and
    // updateLabels shows it minus 250.
    HelligkeitTrackBar = makeSlider(HelligkeitPanel, "HelligkeitTrackBar", -255, 255, 0, 51);
    KontrastTrackBar = makeSlider(HelligkeitPanel, "KontrastTrackBar", -255, 255, 0, 25);
    FarbeTrackBar = makeSlider(HelligkeitPanel, "FarbeTrackBar", 0, 500, 250, 25);
    HelligkeitLabel = makeLabel(HelligkeitPanel, "HelligkeitLabel");
    KontrastLabel = makeLabel(HelligkeitPanel, "KontrastLabel");
    FarbeLabel = makeLabel(HelligkeitPanel, "FarbeLabel");
    ZuruecksetzenButton = makeButton(HelligkeitPanel, "ZuruecksetzenButton");
    adjust->addWidget(Label8, 0, 0, 1, 3);
    adjust->addWidget(HelligkeitLabel, 1, 0);
    adjust->addWidget(HelligkeitTrackBar, 1, 1);
    adjust->addWidget(KontrastLabel, 2, 0);
    adjust->addWidget(KontrastTrackBar, 2, 1);
    adjust->addWidget(FarbeLabel, 3, 0);
    adjust->addWidget(FarbeTrackBar, 3, 1);
    adjust->addWidget(ZuruecksetzenButton, 1, 2, 3, 1, Qt::AlignVCenter);
    adjust->setColumnStretch(1, 1);
    stack->addWidget(HelligkeitPanel);

    EffectPanel = new QWidget(panels);
    EffectPanel->setObjectName(QStringLiteral("EffectPanel"));
    auto* effect = new QGridLayout(EffectPanel);
    Label9 = makeLabel(EffectPanel, "Label9");
    Label10 = makeLabel(EffectPanel, "Label10");
    Label10->setWordWrap(true);
    widgets::markInstructionLabel(Label10);
    Label1 = makeLabel(EffectPanel, "Label1");
    ListBox1 = new QListWidget(EffectPanel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // One empty row per effect entry, so row i is entry i. retranslateUi fills in the texts.
    for (std::size_t i = 0; i < manualEffectEntries().size(); ++i)
        ListBox1->addItem(QString());
    EBar = new QScrollBar(Qt::Horizontal, EffectPanel);
    EBar->setObjectName(QStringLiteral("EBar"));
    // A placeholder range; ListBox1Click sets each entry's own minimum, maximum and start value.
    EBar->setRange(1, 10);
    EBar->setFocusPolicy(Qt::StrongFocus);
    Edit1 = new QLineEdit(EffectPanel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(80);
    Label2 = makeLabel(EffectPanel, "Label2");
    extrabar = new QScrollBar(Qt::Horizontal, EffectPanel);
    extrabar->setObjectName(QStringLiteral("extrabar"));
    extrabar->setRange(kExtraMinimum, kExtraMaximum);
    extrabar->setValue(kExtraMinimum);
    // extrabar is never shown. Its value is the second effect parameter, raised for Plasma in
    // EBarChange.
    extrabar->hide();
    effect->addWidget(Label9, 0, 0, 1, 3);
    effect->addWidget(ListBox1, 1, 0, 4, 1);
    effect->addWidget(Label10, 1, 1, 1, 2);
    effect->addWidget(Label1, 2, 1, 1, 2);
    effect->addWidget(EBar, 3, 1, 1, 2);
    effect->addWidget(Label2, 4, 1);
    effect->addWidget(Edit1, 4, 2);
    effect->setColumnStretch(1, 1);
    ListBox1->setFixedHeight(150);
    stack->addWidget(EffectPanel);

    AutomaticPanel = new QWidget(panels);
    AutomaticPanel->setObjectName(QStringLiteral("AutomaticPanel"));
    auto* automatic = new QVBoxLayout(AutomaticPanel);
    Label16 = makeLabel(AutomaticPanel, "Label16");
    Label11 = makeLabel(AutomaticPanel, "Label11");
    Label11->setWordWrap(true);
    automatic->addWidget(Label16);
    automatic->addWidget(Label11);
    automatic->addStretch();
    stack->addWidget(AutomaticPanel);

    auto* pictures = new QGridLayout;
    Label6 = makeLabel(JvGradient1, "Label6");
    Label7 = makeLabel(JvGradient1, "Label7");
    OriginalImage = new PicturePreview(JvGradient1);
    OriginalImage->setObjectName(QStringLiteral("OriginalImage"));
    PreImage = new PicturePreview(JvGradient1);
    PreImage->setObjectName(QStringLiteral("PreImage"));
    pictures->addWidget(Label6, 0, 0);
    pictures->addWidget(Label7, 0, 1);
    pictures->addWidget(OriginalImage, 1, 0);
    pictures->addWidget(PreImage, 1, 1);
    pictures->setRowStretch(1, 1);
    main->addLayout(pictures, 1);

    auto* buttons = new QHBoxLayout;
    CDROMBitBtn = makeButton(JvGradient1, "CDROMBitBtn");
    SaveBitBtn = makeButton(JvGradient1, "SaveBitBtn");
    AbortBitBtn = makeButton(JvGradient1, "AbortBitBtn");
    buttons->addWidget(CDROMBitBtn);
    buttons->addStretch();
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    main->addLayout(buttons);

    setTabOrder(HelligkeitTrackBar, KontrastTrackBar);
    setTabOrder(KontrastTrackBar, FarbeTrackBar);
    setTabOrder(FarbeTrackBar, ZuruecksetzenButton);
    setTabOrder(ZuruecksetzenButton, ListBox1);
    setTabOrder(ListBox1, EBar);
    setTabOrder(EBar, Edit1);
    setTabOrder(Edit1, SaveBitBtn);
    setTabOrder(SaveBitBtn, AbortBitBtn);
    setTabOrder(AbortBitBtn, CDROMBitBtn);

    // The first callback marks FAdjustDue and the second runs adjustmentPreview, which returns
    // early unless that flag is set. setSliders restores the flag after its own setValue calls, so
    // programmatic slider moves leave the flag as it was.
    auto* adjustPreview = new widgets::PreviewOnRelease(
        this, [this] { FAdjustDue = true; }, [this] { adjustmentPreview(); });
    for (QSlider* slider : {HelligkeitTrackBar, KontrastTrackBar, FarbeTrackBar})
        adjustPreview->watch(slider);
    connect(ZuruecksetzenButton, &QPushButton::clicked, this, &TBildModulZudEffects::ZuruecksetzenButtonClick);
    // selecting_ keeps the programmatic row change in FormActivate from running ListBox1Click;
    // FormActivate calls it once itself.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!selecting_)
            ListBox1Click();
    });
    connect(EBar, &QScrollBar::valueChanged, this, &TBildModulZudEffects::EBarChange);
    connect(extrabar, &QScrollBar::valueChanged, this, &TBildModulZudEffects::EBarChange);
    // A user scroll action disarms the effect before the value changes, so dragging computes
    // nothing. endScroll re-arms it and applies the final value once.
    connect(EBar, &QScrollBar::actionTriggered, this, &TBildModulZudEffects::EBarScroll);
    (new widgets::PreviewOnRelease(this, {}, [this] { endScroll(); }))->watch(EBar);
    connect(Edit1, &QLineEdit::textChanged, this, &TBildModulZudEffects::Edit1Change);
    connect(SaveBitBtn, &QPushButton::clicked, this, &TBildModulZudEffects::SaveBitBtnClick);
    connect(AbortBitBtn, &QPushButton::clicked, this, &TBildModulZudEffects::AbortBitBtnClick);
    connect(CDROMBitBtn, &QPushButton::clicked, this, [this] {
        if (link_.support)
            link_.support();
    });

    // Every child present at this point gets the filter, so Escape and Return reach the dialog
    // even while a list, line edit or scroll bar has focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    resize(kClientWidth, kClientHeight);
    // The dialog starts on the effect panel.
    showPanel(EffectsPanel::Effect);
}

void TBildModulZudEffects::retranslateUi()
{
    Label8->setText(tr("Helligkeit - Kontrast - Farbe"));
    ZuruecksetzenButton->setText(tr("Zurücksetzen"));
    Label9->setText(tr("Manuelle Effekte"));
    Label10->setText(tr("Bewegen Sie den Regler, um den Effekt anzuzeigen!"));
    Label1->setText(tr("Effektstärke weniger/mehr"));
    Label2->setText(tr("Effektwert"));
    Label16->setText(tr("Automatische Bildverbesserung"));
    Label11->setText(tr("Automatische Bildverbesserung wurde ausgeführt! Bitte drücken Sie die OK-Taste "
                        "wenn Sie mit dem Ergebnis einverstanden sind!"));
    Label6->setText(tr("Original"));
    Label7->setText(tr("Vorschau"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    CDROMBitBtn->setText(tr("Kontakt/Fragen/Support"));
    const auto entries = manualEffectEntries();
    for (int i = 0; i < int(entries.size()); ++i)
        ListBox1->item(i)->setText(QCoreApplication::translate("ManualEffects", entries[i].name));
    updateLabels();
}

void TBildModulZudEffects::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// ---- panels and showing ---------------------------------------------------------------

void TBildModulZudEffects::showPanel(EffectsPanel panel)
{
    panel_ = panel;
    // The stacked layout is not kept in a member; it is found again through the panels' common
    // parent widget.
    auto* stack = static_cast<QStackedLayout*>(HelligkeitPanel->parentWidget()->layout());
    stack->setCurrentWidget(panel == EffectsPanel::Adjust ? HelligkeitPanel
                            : panel == EffectsPanel::Effect ? EffectPanel
                                                            : AutomaticPanel);
}

bool TBildModulZudEffects::runModal()
{
    setWindowModality(Qt::ApplicationModal);
    // True only when the dialog was closed through accept(), that is through SaveBitBtnClick.
    return widgets::DialogService::instance().runModal(this) == QDialog::Accepted;
}

void TBildModulZudEffects::showNonModal()
{
    setWindowModality(Qt::NonModal);
    show();
    raise();
}

void TBildModulZudEffects::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events sent by the window system, such as after restoring a minimised window, skip the
    // setup so the user's values are kept.
    if (event->spontaneous())
        return;
    FormShow();
    // Entry selection runs once per showing: doing it at every activation would throw away the
    // user's effect value whenever another window (support, help) had the focus meanwhile.
    FormActivate();
}

void TBildModulZudEffects::FormShow()
{
    // A scale of zero or less is treated as 100 percent.
    const int scale = link_.look.scalePercent > 0 ? link_.look.scalePercent : 100;
    setFixedSize(kClientWidth * scale / 100, kClientHeight * scale / 100);
    widgets::applyToolWindowLook(this, link_.look);
    // The support button is shown only when the link has a caption for it.
    CDROMBitBtn->setVisible(!link_.supportCaption.isEmpty());
    CDROMBitBtn->setText(link_.supportCaption);
    retranslateUi();
    showHandOverPicture();
    setSliders(kNeutralAdjustValues);
    FAdjustDue = true;
    // FAdjustDue is forced on so the host recomputes once from the neutral values. OK is disabled
    // afterwards because adjustmentPreview has just enabled it.
    adjustmentPreview();
    SaveBitBtn->setEnabled(false);
}

void TBildModulZudEffects::FormActivate()
{
    if (!link_.look.windowTitle.isEmpty())
        setWindowTitle(link_.look.windowTitle);
    // An unset preselection or an index that names no entry falls back to row 0.
    const int preselected = link_.preselectedEffect ? *link_.preselectedEffect : 0;
    selecting_ = true;
    ListBox1->setCurrentRow(manualEffectEntry(preselected) ? preselected : 0);
    selecting_ = false;
    ListBox1Click();
    showHandOverPicture();
}

void TBildModulZudEffects::showHandOverPicture()
{
    OriginalImage->setPicture(host_.Picture());
    PreImage->setPicture(host_.Picture());
}

// ---- adjustment -----------------------------------------------------------------------

AdjustValues TBildModulZudEffects::sliderValues() const
{
    // The fields are given in the order brightness, colour, contrast, the same fields setSliders
    // reads by name.
    return {HelligkeitTrackBar->value(), FarbeTrackBar->value(), KontrastTrackBar->value()};
}

void TBildModulZudEffects::setSliders(const AdjustValues& values)
{
    // Setting a slider is no change the user made: the caller decides about the preview.
    const bool due = FAdjustDue;
    FAdjustDue = false;
    HelligkeitTrackBar->setValue(values.brightness);
    FarbeTrackBar->setValue(values.colour);
    KontrastTrackBar->setValue(values.contrast);
    FAdjustDue = due;
    // The shown values are stored directly, because no preview runs here to copy them from the
    // sliders.
    FBrightness = values.brightness;
    FColour = values.colour;
    FContrast = values.contrast;
    updateLabels();
}

void TBildModulZudEffects::updateLabels()
{
    HelligkeitLabel->setText(tr("Helligkeit: ", "IDS_0") + QString::number(FBrightness));
    // Worked example: slider value 300 shows as 50, and the neutral 250 shows as 0.
    FarbeLabel->setText(tr("Farbe: ", "IDS_1") + QString::number(FColour - 250));
    KontrastLabel->setText(tr("Kontrast: ", "IDS_2") + QString::number(FContrast));
    // The column keeps the width of the widest value, so the sliders beside it never move
    // sideways under the pointer while they are dragged.
    int widest = 0;
    // All three labels are measured with HelligkeitLabel's font against the value "-255".
    for (const QString& text : {tr("Helligkeit: ", "IDS_0"), tr("Farbe: ", "IDS_1"), tr("Kontrast: ", "IDS_2")})
        widest = std::max(widest, HelligkeitLabel->fontMetrics().horizontalAdvance(text + QStringLiteral("-255")));
    for (QLabel* label : {HelligkeitLabel, FarbeLabel, KontrastLabel})
        label->setMinimumWidth(widest);
}

void TBildModulZudEffects::adjustmentPreview()
{
    // Called from the release watcher and from the resets; it only recomputes after a user change
    // or a forced FAdjustDue.
    if (!FAdjustDue)
        return;
    const widgets::WaitCursor wait;
    const AdjustValues values = sliderValues();
    FBrightness = values.brightness;
    FColour = values.colour;
    FContrast = values.contrast;
    updateLabels();
    host_.ApplyAdjustments(FBrightness, FColour, FContrast);
    // Any recomputed preview makes OK available.
    SaveBitBtn->setEnabled(true);
}

void TBildModulZudEffects::ZuruecksetzenButtonClick()
{
    setSliders(kNeutralAdjustValues);
    FAdjustDue = true;
    adjustmentPreview();
}

void TBildModulZudEffects::AutoImprove()
{
    setSliders(kAutoImproveValues);
    FAdjustDue = true;
    adjustmentPreview();
    // Enables OK again explicitly, whether or not the preview above ran.
    SaveBitBtn->setEnabled(true);
}

void TBildModulZudEffects::handBack(bool enlarged)
{
    // The host's result is kept in lastTakeBack_ and sent out through tookBack before the dialog
    // closes.
    lastTakeBack_ = host_.HandBack(enlarged);
    emit tookBack(lastTakeBack_);
}

// ---- effects --------------------------------------------------------------------------

void TBildModulZudEffects::ListBox1Click()
{
    const ManualEffectEntry* entry = manualEffectEntry(ListBox1->currentRow());
    // No selection (row -1) or a row without an entry leaves the bar and the preview unchanged.
    if (!entry)
        return;
    EBar->setMinimum(entry->minimum);
    EBar->setMaximum(entry->maximum);
    EBar->setValue(entry->start);
    // Arming after setValue ensures one application with the start value, even when setValue
    // emitted nothing because the value did not change.
    FEffectArmed = true;
    EBarChange();
    if (link_.preselectedEffect)
        *link_.preselectedEffect = ListBox1->currentRow();
}

void TBildModulZudEffects::EBarChange()
{
    if (panel_ != EffectsPanel::Effect || !FEffectArmed)
        return;
    // Disarming first means each arming produces at most one effect computation.
    FEffectArmed = false;
    const ManualEffectEntry* entry = manualEffectEntry(ListBox1->currentRow());
    if (!entry)
        return;
    SaveBitBtn->setEnabled(true);
    const widgets::WaitCursor wait;
    // For Plasma the second parameter is raised to at least kPlasmaLeastExtra before the host
    // applies the effect.
    if (entry->effect == ManualEffect::Plasma && extrabar->value() < kPlasmaLeastExtra)
        extrabar->setValue(kPlasmaLeastExtra);
    host_.ApplyEffect(entry->effect, EBar->value(), extrabar->value());
    // Feeding the value back into Edit1 emits no valueChanged from EBar, since the value is the
    // same.
    Edit1->setText(QString::number(EBar->value()));
}

void TBildModulZudEffects::EBarScroll()
{
    FEffectArmed = false;
}

void TBildModulZudEffects::endScroll()
{
    FEffectArmed = true;
    EBarChange();
}

void TBildModulZudEffects::Edit1Change(const QString& text)
{
    if (editing_)
        return;
    // editing_ stops the setText below from running this handler again.
    editing_ = true;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // A number is passed to EBar, which clamps it to the entry's range. Any other text, for
    // example "abc", is replaced by "1" and the bar is set to 1.
    if (ok) {
        EBar->setValue(value);
    } else {
        Edit1->setText(QStringLiteral("1"));
        EBar->setValue(1);
    }
    editing_ = false;
}

// ---- OK, Cancel, keys -----------------------------------------------------------------

void TBildModulZudEffects::SaveBitBtnClick()
{
    switch (panel_) {
    // The current slider values are applied once more. FAdjustDue is cleared so no pending release
    // preview recomputes them again.
    case EffectsPanel::Adjust: {
        const widgets::WaitCursor wait;
        const AdjustValues values = sliderValues();
        FBrightness = values.brightness;
        FColour = values.colour;
        FContrast = values.contrast;
        updateLabels();
        FAdjustDue = false;
        host_.ApplyAdjustments(FBrightness, FColour, FContrast);
        handBack(false);
        break;
    }
    case EffectsPanel::Effect: {
        const widgets::WaitCursor wait;
        // Applies the current value if the effect is armed, then marks the host modified before
        // handing back.
        EBarChange();
        if (link_.setModified)
            link_.setModified();
        handBack(true);
        break;
    }
    case EffectsPanel::Automatic:
        // The result is exactly the preview the user agreed to; the undo step holds the
        // picture as it was before.
        handBack(false);
        break;
    }
    // The dialog closes only after handBack has stored and emitted the result.
    accept();
}

void TBildModulZudEffects::AbortBitBtnClick()
{
    if (link_.setAbort)
        link_.setAbort();
    // The abort callback runs before the dialog closes.
    reject();
}

bool TBildModulZudEffects::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            AbortBitBtnClick();
            // Return and Escape are consumed here, so a focused child never sees them; Return in
            // Edit1 therefore presses OK.
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SaveBitBtnClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The same key handling applies when the dialog itself, not a child, has focus.
void TBildModulZudEffects::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        AbortBitBtnClick();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SaveBitBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace manual
