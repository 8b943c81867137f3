/*
 * Composites the cut-out over a background and removes its key colour, with the object as a
 * movable layer. The layered view holds the background and one object layer at index kObjectLayer;
 * FObjectMaster keeps the object's unkeyed pixels, and each key run rebuilds that layer from it
 * through keyedObject, the current parameters and the adjustments_ stack. Changes to sliders, spin
 * box and check box only restart a single-shot timer, so fast edits lead to one key run after the
 * delay. The key colour comes from the painted colour, a click or dragged area in the object, or
 * an estimate for example objects. The shared PasteRun carries the background choice and object
 * geometry across showings; OK merges and delivers the result, "Zurück zum Freistellen" ends with
 * kBackToDrawing.
 */
#include "expert/fFreistellen_Paste.h"

#include "app/ShellOpen.h"
#include "effects/LeadEffects.h"
#include "effects/fBildModulLeadEffects.h"
#include "expert/CutOutExamples.h"
#include "expert/ui/Maximise.h"
#include "imaging/Codecs.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/LayeredView.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/PreviewOnRelease.h"
#include "widgets/ui/SliderRows.h"
#include "widgets/ui/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace expert {
namespace {

// Delay after the last control change before the key is computed again.
constexpr int kKeyDelayMs = 125;
// Interval at which the replace question switches between its two looks.
constexpr int kBlinkMs = 500;
// The object is layer 1 above the background; every use first checks layerCount() >= kObjectLayer,
// since an unreadable object leaves only the background.
constexpr int kObjectLayer = 1;
// Colour behind transparent parts: it lies under the object in adjustHue and under the layers when
// OK merges them.
constexpr QRgb kViewBackground = qRgb(240, 240, 240);
// Item indexes of cmbSetBackground; retranslateUi sets the item texts by these indexes and the
// mouse handlers compare currentIndex() with them.
enum KeyPickMode { ClickOnBackground = 0, AreaOfBackground = 1 };

// Any load failure gives an empty picture, so callers test isNull instead of catching.
imaging::Picture loadOrNull(const QString& path, int bits)
{
    try {
        return imaging::loadPicture(path, bits);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

TFreistellen_PasteForm::TFreistellen_PasteForm(ExpertHandOver& handOver, PasteRun& run, const QString& cutOutFile,
                                               QRgb paintedKey, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , handOver_(handOver)
    , run_(run)
    , cutOutFile_(cutOutFile)
    , paintedKey_(paintedKey)
{
    using K = fx::ChromaKeyParameters;
    setObjectName(QStringLiteral("Freistellen_PasteForm"));
    View = new widgets::LayeredView(panel());
    View->setObjectName(QStringLiteral("View"));
    View->setMinimumSize(400, 300);
    View->viewport()->installEventFilter(this);
    // An undo limit of 0: the layered picture keeps no undo steps in this window.
    View->picture().setUndoLimit(0);

    ListBox = new QGroupBox(panel());
    ListBox->setObjectName(QStringLiteral("ListBox"));
    BackgroundsLabel = widgets::namedLabel(ListBox, "BackgroundsLabel");
    lstBackgrounds = new QListWidget(ListBox);
    lstBackgrounds->setObjectName(QStringLiteral("lstBackgrounds"));
    btnOpenBackgrounds = addButton("btnOpenBackgrounds", EnterKey::LeftToDefault);
    ObjectsLabel = widgets::namedLabel(ListBox, "ObjectsLabel");
    lstObjects = new QListWidget(ListBox);
    lstObjects->setObjectName(QStringLiteral("lstObjects"));
    btnOpenObjects = addButton("btnOpenObjects", EnterKey::LeftToDefault);
    btnOwnBackground = addButton("btnOwnBackground", EnterKey::LeftToDefault);
    // Both folder buttons show only "X" and stay narrow beside their list labels.
    for (QPushButton* x : {btnOpenBackgrounds, btnOpenObjects}) {
        x->setText(QStringLiteral("X"));
        x->setFixedWidth(28);
    }
    auto* lists = new QGridLayout(ListBox);
    lists->addWidget(BackgroundsLabel, 0, 0);
    lists->addWidget(btnOpenBackgrounds, 0, 1);
    lists->addWidget(lstBackgrounds, 1, 0, 1, 2);
    lists->addWidget(btnOwnBackground, 2, 0, 1, 2);
    lists->addWidget(ObjectsLabel, 3, 0);
    lists->addWidget(btnOpenObjects, 3, 1);
    lists->addWidget(lstObjects, 4, 0, 1, 2);

    pnlPreview = new QFrame(panel());
    pnlPreview->setObjectName(QStringLiteral("pnlPreview"));
    pnlPreview->setFrameShape(QFrame::Box);
    pnlPreview->setAutoFillBackground(true);
    lblReplaceQuestion = widgets::namedLabel(pnlPreview, "lblReplaceQuestion");
    lblReplaceQuestion->setWordWrap(true);
    PreviewView = new widgets::PictureView(pnlPreview);
    PreviewView->setObjectName(QStringLiteral("PreviewView"));
    PreviewView->setMinimumSize(160, 120);
    btnReplaceYes = addButton("btnReplaceYes", EnterKey::LeftToDefault);
    btnReplaceNo = addButton("btnReplaceNo", EnterKey::LeftToDefault);
    auto* previewLayout = new QGridLayout(pnlPreview);
    previewLayout->addWidget(lblReplaceQuestion, 0, 0, 1, 2);
    previewLayout->addWidget(PreviewView, 1, 0, 1, 2);
    previewLayout->addWidget(btnReplaceYes, 2, 0);
    previewLayout->addWidget(btnReplaceNo, 2, 1);
    // The preview with the replace question stays hidden until an example object is clicked while
    // FAskBeforeReplace is set.
    pnlPreview->hide();

    KeyBox = new QGroupBox(panel());
    KeyBox->setObjectName(QStringLiteral("KeyBox"));
    rdbSetBackground = new QRadioButton(KeyBox);
    rdbSetBackground->setObjectName(QStringLiteral("rdbSetBackground"));
    cmbSetBackground = new QComboBox(KeyBox);
    cmbSetBackground->setObjectName(QStringLiteral("cmbSetBackground"));
    // Two empty items are made here so retranslateUi can name them through ClickOnBackground and
    // AreaOfBackground.
    cmbSetBackground->addItems({QString(), QString()});
    pnlKeyColor = widgets::namedLabel(KeyBox, "pnlKeyColor");
    pnlKeyColor->setAutoFillBackground(true);
    pnlKeyColor->setMinimumSize(40, 22);
    rdbMoveForeground = new QRadioButton(KeyBox);
    rdbMoveForeground->setObjectName(QStringLiteral("rdbMoveForeground"));
    RotateRadioButton = new QRadioButton(KeyBox);
    RotateRadioButton->setObjectName(QStringLiteral("RotateRadioButton"));
    lblTolerance = widgets::namedLabel(KeyBox, "lblTolerance");
    trkTolerance = widgets::namedSlider(KeyBox, "trkTolerance", K::kMinTolerance, K::kMaxTolerance, kStartTolerance);
    lblSaturation = widgets::namedLabel(KeyBox, "lblSaturation");
    trkSaturation = widgets::namedSlider(KeyBox, "trkSaturation", K::kMinSaturation, K::kMaxSaturation, 30);
    lblEdgeFeather = widgets::namedLabel(KeyBox, "lblEdgeFeather");
    edtEdgeFeather = new QSpinBox(KeyBox);
    edtEdgeFeather->setObjectName(QStringLiteral("edtEdgeFeather"));
    edtEdgeFeather->setRange(K::kMinFeather, K::kMaxFeather);
    edtEdgeFeather->setValue(2);
    chkRemoveNoise = new QCheckBox(KeyBox);
    chkRemoveNoise->setObjectName(QStringLiteral("chkRemoveNoise"));
    auto* keyLayout = new QGridLayout(KeyBox);
    keyLayout->addWidget(rdbSetBackground, 0, 0);
    keyLayout->addWidget(pnlKeyColor, 0, 1);
    keyLayout->addWidget(cmbSetBackground, 1, 0, 1, 2);
    keyLayout->addWidget(rdbMoveForeground, 2, 0, 1, 2);
    keyLayout->addWidget(RotateRadioButton, 3, 0, 1, 2);
    keyLayout->addWidget(lblTolerance, 4, 0, 1, 2);
    keyLayout->addWidget(trkTolerance, 5, 0, 1, 2);
    keyLayout->addWidget(lblSaturation, 6, 0, 1, 2);
    keyLayout->addWidget(trkSaturation, 7, 0, 1, 2);
    keyLayout->addWidget(lblEdgeFeather, 8, 0);
    keyLayout->addWidget(edtEdgeFeather, 8, 1);
    keyLayout->addWidget(chkRemoveNoise, 9, 0, 1, 2);

    btnReset = addButton("btnReset", EnterKey::LeftToDefault);
    btnAdjustHue = addButton("btnAdjustHue", EnterKey::LeftToDefault);
    btnUndoAdjust = addButton("btnUndoAdjust", EnterKey::LeftToDefault);
    btnBackToDrawing = addButton("btnBackToDrawing", EnterKey::LeftToDefault);
    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::LeftToDefault);
    // "Rückgängig" for adjustments shows only while adjustments_ holds at least one entry.
    btnUndoAdjust->hide();

    auto* content = addContentLayout(QMargins(8, 8, 8, 8));
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(ListBox, 1);
    left->addWidget(pnlPreview);
    auto* right = new QVBoxLayout;
    right->addWidget(KeyBox);
    right->addWidget(btnReset);
    auto* adjustRow = new QHBoxLayout;
    adjustRow->addWidget(btnAdjustHue);
    adjustRow->addWidget(btnUndoAdjust);
    right->addLayout(adjustRow);
    right->addStretch();
    right->addWidget(btnBackToDrawing);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(SaveBitBtn);
    closeRow->addWidget(AbortBitBtn);
    right->addLayout(closeRow);
    columns->addLayout(left);
    columns->addWidget(View, 1);
    columns->addLayout(right);
    content->addLayout(columns, 1);

    // Single-shot: each restart pushes the key run back by kKeyDelayMs, so dragging a slider
    // computes the key once, after the dragging stops.
    tmrUpdateChromaKey = new QTimer(this);
    tmrUpdateChromaKey->setSingleShot(true);
    tmrUpdateChromaKey->setInterval(kKeyDelayMs);
    connect(tmrUpdateChromaKey, &QTimer::timeout, this, &TFreistellen_PasteForm::updateChromaKey);
    previewBlink_ = new QTimer(this);
    previewBlink_->setInterval(kBlinkMs);
    // Each tick flips the bold state and the colours with it: bold green text on white, then
    // normal black text on light grey.
    connect(previewBlink_, &QTimer::timeout, this, [this] {
        QFont font = lblReplaceQuestion->font();
        font.setBold(!font.bold());
        lblReplaceQuestion->setFont(font);
        QPalette p = lblReplaceQuestion->palette();
        p.setColor(QPalette::WindowText, font.bold() ? QColor(0, 128, 0) : QColor(Qt::black));
        lblReplaceQuestion->setPalette(p);
        QPalette panelColours = pnlPreview->palette();
        panelColours.setColor(QPalette::Window, font.bold() ? QColor(Qt::white) : QColor(Qt::lightGray));
        pnlPreview->setPalette(panelColours);
    });

    connect(trkTolerance, &QSlider::valueChanged, this, [this](int position) {
        updateLabels();
        // The timer restarts only when the position differs from FLastTolerance; code that sets
        // the slider under a signal blocker updates FLastTolerance itself, so the next real move
        // compares against the right value.
        if (position == FLastTolerance)
            return;
        FLastTolerance = position;
        restartKeyTimer();
    });
    connect(trkSaturation, &QSlider::valueChanged, this, [this] {
        updateLabels();
        restartKeyTimer();
    });
    connect(edtEdgeFeather, &QSpinBox::valueChanged, this, &TFreistellen_PasteForm::restartKeyTimer);
    connect(chkRemoveNoise, &QCheckBox::toggled, this, &TFreistellen_PasteForm::restartKeyTimer);
    // Any toggle of the three radio buttons and any change of the combo box decide the mouse mode
    // again.
    for (QRadioButton* radio : {rdbSetBackground, rdbMoveForeground, RotateRadioButton})
        connect(radio, &QRadioButton::toggled, this, &TFreistellen_PasteForm::updateMouseMode);
    connect(cmbSetBackground, &QComboBox::currentIndexChanged, this, &TFreistellen_PasteForm::updateMouseMode);
    connect(View, &widgets::LayeredView::selectionChanged, this, &TFreistellen_PasteForm::areaSelected);
    connect(lstBackgrounds, &QListWidget::itemClicked, this, &TFreistellen_PasteForm::backgroundClicked);
    connect(lstObjects, &QListWidget::itemClicked, this, &TFreistellen_PasteForm::objectClicked);
    connect(btnReplaceYes, &QPushButton::clicked, this, &TFreistellen_PasteForm::replaceObject);
    connect(btnReplaceNo, &QPushButton::clicked, this, &TFreistellen_PasteForm::hidePreview);
    connect(btnOwnBackground, &QPushButton::clicked, this, &TFreistellen_PasteForm::ownBackground);
    connect(btnOpenBackgrounds, &QPushButton::clicked, this, [this] { openFolder(kBackgroundsFolder); });
    connect(btnOpenObjects, &QPushButton::clicked, this, [this] { openFolder(kForegroundsFolder); });
    connect(btnReset, &QPushButton::clicked, this, &TFreistellen_PasteForm::resetKey);
    connect(btnAdjustHue, &QPushButton::clicked, this, &TFreistellen_PasteForm::adjustHue);
    connect(btnUndoAdjust, &QPushButton::clicked, this, &TFreistellen_PasteForm::undoAdjustment);
    connect(btnBackToDrawing, &QPushButton::clicked, this, &TFreistellen_PasteForm::backToDrawing);
    connect(SaveBitBtn, &QPushButton::clicked, this, &TFreistellen_PasteForm::SaveBitBtnClick);
    connect(AbortBitBtn, &QPushButton::clicked, this, &TFreistellen_PasteForm::reject);

    // The lists, the background and the object, as each showing builds them.
    ensureCutOutExamples(handOver_.userDataFolder);
    const QDir user(handOver_.userDataFolder);
    lstBackgrounds->addItems(pictureFilesIn(user.filePath(QLatin1String(kBackgroundsFolder))));
    lstObjects->addItems(pictureFilesIn(user.filePath(QLatin1String(kForegroundsFolder))));
    imaging::Picture background;
    // A remembered own background makes the run UserObject, otherwise it is Nil; when no file is
    // set or it fails to load, the default background from the program folder is used, and a
    // UserObject kind stays as set.
    if (!run_.ownBackgroundFile.isEmpty()) {
        run_.backgroundKind = BackgroundKind::UserObject;
        background = loadOrNull(run_.ownBackgroundFile, 24);
    } else {
        run_.backgroundKind = BackgroundKind::Nil;
    }
    if (background.isNull())
        background = loadDefaultBackground(handOver_.programFolder);
    View->loadBackground(background);
    // Loaded with 32 bits; an unreadable cut-out leaves FObjectMaster empty, so placeLayers adds
    // no object layer and updateChromaKey returns early.
    FObjectMaster = loadOrNull(cutOutFile_, 32);
    placeLayers();
    // resetKey fills the key colour and all controls; the tolerance is then set again to
    // kStartTolerance under a blocker, with FLastTolerance kept in step.
    resetKey();
    {
        const QSignalBlocker block(trkTolerance);
        trkTolerance->setValue(kStartTolerance);
        FLastTolerance = kStartTolerance;
    }
    // The window starts with the mouse moving and scaling the object.
    rdbMoveForeground->setChecked(true);
    updateLabels();
    updateMouseMode();
    // The first key is computed at once; later changes wait for the timer.
    tmrUpdateChromaKey->stop();
    updateChromaKey();
    finishBuilding();
}

QString TFreistellen_PasteForm::ownTitle() const
{
    return tr("Objekt einfügen");
}

void TFreistellen_PasteForm::retranslateUi()
{
    ListBox->setTitle(tr("Beispiele"));
    BackgroundsLabel->setText(tr("Hintergründe"));
    ObjectsLabel->setText(tr("Objekte"));
    btnOwnBackground->setText(tr("Eigenen Hintergrund laden"));
    lblReplaceQuestion->setText(tr("Wollen Sie wirklich das alte Objekt durch dieses ersetzen?"));
    btnReplaceYes->setText(tr("Ja"));
    btnReplaceNo->setText(tr("Nein"));
    KeyBox->setTitle(tr("Objekt einfügen"));
    rdbSetBackground->setText(tr("Transparente Farbe:"));
    cmbSetBackground->setItemText(ClickOnBackground, tr("Klicke auf Hintergrund"));
    cmbSetBackground->setItemText(AreaOfBackground, tr("Wähle Bereich des Hintergrunds"));
    rdbMoveForeground->setText(tr("Objekt verschieben/skalieren"));
    RotateRadioButton->setText(tr("Objekt drehen"));
    lblEdgeFeather->setText(tr("Weicher Rand"));
    chkRemoveNoise->setText(tr("Rauschen entfernen"));
    btnReset->setText(tr("Zurücksetzen"));
    btnAdjustHue->setText(tr("Farbton anpassen"));
    btnUndoAdjust->setText(tr("Rückgängig"));
    btnBackToDrawing->setText(tr("Zurück zum Freistellen"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    updateLabels();
}

void TFreistellen_PasteForm::prepareShowing()
{
    showMaximizedOnScreen(this);
    fitOrNatural();
    SaveBitBtn->setFocus();
}

void TFreistellen_PasteForm::fitOrNatural()
{
    const widgets::LayeredPicture& layers = View->picture();
    bool larger = View->pictureLargerThanView();
    // The view is fitted when the background or the object's frame is wider or taller than the
    // viewport; otherwise both show at natural size.
    if (layers.layerCount() >= kObjectLayer) {
        const QSizeF object = layers.layer(kObjectLayer).frame.size();
        larger = larger || object.width() > View->viewport()->width() || object.height() > View->viewport()->height();
    }
    if (larger)
        View->fitToView();
    else
        View->setNaturalSize();
}

void TFreistellen_PasteForm::updateLabels()
{
    lblTolerance->setText(tr("Toleranz") + QStringLiteral(" (%1)").arg(trkTolerance->value()));
    lblSaturation->setText(tr("Sättigung") + QStringLiteral(" (%1)").arg(trkSaturation->value()));
}

void TFreistellen_PasteForm::showKeyColour()
{
    QPalette p = pnlKeyColor->palette();
    p.setColor(QPalette::Window, QColor(FKeyColour));
    pnlKeyColor->setPalette(p);
}

// Collects the current key colour and the four controls into one parameter set for keyedObject.
fx::ChromaKeyParameters TFreistellen_PasteForm::keyParameters() const
{
    fx::ChromaKeyParameters p;
    p.key = FKeyColour;
    p.tolerance = trkTolerance->value();
    p.saturation = trkSaturation->value();
    p.feather = edtEdgeFeather->value();
    p.removeNoise = chkRemoveNoise->isChecked();
    return p;
}

void TFreistellen_PasteForm::restartKeyTimer()
{
    tmrUpdateChromaKey->start();
}

void TFreistellen_PasteForm::updateChromaKey()
{
    widgets::LayeredPicture& layers = View->picture();
    // Does nothing without a background, a master picture or an object layer.
    if (layers.isEmpty() || FObjectMaster.isNull() || layers.layerCount() < kObjectLayer)
        return;
    widgets::WaitCursor wait;
    // The layer is always rebuilt from FObjectMaster, so each key run and each adjustment start
    // from the unkeyed object and never act on an earlier result.
    const imaging::Picture object = keyedObject(FObjectMaster, keyParameters(), adjustments_);
    layers.layer(kObjectLayer).pixels = object.image().convertToFormat(QImage::Format_ARGB32);
    ++keyRuns_;
    View->setCurrentLayer(kObjectLayer);
    View->pictureChanged();
}

void TFreistellen_PasteForm::placeLayers()
{
    widgets::LayeredPicture& layers = View->picture();
    // expert::placeLayers works out the background and the object's frame and rotation from the
    // current background, the master's size and run_, so an own background and a stored object
    // geometry are used again.
    const LayerPlacement placed = expert::placeLayers(layers.background(), FObjectMaster.size(), run_);
    widgets::PictureLayer object;
    object.frame = placed.object.frame;
    object.rotation = placed.object.rotation;
    // The unkeyed pixels go in first; the key run that follows replaces them.
    object.pixels = FObjectMaster.image().convertToFormat(QImage::Format_ARGB32);
    // Layers are removed from the highest index down until none is left, then the placed
    // background is loaded beneath.
    while (layers.layerCount() > 0)
        layers.removeLayer(layers.layerCount());
    View->loadBackground(placed.background);
    if (!FObjectMaster.isNull())
        layers.addLayer(object);
    // The selection is cleared so no rectangle from an earlier key pick is left on the picture.
    View->picture().mask().clear();
    View->setCurrentLayer(layers.layerCount() >= kObjectLayer ? kObjectLayer : 0);
    View->pictureChanged();
}

void TFreistellen_PasteForm::resetKey()
{
    View->picture().mask().clear();
    double tolerance = kStartTolerance / 1000.0;
    // Example objects (DemoObject) get their key estimated from the picture, taking the larger of
    // the estimated and the start tolerance; every other object uses the painted key colour.
    if (run_.backgroundKind == BackgroundKind::DemoObject) {
        const fx::KeyEstimate estimate = fx::estimateKeyColour(FObjectMaster);
        FKeyColour = estimate.key;
        tolerance = std::max(estimate.tolerance, tolerance);
    } else {
        FKeyColour = paintedKey_;
    }
    showKeyColour();
    const fx::ChromaKeyParameters start = startKeyParameters(FKeyColour);
    {
        // The blockers keep each of these settings from starting its own handler; one timer
        // restart follows at the end.
        const QSignalBlocker a(trkTolerance), b(trkSaturation), c(edtEdgeFeather), d(chkRemoveNoise);
        // The tolerance is a fraction here and a slider position in thousandths: an estimate of
        // 0.25 above the start value becomes position 250, clamped to the range of
        // ChromaKeyParameters.
        trkTolerance->setValue(std::clamp(int(tolerance * 1000), fx::ChromaKeyParameters::kMinTolerance,
                                          fx::ChromaKeyParameters::kMaxTolerance));
        FLastTolerance = trkTolerance->value();
        trkSaturation->setValue(start.saturation);
        edtEdgeFeather->setValue(start.feather);
        chkRemoveNoise->setChecked(start.removeNoise);
    }
    updateLabels();
    restartKeyTimer();
}

// Maps a picture point into the master's pixel coordinates: undoes the layer's rotation about the
// frame centre, takes the offset from the frame's top-left corner, then scales by master size over
// frame size. Example: an unrotated frame 200 wide showing a master 400 wide maps a point 50 right
// of the frame's left edge to x = 100.
QPointF TFreistellen_PasteForm::objectPoint(QPointF picturePoint) const
{
    const widgets::LayeredPicture& layers = View->picture();
    // Without an object layer the result (-1, -1) lies outside any picture rectangle, so callers
    // that check containment do nothing.
    if (layers.layerCount() < kObjectLayer)
        return {-1, -1};
    const widgets::PictureLayer& layer = layers.layer(kObjectLayer);
    const QPointF centre = layer.frame.center();
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(layer.rotation);
    turn.translate(-centre.x(), -centre.y());
    const QPointF inFrame = turn.inverted().map(picturePoint) - layer.frame.topLeft();
    return {inFrame.x() * FObjectMaster.width() / layer.frame.width(),
            inFrame.y() * FObjectMaster.height() / layer.frame.height()};
}

void TFreistellen_PasteForm::pickKeyAt(QPointF picturePoint)
{
    const QPointF at = objectPoint(picturePoint);
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    // Clicks that miss the object's pixels, for example on the background around it, change
    // nothing.
    if (!FObjectMaster.rect().contains(pixel))
        return;
    // Reads four bytes per pixel and takes bytes 2, 1 and 0 as red, green and blue.
    const uchar* p = FObjectMaster.scanLine(pixel.y()) + 4 * pixel.x();
    FKeyColour = qRgb(p[2], p[1], p[0]);
    showKeyColour();
    const QSignalBlocker block(trkTolerance);
    // A picked colour starts again from the start tolerance, with FLastTolerance kept in step
    // under the blocker.
    trkTolerance->setValue(kStartTolerance);
    FLastTolerance = kStartTolerance;
    updateLabels();
    restartKeyTimer();
}

void TFreistellen_PasteForm::areaSelected()
{
    fx::SelectionMask& mask = View->picture().mask();
    // Only acts with "Transparente Farbe" checked, the area item chosen in the combo box and a
    // selection drawn.
    if (!rdbSetBackground->isChecked() || cmbSetBackground->currentIndex() != AreaOfBackground || !mask.hasSelection())
        return;
    const QRect selected = mask.bounds();
    const QPointF a = objectPoint(selected.topLeft());
    // The corner one past the bottom-right pixel is mapped so the last row and column are
    // included; normalized() puts the two mapped corners in order, and the result is cut to the
    // master's pixels.
    const QPointF b = objectPoint(QPointF(selected.right() + 1, selected.bottom() + 1));
    const QRect area = QRectF(a, b).normalized().toAlignedRect().intersected(FObjectMaster.rect());
    // The selection is cleared before the estimate, so it disappears from the picture even when
    // the area turns out empty.
    mask.clear();
    View->pictureChanged();
    if (area.isEmpty())
        return;
    const fx::KeyEstimate estimate = fx::estimateKeyColour(FObjectMaster, area);
    FKeyColour = estimate.key;
    showKeyColour();
    const QSignalBlocker block(trkTolerance);
    trkTolerance->setValue(std::clamp(int(estimate.tolerance * 1000), fx::ChromaKeyParameters::kMinTolerance,
                                      fx::ChromaKeyParameters::kMaxTolerance));
    FLastTolerance = trkTolerance->value();
    updateLabels();
    restartKeyTimer();
}

void TFreistellen_PasteForm::updateMouseMode()
{
    // The combo box can only be used while the transparent colour is being picked.
    cmbSetBackground->setEnabled(rdbSetBackground->isChecked());
    if (rdbSetBackground->isChecked()) {
        View->setMouseMode(widgets::LayeredMouseMode::SelectRectangle);
    } else {
        View->setMouseMode(widgets::LayeredMouseMode::Layers);
        // In layer mode the move and rotate handles follow the two radio buttons, and the object
        // layer is made current so the handles act on it.
        View->setLayerHandles(rdbMoveForeground->isChecked(), RotateRadioButton->isChecked());
        if (View->picture().layerCount() >= kObjectLayer)
            View->setCurrentLayer(kObjectLayer);
    }
}

bool TFreistellen_PasteForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == View->viewport()) {
        // Any mouse movement over the view while the preview shows closes it, declining the
        // replacement.
        if (event->type() == QEvent::MouseMove && pnlPreview->isVisible())
            hidePreview();
        // In click mode every press on the view is consumed so the view never starts a selection
        // or moves a layer; only a left press picks a colour.
        if (event->type() == QEvent::MouseButtonPress && rdbSetBackground->isChecked()
            && cmbSetBackground->currentIndex() == ClickOnBackground) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                pickKeyAt(View->viewportToPictureF(mouse->position()));
            return true;
        }
    }
    return ToolWindowShell::eventFilter(watched, event);
}

void TFreistellen_PasteForm::loadBackground(const imaging::Picture& background)
{
    // An empty picture (failed load) leaves the current background in place.
    if (background.isNull())
        return;
    View->loadBackground(background);
    if (View->picture().layerCount() >= kObjectLayer)
        View->setCurrentLayer(kObjectLayer);
    fitOrNatural();
    // The key is computed again after the delay whenever the background changes.
    restartKeyTimer();
}

void TFreistellen_PasteForm::backgroundClicked()
{
    const QListWidgetItem* item = lstBackgrounds->currentItem();
    if (!item)
        return;
    loadBackground(loadOrNull(QDir(handOver_.userDataFolder).filePath(QLatin1String(kBackgroundsFolder) + item->text()), 24));
}

void TFreistellen_PasteForm::objectClicked()
{
    const QListWidgetItem* item = lstObjects->currentItem();
    if (!item)
        return;
    FExampleObjectFile = QDir(handOver_.userDataFolder).filePath(QLatin1String(kForegroundsFolder) + item->text());
    // The first example object is shown in the preview and waits for "Ja" or "Nein"; once an
    // object has been replaced, later clicks replace at once.
    if (!FAskBeforeReplace) {
        replaceObject();
        return;
    }
    PreviewView->setPicture(loadOrNull(FExampleObjectFile, 24));
    PreviewView->fitToView();
    pnlPreview->show();
    previewBlink_->start();
}

void TFreistellen_PasteForm::hidePreview()
{
    previewBlink_->stop();
    pnlPreview->hide();
}

void TFreistellen_PasteForm::replaceObject()
{
    // After one replacement the question is never asked again in this window, even when loading
    // the example then fails.
    FAskBeforeReplace = false;
    hidePreview();
    const imaging::Picture example = loadOrNull(FExampleObjectFile, 32);
    if (example.isNull())
        return;
    FObjectMaster = example;
    // The run switches to DemoObject so resetKey estimates the key from the example, and
    // adjustments made for the previous object are dropped.
    run_.backgroundKind = BackgroundKind::DemoObject;
    adjustments_.clear();
    btnUndoAdjust->hide();
    placeLayers();
    resetKey();
    fitOrNatural();
}

void TFreistellen_PasteForm::ownBackground()
{
    const auto chosen = widgets::DialogService::instance().openFile(
        this, tr("Eigenen Hintergrund laden"), handOver_.pictureFolder,
        {tr("Bilder (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)")});
    // A cancelled dialog or an empty choice leaves everything as it was.
    if (!chosen || chosen->isEmpty())
        return;
    const imaging::Picture background = loadOrNull(*chosen, 24);
    if (background.isNull())
        return;
    // The file goes into run_ so the next paste window starts with it, and its folder becomes the
    // start folder of the next file dialog.
    run_.ownBackgroundFile = *chosen;
    handOver_.pictureFolder = QFileInfo(*chosen).absolutePath() + QLatin1Char('/');
    run_.backgroundKind = BackgroundKind::UserObject;
    View->loadBackground(background);
    // placeLayers rebuilds the layers over the new background, so the object's placement is worked
    // out against it.
    placeLayers();
    fitOrNatural();
    restartKeyTimer();
}

void TFreistellen_PasteForm::openFolder(const char* folder)
{
    const QString path = QDir(handOver_.userDataFolder).filePath(QLatin1String(folder));
    // A missing folder and a failed shell open both end in the same warning.
    if (!QDir(path).exists() || !app::openWithShell(path))
        widgets::DialogService::instance().warning(this, windowTitle(), QStringLiteral("Unable to open directory!"));
}

void TFreistellen_PasteForm::adjustHue()
{
    widgets::LayeredPicture& layers = View->picture();
    if (layers.layerCount() < kObjectLayer)
        return;
    effects::LeadEffectsValues values;
    effects::LeadEffects state(values);
    state.FMode = effects::kColourMode;
    // The object as it shows, over the view's colour (a white object would vanish on white).
    QImage shown(layers.layer(kObjectLayer).pixels.size(), QImage::Format_RGB32);
    shown.fill(kViewBackground);
    {
        QPainter painter(&shown);
        painter.drawImage(0, 0, layers.layer(kObjectLayer).pixels);
    }
    state.loadPicture(imaging::Picture::fromImage(shown, 24));
    effects::TLeadEffectsForm window(state, look(), this);
    // Anything but acceptance leaves the object and the adjustment stack unchanged.
    if (widgets::DialogService::instance().runModal(&window) != QDialog::Accepted)
        return;
    // Only the effect mode and the colour factors are kept; keyedObject applies every entry of
    // adjustments_ to the master on each key run, so undoing just drops the last entry.
    ObjectAdjustment adjustment;
    adjustment.blackAndWhite = state.FMode == effects::kBlackWhiteMode;
    adjustment.factors = values.colourFactors();
    adjustments_.push_back(adjustment);
    btnUndoAdjust->show();
    // The key is computed at once, not after the delay, so the adjustment shows immediately;
    // undoAdjustment does the same.
    tmrUpdateChromaKey->stop();
    updateChromaKey();
}

void TFreistellen_PasteForm::undoAdjustment()
{
    if (adjustments_.empty())
        return;
    adjustments_.pop_back();
    btnUndoAdjust->setVisible(!adjustments_.empty());
    tmrUpdateChromaKey->stop();
    updateChromaKey();
}

void TFreistellen_PasteForm::backToDrawing()
{
    const widgets::LayeredPicture& layers = View->picture();
    // Only with an own background is the object's rotation and frame stored in run_, so the next
    // paste window can put the object back where it was.
    if (run_.backgroundKind == BackgroundKind::UserObject && layers.layerCount() >= kObjectLayer)
        run_.objectGeometry = {layers.layer(kObjectLayer).rotation, layers.layer(kObjectLayer).frame};
    tmrUpdateChromaKey->stop();
    // kBackToDrawing is neither Accepted nor Rejected, so the draw window keeps painting instead
    // of closing.
    done(kBackToDrawing);
}

void TFreistellen_PasteForm::SaveBitBtnClick()
{
    auto& dialogs = widgets::DialogService::instance();
    // A pending key run is carried out first so the merge uses the latest key settings.
    if (tmrUpdateChromaKey->isActive()) {
        tmrUpdateChromaKey->stop();
        updateChromaKey();
    }
    // The saved file is a copy of the painted cut-out file, under a name made from the current
    // date and time; a failed copy only warns and OK goes on.
    if (dialogs.ask(this, windowTitle(), tr("Wollen Sie das freigestellte Objekt auch speichern?"))) {
        const QString folder = QDir(handOver_.userDataFolder).filePath(QLatin1String(kForegroundsFolder));
        QDir().mkpath(folder);
        const QString target = QDir(folder).filePath(savedCutOutName(QDateTime::currentDateTime()));
        if (!QFile::copy(cutOutFile_, target))
            dialogs.warning(this, windowTitle(), tr("Das Objekt konnte nicht gespeichert werden."));
    }
    PasteMerge merge;
    {
        widgets::WaitCursor wait;
        merge = mergePaste(View->picture(), kViewBackground);
    }
    // An empty merge result leaves the window open without a message.
    if (merge.picture.isNull())
        return;
    imaging::Picture result = merge.picture;
    // The cut question comes up only when the object reaches beyond the background; "Nein" keeps
    // the larger merged picture.
    if (merge.objectOutside
        && dialogs.ask(this, windowTitle(),
                       tr("Teile vom Objekte, welche über das Bild hinausstehen, abschneiden? (Bei Rahmen, die "
                          "bewusst größer als das Bild sein sollen,  bitte \"Nein\" wählen)")))
        result = cutToBackground(merge);
    // When delivering fails the window stays open after the warning, so the user can try again or
    // abort.
    if (!handOver_.deliverResult(result)) {
        dialogs.warning(this, windowTitle(), tr("Das Ergebnis konnte nicht gespeichert werden."));
        return;
    }
    accept();
}

void TFreistellen_PasteForm::reject()
{
    // The timer is stopped so no key run fires after closing, and the result is cleared so the
    // caller finds no expert result.
    tmrUpdateChromaKey->stop();
    handOver_.clearResult();
    ToolWindowShell::reject();
}

} // namespace expert
