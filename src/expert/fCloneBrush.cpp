/*
 * Runs the "Kopierstempel" window: a picture view with a BrushMouseTool in clone mode, side
 * controls for the stamp tip, and OK/Abbrechen that hand the result back through ExpertHandOver.
 * prepareShowing loads the assign picture into the tool. Slider and shape changes go through
 * applyTip into the tool's brush. The tool's stateChanged signal drives updateGuidance, which
 * highlights the click that comes next and enables the buttons. While the window is open, a timer
 * blinks the mode panel's text between teal and black.
 */
#include "expert/fCloneBrush.h"

#include "expert/ui/Maximise.h"
#include "widgets/ui/ZoomBar.h"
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
#include <QTimer>
#include <QVBoxLayout>


namespace expert {
namespace {

// Passed to the clone tool as its undo limit.
constexpr int kUndoLimit = 20;
// Blink period of the mode panel: each timeout flips the text colour, so one teal-and-black cycle
// takes a second.
constexpr int kModeBlinkMs = 500;
const QColor kModePanelColour(234, 234, 234);
const QColor kTeal(0, 128, 128);

// Changes only the palette's text colour; the font and the background stay as they are.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Bold red when on, normal black when off. With a picture loaded, updateGuidance turns exactly one
// of the two step labels on.
void highlight(QLabel* label, bool on)
{
    QFont font = label->font();
    font.setBold(on);
    label->setFont(font);
    setTextColour(label, on ? QColor(Qt::red) : QColor(Qt::black));
}

} // namespace

TCloneBrushForm::TCloneBrushForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , handOver_(handOver)
{
    setObjectName(QStringLiteral("CloneBrushForm"));
    View = new widgets::PictureView(panel());
    View->setObjectName(QStringLiteral("View"));
    View->setMinimumSize(400, 300);
    // The tool works on the view and holds the picture being edited; picture() and accept read it
    // from the tool, not from the view.
    cloneTool_ = new widgets::BrushMouseTool(*View, this);
    cloneTool_->setMode(widgets::BrushMouseTool::Mode::Clone);
    cloneTool_->setUndoLimit(kUndoLimit);
    View->setTool(cloneTool_);
    Zoom = new widgets::ZoomBar(View, panel());

    // The mode panel repeats the text of the step label that is due, on a light grey background;
    // word wrap keeps long translations inside the view column.
    ModePanel = widgets::namedLabel(panel(), "ModePanel");
    ModePanel->setAutoFillBackground(true);
    QPalette modePalette = ModePanel->palette();
    modePalette.setColor(QPalette::Window, kModePanelColour);
    ModePanel->setPalette(modePalette);
    ModePanel->setMinimumHeight(30);
    ModePanel->setWordWrap(true);
    lblClone1 = widgets::namedLabel(panel(), "lblClone1");
    lblClone1->setWordWrap(true);
    lblClone2 = widgets::namedLabel(panel(), "lblClone2");
    lblClone2->setWordWrap(true);
    EndCopyingBtn = addButton("EndCopyingBtn", EnterKey::LeftToDefault);

    ShapeGroupBox = new QGroupBox(panel());
    ShapeGroupBox->setObjectName(QStringLiteral("ShapeGroupBox"));
    RoundRadioButton = new QRadioButton(ShapeGroupBox);
    RoundRadioButton->setObjectName(QStringLiteral("RoundRadioButton"));
    // Round is the starting shape; applyTip treats every state other than Square checked as a
    // circle.
    RoundRadioButton->setChecked(true);
    SquareRadioButton = new QRadioButton(ShapeGroupBox);
    SquareRadioButton->setObjectName(QStringLiteral("SquareRadioButton"));
    auto* shapes = new QHBoxLayout(ShapeGroupBox);
    shapes->addWidget(RoundRadioButton);
    shapes->addWidget(SquareRadioButton);

    SizeLabel = widgets::namedLabel(panel(), "SizeLabel");
    SizeTrackBar = widgets::namedSlider(panel(), "SizeTrackBar", fx::BrushTip::kMinSize, fx::BrushTip::kMaxSize, 50);
    SizeValLabel = widgets::namedLabel(panel(), "SizeValLabel");
    RandLabel = widgets::namedLabel(panel(), "RandLabel");
    RandTrackBar =
        widgets::namedSlider(panel(), "RandTrackBar", fx::BrushTip::kMinSoftEdge, fx::BrushTip::kMaxSoftEdge, 10);
    RandValLabel = widgets::namedLabel(panel(), "RandValLabel");
    TransparencyLabel = widgets::namedLabel(panel(), "TransparencyLabel");
    TransparencyTrackBar = widgets::namedSlider(panel(), "TransparencyTrackBar", fx::BrushTip::kMinOpacity,
                                      fx::BrushTip::kMaxOpacity, 255);
    TransparencyValLabel = widgets::namedLabel(panel(), "TransparencyValLabel");

    UndoBtn = addButton("UndoBtn", EnterKey::LeftToDefault);
    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::LeftToDefault);

    // Two columns: the controls on the left, and the mode panel, view and zoom bar on the right,
    // where stretch factor 1 gives the view all spare room.
    auto* content = addContentLayout(QMargins(8, 8, 8, 8));
    auto* columns = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    side->addWidget(lblClone1);
    side->addWidget(lblClone2);
    side->addWidget(EndCopyingBtn);
    side->addWidget(ShapeGroupBox);
    auto* sliders = new QGridLayout;
    widgets::addSliderRows(sliders, {{SizeLabel, SizeTrackBar, SizeValLabel},
                                     {RandLabel, RandTrackBar, RandValLabel},
                                     {TransparencyLabel, TransparencyTrackBar, TransparencyValLabel}});
    side->addLayout(sliders);
    side->addStretch();
    side->addWidget(UndoBtn);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(SaveBitBtn);
    closeRow->addWidget(AbortBitBtn);
    side->addLayout(closeRow);
    auto* viewColumn = new QVBoxLayout;
    viewColumn->addWidget(ModePanel);
    viewColumn->addWidget(View, 1);
    viewColumn->addWidget(Zoom);
    columns->addLayout(side);
    columns->addLayout(viewColumn, 1);
    content->addLayout(columns, 1);

    setTabOrder(EndCopyingBtn, RoundRadioButton);
    setTabOrder(RoundRadioButton, SquareRadioButton);
    setTabOrder(SquareRadioButton, SizeTrackBar);
    setTabOrder(SizeTrackBar, RandTrackBar);
    setTabOrder(RandTrackBar, TransparencyTrackBar);
    setTabOrder(TransparencyTrackBar, UndoBtn);
    setTabOrder(UndoBtn, SaveBitBtn);
    setTabOrder(SaveBitBtn, AbortBitBtn);

    // Not started here; prepareShowing starts it and reject stops it.
    modeBlink_ = new QTimer(this);
    modeBlink_->setInterval(kModeBlinkMs);
    connect(modeBlink_, &QTimer::timeout, this, [this] {
        modeTextTeal_ = !modeTextTeal_;
        setTextColour(ModePanel, modeTextTeal_ ? kTeal : QColor(Qt::black));
    });

    // Each slider change refreshes its value label and rebuilds the whole brush, so the tool
    // always holds the values shown.
    for (QSlider* slider : {SizeTrackBar, RandTrackBar, TransparencyTrackBar})
        connect(slider, &QSlider::valueChanged, this, [this] {
            updateLabels();
            applyTip();
        });
    // toggled fires for the button turning off and for the one turning on, so one click applies
    // the tip twice with the same end result.
    for (QRadioButton* radio : {RoundRadioButton, SquareRadioButton})
        connect(radio, &QRadioButton::toggled, this, [this] { applyTip(); });
    // Ends the tool's current copy; the step labels change only when the tool emits stateChanged.
    connect(EndCopyingBtn, &QPushButton::clicked, cloneTool_, &widgets::BrushMouseTool::resetClone);
    connect(UndoBtn, &QPushButton::clicked, cloneTool_, &widgets::BrushMouseTool::undo);
    connect(SaveBitBtn, &QPushButton::clicked, this, &TCloneBrushForm::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &TCloneBrushForm::reject);
    connect(cloneTool_, &widgets::BrushMouseTool::stateChanged, this, &TCloneBrushForm::updateGuidance);

    // Hands the starting slider and shape values to the tool before the first stroke.
    applyTip();
    finishBuilding();
}

const imaging::Picture& TCloneBrushForm::picture() const
{
    return cloneTool_->picture();
}

QString TCloneBrushForm::ownTitle() const
{
    return tr("Kopierstempel");
}

void TCloneBrushForm::retranslateUi()
{
    lblClone1->setText(tr("1. Klicken Sie ins Bild, um  die Kopier-Quelle auszuwählen"));
    lblClone2->setText(tr("2. Klicken Sie an einer anderer Stelle ins Bild um das Kopieren starten"));
    EndCopyingBtn->setText(tr("Aktuelles Kopieren beenden"));
    ShapeGroupBox->setTitle(tr("Stempel Form"));
    RoundRadioButton->setText(tr("Rund"));
    SquareRadioButton->setText(tr("Quadratisch"));
    SizeLabel->setText(tr("Pinselgröße"));
    RandLabel->setText(tr("Weicher Pinselrand"));
    TransparencyLabel->setText(tr("Transparenz"));
    UndoBtn->setText(tr("Rückgängig"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    Zoom->retranslate();
    // Both refreshes run last: the value labels are rebuilt from the sliders, and updateGuidance
    // copies the newly translated step text into the mode panel.
    updateLabels();
    updateGuidance();
}

void TCloneBrushForm::prepareShowing()
{
    {
        widgets::WaitCursor wait;
        imaging::Picture picture;
        try {
            picture = handOver_.loadAssignPicture();
        } catch (const std::exception&) {
            widgets::DialogService::instance().warning(this, windowTitle(), tr("Das Bild konnte nicht gelesen werden."));
        }
        cloneTool_->setPicture(picture);
    }
    SaveBitBtn->setEnabled(false);
    showMaximizedOnScreen(this);
    // Fitting runs after maximising, so the zoom is worked out for the view's final size.
    Zoom->fit();
    modeBlink_->start();
    updateGuidance();
    // updateGuidance enables OK once a picture is loaded; turning it off again keeps OK disabled
    // until the tool next emits stateChanged.
    SaveBitBtn->setEnabled(false);
    View->setFocus();
}

// Builds a fresh BrushParameters from the controls on every call; only the tip is set, so the
// other fields keep their defaults.
void TCloneBrushForm::applyTip()
{
    fx::BrushParameters brush;
    brush.tip.shape = SquareRadioButton->isChecked() ? fx::BrushShape::Square : fx::BrushShape::Circle;
    brush.tip.size = SizeTrackBar->value();
    brush.tip.softEdge = RandTrackBar->value();
    brush.tip.opacity = TransparencyTrackBar->value();
    cloneTool_->setBrush(brush);
}

void TCloneBrushForm::updateLabels()
{
    // Size is shown as the raw slider value, soft edge as the slider value with a percent sign,
    // and transparency after conversion through fx::opacityPercent.
    SizeValLabel->setText(QString::number(SizeTrackBar->value()));
    RandValLabel->setText(QStringLiteral("%1%").arg(RandTrackBar->value()));
    TransparencyValLabel->setText(
        QStringLiteral("%1%").arg(fx::opacityPercent(TransparencyTrackBar->value())));
}

void TCloneBrushForm::updateGuidance()
{
    // Three cases. No picture: both labels plain, empty mode panel, and both "Aktuelles Kopieren
    // beenden" and OK disabled. Picture but no source yet: step 1 highlighted and shown. Picture
    // with a source: step 2 highlighted and shown, and "Aktuelles Kopieren beenden" enabled.
    const bool hasPicture = !cloneTool_->picture().isNull();
    // Once the source is taken, the next click is step 2.
    const bool secondStep = hasPicture && cloneTool_->hasCloneSource();
    highlight(lblClone1, hasPicture && !secondStep);
    highlight(lblClone2, secondStep);
    ModePanel->setText(!hasPicture ? QString() : secondStep ? lblClone2->text() : lblClone1->text());
    EndCopyingBtn->setEnabled(secondStep);
    UndoBtn->setEnabled(cloneTool_->canUndo());
    SaveBitBtn->setEnabled(hasPicture);
}

void TCloneBrushForm::accept()
{
    // Without a picture there is nothing to write, so the form stays open. Enter presses OK, so
    // this check covers the keyboard as well.
    if (cloneTool_->picture().isNull())
        return;
    widgets::WaitCursor wait;
    // If the hand-over fails, the warning is shown and the form stays open, so the user can try
    // again or cancel.
    if (!handOver_.deliverResult(cloneTool_->picture())) {
        widgets::DialogService::instance().warning(this, windowTitle(),
                                                   tr("Das Ergebnis konnte nicht gespeichert werden."));
        return;
    }
    QDialog::accept();
}

void TCloneBrushForm::reject()
{
    // Stops the blink and clears the expert result before closing, so Abbrechen and Escape leave
    // no result behind.
    modeBlink_->stop();
    handOver_.clearResult();
    QDialog::reject();
}

} // namespace expert
