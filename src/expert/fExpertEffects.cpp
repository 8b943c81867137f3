/*
 * Runs the expert window on a LayeredView in one of two modes. In Masks mode the user draws a
 * selection mask with four tools, applies effects to the background through it, and copies
 * selections into movable objects (layers). In radial mode a focus effect is computed around the
 * mask while a progress bar runs. Every edit saves an undo step, changes the picture and calls
 * pictureChanged; picture edits also call changed(). objectNumbers_ holds the display number of
 * each object, entry i-1 for layer i, and must follow every copy, move, delete and undo. accept
 * merges the layers and hands the background back.
 */
#include "expert/fExpertEffects.h"

#include "app/ProgramData.h"
#include "expert/fMoreEffects.h"
#include "expert/ui/Maximise.h"
#include "widgets/ui/ZoomBar.h"
#include "imaging/Codecs.h"
#include "imaging/FileFormats.h"
#include "imaging/Geometry.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/LayeredView.h"
#include "widgets/ui/WaitCursor.h"
#include "widgets/EditedPictureProfile.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace expert {

namespace {

// Side panel width at 100 % scale. The constructor scales it up but never below this value: 150 %
// gives 360, and 80 % keeps 240.
constexpr int kSidePanelWidth = 240;
// Longest side of the hover example picture.
constexpr int kExampleSide = 160;

// The same index order holds everywhere: the buttons, the context actions, toolHint and
// kToolNumbers all use 0 rectangle, 1 ellipse, 2 freehand and 3 magic wand.
constexpr widgets::LayeredMouseMode kToolModes[4] = {
    widgets::LayeredMouseMode::SelectRectangle, widgets::LayeredMouseMode::SelectEllipse,
    widgets::LayeredMouseMode::SelectFreehand, widgets::LayeredMouseMode::SelectMagicWand};
// FLastSelectionTool's numbers for the tools above.
constexpr int kToolNumbers[4] = {3, 1, 2, 4};

// Same order as RadialButtons and the captions in retranslateUi. Index 0, blur, is the only effect
// that shows the strength slider.
constexpr fx::FocusEffect kRadialEffects[kRadialEffectCount] = {
    fx::FocusEffect::Blur,  fx::FocusEffect::Vignette,  fx::FocusEffect::Grey, fx::FocusEffect::GreyInside,
    fx::FocusEffect::Colour, fx::FocusEffect::Saturation, fx::FocusEffect::Contrast, fx::FocusEffect::Red,
    fx::FocusEffect::Green, fx::FocusEffect::Blue};

// Places the button in a two-column grid by index: 0 at row 0 column 0, 1 at row 0 column 1, and 7
// at row 3 column 1. With autoDefault off, the button does not become the Enter button when it has
// focus.
QPushButton* effectButton(QWidget* parent, const char* name, QGridLayout* grid, int index)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    grid->addWidget(button, index / 2, index % 2);
    return button;
}

// Horizontal slider with its range and starting value. The value is set before any connect, so no
// handler sees it.
QSlider* slider(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

} // namespace

TExpertFunctionsForm::TExpertFunctionsForm(ExpertHandOver& handOver, ExpertMode mode, const widgets::ToolLook& look,
                                           QWidget* parent)
    : ToolWindowShell(look, parent), handOver_(handOver), FMode(mode)
{
    setObjectName(QStringLiteral("ExpertFunctionsForm"));
    // Each tick flips the mode line's highlight. The timer is started in prepareShowing and
    // stopped on hide, accept and reject.
    modeTimer_ = new QTimer(this);
    modeTimer_->setInterval(kModeLineInterval);
    connect(modeTimer_, &QTimer::timeout, this, &TExpertFunctionsForm::tickModeLine);
    // One-shot timer: each showInfo restarts it, and its timeout hides the info label.
    infoTimer_ = new QTimer(this);
    infoTimer_->setSingleShot(true);

    // ---- picture --------------------------------------------------------------------
    View = new widgets::LayeredView(panel());
    View->setObjectName(QStringLiteral("View"));
    View->setMinimumSize(520, 400);
    View->picture().setUndoLimit(widgets::kLayeredUndoLimit);
    Zoom = new widgets::ZoomBar(View, panel());
    ModeLabel = new QLabel(panel());
    ModeLabel->setObjectName(QStringLiteral("ModeLabel"));
    InfoLabel = new QLabel(panel());
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setWordWrap(true);
    InfoLabel->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #A0A0A0; padding: 6px; }"));
    InfoLabel->hide();
    // The filter lets a click on the info label dismiss it early.
    InfoLabel->installEventFilter(this);
    connect(infoTimer_, &QTimer::timeout, InfoLabel, &QWidget::hide);
    ProgressLabel = new QLabel(panel());
    ProgressBar = new QProgressBar(panel());
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->hide();
    ProgressLabel->hide();

    // ---- side panel: selection ------------------------------------------------------
    auto* side = new QWidget(panel());
    side->setObjectName(QStringLiteral("SidePanel"));
    side->setFixedWidth(kSidePanelWidth * std::max(100, look.scalePercent) / 100);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* toolRow = new QGridLayout;
    // The group makes the four tool buttons exclusive. Each button's id is its tool index, which
    // idClicked passes on to chooseSelectionTool.
    auto* toolGroup = new QButtonGroup(this);
    const char* toolNames[4] = {"miSelect", "miSelectCircle", "miSelectPolygon", "miSelectMagicWand"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(side);
        button->setObjectName(QLatin1String(toolNames[i]));
        button->setCheckable(true);
        toolGroup->addButton(button, i);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        toolRow->addWidget(button, i / 2, i % 2);
        ToolButtons[i] = button;
    }
    connect(toolGroup, &QButtonGroup::idClicked, this, &TExpertFunctionsForm::chooseSelectionTool);
    sideLayout->addLayout(toolRow);
    IntensityLabel = new QLabel(side);
    // Magic wand intensity from 0 to 255, starting at full; the slider is visible only while the
    // wand is chosen.
    SelIntensity = slider(side, "SelIntensity", 0, 255, 255);
    sideLayout->addWidget(IntensityLabel);
    sideLayout->addWidget(SelIntensity);
    // Also rescales an existing selection at once, so the intensityTo255 calls before an effect
    // bring the mask to full intensity through this handler.
    connect(SelIntensity, &QSlider::valueChanged, this, [this](int value) {
        View->setSelectionIntensity(value);
        IntensityLabel->setText(tr("Auswahl-Intensität") + QStringLiteral(": %1").arg(value));
        if (View->picture().mask().hasSelection()) {
            View->picture().mask().setIntensity(value);
            View->pictureChanged();
        }
    });

    MaskGroup = new QGroupBox(side);
    auto* maskGrid = new QGridLayout(MaskGroup);
    FeatherButton = effectButton(MaskGroup, "FeatherButton", maskGrid, 0);
    FeatherSpin = new QSpinBox(MaskGroup);
    FeatherSpin->setObjectName(QStringLiteral("FeatherSpin"));
    FeatherSpin->setRange(fx::kFeatherMinimum, fx::kFeatherMaximum);
    FeatherSpin->setValue(fx::kFeatherDefault);
    maskGrid->addWidget(FeatherSpin, 0, 1);
    InvertSelectionButton = effectButton(MaskGroup, "InvertSelectionButton", maskGrid, 2);
    RemoveSelectionButton = effectButton(MaskGroup, "RemoveSelectionButton", maskGrid, 4);
    maskGrid->addWidget(InvertSelectionButton, 1, 0, 1, 2);
    maskGrid->addWidget(RemoveSelectionButton, 2, 0, 1, 2);
    sideLayout->addWidget(MaskGroup);

    // ---- effects (mode 0) -------------------------------------------------------------
    EffectsGroup = new QGroupBox(side);
    auto* effectsGrid = new QGridLayout(EffectsGroup);
    BlurButton = effectButton(EffectsGroup, "BlurButton", effectsGrid, 0);
    GreyButton = effectButton(EffectsGroup, "GreyButton", effectsGrid, 1);
    EraseButton = effectButton(EffectsGroup, "EraseButton", effectsGrid, 2);
    FillButton = effectButton(EffectsGroup, "FillButton", effectsGrid, 3);
    SplashButton = effectButton(EffectsGroup, "SplashButton", effectsGrid, 4);
    Splash2Button = effectButton(EffectsGroup, "Splash2Button", effectsGrid, 5);
    NegativeButton = effectButton(EffectsGroup, "NegativeButton", effectsGrid, 6);
    MoreEffectsButton = effectButton(EffectsGroup, "MoreEffectsButton", effectsGrid, 7);
    sideLayout->addWidget(EffectsGroup);

    // ---- objects (mode 0) -------------------------------------------------------------
    ObjectsGroup = new QGroupBox(side);
    auto* objects = new QGridLayout(ObjectsGroup);
    CopyPasteButton = new QPushButton(ObjectsGroup);
    CopyPasteButton->setObjectName(QStringLiteral("CopyPasteButton"));
    CopyPasteButton->setAutoDefault(false);
    objects->addWidget(CopyPasteButton, 0, 0, 1, 3);
    ObjectBox = new QComboBox(ObjectsGroup);
    ObjectBox->setObjectName(QStringLiteral("ObjectBox"));
    ObjectUpButton = new QPushButton(QStringLiteral("▲"), ObjectsGroup);
    ObjectUpButton->setObjectName(QStringLiteral("ObjectUpButton"));
    ObjectUpButton->setAutoDefault(false);
    ObjectDownButton = new QPushButton(QStringLiteral("▼"), ObjectsGroup);
    ObjectDownButton->setObjectName(QStringLiteral("ObjectDownButton"));
    ObjectDownButton->setAutoDefault(false);
    objects->addWidget(ObjectBox, 1, 0);
    objects->addWidget(ObjectUpButton, 1, 1);
    objects->addWidget(ObjectDownButton, 1, 2);
    MoveResizeCheckBox = new QCheckBox(ObjectsGroup);
    MoveResizeCheckBox->setChecked(true);
    RotateCheckBox = new QCheckBox(ObjectsGroup);
    objects->addWidget(MoveResizeCheckBox, 2, 0, 1, 3);
    objects->addWidget(RotateCheckBox, 3, 0, 1, 3);
    TransparencyLabel = new QLabel(ObjectsGroup);
    TransparencySlider = slider(ObjectsGroup, "TransparencySlider", widgets::kLayerTransparencyMinimum,
                                widgets::kLayerTransparencyMaximum, widgets::kLayerTransparencyMaximum);
    objects->addWidget(TransparencyLabel, 4, 0, 1, 3);
    objects->addWidget(TransparencySlider, 5, 0, 1, 3);
    DeleteObjectButton = new QPushButton(ObjectsGroup);
    DeleteObjectButton->setObjectName(QStringLiteral("DeleteObjectButton"));
    DeleteObjectButton->setAutoDefault(false);
    objects->addWidget(DeleteObjectButton, 6, 0, 1, 3);
    NewBackgroundButton = new QPushButton(ObjectsGroup);
    NewBackgroundButton->setObjectName(QStringLiteral("NewBackgroundButton"));
    NewBackgroundButton->setAutoDefault(false);
    objects->addWidget(NewBackgroundButton, 7, 0, 1, 3);
    sideLayout->addWidget(ObjectsGroup);

    // ---- radial (mode 1) ----------------------------------------------------------------
    RadialGroup = new QGroupBox(side);
    auto* radial = new QVBoxLayout(RadialGroup);
    auto* radialChoice = new QButtonGroup(this);
    auto* radios = new QGridLayout;
    // Each radial button gets the event filter for its hover example; its group id is its index
    // into kRadialEffects.
    for (int i = 0; i < kRadialEffectCount; ++i) {
        RadialButtons[i] = new QRadioButton(RadialGroup);
        RadialButtons[i]->setObjectName(QStringLiteral("RadialButton%1").arg(i + 1));
        RadialButtons[i]->installEventFilter(this);
        radialChoice->addButton(RadialButtons[i], i);
        radios->addWidget(RadialButtons[i], i, 0);
    }
    radial->addLayout(radios);
    connect(radialChoice, &QButtonGroup::idClicked, this, &TExpertFunctionsForm::radialChosen);
    StepsLabel = new QLabel(RadialGroup);
    StepsSlider = slider(RadialGroup, "StepsSlider", fx::kFocusStepsMinimum, fx::kFocusStepsMaximum,
                         fx::kFocusStepsDefault);
    OpacityLabel = new QLabel(RadialGroup);
    OpacitySlider = slider(RadialGroup, "OpacitySlider", fx::kFocusOpacityMinimum, fx::kFocusOpacityMaximum,
                           fx::kFocusOpacityDefault);
    StrengthLabel = new QLabel(RadialGroup);
    StrengthSlider = slider(RadialGroup, "StrengthSlider", fx::kFocusStrengthMinimum, fx::kFocusStrengthMaximum,
                            fx::kFocusStrengthDefault);
    DurationLabel = new QLabel(RadialGroup);
    DurationLabel->setWordWrap(true);
    FocusButton = new QPushButton(RadialGroup);
    FocusButton->setObjectName(QStringLiteral("FocusButton"));
    FocusButton->setAutoDefault(false);
    for (QWidget* w : std::initializer_list<QWidget*>{StepsLabel, StepsSlider, DurationLabel, OpacityLabel,
                                                     OpacitySlider, StrengthLabel, StrengthSlider, FocusButton})
        radial->addWidget(w);
    sideLayout->addWidget(RadialGroup);
    sideLayout->addStretch();
    // These labels show their slider values, so any change reruns the whole retranslateUi, which
    // also flips the mode line's highlight.
    for (QSlider* s : {StepsSlider, OpacitySlider, StrengthSlider})
        connect(s, &QSlider::valueChanged, this, [this] { retranslateUi(); });

    // A separate tool-tip window for the hover example; hideEvent and the Leave event hide it.
    ExamplePicture = new QLabel(this, Qt::ToolTip);
    ExamplePicture->setObjectName(QStringLiteral("ExamplePicture"));
    ExamplePicture->hide();

    // ---- buttons ----------------------------------------------------------------------
    UndoButton = addButton("UndoButton", EnterKey::PressesWhenFocused);
    HelpButton = addButton("HelpButton", EnterKey::PressesWhenFocused);
    // The help button appears only once setHelpAction gets a callable; prepareShowing hides
    // Rückgängig the same way until the first undo step.
    HelpButton->hide();
    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::PressesWhenFocused);

    QVBoxLayout* content = addContentLayout(QMargins(8, 8, 8, 8));
    auto* columns = new QHBoxLayout;
    columns->addWidget(side);
    auto* middle = new QVBoxLayout;
    middle->addWidget(ModeLabel);
    middle->addWidget(InfoLabel);
    middle->addWidget(View, 1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressLabel);
    progress->addWidget(ProgressBar, 1);
    middle->addLayout(progress);
    middle->addWidget(Zoom);
    columns->addLayout(middle, 1);
    content->addLayout(columns, 1);
    // Rückgängig and Hilfe go in front of OK and Abbrechen in the same row.
    auto* row = buttonRow({SaveBitBtn, AbortBitBtn});
    row->insertWidget(0, UndoButton);
    row->insertWidget(1, HelpButton);
    content->addLayout(row);

    // ---- wiring -----------------------------------------------------------------------
    connect(FeatherButton, &QPushButton::clicked, this, &TExpertFunctionsForm::FeatherClick);
    connect(InvertSelectionButton, &QPushButton::clicked, this, &TExpertFunctionsForm::InvertSelectionClick);
    connect(RemoveSelectionButton, &QPushButton::clicked, this, &TExpertFunctionsForm::RemoveSelectionClick);
    connect(BlurButton, &QPushButton::clicked, this, [this] { runMaskEffect({fx::MaskEffect::Blur, 3}); });
    // Grey, Erase and Fill first bring the selection to full intensity; Blur and Invertieren work
    // with the intensity as it is.
    connect(GreyButton, &QPushButton::clicked, this, [this] {
        intensityTo255();
        runMaskEffect({fx::MaskEffect::Grey});
    });
    connect(EraseButton, &QPushButton::clicked, this, [this] {
        intensityTo255();
        // Erasing is a white fill through the mask.
        runMaskEffect({fx::MaskEffect::Fill, 0, qRgb(255, 255, 255)});
    });
    connect(FillButton, &QPushButton::clicked, this, &TExpertFunctionsForm::FillClick);
    connect(SplashButton, &QPushButton::clicked, this, [this] { SplashClick(false); });
    connect(Splash2Button, &QPushButton::clicked, this, [this] { SplashClick(true); });
    connect(NegativeButton, &QPushButton::clicked, this, [this] { runMaskEffect({fx::MaskEffect::Invert}); });
    connect(MoreEffectsButton, &QPushButton::clicked, this, &TExpertFunctionsForm::MoreEffectsClick);
    connect(CopyPasteButton, &QPushButton::clicked, this, &TExpertFunctionsForm::CopyPasteClick);
    connect(ObjectBox, &QComboBox::activated, this, &TExpertFunctionsForm::objectChosen);
    // +1 and -1 go to moveLayer as the direction of the move.
    connect(ObjectUpButton, &QPushButton::clicked, this, [this] { moveObject(+1); });
    connect(ObjectDownButton, &QPushButton::clicked, this, [this] { moveObject(-1); });
    // Either check box sets both handle kinds at once, from the current states of both boxes.
    const auto handles = [this] { View->setLayerHandles(MoveResizeCheckBox->isChecked(), RotateCheckBox->isChecked()); };
    connect(MoveResizeCheckBox, &QCheckBox::toggled, this, handles);
    connect(RotateCheckBox, &QCheckBox::toggled, this, handles);
    connect(TransparencySlider, &QSlider::valueChanged, this, [this](int value) {
        TransparencyLabel->setText(tr("Transparenz") + QStringLiteral(": %1").arg(value));
        const int current = View->currentLayer();
        // Only an object layer takes a transparency, and only a value that really differs counts
        // as a change and enables OK.
        if (current >= 1 && View->picture().layer(current).transparency != value) {
            View->picture().layer(current).transparency = value;
            View->pictureChanged();
            changed();
        }
    });
    connect(DeleteObjectButton, &QPushButton::clicked, this, &TExpertFunctionsForm::DeleteObjectClick);
    connect(NewBackgroundButton, &QPushButton::clicked, this, &TExpertFunctionsForm::NewBackgroundClick);
    connect(FocusButton, &QPushButton::clicked, this, &TExpertFunctionsForm::FocusClick);
    connect(View, &widgets::LayeredView::currentLayerChanged, this, [this](int number) {
        // Keeps the combo box and the slider in step with the view's current layer; the blockers
        // stop this sync from feeding back into the handlers above.
        const QSignalBlocker block(ObjectBox);
        ObjectBox->setCurrentIndex(number);
        if (number >= 1) {
            const QSignalBlocker b(TransparencySlider);
            TransparencySlider->setValue(View->picture().layer(number).transparency);
        }
    });
    connect(View, &widgets::LayeredView::backgroundClicked, this, &TExpertFunctionsForm::backgroundClicked);
    // "Rückgängig" shows with the first undo step (selections too); "OK" needs a change of the
    // picture or its objects.
    connect(View, &widgets::LayeredView::undoStepSaved, UndoButton, &QWidget::show);
    // Layer changes reported by the view count as picture changes.
    connect(View, &widgets::LayeredView::layersChanged, this, &TExpertFunctionsForm::changed);
    connect(UndoButton, &QPushButton::clicked, this, &TExpertFunctionsForm::UndoClick);
    connect(HelpButton, &QPushButton::clicked, this, [this] {
        if (help_)
            help_(helpTopic());
    });
    connect(SaveBitBtn, &QPushButton::clicked, this, &TExpertFunctionsForm::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &TExpertFunctionsForm::reject);

    // The view's context menu: the selection tools and, for objects, copy and paste.
    View->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The four tool actions use the same indices as the tool buttons.
    for (int i = 0; i < 4; ++i) {
        contextActions_[i] = new QAction(View);
        connect(contextActions_[i], &QAction::triggered, this, [this, i] { chooseSelectionTool(i); });
        View->addAction(contextActions_[i]);
    }
    contextActions_[4] = new QAction(View);
    // Copy and paste is offered in the menu only in Masks mode.
    contextActions_[4]->setVisible(FMode == ExpertMode::Masks);
    connect(contextActions_[4], &QAction::triggered, this, &TExpertFunctionsForm::CopyPasteClick);
    View->addAction(contextActions_[4]);

    setTabOrder(SaveBitBtn, AbortBitBtn);
    // The mode's layout from the start, so the window's size follows it.
    const bool masks = FMode == ExpertMode::Masks;
    EffectsGroup->setVisible(masks);
    ObjectsGroup->setVisible(masks);
    RadialGroup->setVisible(!masks);
    rebuildObjectBox();
    finishBuilding();
}

QString TExpertFunctionsForm::ownTitle() const
{
    // The second tr argument is a disambiguation key; the radial group title uses the same key.
    return FMode == ExpertMode::Masks ? tr("Masken Effekte", "IDS_0") : tr("Radial Effekte", "IDS_1");
}

void TExpertFunctionsForm::setHelpAction(std::function<void(const QString& topic)> action)
{
    help_ = std::move(action);
    // Without a callable, the help button stays hidden and a click does nothing.
    HelpButton->setVisible(bool(help_));
}

QString TExpertFunctionsForm::helpTopic() const
{
    return QLatin1String(FMode == ExpertMode::Masks ? app::kHelpTopicMasks : app::kHelpTopicRadial);
}

QString TExpertFunctionsForm::toolHint(int tool) const
{
    // Indices as in kToolModes; anything outside 0 to 2 gets the magic wand hint.
    switch (tool) {
    case 0: return tr("Rechteck-Auswahl: Ziehen Sie mit gedrückter Maustaste ein Rechteck auf", "IDS_18");
    case 1: return tr("Ellipse-Auswahl: Ziehen Sie mit gedrückter Maustaste eine Ellipse auf", "IDS_14");
    case 2: return tr("Freihand-Auswahl: Zeichnen Sie mit gedrückter Maustaste einen Umriss", "IDS_16");
    default: return tr("Zauberstab: Klicken Sie in einen Bereich ähnlicher Farbe", "IDS_20");
    }
}

void TExpertFunctionsForm::retranslateUi()
{
    const QString toolCaptions[4] = {tr("Rechteck"), tr("Ellipse"), tr("Freihand"), tr("Zauberstab")};
    for (int i = 0; i < 4; ++i) {
        ToolButtons[i]->setText(toolCaptions[i]);
        ToolButtons[i]->setToolTip(toolHint(i));
        contextActions_[i]->setText(toolCaptions[i]);
    }
    // "&&" shows as a single ampersand in action and button texts.
    contextActions_[4]->setText(tr("Kopieren && Einfügen"));
    IntensityLabel->setText(tr("Auswahl-Intensität") + QStringLiteral(": %1").arg(SelIntensity->value()));
    MaskGroup->setTitle(tr("Maske"));
    FeatherButton->setText(tr("Weicher Rand"));
    InvertSelectionButton->setText(tr("Auswahl umkehren"));
    RemoveSelectionButton->setText(tr("Auswahl entfernen"));
    EffectsGroup->setTitle(tr("Effekte"));
    BlurButton->setText(tr("Weichzeichnen"));
    GreyButton->setText(tr("SW"));
    EraseButton->setText(tr("Löschen"));
    FillButton->setText(tr("Füllfarbe"));
    SplashButton->setText(tr("ColorSplash"));
    Splash2Button->setText(tr("ColorSplash2"));
    NegativeButton->setText(tr("Invertieren"));
    MoreEffectsButton->setText(tr("Mehr Effekte"));
    ObjectsGroup->setTitle(tr("Objekte"));
    CopyPasteButton->setText(tr("Kopieren && Einfügen"));
    // Only the background entry is translated here; object entries keep their text until
    // rebuildObjectBox runs again.
    if (ObjectBox->count() > 0)
        ObjectBox->setItemText(0, tr("Hintergrund"));
    MoveResizeCheckBox->setText(tr("Verschieben/Größe ändern"));
    RotateCheckBox->setText(tr("Rotieren"));
    TransparencyLabel->setText(tr("Transparenz") + QStringLiteral(": %1").arg(TransparencySlider->value()));
    DeleteObjectButton->setText(tr("Objekt löschen"));
    NewBackgroundButton->setText(tr("In ein neues Bild"));
    RadialGroup->setTitle(tr("Radial Effekte", "IDS_1"));
    const QString radialCaptions[kRadialEffectCount] = {
        tr("Weichzeichnen"), tr("Vignette"), tr("SW"), tr("SW-Invertiert"), tr("Farbe"),
        tr("Sättigung"), tr("Kontrast"), tr("Rot"), tr("Grün"), tr("Blau")};
    for (int i = 0; i < kRadialEffectCount; ++i)
        RadialButtons[i]->setText(radialCaptions[i]);
    StepsLabel->setText(tr("Rechenschritte (Normal = 5)", "IDS_5") + QStringLiteral(": %1").arg(StepsSlider->value()));
    OpacityLabel->setText(tr("Deckkraft (Normal = 128)", "IDS_6") + QStringLiteral(": %1").arg(OpacitySlider->value()));
    // The placeholder "X" with its quotes becomes the default strength.
    StrengthLabel->setText(tr("Stärke (Normal = \"X\")", "IDS_7")
                               .replace(QStringLiteral("\"X\""), QString::number(fx::kFocusStrengthDefault))
                           + QStringLiteral(": %1").arg(StrengthSlider->value()));
    DurationLabel->setText(tr("Radiale Effekte / Fokussierte Effekte sind sehr rechenintensiv und können je nach "
                              "Größe des Bildes einige Minuten dauern!"));
    FocusButton->setText(tr("Fokus berechnen"));
    UndoButton->setText(tr("Rückgängig"));
    HelpButton->setText(tr("Hilfe"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    Zoom->retranslate();
    // Shows the mode line in the new language; this also flips its highlight.
    tickModeLine();
}

void TExpertFunctionsForm::prepareShowing()
{
    // Layout by mode: the radial group takes the place of the objects.
    const bool masks = FMode == ExpertMode::Masks;
    EffectsGroup->setVisible(masks);
    ObjectsGroup->setVisible(masks);
    RadialGroup->setVisible(!masks);
    // Each showing starts with no objects and with object numbering from 1.
    objectNumbers_.clear();
    nextObjectNumber_ = 1;
    rebuildObjectBox();
    try {
        widgets::WaitCursor wait;
        // If loading throws, a warning is shown and the picture stays cleared; runMaskEffect and
        // MoreEffectsClick then do nothing on the empty picture.
        View->picture().clear();
        View->picture().setUndoLimit(widgets::kLayeredUndoLimit);
        View->loadBackground(handOver_.loadAssignPicture());
    } catch (const std::exception&) {
        widgets::DialogService::instance().warning(this, windowTitle(), tr("Das Bild konnte nicht gelesen werden."));
    }
    // setChecked does not emit idClicked, so radialChosen is called directly to load the first
    // effect and its slider defaults.
    if (!masks) {
        RadialButtons[0]->setChecked(true);
        radialChosen(0);
    }
    // Rückgängig and OK start off; undoStepSaved and changed() bring them back.
    UndoButton->hide();
    SaveBitBtn->setEnabled(false);
    showMaximizedOnScreen(this);
    Zoom->fit();
    // Starts with the ellipse tool.
    chooseSelectionTool(1);
    modeTimer_->start();
    SaveBitBtn->setFocus();
}

void TExpertFunctionsForm::hideEvent(QHideEvent* event)
{
    // The example is its own tool-tip window, so it would stay on screen otherwise.
    modeTimer_->stop();
    ExamplePicture->hide();
    ToolWindowShell::hideEvent(event);
}

void TExpertFunctionsForm::chooseSelectionTool(int tool)
{
    // Out-of-range tools are clamped: 7 gives 3 (magic wand) and -1 gives 0. The intensity
    // controls show only for the wand.
    currentTool_ = std::clamp(tool, 0, 3);
    ToolButtons[currentTool_]->setChecked(true);
    View->setMouseMode(kToolModes[currentTool_]);
    const bool wand = currentTool_ == 3;
    IntensityLabel->setVisible(wand);
    SelIntensity->setVisible(wand);
    tickModeLine();
}

void TExpertFunctionsForm::tickModeLine()
{
    // Each call swaps between a teal line framed by arrows and a plain black one. The text names
    // object moving in layer mode and the current tool's hint otherwise.
    const QString tool = View->mouseMode() == widgets::LayeredMouseMode::Layers
        ? tr("Objekte verschieben / Größe ändern")
        : toolHint(currentTool_);
    const QString text = tr("Modus", "IDS_8") + QStringLiteral(": ") + tool;
    modeLineHighlighted_ = !modeLineHighlighted_;
    if (modeLineHighlighted_) {
        ModeLabel->setStyleSheet(QStringLiteral("QLabel { color: teal; font-weight: bold; }"));
        ModeLabel->setText(QStringLiteral("-> ") + text + QStringLiteral(" <-"));
    } else {
        ModeLabel->setStyleSheet(QStringLiteral("QLabel { color: black; font-weight: bold; }"));
        ModeLabel->setText(text);
    }
}

bool TExpertFunctionsForm::requireSelection(const QString& message)
{
    // When the mask has no selection, shows the message and returns false, and the caller stops.
    if (View->picture().mask().hasSelection())
        return true;
    widgets::DialogService::instance().information(this, windowTitle(), message);
    return false;
}

void TExpertFunctionsForm::intensityTo255()
{
    // Sets only a value that differs, so the slider's handler, which also rescales a selection,
    // runs only when needed.
    if (SelIntensity->value() != 255)
        SelIntensity->setValue(255);
}

// Called for picture changes only; mask-only edits such as feathering leave OK as it is.
void TExpertFunctionsForm::changed()
{
    UndoButton->show();
    SaveBitBtn->setEnabled(true);
}

void TExpertFunctionsForm::runMaskEffect(const fx::MaskEffectParameters& parameters)
{
    // Does nothing on an empty picture. Otherwise the undo step is saved before the background is
    // changed through the mask.
    if (View->picture().isEmpty())
        return;
    widgets::WaitCursor wait;
    View->saveUndoStep();
    widgets::LayeredPicture& picture = View->picture();
    fx::applyThroughMask(picture.background(), &picture.mask(), parameters);
    View->pictureChanged();
    changed();
}

void TExpertFunctionsForm::FeatherClick()
{
    // Mask edits save an undo step, which shows Rückgängig, but do not call changed(), so OK stays
    // as it was.
    if (!requireSelection(tr("Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!", "IDS_9")))
        return;
    widgets::WaitCursor wait;
    View->saveUndoStep();
    View->picture().mask().feather(FeatherSpin->value());
    View->pictureChanged();
}

void TExpertFunctionsForm::InvertSelectionClick()
{
    if (!requireSelection(tr("Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!", "IDS_9")))
        return;
    View->saveUndoStep();
    // The inverted selection takes the current wand intensity.
    View->picture().mask().invert(SelIntensity->value());
    View->pictureChanged();
}

void TExpertFunctionsForm::RemoveSelectionClick()
{
    if (!requireSelection(tr("Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!", "IDS_9")))
        return;
    View->saveUndoStep();
    View->picture().mask().clear();
    View->pictureChanged();
}

void TExpertFunctionsForm::FillClick()
{
    // Unlike ColorSplash, no selection is checked here; cancelling the colour picker stops before
    // any undo step is saved.
    intensityTo255();
    const std::optional<QColor> colour =
        widgets::DialogService::instance().pickColour(this, tr("Füllfarbe"), Qt::white);
    if (!colour)
        return;
    runMaskEffect({fx::MaskEffect::Fill, 0, colour->rgb()});
}

void TExpertFunctionsForm::SplashClick(bool soft)
{
    // soft is true for ColorSplash2.
    if (!requireSelection(tr("Zeichnen Sie zuerst eine Auswahl (Maske) für diesen Effekt!", "IDS_10")))
        return;
    intensityTo255();
    widgets::WaitCursor wait;
    View->saveUndoStep();
    fx::applyColorSplash(View->picture().background(), View->picture().mask(), soft);
    View->pictureChanged();
    changed();
}

void TExpertFunctionsForm::MoreEffectsClick()
{
    if (View->picture().isEmpty())
        return;
    // The dialog sees the background and the mask but returns only parameters. The effects are
    // applied to a full copy of the background, which is then blended back through the mask.
    // Cancelling saves no undo step.
    TMoreEffectsForm dialog(View->picture().background(), View->picture().mask(), look(), this);
    if (widgets::DialogService::instance().runModal(&dialog) != QDialog::Accepted)
        return;
    widgets::WaitCursor wait;
    View->saveUndoStep();
    widgets::LayeredPicture& picture = View->picture();
    imaging::Picture changedPicture = picture.background();
    fx::applyMoreEffects(changedPicture, dialog.parameters());
    fx::blendThroughMask(picture.background(), &picture.mask(), changedPicture);
    View->pictureChanged();
    changed();
}

void TExpertFunctionsForm::CopyPasteClick()
{
    if (!requireSelection(tr("Zeichnen Sie eine neue Auswahl (Maske) für Kopieren && Einfügen!", "IDS_11")))
        return;
    View->saveUndoStep();
    // copySelectionToLayer returns the new layer's number, or 0 when nothing was copied; in that
    // case the objects and modes stay as they are.
    const int number = View->picture().copySelectionToLayer();
    if (number == 0)
        return;
    // Display numbers only grow: after copies 1, 2 and 3 and deleting object 2 the list is [1, 3],
    // and the next copy is "Objekt 4".
    objectNumbers_.push_back(nextObjectNumber_++);
    // Remembered so that backgroundClicked can bring the same selection tool back.
    FLastSelectionTool = kToolNumbers[currentTool_];
    View->setLayerHandles(MoveResizeCheckBox->isChecked(), RotateCheckBox->isChecked());
    View->setMouseMode(widgets::LayeredMouseMode::Layers);
    View->pictureChanged();
    changed();
    rebuildObjectBox();
    View->setCurrentLayer(number);
    ObjectBox->setCurrentIndex(number);
    showInfo(tr("Neues Objekt wurde bereits eingefügt! Verschieben, vergrößern oder verkleinern Sie das Objekt jetzt!",
                "IDS_28"),
             kObjectInfoTime);
    tickModeLine();
}

void TExpertFunctionsForm::rebuildObjectBox()
{
    // Entry 0 is the background and entry i is layer i; the blocker keeps the rebuild silent. The
    // current index is clamped to the last entry, so layer 3 with only two objects gives index 2.
    const QSignalBlocker block(ObjectBox);
    ObjectBox->clear();
    ObjectBox->addItem(tr("Hintergrund"));
    for (int number : objectNumbers_)
        ObjectBox->addItem(tr("Objekt ", "IDS_54") + QString::number(number));
    ObjectBox->setCurrentIndex(std::min(View->currentLayer(), ObjectBox->count() - 1));
    const bool anyObject = !objectNumbers_.empty();
    ObjectBox->setVisible(anyObject);
    // Reordering needs at least two objects.
    ObjectUpButton->setVisible(objectNumbers_.size() >= 2);
    ObjectDownButton->setVisible(objectNumbers_.size() >= 2);
    MoveResizeCheckBox->setVisible(anyObject);
    RotateCheckBox->setVisible(anyObject);
    TransparencyLabel->setVisible(anyObject);
    TransparencySlider->setVisible(anyObject);
    DeleteObjectButton->setVisible(anyObject);
}

void TExpertFunctionsForm::objectChosen(int index)
{
    // Picking an object also switches the mouse to layer mode; picking the background keeps the
    // current mode.
    View->setCurrentLayer(index);
    if (index >= 1 && View->mouseMode() != widgets::LayeredMouseMode::Layers) {
        View->setMouseMode(widgets::LayeredMouseMode::Layers);
        tickModeLine();
    }
}

void TExpertFunctionsForm::moveObject(int direction)
{
    const int current = View->currentLayer();
    if (current < 1)
        return;
    View->saveUndoStep();
    // moveLayer returns the position the layer ended at. At an end it returns the same position,
    // and nothing is swapped. For example, numbers [1, 2, 4] with layer 2 moved to 3 become [1, 4,
    // 2].
    const int moved = View->picture().moveLayer(current, direction);
    if (moved != current)
        std::swap(objectNumbers_[current - 1], objectNumbers_[moved - 1]);
    View->pictureChanged();
    changed();
    rebuildObjectBox();
    View->setCurrentLayer(moved);
    ObjectBox->setCurrentIndex(moved);
}

void TExpertFunctionsForm::DeleteObjectClick()
{
    const int current = View->currentLayer();
    if (current < 1) {
        widgets::DialogService::instance().information(
            this, windowTitle(), tr("Wählen Sie zuerst ein Objekt aus, das gelöscht werden soll.", "IDS_27"));
        return;
    }
    View->saveUndoStep();
    View->picture().removeLayer(current);
    // Layer n is entry n-1, so the entry goes with its layer. When no objects are left, the
    // ellipse tool comes back.
    objectNumbers_.erase(objectNumbers_.begin() + (current - 1));
    View->setCurrentLayer(0);
    View->pictureChanged();
    changed();
    rebuildObjectBox();
    if (objectNumbers_.empty())
        chooseSelectionTool(1);
}

void TExpertFunctionsForm::backgroundClicked()
{
    // The selection tool used before the last copy comes back.
    int tool = 1;
    // Looks for the index whose number matches FLastSelectionTool, so 3 gives the rectangle; with
    // no match the ellipse stays.
    for (int i = 0; i < 4; ++i)
        if (kToolNumbers[i] == FLastSelectionTool)
            tool = i;
    chooseSelectionTool(tool);
    showInfo(tr("Hintergrund wurde ausgewählt!", "IDS_78"), kObjectInfoTime);
}

void TExpertFunctionsForm::NewBackgroundClick()
{
    auto& dialogs = widgets::DialogService::instance();
    QStringList filters;
    filters << tr("Bilder") + QStringLiteral(" (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.gif)");
    const std::optional<QString> file = dialogs.openFile(this, tr("In ein neues Bild"), handOver_.pictureFolder, filters);
    if (!file)
        return;
    imaging::Picture loaded;
    try {
        widgets::WaitCursor wait;
        // On a read failure nothing changes. On success the folder, with a trailing slash, is kept
        // for the next open dialog, and the new background goes in as one undo step.
        loaded = imaging::loadPicture(*file, 24);
    } catch (const std::exception&) {
        dialogs.warning(this, windowTitle(), tr("Das Bild konnte nicht gelesen werden."));
        return;
    }
    handOver_.pictureFolder = QFileInfo(*file).absolutePath() + QLatin1Char('/');
    View->saveUndoStep();
    View->picture().setBackground(loaded);
    View->pictureChanged();
    changed();
    Zoom->fit();
}

void TExpertFunctionsForm::showInfo(const QString& text, int milliseconds)
{
    // Each call replaces the text and restarts the hide timer.
    InfoLabel->setText(text);
    InfoLabel->show();
    infoTimer_->start(milliseconds);
}

void TExpertFunctionsForm::radialChosen(int index)
{
    // Stores the effect's code and resets the three sliders to their defaults, which refreshes
    // their labels through retranslateUi.
    FRadialEffect = fx::focusEffectCode(kRadialEffects[index]);
    StepsSlider->setValue(fx::kFocusStepsDefault);
    OpacitySlider->setValue(fx::kFocusOpacityDefault);
    StrengthSlider->setValue(fx::kFocusStrengthDefault);
    const bool blur = index == 0;
    StrengthLabel->setVisible(blur);
    StrengthSlider->setVisible(blur);
}

void TExpertFunctionsForm::FocusClick()
{
    if (!requireSelection(tr("Zeichnen Sie zuerst eine Auswahl (Maske) für diesen Effekt!", "IDS_10")))
        return;
    intensityTo255();
    // An unknown code falls back to blur.
    const fx::FocusEffect effect = fx::focusEffectFromCode(FRadialEffect).value_or(fx::FocusEffect::Blur);
    fx::FocusParameters parameters{effect, StepsSlider->value(), OpacitySlider->value(), StrengthSlider->value()};
    // Only the colour effect asks for a colour; cancelling stops before anything changes.
    if (effect == fx::FocusEffect::Colour) {
        const std::optional<QColor> colour =
            widgets::DialogService::instance().pickColour(this, tr("Farbe"), Qt::black);
        if (!colour)
            return;
        parameters.colour = colour->rgb();
    }
    // The side panel is hidden while the effect runs; processEvents below repaints the progress
    // but leaves user input out.
    QWidget* side = findChild<QWidget*>(QStringLiteral("SidePanel"));
    side->hide();
    ProgressLabel->show();
    ProgressBar->show();
    ProgressBar->setRange(0, parameters.steps);
    {
        widgets::WaitCursor wait;
        View->saveUndoStep();
        // The callback gets 1-based steps and shows step-1 as done: with 5 steps the bar runs from
        // 0 to 4 during the run and shows 5 at the end.
        fx::runFocus(View->picture().background(), View->picture().mask(), parameters, [this](int step, int steps) {
            ProgressLabel->setText(tr("Schritt", "IDS_31") + QStringLiteral(": %1/%2").arg(step).arg(steps));
            ProgressBar->setValue(step - 1);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        ProgressBar->setValue(parameters.steps);
    }
    ProgressLabel->hide();
    ProgressBar->hide();
    side->show();
    // The mask is cleared after the run, so the next effect needs a new selection.
    View->picture().mask().clear();
    View->pictureChanged();
    changed();
}

void TExpertFunctionsForm::showExample(int index)
{
    const imaging::Picture& picture = View->picture().background();
    if (picture.isNull())
        return;
    // The example: a small copy of the picture with the effect around an ellipse in its middle.
    imaging::Picture small = picture;
    // Scales the longer side to 160 and keeps each side at least 8. For example, 800×600 gives f =
    // 0.2 and 160×120, with the ellipse at 40,30 and a size of 80×60.
    const double f = double(kExampleSide) / std::max(picture.width(), picture.height());
    imaging::sizePicture(small, std::max(8, int(picture.width() * f)), std::max(8, int(picture.height() * f)),
                         imaging::SizeResample);
    fx::SelectionMask mask(small.size());
    mask.selectEllipse(QRect(small.width() / 4, small.height() / 4, small.width() / 2, small.height() / 2), 255);
    // Runs at a third of the default strength, with a fixed colour for the colour effect.
    fx::runFocus(small, mask, {kRadialEffects[index], fx::kFocusStepsDefault, fx::kFocusOpacityDefault,
                               fx::kFocusStrengthDefault / 3, qRgb(0, 90, 200)});
    ExamplePicture->setPixmap(QPixmap::fromImage(widgets::toScreenImage(small)));
    ExamplePicture->setToolTip(RadialButtons[index]->text());
    ExamplePicture->adjustSize();
    // Placed 8 pixels right of the hovered radio button, in global coordinates because it is a
    // separate window.
    ExamplePicture->move(RadialButtons[index]->mapToGlobal(QPoint(RadialButtons[index]->width() + 8, 0)));
    ExamplePicture->show();
}

bool TExpertFunctionsForm::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the info label hides it and is consumed.
    if (watched == InfoLabel && event->type() == QEvent::MouseButtonPress) {
        InfoLabel->hide();
        return true;
    }
    // Enter shows the hovered effect's example and Leave hides it; both events still go on to the
    // base filter.
    for (int i = 0; i < kRadialEffectCount; ++i) {
        if (watched != RadialButtons[i])
            continue;
        if (event->type() == QEvent::Enter)
            showExample(i);
        else if (event->type() == QEvent::Leave)
            ExamplePicture->hide();
    }
    return ToolWindowShell::eventFilter(watched, event);
}

void TExpertFunctionsForm::keyPressEvent(QKeyEvent* event)
{
    // Only in Masks mode: Delete removes the selected object, and both the copy and the paste
    // shortcut run copy and paste.
    if (FMode == ExpertMode::Masks) {
        if (event->key() == Qt::Key_Delete && View->currentLayer() >= 1) {
            DeleteObjectClick();
            return;
        }
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste)) {
            CopyPasteClick();
            return;
        }
    }
    ToolWindowShell::keyPressEvent(event);
}

void TExpertFunctionsForm::UndoClick()
{
    View->undo();
    // Objects in the box follow the layers that came back.
    objectNumbers_.resize(std::min<size_t>(objectNumbers_.size(), View->picture().layerCount()));
    while (int(objectNumbers_.size()) < View->picture().layerCount())
        objectNumbers_.push_back(nextObjectNumber_++);
    rebuildObjectBox();
    // With no objects left, layer mode gives way to the ellipse tool.
    if (objectNumbers_.empty() && View->mouseMode() == widgets::LayeredMouseMode::Layers)
        chooseSelectionTool(1);
}

void TExpertFunctionsForm::accept()
{
    widgets::WaitCursor wait;
    // The objects are merged into the background first, and only the background is handed over; if
    // that fails, the form stays open.
    View->picture().mergeLayers();
    if (!handOver_.deliverResult(View->picture().background())) {
        widgets::DialogService::instance().warning(this, windowTitle(),
                                                   tr("Das Ergebnis konnte nicht gespeichert werden."));
        return;
    }
    modeTimer_->stop();
    QDialog::accept();
}

void TExpertFunctionsForm::reject()
{
    // Clears the expert result before closing, so a cancel leaves no result behind.
    handOver_.clearResult();
    modeTimer_->stop();
    QDialog::reject();
}

} // namespace expert
