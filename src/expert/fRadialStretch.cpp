/*
 * Runs the radial stretch tool: a layered view of the handed-over picture, twelve sliders in three
 * channel groups backed by the shared RadialSliders state, and a small preview. A slider move or
 * option toggle is written into sliders_ first, where moved or settle may change other positions.
 * showSliders then copies all twelve positions back to sliders and fields with signals blocked,
 * and updatePreview bends previewSource_. ApplyClick bends the full background as one undo step.
 * accept merges the layers and hands the background to handOver_, staying open on failure, while
 * reject clears the result.
 */
#include "expert/fRadialStretch.h"

#include "expert/ui/Maximise.h"
#include "widgets/ui/ZoomBar.h"
#include "fx/RadialStretch.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/LayeredView.h"
#include "widgets/ui/WaitCursor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace expert {

TRadialStretchForm::TRadialStretchForm(ExpertHandOver& handOver, RadialSliders& sliders, const QString& programFolder,
                                       const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent), handOver_(handOver), sliders_(sliders), programFolder_(programFolder)
{
    setObjectName(QStringLiteral("RadialStretchForm"));
    View = new widgets::LayeredView(panel());
    View->setObjectName(QStringLiteral("View"));
    View->setMinimumSize(480, 380);
    View->setMouseMode(widgets::LayeredMouseMode::Layers);
    Zoom = new widgets::ZoomBar(View, panel());

    HelpPanel = new QGroupBox(panel());
    HelpPanel->setObjectName(QStringLiteral("HelpPanel"));
    PreviewView = new widgets::PictureView(HelpPanel);
    PreviewView->setObjectName(QStringLiteral("PreviewView"));
    PreviewView->setFixedSize(kRadialPreviewWidth + 20, kRadialPreviewWidth + 20);
    PreviewView->setPanningEnabled(false);
    PreviewView->setFocusPolicy(Qt::NoFocus);
    auto* helpLayout = new QVBoxLayout(HelpPanel);
    helpLayout->addWidget(PreviewView, 0, Qt::AlignHCenter);

    auto* side = new QVBoxLayout;
    side->addWidget(HelpPanel);
    // Slider index is channel * 4 + k. Green d (channel 1, k 3) is index 7, named TrackBar8, with
    // field Edit8 and label "d"; showSliders and sliders_.positions use the same layout.
    for (int channel = 0; channel < 3; ++channel) {
        auto* group = new QGroupBox(panel());
        group->setObjectName(QStringLiteral("ChannelGroup%1").arg(channel + 1));
        ChannelGroups[channel] = group;
        auto* grid = new QGridLayout(group);
        for (int k = 0; k < 4; ++k) {
            const int index = channel * 4 + k;
            auto* slider = new QSlider(Qt::Horizontal, group);
            slider->setObjectName(QStringLiteral("TrackBar%1").arg(index + 1));
            slider->setRange(fx::kRadialSliderMinimum, fx::kRadialSliderMaximum);
            slider->setTickInterval(50);
            slider->setPageStep(50);
            slider->setTickPosition(QSlider::TicksBelow);
            auto* name = new QLabel(QString(QChar(u'a' + k)), group);
            auto* field = new QLabel(group);
            field->setObjectName(QStringLiteral("Edit%1").arg(index + 1));
            field->setMinimumWidth(48);
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(name, k, 0);
            grid->addWidget(slider, k, 1);
            grid->addWidget(field, k, 2);
            TrackBars[index] = slider;
            Fields[index] = field;
            // index is captured by value, so each slider reports its own position to sliderMoved.
            connect(slider, &QSlider::valueChanged, this, [this, index](int position) { sliderMoved(index, position); });
        }
        side->addWidget(group);
    }
    SameCheckBox = new QCheckBox(panel());
    SameCheckBox->setObjectName(QStringLiteral("SameCheckBox"));
    AutomaticDCheckBox = new QCheckBox(panel());
    AutomaticDCheckBox->setObjectName(QStringLiteral("AutomaticDCheckBox"));
    side->addWidget(SameCheckBox);
    side->addWidget(AutomaticDCheckBox);
    ApplyButton = addButton("ApplyButton", EnterKey::PressesWhenFocused);
    UndoButton = addButton("UndoButton", EnterKey::PressesWhenFocused);
    DemoButton = addButton("DemoButton", EnterKey::PressesWhenFocused);
    auto* work = new QHBoxLayout;
    work->addWidget(ApplyButton);
    work->addWidget(UndoButton);
    side->addLayout(work);
    side->addWidget(DemoButton);
    side->addStretch();

    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::PressesWhenFocused);

    QVBoxLayout* content = addContentLayout();
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(View, 1);
    left->addWidget(Zoom);
    columns->addLayout(left, 1);
    columns->addLayout(side);
    content->addLayout(columns, 1);
    content->addLayout(buttonRow({SaveBitBtn, AbortBitBtn}));

    connect(SameCheckBox, &QCheckBox::toggled, this, &TRadialStretchForm::optionsChanged);
    connect(AutomaticDCheckBox, &QCheckBox::toggled, this, &TRadialStretchForm::optionsChanged);
    connect(ApplyButton, &QPushButton::clicked, this, &TRadialStretchForm::ApplyClick);
    connect(UndoButton, &QPushButton::clicked, this, &TRadialStretchForm::UndoClick);
    connect(DemoButton, &QPushButton::clicked, this, &TRadialStretchForm::DemoClick);
    connect(SaveBitBtn, &QPushButton::clicked, this, &TRadialStretchForm::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &TRadialStretchForm::reject);

    finishBuilding();
}

QString TRadialStretchForm::ownTitle() const { return tr("Radialdehnung"); }

void TRadialStretchForm::retranslateUi()
{
    HelpPanel->setTitle(tr("Vorschau"));
    ChannelGroups[0]->setTitle(tr("Rot"));
    ChannelGroups[1]->setTitle(tr("Grün"));
    ChannelGroups[2]->setTitle(tr("Blau"));
    SameCheckBox->setText(tr("R=G=B"));
    AutomaticDCheckBox->setText(tr("\"d\" ist automatisch"));
    ApplyButton->setText(tr("Anwenden"));
    UndoButton->setText(tr("Rückgängig"));
    DemoButton->setText(tr("Demo-Bild laden"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    Zoom->retranslate();
}

void TRadialStretchForm::prepareShowing()
{
    View->picture().clear();
    View->picture().setUndoLimit(kRadialUndoLimit);
    try {
        widgets::WaitCursor wait;
        loadPicture(handOver_.loadAssignPicture());
    } catch (const std::exception&) {
        // A load failure only warns. The window still opens with an empty view, where Apply stays
        // disabled and ApplyClick returns at once.
        widgets::DialogService::instance().warning(this, windowTitle(),
                                                   tr("Das Bild konnte nicht gelesen werden."));
    }
    {
        // Blocking keeps the restored check states from running optionsChanged, which would call
        // sliders_.settle and redraw the preview as if the user had toggled them.
        const QSignalBlocker a(SameCheckBox), b(AutomaticDCheckBox);
        SameCheckBox->setChecked(sliders_.sameForAll);
        AutomaticDCheckBox->setChecked(sliders_.automaticD);
    }
    showSliders();
    // Save waits for a first Apply, Apply for a first slider move, and Undo for a saved undo step.
    SaveBitBtn->setEnabled(false);
    ApplyButton->setEnabled(false);
    UndoButton->setEnabled(false);
    HelpPanel->show();
    showMaximizedOnScreen(this);
    Zoom->fit();
    Zoom->FitButton->setFocus();
}

void TRadialStretchForm::loadPicture(const imaging::Picture& picture)
{
    View->loadBackground(picture);
    // Undo steps of the previous picture, for example the one shown before the demo was loaded,
    // are dropped along with it.
    View->picture().clearUndo();
    previewSource_ = picture;
    if (!picture.isNull()) {
        // The preview is always 150 pixels wide, with the aspect ratio kept: 3000×2000 gives
        // lround(2000 × 150 / 3000) = 100 rows, and smaller pictures are enlarged. A null picture
        // leaves previewSource_ null, so updatePreview clears the view.
        const int height = std::max(1, int(std::lround(double(picture.height()) * kRadialPreviewWidth / picture.width())));
        imaging::sizePicture(previewSource_, kRadialPreviewWidth, height, imaging::SizeResample);
    }
    updatePreview();
}

void TRadialStretchForm::showSliders()
{
    for (int i = 0; i < 12; ++i) {
        // Blocking stops setValue from calling sliderMoved again, which would loop back into
        // showSliders.
        const QSignalBlocker block(TrackBars[i]);
        TrackBars[i]->setValue(sliders_.positions[i]);
        // The field shows fieldValue of the position with three decimals.
        Fields[i]->setText(QString::number(RadialSliders::fieldValue(sliders_.positions[i]), 'f', 3));
    }
    // With R=G=B, the green and blue groups are disabled, leaving red as the only group that can
    // be moved.
    ChannelGroups[1]->setEnabled(!sliders_.sameForAll);
    ChannelGroups[2]->setEnabled(!sliders_.sameForAll);
    // The d slider of each channel sits at index 3, 7 and 11, and it is locked while d is
    // automatic.
    for (int channel = 0; channel < 3; ++channel)
        TrackBars[channel * 4 + 3]->setEnabled(!sliders_.automaticD);
}

void TRadialStretchForm::sliderMoved(int index, int position)
{
    HelpPanel->show();
    // Apply becomes available only when the view holds a picture.
    ApplyButton->setEnabled(!View->picture().isEmpty());
    // moved may change positions besides index, so showSliders rewrites all twelve rather than
    // this one alone.
    sliders_.moved(index, position);
    showSliders();
    updatePreview();
}

void TRadialStretchForm::optionsChanged()
{
    sliders_.sameForAll = SameCheckBox->isChecked();
    sliders_.automaticD = AutomaticDCheckBox->isChecked();
    sliders_.settle();
    showSliders();
    updatePreview();
}

void TRadialStretchForm::updatePreview()
{
    if (previewSource_.isNull()) {
        PreviewView->clear();
        return;
    }
    PreviewView->setPicture(fx::radialStretched(previewSource_, sliders_.parameters()));
    PreviewView->setNaturalSize();
}

void TRadialStretchForm::ApplyClick()
{
    if (View->picture().isEmpty())
        return;
    // The panel is hidden while the view shows the applied result. The next slider move or Undo
    // shows it again.
    HelpPanel->hide();
    widgets::WaitCursor wait;
    // The undo step is saved before the background is replaced, so Undo returns to the picture as
    // it was before this Apply.
    View->saveUndoStep();
    View->picture().background() = fx::radialStretched(View->picture().background(), sliders_.parameters());
    View->pictureChanged();
    UndoButton->setEnabled(true);
    SaveBitBtn->setEnabled(true);
}

void TRadialStretchForm::UndoClick()
{
    HelpPanel->show();
    View->undo();
    // Undo is disabled once nothing is left to undo; Save stays enabled.
    UndoButton->setEnabled(View->picture().canUndo());
}

void TRadialStretchForm::DemoClick()
{
    // No separator is inserted, so programFolder_ has to end with one. The last fallback in
    // runExpertChooser appends '/'.
    const QString path = programFolder_ + QLatin1String(kRadialDemoFile);
    try {
        widgets::WaitCursor wait;
        loadPicture(imaging::loadPicture(path, 24));
    } catch (const std::exception&) {
        widgets::DialogService::instance().warning(this, windowTitle(),
                                                   tr("Das Demo-Bild wurde nicht gefunden: %1").arg(path));
        return;
    }
    // Reached only when the demo loaded; after a failure the zoom is left as it was.
    Zoom->naturalSize();
}

void TRadialStretchForm::accept()
{
    // Layers are merged first, so the delivered background includes what the other layers hold.
    View->picture().mergeLayers();
    // If the result cannot be delivered, the warning is shown and the window stays open.
    if (!handOver_.deliverResult(View->picture().background())) {
        widgets::DialogService::instance().warning(this, windowTitle(),
                                                   tr("Das Ergebnis konnte nicht gespeichert werden."));
        return;
    }
    QDialog::accept();
}

void TRadialStretchForm::reject()
{
    // Clearing the result before closing is how the chooser learns that no result came back.
    handOver_.clearResult();
    QDialog::reject();
}

} // namespace expert
