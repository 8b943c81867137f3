/*
 * Builds the histogram window: a LayeredView with its zoom bar on the left and, on the right,
 * three selection-tool buttons above five labelled HistogramBoxes and the values button.
 * prepareShowing loads the assign picture, restores the stored tool and fills the boxes. After
 * that, every selectionChanged of the view runs recompute, which takes a fresh histogram of the
 * view's background under its mask and gives each channel to its box. The tool index is held by
 * reference, so the caller keeps the choice between showings. OK and cancel both clear the
 * hand-over result and close the window as rejected.
 */
#include "expert/fHistogramm.h"

#include "expert/fHistogrammData.h"
#include "expert/ui/HistogramBox.h"
#include "expert/ui/Maximise.h"
#include "widgets/ui/ZoomBar.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/LayeredView.h"
#include "widgets/ui/WaitCursor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace expert {

namespace {

// Indexed by the button id and by the stored tool number: 0 rectangle, 1 ellipse, 2 freehand.
constexpr widgets::LayeredMouseMode kToolModes[3] = {widgets::LayeredMouseMode::SelectRectangle,
                                                     widgets::LayeredMouseMode::SelectEllipse,
                                                     widgets::LayeredMouseMode::SelectFreehand};

} // namespace

// `selectionTool` is bound by reference, so it must outlive the window, and every chooseTool
// writes straight back into it.
THistogrammForm::THistogrammForm(ExpertHandOver& handOver, int& selectionTool, const widgets::ToolLook& look,
                                 QWidget* parent)
    : ToolWindowShell(look, parent), handOver_(handOver), selectionTool_(selectionTool)
{
    setObjectName(QStringLiteral("HistogrammForm"));
    View = new widgets::LayeredView(panel());
    View->setObjectName(QStringLiteral("View"));
    View->setMinimumSize(480, 400);
    Zoom = new widgets::ZoomBar(View, panel(), kHistogramZoomStart);

    SelectionGroup = new QGroupBox(panel());
    SelectionGroup->setObjectName(QStringLiteral("SelectionGroup"));
    auto* group = new QButtonGroup(this);
    auto* tools = new QHBoxLayout(SelectionGroup);
    // Each button's group id is its index i, so idClicked hands chooseTool the same number that
    // indexes kToolModes and SelectionButtons.
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton(SelectionGroup);
        button->setObjectName(QStringLiteral("SelectionButton%1").arg(i + 1));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        group->addButton(button, i);
        tools->addWidget(button);
        SelectionButtons[i] = button;
    }
    // QButtonGroup is exclusive by default, so checking one tool button unchecks the others.
    connect(group, &QButtonGroup::idClicked, this, &THistogrammForm::chooseTool);

    auto* side = new QVBoxLayout;
    side->addWidget(SelectionGroup);
    // Listed in the same order as the channels in recompute (grey, red, green, blue, hue), so box
    // i always draws channel i in colour i.
    const QColor colours[5] = {QColor(80, 80, 80), QColor(210, 30, 30), QColor(20, 160, 40), QColor(30, 60, 220),
                               QColor(200, 120, 0)};
    for (int i = 0; i < 5; ++i) {
        BoxLabels[i] = new QLabel(panel());
        Boxes[i] = new HistogramBox(colours[i], panel());
        Boxes[i]->setObjectName(QStringLiteral("HistogramBox%1").arg(i + 1));
        side->addWidget(BoxLabels[i]);
        side->addWidget(Boxes[i]);
    }
    ValuesButton = addButton("ValuesButton", EnterKey::PressesWhenFocused);
    side->addWidget(ValuesButton);
    side->addStretch();

    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    QVBoxLayout* content = addContentLayout();
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(View, 1);
    left->addWidget(Zoom);
    columns->addLayout(left, 1);
    columns->addLayout(side);
    content->addLayout(columns, 1);
    content->addLayout(buttonRow({SaveBitBtn}));

    // Any change of the selection recomputes all five boxes; clearing the selection goes back to
    // the counts of the whole picture.
    connect(View, &widgets::LayeredView::selectionChanged, this, &THistogrammForm::recompute);
    connect(ValuesButton, &QPushButton::clicked, this, &THistogrammForm::ValuesClick);
    // OK is routed to the overridden accept, which closes as a cancel.
    connect(SaveBitBtn, &QPushButton::clicked, this, &THistogrammForm::accept);
    finishBuilding();
}

QString THistogrammForm::ownTitle() const { return tr("Histogramm"); }

void THistogrammForm::retranslateUi()
{
    SelectionGroup->setTitle(tr("Auswahl (Maske)"));
    SelectionButtons[0]->setText(tr("Rechteck"));
    SelectionButtons[1]->setText(tr("Ellipse"));
    SelectionButtons[2]->setText(tr("Freihand"));
    SelectionButtons[0]->setToolTip(tr("Rechteckauswahlwerkzeug: Wählen Sie eine rechteckige Bereich aus"));
    SelectionButtons[1]->setToolTip(tr("Ellipse-Auswahlwerkzeug: Wählen Sie einen elliptischen Bereich aus"));
    SelectionButtons[2]->setToolTip(tr("Freihand-Auswahlwerkzeug: Wählen Sie einen freien Bereich"));
    BoxLabels[0]->setText(tr("Grau"));
    BoxLabels[1]->setText(tr("Rot"));
    BoxLabels[2]->setText(tr("Grün"));
    BoxLabels[3]->setText(tr("Blau"));
    BoxLabels[4]->setText(tr("Farbton"));
    ValuesButton->setText(tr("Werte anzeigen"));
    SaveBitBtn->setText(tr("OK"));
    Zoom->retranslate();
}

void THistogrammForm::prepareShowing()
{
    // If the assign picture cannot be loaded, the view is emptied instead, and the window still
    // opens with histograms of an empty picture.
    try {
        widgets::WaitCursor wait;
        View->loadBackground(handOver_.loadAssignPicture());
    } catch (const std::exception&) {
        View->picture().clear();
        // Tells the view that its picture was changed in place by the clear above.
        View->pictureChanged();
    }
    // Restores the tool from the previous showing before the first recompute.
    chooseTool(selectionTool_);
    recompute();
    showMaximizedOnScreen(this);
    // Runs after showMaximizedOnScreen, so the fit works from the view's maximised size.
    Zoom->fit();
    Zoom->FitButton->setFocus();
}

void THistogrammForm::chooseTool(int tool)
{
    // Clamps a stored index that is out of range, for example 5 to 2 or -1 to 0, before it is used
    // as an array index.
    selectionTool_ = std::clamp(tool, 0, 2);
    SelectionButtons[selectionTool_]->setChecked(true);
    View->setMouseMode(kToolModes[selectionTool_]);
}

fx::Histogram THistogrammForm::histogram() const
{
    // The mask is passed along with the background, so only the selected area is counted when
    // there is a selection.
    return fx::histogramOf(View->picture().background(), &View->picture().mask());
}

void THistogrammForm::recompute()
{
    const fx::Histogram h = histogram();
    // Pointers into the local histogram `h` are only used within this call.
    const fx::HistogramChannel* channels[5] = {&h.grey, &h.red, &h.green, &h.blue, &h.hue};
    for (int i = 0; i < 5; ++i)
        Boxes[i]->setCounts(*channels[i]);
}

void THistogrammForm::ValuesClick()
{
    // The lambda lets the values window build its own histogram when it is shown. `this` stays
    // valid because runModal keeps the values window, a local, within this call.
    TShowValuesForm values([this] { return histogram(); }, look(), this);
    widgets::DialogService::instance().runModal(&values);
}

void THistogrammForm::accept()
{
    // The histogram changes nothing: the window ends as a cancel.
    handOver_.clearResult();
    // Goes straight to QDialog::reject, so the overridden reject does not run a second time.
    QDialog::reject();
}

void THistogrammForm::reject()
{
    handOver_.clearResult();
    QDialog::reject();
}

} // namespace expert
