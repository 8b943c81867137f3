/*
 * Builds the morphing window and ties its controls to a MorphSession, which holds the picture
 * state, and to a MorphMouseTool, which strokes the brush in the view and repaints from what the
 * session returns. The form itself only turns widget states into session input: the radios and
 * brush sliders into a brush (rebuildBrush), Rate and the tool into a repeat interval
 * (updateRepeat), and Effektstärke into a scale percentage (applyStrength). ToolGroupClick keeps
 * these in step: it enables the tool's rows, relabels the parameter and rebuilds both brush and
 * timer. After OK, result() reads the picture from the session.
 */
#include "manual/fMorph.h"

#include "expert/ui/Maximise.h"
#include "manual/MorphPreview.h"
#include "manual/MorphSession.h"
#include "manual/ui/MorphMouseTool.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/PreviewOnRelease.h"
#include "widgets/ui/SliderRows.h"
#include "widgets/ui/WaitCursor.h"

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

// Rate tops out one below 400 because updateRepeat waits 400 - Rate milliseconds, so the shortest
// wait is 1 ms; Rate 0 is the "never" case that stops the timer instead.
constexpr int kMaxRate = 399;
// At the start value the repeat waits 400 - 350 = 50 ms.
constexpr int kStartRate = 350;
// The mask label is fixed to this size and rebuildBrush renders the mask at the same size, so the
// image fills the label exactly.
constexpr QSize kPreviewSize(129, 129);

// The radio's parent owns it; its caption is set later in retranslateUi.
QRadioButton* makeRadio(QWidget* parent, const char* name)
{
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QLatin1String(name));
    return radio;
}

} // namespace

TMorphForm::TMorphForm(const imaging::Picture& picture, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , session_(std::make_unique<MorphSession>(picture))
{
    using B = fx::MorphBrushParameters;
    // A default brush gives the sliders their start positions, so the first brush built from the
    // sliders equals the parameters' defaults.
    const B start;
    setObjectName(QStringLiteral("MorphForm"));

    DstImg = new widgets::PictureView(panel());
    DstImg->setObjectName(QStringLiteral("DstImg"));
    DstImg->setMinimumSize(400, 300);
    // Tracking on both the view and its viewport lets mouse moves without a pressed button reach
    // the tool.
    DstImg->setMouseTracking(true);
    DstImg->viewport()->setMouseTracking(true);
    // The view's own picture is the checkerboard; the tool draws the morphed picture over it.
    DstImg->setPicture(imaging::Picture::fromImage(morphCheckerboard(session_->destination().size())));
    mouse_ = new MorphMouseTool(*DstImg, *session_, this);
    DstImg->setTool(mouse_);

    ToolGroup = new QGroupBox(panel());
    ToolGroup->setObjectName(QStringLiteral("ToolGroup"));
    WarpRadio = makeRadio(ToolGroup, "WarpRadio");
    ZoomRadio = makeRadio(ToolGroup, "ZoomRadio");
    TwirlRadio = makeRadio(ToolGroup, "TwirlRadio");
    PetalRadio = makeRadio(ToolGroup, "PetalRadio");
    auto* toolBox = new QGridLayout(ToolGroup);
    toolBox->addWidget(WarpRadio, 0, 0);
    toolBox->addWidget(ZoomRadio, 0, 1);
    toolBox->addWidget(TwirlRadio, 1, 0);
    toolBox->addWidget(PetalRadio, 1, 1);
    WarpRadio->setChecked(true);

    BrushGroup = new QGroupBox(panel());
    BrushGroup->setObjectName(QStringLiteral("BrushGroup"));
    // Fills the three member pointers passed by reference; the value label's minimum width keeps
    // room for the number beside its slider.
    const auto row = [this](const char* label, const char* slider, const char* value, int minimum, int maximum, int at,
                            QLabel*& l, QSlider*& s, QLabel*& v) {
        l = widgets::namedLabel(BrushGroup, label);
        s = widgets::namedSlider(BrushGroup, slider, minimum, maximum, at);
        v = widgets::namedLabel(BrushGroup, value);
        v->setMinimumWidth(32);
    };
    row("ParamLabel", "ParamBar", "ParamValue", B::kMinParameter, B::kMaxParameter, start.parameter, ParamLabel,
        ParamBar, ParamValue);
    row("RateLabel", "RateBar", "RateValue", 0, kMaxRate, kStartRate, RateLabel, RateBar, RateValue);
    // Effektstärke starts at 100, the same value reset() restores.
    row("ScaleLabel", "ScaleBar", "ScaleValue", MorphSession::kMinScale, MorphSession::kMaxScale, 100, ScaleLabel,
        ScaleBar, ScaleValue);
    row("FeatherLabel", "FeatherBar", "FeatherValue", B::kMinFeather, B::kMaxFeather, start.feather, FeatherLabel,
        FeatherBar, FeatherValue);
    row("PressureLabel", "PressureBar", "PressureValue", B::kMinPressure, B::kMaxPressure, start.pressure,
        PressureLabel, PressureBar, PressureValue);
    row("PinchLabel", "PinchBar", "PinchValue", B::kMinPinch, B::kMaxPinch, start.pinch, PinchLabel, PinchBar,
        PinchValue);
    row("SizeLabel", "SizeBar", "SizeValue", B::kMinSize, B::kMaxSize, start.size, SizeLabel, SizeBar, SizeValue);
    auto* brushBox = new QGridLayout(BrushGroup);
    // Returns the first free grid row, where the mask caption and its preview go.
    int next = widgets::addSliderRows(brushBox, {{ParamLabel, ParamBar, ParamValue},
                                                 {RateLabel, RateBar, RateValue},
                                                 {ScaleLabel, ScaleBar, ScaleValue},
                                                 {FeatherLabel, FeatherBar, FeatherValue},
                                                 {PressureLabel, PressureBar, PressureValue},
                                                 {PinchLabel, PinchBar, PinchValue},
                                                 {SizeLabel, SizeBar, SizeValue}});
    MeshPreviewLabel = widgets::namedLabel(BrushGroup, "MeshPreviewLabel");
    BrushMeshPreview = widgets::namedLabel(BrushGroup, "BrushMeshPreview");
    BrushMeshPreview->setFixedSize(kPreviewSize);
    brushBox->addWidget(MeshPreviewLabel, next++, 0, 1, 2);
    brushBox->addWidget(BrushMeshPreview, next, 0, 1, 2, Qt::AlignHCenter);

    FitBtn = addButton("FitBtn", EnterKey::LeftToDefault);
    NaturalSizeBtn = addButton("NaturalSizeBtn", EnterKey::LeftToDefault);
    UndoBtn = addButton("UndoBtn", EnterKey::LeftToDefault);
    ResetBtn = addButton("ResetBtn", EnterKey::LeftToDefault);
    OkBtn = addButton("OkBtn", EnterKey::Presses);
    CancelBtn = addButton("CancelBtn", EnterKey::LeftToDefault);

    auto* content = addContentLayout(QMargins(8, 8, 8, 8));
    auto* columns = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    side->addWidget(ToolGroup);
    side->addWidget(BrushGroup);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(FitBtn);
    zoomRow->addWidget(NaturalSizeBtn);
    side->addLayout(zoomRow);
    side->addStretch();
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(UndoBtn);
    editRow->addWidget(ResetBtn);
    side->addLayout(editRow);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(OkBtn);
    closeRow->addWidget(CancelBtn);
    side->addLayout(closeRow);
    columns->addWidget(DstImg, 1);
    columns->addLayout(side);
    content->addLayout(columns, 1);

    // Links each widget to the next in the array, so Tab follows the order of the side column.
    QWidget* order[] = {WarpRadio, ZoomRadio, TwirlRadio, PetalRadio, ParamBar, RateBar, ScaleBar, FeatherBar,
                        PressureBar, PinchBar, SizeBar, FitBtn, NaturalSizeBtn, UndoBtn, ResetBtn, OkBtn, CancelBtn};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    repeatTimer_ = new QTimer(this);
    // Each tick asks the session for its repeat step and lets the tool repaint what it returns;
    // the timer only runs while updateRepeat has started it.
    connect(repeatTimer_, &QTimer::timeout, this, [this] { mouse_->repaintPicture(session_->repeat()); });

    for (QRadioButton* radio : {WarpRadio, ZoomRadio, TwirlRadio, PetalRadio})
        connect(radio, &QRadioButton::clicked, this, &TMorphForm::ToolGroupClick);
    for (QSlider* slider : {ParamBar, RateBar, ScaleBar, FeatherBar, PressureBar, PinchBar, SizeBar})
        connect(slider, &QSlider::valueChanged, this, &TMorphForm::updateLabels);
    // Feather, pressure and pinch rebuild the brush on every value change; the other sliders only
    // refresh their numbers here.
    for (QSlider* slider : {FeatherBar, PressureBar, PinchBar})
        connect(slider, &QSlider::valueChanged, this, &TMorphForm::rebuildBrush);
    // Size, parameter and rate take effect when let go; the size shows its outline meanwhile.
    auto* sizeRelease = new widgets::PreviewOnRelease(this, [this] { mouse_->showOutlineAtCentre(); }, [this] {
        rebuildBrush();
        mouse_->showOutlineAtCentre();
    });
    sizeRelease->watch(SizeBar);
    // Parameter and Rate rebuild the brush and restart the timer once, on release, so the interval
    // is not reset at every drag step.
    auto* released = new widgets::PreviewOnRelease(this, {}, [this] {
        rebuildBrush();
        updateRepeat();
    });
    released->watch(ParamBar);
    released->watch(RateBar);
    // Effektstärke re-renders the whole picture, so it runs only on release.
    auto* strength = new widgets::PreviewOnRelease(this, {}, [this] { applyStrength(); });
    strength->watch(ScaleBar);

    connect(FitBtn, &QPushButton::clicked, DstImg, &widgets::PictureView::fitToView);
    connect(NaturalSizeBtn, &QPushButton::clicked, DstImg, &widgets::PictureView::setNaturalSize);
    connect(UndoBtn, &QPushButton::clicked, this, &TMorphForm::undo);
    connect(ResetBtn, &QPushButton::clicked, this, &TMorphForm::reset);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A finished stroke can make Undo available, so the button state follows every picture change.
    connect(mouse_, &MorphMouseTool::pictureChanged, this, &TMorphForm::updateButtons);

    // Warp is checked at this point, so this disables the parameter and rate rows, builds the
    // first brush and leaves the timer stopped.
    ToolGroupClick();
    updateLabels();
    updateButtons();
    finishBuilding();
}

TMorphForm::~TMorphForm() = default;

imaging::Picture TMorphForm::result() const
{
    return session_->result();
}

QString TMorphForm::ownTitle() const
{
    return tr("Bild verformen - Morphing");
}

// ParamLabel's text depends on the chosen tool and is only set in ToolGroupClick, hence the call
// at the end.
void TMorphForm::retranslateUi()
{
    ToolGroup->setTitle(tr("Formwerkzeug"));
    WarpRadio->setText(tr("Warp"));
    ZoomRadio->setText(tr("Zoom"));
    TwirlRadio->setText(tr("Wirbel"));
    PetalRadio->setText(tr("Blume"));
    BrushGroup->setTitle(tr("Pinsel"));
    RateLabel->setText(tr("Rate:"));
    ScaleLabel->setText(tr("Effektstärke:"));
    FeatherLabel->setText(tr("Pinselfeder:"));
    PressureLabel->setText(tr("Pinseldruck:"));
    PinchLabel->setText(tr("Pinsel-Pinch:"));
    SizeLabel->setText(tr("Pinselgröße:"));
    MeshPreviewLabel->setText(tr("Pinsel Maske:"));
    FitBtn->setText(tr("Einpassen"));
    NaturalSizeBtn->setText(tr("100%"));
    UndoBtn->setText(tr("Rückgängig"));
    ResetBtn->setText(tr("Zurücksetzen"));
    OkBtn->setText(tr("OK"));
    CancelBtn->setText(tr("Abbrechen"));
    ToolGroupClick();
}

void TMorphForm::prepareShowing()
{
    // The view is fitted after the window is maximised on its screen, and focus on OK makes Enter
    // confirm.
    expert::showMaximizedOnScreen(this);
    DstImg->fitToView();
    OkBtn->setFocus();
}

// Warp is the fallback when none of the other three radios is checked.
fx::MorphTool TMorphForm::tool() const
{
    if (ZoomRadio->isChecked())
        return fx::MorphTool::Zoom;
    if (TwirlRadio->isChecked())
        return fx::MorphTool::Twirl;
    if (PetalRadio->isChecked())
        return fx::MorphTool::Petal;
    return fx::MorphTool::Warp;
}

void TMorphForm::ToolGroupClick()
{
    const fx::MorphTool chosen = tool();
    const bool warp = chosen == fx::MorphTool::Warp;
    // Warp uses neither the parameter nor the rate, so their whole rows are greyed out for it.
    for (QWidget* w : std::initializer_list<QWidget*>{ParamLabel, ParamBar, ParamValue, RateLabel, RateBar, RateValue})
        w->setEnabled(!warp);
    switch (chosen) {
    // For example, with Wirbel chosen the label reads "Parameter: Stärke".
    case fx::MorphTool::Zoom: ParamLabel->setText(tr("Parameter:") + QLatin1Char(' ') + tr("Weichheit")); break;
    case fx::MorphTool::Twirl: ParamLabel->setText(tr("Parameter:") + QLatin1Char(' ') + tr("Stärke")); break;
    case fx::MorphTool::Petal: ParamLabel->setText(tr("Parameter:") + QLatin1Char(' ') + tr("Blütenzahl")); break;
    case fx::MorphTool::Warp: ParamLabel->setText(tr("Parameter:")); break;
    }
    // A tool change alters the brush and whether the timer runs, so both are redone.
    rebuildBrush();
    updateRepeat();
}

void TMorphForm::rebuildBrush()
{
    // Rate and Effektstärke are not part of the brush; every other brush slider is read anew on
    // each call.
    fx::MorphBrushParameters brush;
    brush.tool = tool();
    brush.parameter = ParamBar->value();
    brush.feather = FeatherBar->value();
    brush.pressure = PressureBar->value();
    brush.pinch = PinchBar->value();
    brush.size = SizeBar->value();
    session_->setBrush(brush);
    // The mask preview is drawn from the same parameters that were handed to the session.
    BrushMeshPreview->setPixmap(QPixmap::fromImage(morphMeshPreview(brush, kPreviewSize)));
}

void TMorphForm::updateRepeat()
{
    const int rate = RateBar->value();
    // Warp never repeats, and Rate 0 means no repeat; in both cases a running timer is stopped.
    if (tool() == fx::MorphTool::Warp || rate == 0) {
        repeatTimer_->stop();
        return;
    }
    // Calling start on a running QTimer restarts it with the new interval; for example, Rate 300
    // gives a tick every 100 ms.
    repeatTimer_->start(400 - rate);
}

void TMorphForm::applyStrength()
{
    widgets::WaitCursor wait;
    // The session re-renders at the slider's percentage under a wait cursor, and the viewport
    // repaint then shows the result.
    session_->setScalePercent(ScaleBar->value());
    DstImg->viewport()->update();
}

void TMorphForm::reset()
{
    session_->reset();
    // With its signals blocked, resetting the slider fires none of its connected handlers, so the
    // labels are refreshed by hand just below.
    const QSignalBlocker block(ScaleBar);
    ScaleBar->setValue(100);
    updateLabels();
    DstImg->viewport()->update();
    updateButtons();
}

void TMorphForm::undo()
{
    // The session's undo returns what the tool must repaint; Undo may then be unavailable, so the
    // buttons are updated.
    mouse_->repaintPicture(session_->undo());
    updateButtons();
}

void TMorphForm::updateLabels()
{
    ParamValue->setText(QString::number(ParamBar->value()));
    RateValue->setText(QString::number(RateBar->value()));
    ScaleValue->setText(QString::number(ScaleBar->value()));
    FeatherValue->setText(QString::number(FeatherBar->value()));
    PressureValue->setText(QString::number(PressureBar->value()));
    PinchValue->setText(QString::number(PinchBar->value()));
    SizeValue->setText(QString::number(SizeBar->value()));
}

void TMorphForm::updateButtons()
{
    // Undo is enabled only while the session has a step to take back.
    UndoBtn->setEnabled(session_->canUndo());
}

} // namespace manual
