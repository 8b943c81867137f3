/*
 * Builds an `fx::SymbolParameters` from the dialog's controls and previews it with
 * `fx::drawSymbol`. The shape buttons form an exclusive QButtonGroup whose ids equal their
 * positions, and those ids are read as `fx::SymbolShape`. `showRows` shows only the slider rows
 * that the checked shape uses. Every control change restarts a single-shot timer, so the preview
 * is redrawn once the controls have been still for the delay. Line and fill colours live in
 * members and are changed through DialogService's colour picker.
 */
#include "composition/fSelectSymbol.h"

#include "widgets/ui/DialogService.h"
#include "widgets/ui/SliderRows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace composition {

namespace {

// Preview is square and fixed; `redrawPreview` scales into it minus the 1-pixel border on each
// side.
constexpr int kPreviewSide = 400;
// Quiet time after the last change before the preview is redrawn.
constexpr int kPreviewDelayMs = 200;

// Order must match `fx::SymbolShape`: `parameters` casts the button id to the shape, and
// `selectShape` indexes `ShapeButtons` by it. `retranslateUi` names the buttons in the same order.
const char* const kShapeButtons[] = {"RectangleButton", "EllipseButton", "StarButton", "PolygonButton",
                                     "TriangleButton",  "ArrowButton",   "LineButton"};

} // namespace

TSelectSymbolForm::TSelectSymbolForm(const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent)
    , shapes_(new QButtonGroup(this))
    , previewTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("SelectSymbolForm"));
    auto* shapeRow = new QHBoxLayout;
    for (int n = 0; n < int(std::size(kShapeButtons)); ++n) {
        auto* button = new QToolButton(panel());
        button->setObjectName(QLatin1String(kShapeButtons[n]));
        button->setCheckable(true);
        // The id is the position in `kShapeButtons`, which is what makes the cast to
        // `fx::SymbolShape` work.
        shapes_->addButton(button, n);
        shapeRow->addWidget(button);
        ShapeButtons.push_back(button);
    }
    shapeRow->addStretch();
    // Starts on the rectangle. `setChecked` does not emit `idClicked`, which is why the
    // constructor calls `showRows` itself at the end.
    ShapeButtons.front()->setChecked(true);

    using widgets::namedLabel;
    using widgets::namedSlider;
    CornerLabel = namedLabel(panel(), "CornerLabel");
    CornerSlider = namedSlider(panel(), "CornerSlider", 0, fx::kSymbolCanvas, 0);
    AspectLabel = namedLabel(panel(), "AspectLabel");
    AspectSlider = namedSlider(panel(), "AspectSlider", fx::kSymbolAspectMinimum, fx::kSymbolAspectMaximum,
                               fx::kSymbolAspectMinimum);
    CornersLabel = namedLabel(panel(), "CornersLabel");
    CornersSlider = namedSlider(panel(), "CornersSlider", fx::kSymbolCornersMinimum, fx::kSymbolCornersMaximum,
                                fx::kSymbolCornersStart);
    SpikeLabel = namedLabel(panel(), "SpikeLabel");
    SpikeSlider = namedSlider(panel(), "SpikeSlider", fx::kSymbolSpikeMinimum, fx::kSymbolSpikeMaximum,
                              fx::kSymbolSpikeStart);
    ArrowWidthLabel = namedLabel(panel(), "ArrowWidthLabel");
    ArrowWidthSlider = namedSlider(panel(), "ArrowWidthSlider", fx::kArrowWidthMinimum, fx::kArrowWidthMaximum,
                                   fx::kArrowWidthStart);
    ArrowTipLabel = namedLabel(panel(), "ArrowTipLabel");
    ArrowTipSlider = namedSlider(panel(), "ArrowTipSlider", fx::kArrowTipMinimum, fx::kArrowTipMaximum,
                                 fx::kArrowTipStart);
    LineWidthLabel = namedLabel(panel(), "LineWidthLabel");
    LineWidthSlider = namedSlider(panel(), "LineWidthSlider", fx::kSymbolLineMinimum, fx::kSymbolLineMaximum,
                                  fx::kSymbolLineStart);
    LineColourButton = addButton("LineColourButton", EnterKey::LeftToDefault);
    FillColourButton = addButton("FillColourButton", EnterKey::LeftToDefault);
    FilledBox = new QCheckBox(panel());
    FilledBox->setObjectName(QStringLiteral("FilledBox"));
    FilledBox->setChecked(true);
    Preview = new QLabel(panel());
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setFixedSize(kPreviewSide, kPreviewSide);
    Preview->setAlignment(Qt::AlignCenter);
    Preview->setStyleSheet(QStringLiteral("background: white; border: 1px solid #888;"));
    OKButton = addButton("OKButton", EnterKey::Presses);
    CancelButton = addButton("CancelButton", EnterKey::LeftToDefault);

    auto* content = addContentLayout();
    content->addLayout(shapeRow);
    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    int row = 0;
    // Every slider goes in column 1 beside its label and restarts the preview timer on change. The
    // line width row is in every shape's layout.
    for (auto [label, slider] : std::initializer_list<std::pair<QLabel*, QSlider*>>{
             {CornerLabel, CornerSlider}, {AspectLabel, AspectSlider}, {CornersLabel, CornersSlider},
             {SpikeLabel, SpikeSlider}, {ArrowWidthLabel, ArrowWidthSlider}, {ArrowTipLabel, ArrowTipSlider},
             {LineWidthLabel, LineWidthSlider}}) {
        grid->addWidget(label, row, 0);
        grid->addWidget(slider, row++, 1);
        slider->setMinimumWidth(200);
        connect(slider, &QSlider::valueChanged, this, &TSelectSymbolForm::changed);
    }
    grid->addWidget(LineColourButton, row, 0);
    grid->addWidget(FillColourButton, row++, 1);
    grid->addWidget(FilledBox, row++, 0, 1, 2);
    // An empty stretching row below the controls keeps them packed at the top.
    grid->setRowStretch(row, 1);
    body->addLayout(grid);
    body->addWidget(Preview);
    content->addLayout(body, 1);
    content->addLayout(buttonRow({OKButton, CancelButton}));

    // Single-shot with a fixed interval, so each `start` pushes the redraw back. Five slider steps
    // 50 ms apart give one redraw, 200 ms after the last step.
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &TSelectSymbolForm::redrawPreview);
    // Rows are switched before the preview timer restarts, so the visible controls match the new
    // shape.
    connect(shapes_, &QButtonGroup::idClicked, this, [this](int) {
        showRows();
        changed();
    });
    connect(FilledBox, &QCheckBox::toggled, this, &TSelectSymbolForm::changed);
    // `pickColour` writes through the reference straight into the member.
    connect(LineColourButton, &QPushButton::clicked, this, [this] { pickColour(lineColour_, tr("Linienfarbe")); });
    connect(FillColourButton, &QPushButton::clicked, this, [this] { pickColour(fillColour_, tr("Füllfarbe")); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    finishBuilding();
    showRows();
}

QString TSelectSymbolForm::ownTitle() const
{
    return tr("Symbole");
}

void TSelectSymbolForm::retranslateUi()
{
    // Seven names for the seven buttons, in `kShapeButtons` order.
    const QString names[] = {tr("Rechteck"), tr("Ellipse"), tr("Stern"), tr("Vieleck"),
                             tr("Dreieck"),  tr("Pfeil"),   tr("Linie")};
    for (int n = 0; n < int(ShapeButtons.size()); ++n)
        ShapeButtons[n]->setText(names[n]);
    CornerLabel->setText(tr("Runde Ecken"));
    AspectLabel->setText(tr("Seitenverhältnis"));
    // Follows the shape, as in `showRows`, so a language change keeps the star wording.
    CornersLabel->setText(parameters().shape == fx::SymbolShape::Star ? tr("Anzahl Spitzen") : tr("Anzahl Ecken"));
    SpikeLabel->setText(tr("Spitzenlänge"));
    ArrowWidthLabel->setText(tr("Breite"));
    ArrowTipLabel->setText(tr("Spitzenlänge"));
    LineWidthLabel->setText(tr("Linienstärke"));
    LineColourButton->setText(tr("Linienfarbe"));
    FillColourButton->setText(tr("Füllfarbe"));
    FilledBox->setText(tr("Symbol mit Farbe füllen"));
    OKButton->setText(tr("OK"));
    CancelButton->setText(tr("Abbrechen"));
}

void TSelectSymbolForm::prepareShowing()
{
    // The first preview appears one delay after showing, not at once.
    previewTimer_->start();
    OKButton->setFocus();
}

fx::SymbolParameters TSelectSymbolForm::parameters() const
{
    fx::SymbolParameters symbol;
    // `checkedId` is -1 when no button is checked; `max` maps that to the first shape.
    symbol.shape = fx::SymbolShape(std::max(0, shapes_->checkedId()));
    symbol.cornerDiameter = CornerSlider->value();
    symbol.aspect = AspectSlider->value();
    symbol.corners = CornersSlider->value();
    symbol.spikeLength = SpikeSlider->value();
    symbol.arrowWidth = ArrowWidthSlider->value();
    symbol.arrowTip = ArrowTipSlider->value();
    symbol.lineWidth = LineWidthSlider->value();
    symbol.lineColour = lineColour_;
    symbol.fillColour = fillColour_;
    symbol.filled = FilledBox->isChecked();
    return symbol;
}

void TSelectSymbolForm::selectShape(fx::SymbolShape shape)
{
    // `click` emits `idClicked`, so rows and preview follow as if the user had clicked. `shape`
    // must lie within the seven buttons.
    ShapeButtons[int(shape)]->click();
}

void TSelectSymbolForm::showRows()
{
    using fx::SymbolShape;
    const SymbolShape shape = parameters().shape;
    const auto show = [](QLabel* label, QSlider* slider, bool visible) {
        label->setVisible(visible);
        slider->setVisible(visible);
    };
    // Rectangle: corners and aspect; ellipse: aspect; star: count and spike; polygon: count;
    // arrow: width and tip. Triangle and line only show the line width row.
    show(CornerLabel, CornerSlider, shape == SymbolShape::Rectangle);
    show(AspectLabel, AspectSlider, shape == SymbolShape::Rectangle || shape == SymbolShape::Ellipse);
    show(CornersLabel, CornersSlider, shape == SymbolShape::Star || shape == SymbolShape::Polygon);
    show(SpikeLabel, SpikeSlider, shape == SymbolShape::Star);
    show(ArrowWidthLabel, ArrowWidthSlider, shape == SymbolShape::Arrow);
    show(ArrowTipLabel, ArrowTipSlider, shape == SymbolShape::Arrow);
    // A line has no inside, so the fill controls are disabled; their values still go into
    // `parameters`.
    const bool closed = shape != SymbolShape::Line;
    FillColourButton->setEnabled(closed);
    FilledBox->setEnabled(closed);
    CornersLabel->setText(shape == SymbolShape::Star ? tr("Anzahl Spitzen") : tr("Anzahl Ecken"));
}

void TSelectSymbolForm::pickColour(QRgb& colour, const QString& title)
{
    const auto picked = widgets::DialogService::instance().pickColour(this, title, QColor::fromRgb(colour));
    // Cancelled: the colour stays and no redraw is scheduled.
    if (!picked)
        return;
    colour = picked->rgb();
    changed();
}

void TSelectSymbolForm::changed()
{
    // Restarting means bursts of changes only draw once.
    previewTimer_->start();
}

void TSelectSymbolForm::redrawPreview()
{
    // Only the colour picture of the drawn symbol is shown, scaled into 398 by 398 with its aspect
    // ratio kept.
    const fx::SymbolPictures symbol = fx::drawSymbol(parameters());
    Preview->setPixmap(QPixmap::fromImage(symbol.colour.toDisplayImage().scaled(
        Preview->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace composition
