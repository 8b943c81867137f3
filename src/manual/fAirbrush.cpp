/*
 * Sets up a maximised window where the user paints on the given picture with a mouse brush tool,
 * and keeps the brush controls and that tool in step. The constructor loads the stored brush into
 * the sliders, shape radios and colour before wiring them. After that, any slider, shape or colour
 * change runs applyBrush, which packs the controls and colour_ into brush parameters for the tool.
 * The tool reports back through signals: a stroke sets changed_ and enables OK, a state change
 * refreshes Undo, and the pointer and pick signals drive the colour panel. Picking mode runs from
 * PickColorBtnClick to endPicking. OK saves the settings only after something was painted.
 */
#include "manual/fAirbrush.h"

#include "expert/ui/Maximise.h"
#include "widgets/ui/BrushMouseTool.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/SliderRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>


namespace manual {
namespace {

// Passed to the brush tool as its undo limit, so this many strokes can be taken back with the Undo
// button.
constexpr int kUndoLimit = 20;
// Each timeout swaps the help label between black and white text, so one full blink cycle takes
// twice this, 400 ms.
constexpr int kPickerBlinkMs = 200;

QRadioButton* makeRadio(QWidget* parent, const char* name)
{
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QLatin1String(name));
    return radio;
}

// Worked example: qRgb(255, 128, 0) gives "  R:255  G:128  B:0", the text drawn on the colour
// panel.
QString colourCaption(QRgb colour)
{
    return QStringLiteral("  R:%1  G:%2  B:%3").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

} // namespace

TAirbrushForm::TAirbrushForm(const imaging::Picture& picture, const QString& userDataFolder,
                             const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , userDataFolder_(userDataFolder)
{
    setObjectName(QStringLiteral("AirbrushForm"));
    ImageEnView = new widgets::PictureView(panel());
    ImageEnView->setObjectName(QStringLiteral("ImageEnView"));
    ImageEnView->setMinimumSize(400, 300);
    // The tool is parented to the form and installed on the view, so mouse strokes on the view go
    // through it and it owns the painted picture that result() returns.
    brushTool_ = new widgets::BrushMouseTool(*ImageEnView, this);
    brushTool_->setUndoLimit(kUndoLimit);
    ImageEnView->setTool(brushTool_);

    ColorGroupBox = new QGroupBox(panel());
    ColorGroupBox->setObjectName(QStringLiteral("ColorGroupBox"));
    ColorBtn = addButton("ColorBtn", EnterKey::LeftToDefault);
    ColorPanel = widgets::namedLabel(ColorGroupBox, "ColorPanel");
    ColorPanel->setAutoFillBackground(true);
    ColorPanel->setMinimumHeight(28);
    PickColorBtn = addButton("PickColorBtn", EnterKey::LeftToDefault);
    PickerHelpLabel = widgets::namedLabel(ColorGroupBox, "PickerHelpLabel");
    PickerHelpLabel->setWordWrap(true);
    // Stays hidden until PickColorBtnClick shows it in place of the other colour controls.
    PickerHelpLabel->hide();
    auto* colourBox = new QVBoxLayout(ColorGroupBox);
    colourBox->addWidget(ColorBtn);
    colourBox->addWidget(ColorPanel);
    colourBox->addWidget(PickColorBtn);
    colourBox->addWidget(PickerHelpLabel);

    BrushGroupBox = new QGroupBox(panel());
    BrushGroupBox->setObjectName(QStringLiteral("BrushGroupBox"));
    SizeLabel = widgets::namedLabel(BrushGroupBox, "SizeLabel");
    // Each slider starts at the minimum of its BrushTip range; the stored settings replace these
    // values further down.
    SelSizeTrackBar = widgets::namedSlider(BrushGroupBox, "SelSizeTrackBar", fx::BrushTip::kMinSize, fx::BrushTip::kMaxSize, fx::BrushTip::kMinSize);
    SizeValLabel = widgets::namedLabel(BrushGroupBox, "SizeValLabel");
    RandLabel = widgets::namedLabel(BrushGroupBox, "RandLabel");
    RandTrackBar = widgets::namedSlider(BrushGroupBox, "RandTrackBar", fx::BrushTip::kMinSoftEdge, fx::BrushTip::kMaxSoftEdge, fx::BrushTip::kMinSoftEdge);
    RandValLabel = widgets::namedLabel(BrushGroupBox, "RandValLabel");
    EffektLabel = widgets::namedLabel(BrushGroupBox, "EffektLabel");
    trkTransparency =
        widgets::namedSlider(BrushGroupBox, "trkTransparency", fx::BrushTip::kMinOpacity, fx::BrushTip::kMaxOpacity, fx::BrushTip::kMinOpacity);
    EffektValLabel = widgets::namedLabel(BrushGroupBox, "EffektValLabel");
    auto* brushBox = new QGridLayout(BrushGroupBox);
    widgets::addSliderRows(brushBox, {{SizeLabel, SelSizeTrackBar, SizeValLabel},
                                      {RandLabel, RandTrackBar, RandValLabel},
                                      {EffektLabel, trkTransparency, EffektValLabel}});

    ShapeGroupBox = new QGroupBox(panel());
    ShapeGroupBox->setObjectName(QStringLiteral("ShapeGroupBox"));
    RoundRadioButton = makeRadio(ShapeGroupBox, "RoundRadioButton");
    SquareRadioButton = makeRadio(ShapeGroupBox, "SquareRadioButton");
    RoundSoftRadioButton = makeRadio(ShapeGroupBox, "RoundSoftRadioButton");
    SquareSoftRadioButton = makeRadio(ShapeGroupBox, "SquareSoftRadioButton");
    auto* shapeBox = new QVBoxLayout(ShapeGroupBox);
    for (QRadioButton* radio : {RoundRadioButton, SquareRadioButton, RoundSoftRadioButton, SquareSoftRadioButton})
        shapeBox->addWidget(radio);

    FitBtn = addButton("FitBtn", EnterKey::LeftToDefault);
    NaturalSizeBtn = addButton("NaturalSizeBtn", EnterKey::LeftToDefault);
    UndoBtn = addButton("UndoBtn", EnterKey::LeftToDefault);
    OkBtn = addButton("OkBtn", EnterKey::Presses);
    CancelBtn = addButton("CancelBtn", EnterKey::LeftToDefault);

    auto* content = addContentLayout(QMargins(8, 8, 8, 8));
    auto* columns = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    side->addWidget(ColorGroupBox);
    side->addWidget(BrushGroupBox);
    side->addWidget(ShapeGroupBox);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(FitBtn);
    zoomRow->addWidget(NaturalSizeBtn);
    side->addLayout(zoomRow);
    side->addStretch();
    side->addWidget(UndoBtn);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(OkBtn);
    closeRow->addWidget(CancelBtn);
    side->addLayout(closeRow);
    columns->addLayout(side);
    columns->addWidget(ImageEnView, 1);
    content->addLayout(columns, 1);

    // Tab order follows the side column from top to bottom: colour, brush sliders, shapes, zoom,
    // undo, then OK and Cancel.
    setTabOrder(ColorBtn, PickColorBtn);
    setTabOrder(PickColorBtn, SelSizeTrackBar);
    setTabOrder(SelSizeTrackBar, RandTrackBar);
    setTabOrder(RandTrackBar, trkTransparency);
    setTabOrder(trkTransparency, RoundRadioButton);
    setTabOrder(RoundRadioButton, SquareRadioButton);
    setTabOrder(SquareRadioButton, RoundSoftRadioButton);
    setTabOrder(RoundSoftRadioButton, SquareSoftRadioButton);
    setTabOrder(SquareSoftRadioButton, FitBtn);
    setTabOrder(FitBtn, NaturalSizeBtn);
    setTabOrder(NaturalSizeBtn, UndoBtn);
    setTabOrder(UndoBtn, OkBtn);
    setTabOrder(OkBtn, CancelBtn);

    pickerBlink_ = new QTimer(this);
    pickerBlink_->setInterval(kPickerBlinkMs);
    // Any colour other than black counts as "not black", so the first tick after the label appears
    // makes its text black, and later ticks alternate.
    connect(pickerBlink_, &QTimer::timeout, this, [this] {
        QPalette p = PickerHelpLabel->palette();
        const bool black = p.color(QPalette::WindowText) == QColor(Qt::black);
        p.setColor(QPalette::WindowText, black ? QColor(Qt::white) : QColor(Qt::black));
        PickerHelpLabel->setPalette(p);
    });

    // Start values, then what the settings file remembers.
    const AirbrushSettings stored = readAirbrushSettings(userDataFolder_);
    // The sliders get their stored values before their valueChanged connections exist, so no brush
    // is sent yet; the applyBrush call at the end of the constructor sends the first one.
    SelSizeTrackBar->setValue(stored.size);
    trkTransparency->setValue(stored.opacity);
    RandTrackBar->setValue(stored.softEdge);
    // shape_ must be set before the loop so that exactly the matching radio is checked.
    shape_ = stored.shape;
    for (auto [radio, shape] : {std::pair{RoundRadioButton, AirbrushShape::Round},
                                std::pair{SquareRadioButton, AirbrushShape::Square},
                                std::pair{RoundSoftRadioButton, AirbrushShape::RoundSoft},
                                std::pair{SquareSoftRadioButton, AirbrushShape::SquareSoft}}) {
        // setChecked does not emit clicked, so setShape is not run here and the stored soft-edge
        // value survives instead of being replaced by the shape's default.
        radio->setChecked(shape == shape_);
        // A click goes through setShape, which also resets the soft-edge slider to the value that
        // belongs to the shape.
        connect(radio, &QRadioButton::clicked, this, [this, shape] { setShape(shape); });
    }
    // Only the panel is painted here; colour_ is set on the next line, and the tool receives it
    // through applyBrush at the end of the constructor.
    showColour(stored.colour);
    colour_ = stored.colour;

    // Every user change of size, soft edge or opacity refreshes the value labels and sends the new
    // brush to the tool at once.
    for (QSlider* slider : {SelSizeTrackBar, RandTrackBar, trkTransparency})
        connect(slider, &QSlider::valueChanged, this, [this] {
            updateLabels();
            applyBrush();
        });
    connect(ColorBtn, &QPushButton::clicked, this, &TAirbrushForm::ColorBtnClick);
    connect(PickColorBtn, &QPushButton::clicked, this, &TAirbrushForm::PickColorBtnClick);
    connect(FitBtn, &QPushButton::clicked, ImageEnView, &widgets::PictureView::fitToView);
    connect(NaturalSizeBtn, &QPushButton::clicked, ImageEnView, &widgets::PictureView::setNaturalSize);
    connect(UndoBtn, &QPushButton::clicked, brushTool_, &widgets::BrushMouseTool::undo);
    // OK goes through accepted() rather than accept(), so the brush settings are written before
    // the dialog closes.
    connect(OkBtn, &QPushButton::clicked, this, &TAirbrushForm::accepted);
    // Cancel and window closing both end in done(), which leaves picking mode first.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(brushTool_, &widgets::BrushMouseTool::pictureChanged, this, [this] {
        // Nothing in this class sets changed_ back to false, so OK stays enabled even after every
        // stroke has been undone.
        changed_ = true;
        updateButtons();
    });
    connect(brushTool_, &widgets::BrushMouseTool::stateChanged, this, &TAirbrushForm::updateButtons);
    // The panel follows the colour under the pointer without touching colour_; endPicking paints
    // the panel again from colour_.
    connect(brushTool_, &widgets::BrushMouseTool::colourUnderPointer, this, &TAirbrushForm::showColour);
    connect(brushTool_, &widgets::BrushMouseTool::colourPicked, this,
            [this](QRgb colour) { endPicking(colour); });

    brushTool_->setPicture(picture);
    // This is the first brush the tool receives; the slider values set above produced no
    // applyBrush call because they were set before the connections.
    applyBrush();
    updateButtons();
    finishBuilding();
}

const imaging::Picture& TAirbrushForm::result() const
{
    // The reference points into the brush tool, so it is only valid while the form exists.
    return brushTool_->picture();
}

AirbrushSettings TAirbrushForm::settings() const
{
    AirbrushSettings s;
    s.size = SelSizeTrackBar->value();
    s.opacity = trkTransparency->value();
    s.softEdge = RandTrackBar->value();
    s.colour = colour_;
    // The shape comes from shape_, which setShape and the constructor keep in line with the
    // checked radio.
    s.shape = shape_;
    return s;
}

QString TAirbrushForm::ownTitle() const
{
    return tr("Zeichnen - Retuschieren - Airbrush");
}

void TAirbrushForm::retranslateUi()
{
    ColorGroupBox->setTitle(tr("Farbe"));
    ColorBtn->setText(tr("Pinselfarbe"));
    PickColorBtn->setText(tr("Farbe aus Bild ermitteln"));
    PickerHelpLabel->setText(tr("Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!"));
    BrushGroupBox->setTitle(tr("Pinsel"));
    SizeLabel->setText(tr("Pinselgröße"));
    RandLabel->setText(tr("Weicher Pinselrand"));
    EffektLabel->setText(tr("Deckkraft"));
    ShapeGroupBox->setTitle(tr("Pinselform"));
    RoundRadioButton->setText(tr("Rund"));
    SquareRadioButton->setText(tr("Quadratisch"));
    RoundSoftRadioButton->setText(tr("Rund (weich)"));
    SquareSoftRadioButton->setText(tr("Quadratisch (weich)"));
    FitBtn->setText(tr("Einpassen"));
    NaturalSizeBtn->setText(tr("100%"));
    UndoBtn->setText(tr("Rückgänig"));
    OkBtn->setText(tr("OK"));
    CancelBtn->setText(tr("Abbrechen"));
    // Refreshes the value labels as well, since they combine numbers with text.
    updateLabels();
}

void TAirbrushForm::prepareShowing()
{
    // The picture is fitted only after the window has been maximised, and the view gets focus so
    // that keyboard input goes to it.
    expert::showMaximizedOnScreen(this);
    ImageEnView->fitToView();
    ImageEnView->setFocus();
}

void TAirbrushForm::done(int result)
{
    // If the window closes while picking, picking mode ends without a colour: the timer stops, the
    // hidden controls come back, and colour_ keeps its old value.
    if (FPickingColour)
        endPicking(std::nullopt);
    ToolWindowShell::done(result);
}

void TAirbrushForm::setShape(AirbrushShape shape)
{
    shape_ = shape;
    // Changing the slider value runs applyBrush through valueChanged. The explicit call below
    // still sends the new shape when the slider already had that value and emitted nothing.
    RandTrackBar->setValue(softEdgeOfShape(shape));
    applyBrush();
}

void TAirbrushForm::showColour(QRgb colour)
{
    QPalette p = ColorPanel->palette();
    p.setColor(QPalette::Window, QColor(colour));
    // The text uses the inverted RGB colour, for example red (255,0,0) gets cyan (0,255,255) text.
    p.setColor(QPalette::WindowText, QColor(255 - qRed(colour), 255 - qGreen(colour), 255 - qBlue(colour)));
    ColorPanel->setPalette(p);
    ColorPanel->setText(colourCaption(colour));
}

void TAirbrushForm::applyBrush()
{
    fx::BrushParameters brush;
    brush.tip.shape = tipOfShape(shape_);
    brush.tip.size = SelSizeTrackBar->value();
    brush.tip.softEdge = RandTrackBar->value();
    brush.tip.opacity = trkTransparency->value();
    brush.colour = colour_;
    // The blend mode is always Normal; no control on this form changes it.
    brush.blend = fx::BrushBlend::Normal;
    brushTool_->setBrush(brush);
}

void TAirbrushForm::updateLabels()
{
    SizeValLabel->setText(QString::number(SelSizeTrackBar->value()));
    // The soft edge is shown as its raw slider value with a percent sign. Opacity is converted
    // through fx::opacityPercent before it is shown.
    RandValLabel->setText(QStringLiteral("%1%").arg(RandTrackBar->value()));
    EffektValLabel->setText(
        QStringLiteral("%1%").arg(fx::opacityPercent(trkTransparency->value())));
}

void TAirbrushForm::updateButtons()
{
    UndoBtn->setEnabled(brushTool_->canUndo());
    OkBtn->setEnabled(changed_);
}

void TAirbrushForm::ColorBtnClick()
{
    const auto chosen = widgets::DialogService::instance().pickColour(this, tr("Pinselfarbe"), QColor(colour_));
    // A cancelled dialog gives an empty optional and leaves colour, panel and brush unchanged; so
    // does an invalid colour.
    if (!chosen || !chosen->isValid())
        return;
    // QColor::rgb() returns the colour with full alpha.
    colour_ = chosen->rgb();
    showColour(colour_);
    applyBrush();
}

void TAirbrushForm::PickColorBtnClick()
{
    // The mode cannot be entered twice or with a null picture. The controls hidden below keep the
    // brush and the buttons from being used until a colour is clicked or the window closes.
    if (FPickingColour || result().isNull())
        return;
    FPickingColour = true;
    brushTool_->setPicking(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ColorBtn, PickColorBtn, BrushGroupBox, ShapeGroupBox, UndoBtn,
                                                      OkBtn, CancelBtn})
        w->hide();
    PickerHelpLabel->show();
    pickerBlink_->start();
}

void TAirbrushForm::endPicking(std::optional<QRgb> picked)
{
    FPickingColour = false;
    pickerBlink_->stop();
    brushTool_->setPicking(false);
    PickerHelpLabel->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{ColorBtn, PickColorBtn, BrushGroupBox, ShapeGroupBox, UndoBtn,
                                                      OkBtn, CancelBtn})
        w->show();
    // With no colour (as from done), the old colour_ stays. showColour still runs so the panel
    // drops the last colour shown under the pointer.
    if (picked)
        colour_ = *picked;
    showColour(colour_);
    applyBrush();
}

void TAirbrushForm::accepted()
{
    // Does nothing until something has been painted, matching the disabled OK button.
    if (!changed_)
        return;
    // The brush is remembered as a convenience; a settings file that cannot be written does not
    // keep the painting from going back.
    writeAirbrushSettings(userDataFolder_, settings());
    accept();
}

} // namespace manual
