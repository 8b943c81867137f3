/*
 * Runs the "Effektpinsel" window: a picture view with a BrushMouseTool, a choice of five effects,
 * tip controls, and OK/Abbrechen that hand the result back through ExpertHandOver.
 * brushEffectSetting turns the chosen effect and the tint colour into a blend, a colour and a
 * starting strength. chooseEffect and the controls feed applyBrush, which rebuilds the tool's
 * brush. The tool's pictureChanged marks the picture as changed, and its stateChanged refreshes
 * the buttons. prepareShowing loads the assign picture and resets the changed flag, so OK needs a
 * stroke made after loading.
 */
#include "expert/fEffektpinsel.h"

#include "expert/ui/Maximise.h"
#include "widgets/ui/BrushMouseTool.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/SliderRows.h"
#include "widgets/ui/WaitCursor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>


namespace expert {
namespace {

// Undo limit handed to the brush tool.
constexpr int kUndoLimit = 20;

} // namespace

// Maps an effect to a blend mode, a brush colour and the strength the slider jumps to when the
// effect is picked. Only Tint uses the tint argument: Tint with blue gives soft light, blue and
// 180, while Darken gives soft light, black and 180 whatever the tint is.
BrushEffectSetting brushEffectSetting(BrushEffect effect, QRgb tint)
{
    switch (effect) {
    case BrushEffect::Lighten: return {fx::BrushBlend::SoftLight, qRgb(255, 255, 255), 180};
    case BrushEffect::Darken: return {fx::BrushBlend::SoftLight, qRgb(0, 0, 0), 180};
    case BrushEffect::MoreColour: return {fx::BrushBlend::HslSaturation, qRgb(0, 255, 0), 55};
    case BrushEffect::LessColour: return {fx::BrushBlend::HslSaturation, qRgb(255, 255, 255), 100};
    case BrushEffect::Tint: return {fx::BrushBlend::SoftLight, tint, 180};
    }
    // Reached only for a value outside the enumerators; it falls back to the Lighten setting.
    return {fx::BrushBlend::SoftLight, qRgb(255, 255, 255), 180};
}

TEffektpinselForm::TEffektpinselForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , handOver_(handOver)
{
    setObjectName(QStringLiteral("EffektpinselForm"));
    View = new widgets::PictureView(panel());
    View->setObjectName(QStringLiteral("View"));
    View->setMinimumSize(400, 300);
    brushTool_ = new widgets::BrushMouseTool(*View, this);
    brushTool_->setUndoLimit(kUndoLimit);
    View->setTool(brushTool_);

    EffectGroupBox = new QGroupBox(panel());
    EffectGroupBox->setObjectName(QStringLiteral("EffectGroupBox"));
    auto* effects = new QVBoxLayout(EffectGroupBox);
    // Radio i stands for BrushEffect(i), so the enum order, these buttons and the caption list in
    // retranslateUi must stay in step.
    for (int i = 0; i < kBrushEffectCount; ++i) {
        auto* radio = new QRadioButton(EffectGroupBox);
        radio->setObjectName(QStringLiteral("EffectRadioButton%1").arg(i + 1));
        EffectRadioButtons[size_t(i)] = radio;
        effects->addWidget(radio);
        // The handler uses clicked, not toggled, so only a user click picks an effect. Checking
        // the first button below therefore does not call chooseEffect; effect_ already starts as
        // Lighten to match it.
        connect(radio, &QRadioButton::clicked, this, [this, i] { chooseEffect(BrushEffect(i)); });
    }
    EffectRadioButtons[0]->setChecked(true);
    // The swatch and its button sit in the effect group and are hidden at the end of the
    // constructor; chooseEffect shows them only for Tint.
    TintSwatch = widgets::namedLabel(EffectGroupBox, "TintSwatch");
    TintSwatch->setAutoFillBackground(true);
    TintSwatch->setMinimumHeight(22);
    TintColourBtn = addButton("TintColourBtn", EnterKey::LeftToDefault);
    effects->addWidget(TintSwatch);
    effects->addWidget(TintColourBtn);

    ShapeGroupBox = new QGroupBox(panel());
    ShapeGroupBox->setObjectName(QStringLiteral("ShapeGroupBox"));
    RoundRadioButton = new QRadioButton(ShapeGroupBox);
    RoundRadioButton->setObjectName(QStringLiteral("RoundRadioButton"));
    RoundRadioButton->setChecked(true);
    SquareRadioButton = new QRadioButton(ShapeGroupBox);
    SquareRadioButton->setObjectName(QStringLiteral("SquareRadioButton"));
    auto* shapes = new QHBoxLayout(ShapeGroupBox);
    shapes->addWidget(RoundRadioButton);
    shapes->addWidget(SquareRadioButton);

    SizeLabel = widgets::namedLabel(panel(), "SizeLabel");
    SizeTrackBar = widgets::namedSlider(panel(), "SizeTrackBar", fx::BrushTip::kMinSize, fx::BrushTip::kMaxSize, 100);
    SizeValLabel = widgets::namedLabel(panel(), "SizeValLabel");
    RandLabel = widgets::namedLabel(panel(), "RandLabel");
    RandTrackBar =
        widgets::namedSlider(panel(), "RandTrackBar", fx::BrushTip::kMinSoftEdge, fx::BrushTip::kMaxSoftEdge, 20);
    RandValLabel = widgets::namedLabel(panel(), "RandValLabel");
    StrengthLabel = widgets::namedLabel(panel(), "StrengthLabel");
    StrengthTrackBar =
        widgets::namedSlider(panel(), "StrengthTrackBar", fx::BrushTip::kMinOpacity, fx::BrushTip::kMaxOpacity, 179);
    StrengthValLabel = widgets::namedLabel(panel(), "StrengthValLabel");

    FitBtn = addButton("FitBtn", EnterKey::LeftToDefault);
    UndoBtn = addButton("UndoBtn", EnterKey::LeftToDefault);
    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::LeftToDefault);

    auto* content = addContentLayout(QMargins(8, 8, 8, 8));
    auto* columns = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    side->addWidget(EffectGroupBox);
    side->addWidget(ShapeGroupBox);
    auto* sliders = new QGridLayout;
    widgets::addSliderRows(sliders, {{SizeLabel, SizeTrackBar, SizeValLabel},
                                     {RandLabel, RandTrackBar, RandValLabel},
                                     {StrengthLabel, StrengthTrackBar, StrengthValLabel}});
    side->addLayout(sliders);
    side->addWidget(FitBtn);
    side->addStretch();
    side->addWidget(UndoBtn);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(SaveBitBtn);
    closeRow->addWidget(AbortBitBtn);
    side->addLayout(closeRow);
    columns->addLayout(side);
    columns->addWidget(View, 1);
    content->addLayout(columns, 1);

    // Chains the tab order from the first effect radio button to Abbrechen. The other four radio
    // buttons are named one by one, so the chain assumes five effects.
    QWidget* previous = EffectRadioButtons[0];
    for (QWidget* next : std::initializer_list<QWidget*>{
             EffectRadioButtons[1], EffectRadioButtons[2], EffectRadioButtons[3], EffectRadioButtons[4],
             TintColourBtn, RoundRadioButton, SquareRadioButton, SizeTrackBar, RandTrackBar, StrengthTrackBar,
             FitBtn, UndoBtn, SaveBitBtn, AbortBitBtn}) {
        setTabOrder(previous, next);
        previous = next;
    }

    for (QSlider* slider : {SizeTrackBar, RandTrackBar, StrengthTrackBar})
        connect(slider, &QSlider::valueChanged, this, [this] {
            updateLabels();
            applyBrush();
        });
    for (QRadioButton* radio : {RoundRadioButton, SquareRadioButton})
        connect(radio, &QRadioButton::toggled, this, [this] { applyBrush(); });
    connect(TintColourBtn, &QPushButton::clicked, this, &TEffektpinselForm::TintColourBtnClick);
    connect(FitBtn, &QPushButton::clicked, View, &widgets::PictureView::fitToView);
    connect(UndoBtn, &QPushButton::clicked, brushTool_, &widgets::BrushMouseTool::undo);
    connect(SaveBitBtn, &QPushButton::clicked, this, &TEffektpinselForm::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &TEffektpinselForm::reject);
    // Any painted change marks the picture as changed, which enables OK; stateChanged on its own
    // only refreshes the buttons.
    connect(brushTool_, &widgets::BrushMouseTool::pictureChanged, this, [this] {
        changed_ = true;
        updateButtons();
    });
    connect(brushTool_, &widgets::BrushMouseTool::stateChanged, this, &TEffektpinselForm::updateButtons);

    // Shows the starting tint before any colour is picked.
    QPalette swatch = TintSwatch->palette();
    swatch.setColor(QPalette::Window, QColor(tint_));
    TintSwatch->setPalette(swatch);
    TintSwatch->hide();
    TintColourBtn->hide();
    applyBrush();
    finishBuilding();
}

const imaging::Picture& TEffektpinselForm::picture() const
{
    return brushTool_->picture();
}

QString TEffektpinselForm::ownTitle() const
{
    return tr("Effektpinsel");
}

void TEffektpinselForm::retranslateUi()
{
    EffectGroupBox->setTitle(tr("Effekt"));
    const std::array<QString, kBrushEffectCount> effects{tr("Aufhellen"), tr("Abdunkeln"), tr("Mehr Farbe"),
                                                         tr("Weniger Farbe"), tr("Einfärben")};
    for (int i = 0; i < kBrushEffectCount; ++i)
        EffectRadioButtons[size_t(i)]->setText(effects[size_t(i)]);
    TintColourBtn->setText(tr("Farbe zum Einfärben"));
    ShapeGroupBox->setTitle(tr("Pinselform"));
    RoundRadioButton->setText(tr("Rund"));
    SquareRadioButton->setText(tr("Quadratisch"));
    SizeLabel->setText(tr("Pinselgröße"));
    RandLabel->setText(tr("Weicher Pinselrand"));
    StrengthLabel->setText(tr("Effektstärke"));
    FitBtn->setText(tr("Anpassen"));
    UndoBtn->setText(tr("Rückgängig"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    updateLabels();
}

void TEffektpinselForm::prepareShowing()
{
    {
        widgets::WaitCursor wait;
        imaging::Picture picture;
        try {
            picture = handOver_.loadAssignPicture();
        } catch (const std::exception&) {
            widgets::DialogService::instance().warning(this, windowTitle(), tr("Das Bild konnte nicht gelesen werden."));
        }
        // On a read failure the warning is shown and the default-constructed picture goes to the
        // tool, so OK stays disabled.
        brushTool_->setPicture(picture);
    }
    // Reset after setPicture, so no pictureChanged raised while loading counts as an edit.
    changed_ = false;
    updateButtons();
    showMaximizedOnScreen(this);
    // Fits after maximising, when the view has its final size.
    View->fitToView();
    View->setFocus();
}

// Picking an effect overwrites any strength the user set. Setting the slider fires valueChanged,
// which updates the label and the brush only if the value differs. The explicit applyBrush
// afterwards makes the new blend and colour take effect in every case.
void TEffektpinselForm::chooseEffect(BrushEffect effect)
{
    effect_ = effect;
    const bool tint = effect == BrushEffect::Tint;
    TintSwatch->setVisible(tint);
    TintColourBtn->setVisible(tint);
    StrengthTrackBar->setValue(brushEffectSetting(effect, tint_).opacity);
    applyBrush();
}

// Cancel, or an invalid colour, leaves the tint and the brush as they were. A new colour goes into
// tint_, the swatch and the brush, while the strength slider keeps its value.
void TEffektpinselForm::TintColourBtnClick()
{
    const auto chosen =
        widgets::DialogService::instance().pickColour(this, tr("Farbe zum Einfärben"), QColor(tint_));
    if (!chosen || !chosen->isValid())
        return;
    tint_ = chosen->rgb();
    QPalette swatch = TintSwatch->palette();
    swatch.setColor(QPalette::Window, QColor(tint_));
    TintSwatch->setPalette(swatch);
    applyBrush();
}

// Combines the tip values from the controls with the effect's blend and colour. The effect's own
// opacity is not used here; the slider value is. So a strength the user changed lasts until the
// next effect is picked.
void TEffektpinselForm::applyBrush()
{
    const BrushEffectSetting setting = brushEffectSetting(effect_, tint_);
    fx::BrushParameters brush;
    brush.tip.shape = SquareRadioButton->isChecked() ? fx::BrushShape::Square : fx::BrushShape::Circle;
    brush.tip.size = SizeTrackBar->value();
    brush.tip.softEdge = RandTrackBar->value();
    brush.tip.opacity = StrengthTrackBar->value();
    brush.colour = setting.colour;
    brush.blend = setting.blend;
    brushTool_->setBrush(brush);
}

void TEffektpinselForm::updateLabels()
{
    // Size is shown raw, soft edge with a percent sign, and strength after conversion through
    // fx::opacityPercent.
    SizeValLabel->setText(QString::number(SizeTrackBar->value()));
    RandValLabel->setText(QStringLiteral("%1%").arg(RandTrackBar->value()));
    StrengthValLabel->setText(
        QStringLiteral("%1%").arg(fx::opacityPercent(StrengthTrackBar->value())));
}

void TEffektpinselForm::updateButtons()
{
    UndoBtn->setEnabled(brushTool_->canUndo());
    // OK needs both an edit since loading and a loaded picture.
    SaveBitBtn->setEnabled(changed_ && !brushTool_->picture().isNull());
}

void TEffektpinselForm::accept()
{
    // Enter presses OK, so the enabled state is checked here as well; before any stroke, Enter
    // does nothing.
    if (!SaveBitBtn->isEnabled())
        return;
    widgets::WaitCursor wait;
    // If the hand-over fails, the warning is shown and the form stays open.
    if (!handOver_.deliverResult(brushTool_->picture())) {
        widgets::DialogService::instance().warning(this, windowTitle(),
                                                   tr("Das Ergebnis konnte nicht gespeichert werden."));
        return;
    }
    QDialog::accept();
}

void TEffektpinselForm::reject()
{
    // Clears the expert result before closing, so a cancel leaves no result behind.
    handOver_.clearResult();
    QDialog::reject();
}

} // namespace expert
