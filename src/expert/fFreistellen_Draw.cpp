/*
 * Runs the first window of the cut-out in three steps: a crop tool frames the object on the assign
 * file's picture, four colour buttons fix the key colour, and a brush tool paints the background
 * in that colour. The brush tool holds the working picture; picture() reads it from there, so a
 * crop replaces that picture in the tool. step_, FAwaitColour and FMouseUsed record how far the
 * user has got: the constructor starts at Crop, beginColourStep and chooseColour move forward, and
 * NextBtnClick acts only in the Brush step. It saves the painted picture and hands the file, the
 * key colour and the shared PasteRun to the paste window, whose result ends or continues this
 * window.
 */
#include "expert/fFreistellen_Draw.h"

#include "app/ProgramData.h"
#include "expert/fFreistellen_Paste.h"
#include "expert/ui/Maximise.h"
#include "widgets/ui/ZoomBar.h"
#include "imaging/Codecs.h"
#include "widgets/ui/BrushMouseTool.h"
#include "widgets/ui/CropMouseTool.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/SliderRows.h"
#include "widgets/ui/WaitCursor.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace expert {
namespace {

// Number of strokes the brush tool keeps for "Rückgängig"; older strokes can no longer be taken
// back.
constexpr int kBrushUndoLimit = 20;
// Width of a soft brush edge in pixels; applyBrush turns it into a share of the tip size.
constexpr int kSoftFeatherPixels = 4;
// Sizes offered by the 24 size buttons: each size once as a soft brush and once as a hard one.
constexpr int kSizes[12] = {1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// The four key colours, one per colour button in this order; the first is also FKeyPaintColour's
// starting value.
constexpr QRgb kKeyColours[4] = {qRgb(255, 0, 255), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// Draws the 32x32 icon of a size button: a disc whose radius grows with the size, solid black for
// a hard brush, or black out to 60% of the radius and then fading to transparent for a soft one.
QIcon sizeIcon(int size, bool soft)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Radius runs from 1 to 15 pixels over sizes 0 to 100, so the largest entry in kSizes still
    // fits around the centre at 16; size 50 gives 1 + 14 * 50 / 100 = 8.
    const double r = 1.0 + 14.0 * size / 100.0;
    if (soft) {
        QRadialGradient g(QPointF(16, 16), r);
        g.setColorAt(0.6, Qt::black);
        g.setColorAt(1.0, Qt::transparent);
        p.setBrush(g);
    } else {
        p.setBrush(Qt::black);
    }
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(16, 16), r, r);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

TFreistellen_DrawForm::TFreistellen_DrawForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , handOver_(handOver)
{
    setObjectName(QStringLiteral("Freistellen_DrawForm"));
    ImageEnView = new widgets::PictureView(panel());
    ImageEnView->setObjectName(QStringLiteral("ImageEnView"));
    ImageEnView->setMinimumSize(400, 300);
    // The viewport filter lets eventFilter swallow presses on the picture while a key colour is
    // still being chosen.
    ImageEnView->viewport()->installEventFilter(this);
    Zoom = new widgets::ZoomBar(ImageEnView, panel());
    // The crop frame is an upright rectangle only, with no rotation handle and no guides.
    cropTool_ = new widgets::CropMouseTool(this);
    cropTool_->setRotationAllowed(false);
    cropTool_->setGuidesShown(false);
    // The brush tool paints on this view and holds the picture that every later step and picture()
    // use.
    brushTool_ = new widgets::BrushMouseTool(*ImageEnView, this);
    brushTool_->setUndoLimit(kBrushUndoLimit);

    ModePanel = widgets::namedLabel(panel(), "ModePanel");
    ModePanel->setAutoFillBackground(true);
    ModePanel->setAlignment(Qt::AlignCenter);
    ModePanel->setMinimumHeight(30);
    QPalette mode = ModePanel->palette();
    mode.setColor(QPalette::Window, QColor(234, 234, 234));
    mode.setColor(QPalette::WindowText, Qt::black);
    ModePanel->setPalette(mode);

    CropBox = new QGroupBox(panel());
    CropBox->setObjectName(QStringLiteral("CropBox"));
    CropHint = widgets::namedLabel(CropBox, "CropHint");
    CropHint->setWordWrap(true);
    CropBtn = addButton("CropBtn", EnterKey::LeftToDefault);
    SkipCropBtn = addButton("SkipCropBtn", EnterKey::LeftToDefault);
    auto* cropLayout = new QVBoxLayout(CropBox);
    cropLayout->addWidget(CropHint);
    cropLayout->addWidget(CropBtn);
    cropLayout->addWidget(SkipCropBtn);

    ColourBox = new QGroupBox(panel());
    ColourBox->setObjectName(QStringLiteral("ColourBox"));
    ColourHint = widgets::namedLabel(ColourBox, "ColourHint");
    ColourHint->setWordWrap(true);
    auto* colourLayout = new QGridLayout(ColourBox);
    colourLayout->addWidget(ColourHint, 0, 0, 1, 4);
    // Each colour button passes its index into chooseColour, so the button order matches
    // kKeyColours.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(ColourBox);
        b->setObjectName(QStringLiteral("BKGColor%1Panel").arg(i + 1));
        b->setMinimumSize(48, 48);
        b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(QColor(kKeyColours[i]).name()));
        connect(b, &QToolButton::clicked, this, [this, i] { chooseColour(i); });
        BKGColorPanel[i] = b;
        colourLayout->addWidget(b, 1, i);
    }

    BrushBox = new QGroupBox(panel());
    BrushBox->setObjectName(QStringLiteral("BrushBox"));
    BrushHint = widgets::namedLabel(BrushBox, "BrushHint");
    BrushHint->setWordWrap(true);
    SizeLabel = widgets::namedLabel(BrushBox, "SizeLabel");
    SelSizeTrackBar = widgets::namedSlider(BrushBox, "SelSizeTrackBar", 1, 300, 50);
    SizeEdit = new QSpinBox(BrushBox);
    SizeEdit->setObjectName(QStringLiteral("SizeEdit"));
    SizeEdit->setRange(1, 300);
    SizeEdit->setValue(50);
    auto* brushLayout = new QGridLayout(BrushBox);
    brushLayout->addWidget(BrushHint, 0, 0, 1, 6);
    brushLayout->addWidget(SizeLabel, 1, 0, 1, 6);
    brushLayout->addWidget(SelSizeTrackBar, 2, 0, 1, 5);
    brushLayout->addWidget(SizeEdit, 2, 5);
    // Buttons 0 to 11 are soft and 12 to 23 hard, with the same twelve sizes; six sit in a row
    // from grid row 3, so button 13 (hard, size 5) lands in row 5, column 1.
    for (int i = 0; i < 24; ++i) {
        const int size = kSizes[i % 12];
        const bool soft = i < 12;
        auto* b = new QToolButton(BrushBox);
        b->setObjectName(QStringLiteral("SizeButton%1").arg(i + 1));
        b->setIcon(sizeIcon(size, soft));
        b->setIconSize(QSize(32, 32));
        b->setText(QString::number(size));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // applyBrush is called here as well because setValue emits nothing when the size stays the
        // same, yet the softness may just have changed.
        connect(b, &QToolButton::clicked, this, [this, size, soft] {
            FSoftBrush = soft;
            SizeEdit->setValue(size);
            applyBrush();
        });
        SizeButtons[i] = b;
        brushLayout->addWidget(b, 3 + (i / 6), i % 6);
    }
    UndoBtn = addButton("UndoBtn", EnterKey::LeftToDefault);
    NextBtn = addButton("NextBtn", EnterKey::Presses);
    brushLayout->addWidget(UndoBtn, 7, 0, 1, 3);
    brushLayout->addWidget(NextBtn, 7, 3, 1, 3);

    HelpBtn = addButton("HelpBtn", EnterKey::LeftToDefault);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::LeftToDefault);

    auto* content = addContentLayout(QMargins(8, 8, 8, 8));
    auto* columns = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    side->addWidget(ModePanel);
    side->addWidget(CropBox);
    side->addWidget(ColourBox);
    side->addWidget(BrushBox);
    side->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(HelpBtn);
    closeRow->addWidget(AbortBitBtn);
    side->addLayout(closeRow);
    auto* viewColumn = new QVBoxLayout;
    viewColumn->addWidget(ImageEnView, 1);
    viewColumn->addWidget(Zoom);
    columns->addLayout(side);
    columns->addLayout(viewColumn, 1);
    content->addLayout(columns, 1);

    connect(CropBtn, &QPushButton::clicked, this, &TFreistellen_DrawForm::CropBtnClick);
    connect(SkipCropBtn, &QPushButton::clicked, this, &TFreistellen_DrawForm::beginColourStep);
    // FMouseUsed records the first press of the crop tool; CropBtnClick refuses to cut before it
    // is set.
    connect(cropTool_, &widgets::CropMouseTool::pressed, this, [this] { FMouseUsed = true; });
    // Slider and spin box mirror each other; the blocker stops the spin box from feeding back into
    // the slider, and the spin box handler is the single place where a size change reaches the
    // brush.
    connect(SelSizeTrackBar, &QSlider::valueChanged, SizeEdit, &QSpinBox::setValue);
    connect(SizeEdit, &QSpinBox::valueChanged, this, [this](int value) {
        const QSignalBlocker block(SelSizeTrackBar);
        SelSizeTrackBar->setValue(value);
        applyBrush();
    });
    // Undo goes straight to the brush tool, and the button follows canUndo each time the tool
    // reports a change.
    connect(UndoBtn, &QPushButton::clicked, brushTool_, &widgets::BrushMouseTool::undo);
    connect(brushTool_, &widgets::BrushMouseTool::stateChanged, this,
            [this] { UndoBtn->setEnabled(brushTool_->canUndo()); });
    connect(NextBtn, &QPushButton::clicked, this, &TFreistellen_DrawForm::NextBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        if (help_)
            help_(QLatin1String(app::kHelpTopicCopyPaste));
    });
    connect(AbortBitBtn, &QPushButton::clicked, this, &TFreistellen_DrawForm::reject);

    // Step 1 with the assign file's picture.
    imaging::Picture source;
    // A picture that fails to load is swallowed, leaving both tools with an empty picture;
    // NextBtnClick then refuses to save.
    try {
        source = handOver_.loadAssignPicture();
    } catch (const std::exception&) {
    }
    brushTool_->setPicture(source);
    cropTool_->setPictureSize(source.size());
    // Step 1: only the crop tool takes the mouse, and the colour and brush boxes stay hidden until
    // their step.
    ImageEnView->setTool(cropTool_);
    ColourBox->hide();
    BrushBox->hide();
    finishBuilding();
}

const imaging::Picture& TFreistellen_DrawForm::picture() const
{
    return brushTool_->picture();
}

QString TFreistellen_DrawForm::cutOutFile() const
{
    // The name in the temporary folder is always the same, so each run overwrites the previous
    // cut-out.
    return QDir(handOver_.tempFolder).filePath(QStringLiteral("_Freigestellt_.jpg"));
}

QString TFreistellen_DrawForm::ownTitle() const
{
    return tr("Kopieren & Einfügen - Profi-Methode");
}

void TFreistellen_DrawForm::retranslateUi()
{
    ModePanel->setText(tr("Objekt zum Kopieren freistellen"));
    CropBox->setTitle(tr("1. Objekt ausschneiden"));
    CropHint->setText(tr("Ziehen Sie mit der Maus großzügig ein Rechteck um das Objekt."));
    CropBtn->setText(tr("Objekt ausschneiden"));
    SkipCropBtn->setText(tr("Schritt nicht nötig"));
    ColourBox->setTitle(tr("2. Farbe zum Freistellen"));
    ColourHint->setText(tr("Wählen Sie eine Farbe, die im Objekt nicht vorkommt."));
    BrushBox->setTitle(tr("3. Pinsel zum Freistellen"));
    BrushHint->setText(tr("Malen Sie den ganzen Hintergrund um das Objekt mit der Farbe aus."));
    SizeLabel->setText(tr("Pinselgröße"));
    UndoBtn->setText(tr("Rückgängig"));
    NextBtn->setText(tr("Weiter"));
    HelpBtn->setText(tr("Hilfe"));
    AbortBitBtn->setText(tr("Abbrechen"));
    Zoom->retranslate();
}

void TFreistellen_DrawForm::prepareShowing()
{
    // The step boxes take turns in one place; the column keeps the width of the widest.
    for (QWidget* box : std::initializer_list<QWidget*>{ModePanel, CropBox, ColourBox, BrushBox}) {
        // Limits are lifted first so each sizeHint reports what its box needs, not a width fixed
        // by an earlier showing.
        box->setMinimumWidth(0);
        box->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    const int sideWidth = std::max({CropBox->sizeHint().width(), ColourBox->sizeHint().width(),
                                    BrushBox->sizeHint().width()});
    for (QWidget* box : std::initializer_list<QWidget*>{ModePanel, CropBox, ColourBox, BrushBox})
        box->setFixedWidth(sideWidth);
    // The window is maximised before fitting so fitOrNatural compares the picture with the final
    // size of the view.
    showMaximizedOnScreen(this);
    fitOrNatural();
    CropBtn->setFocus();
}

// A picture larger than the view is fitted to it; a smaller one shows at natural size instead of
// being enlarged.
void TFreistellen_DrawForm::fitOrNatural()
{
    if (ImageEnView->pictureLargerThanView())
        Zoom->fit();
    else
        Zoom->naturalSize();
}

bool TFreistellen_DrawForm::eventFilter(QObject* watched, QEvent* event)
{
    // While FAwaitColour is set, a press on the picture only brings up a hint and is consumed, so
    // the view never receives it.
    if (watched == ImageEnView->viewport() && event->type() == QEvent::MouseButtonPress && FAwaitColour) {
        widgets::DialogService::instance().information(this, windowTitle(), tr("Bitte klicken Sie auf einen Farbe!"));
        return true;
    }
    return ToolWindowShell::eventFilter(watched, event);
}

void TFreistellen_DrawForm::CropBtnClick()
{
    // Without a dragged frame the crop is refused and the window stays in step 1.
    if (!FMouseUsed) {
        widgets::DialogService::instance().information(
            this, windowTitle(), tr("Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!"));
        return;
    }
    // A cut is tried only when the crop tool allows it; whether it succeeds or not, the view is
    // refitted and the colour step begins.
    if (cropTool_->canCut()) {
        try {
            brushTool_->setPicture(cropTool_->cut(picture()));
        } catch (const imaging::ImagingError&) {
            // Nothing of the frame lies on the picture: it stays whole.
        }
    }
    fitOrNatural();
    beginColourStep();
}

void TFreistellen_DrawForm::beginColourStep()
{
    // Also reached straight from "Schritt nicht nötig"; with no tool the mouse cannot change the
    // picture while a colour is chosen.
    ImageEnView->setTool(nullptr);
    CropBox->hide();
    ColourBox->show();
    step_ = Step::Colour;
    FAwaitColour = true;
    BKGColorPanel[0]->setFocus();
}

// Each colour choice starts the brush step afresh: soft brush, size 50, no strokes to undo yet.
void TFreistellen_DrawForm::chooseColour(int index)
{
    FKeyPaintColour = kKeyColours[index];
    FAwaitColour = false;
    ColourBox->hide();
    BrushBox->show();
    step_ = Step::Brush;
    FSoftBrush = true;
    // Spin box and slider are set to 50 like any other size change; applyBrush follows for the
    // case where the size was already 50 and nothing was emitted.
    SizeEdit->setValue(50);
    applyBrush();
    ImageEnView->setTool(brushTool_);
    UndoBtn->setEnabled(false);
    NextBtn->setFocus();
}

void TFreistellen_DrawForm::applyBrush()
{
    fx::BrushParameters brush;
    brush.tip.shape = fx::BrushShape::Circle;
    brush.tip.size = SizeEdit->value();
    // The soft edge is 4 pixels whatever the size; the tip takes it as a share of the size.
    brush.tip.softEdge = FSoftBrush ? std::min(fx::BrushTip::kMaxSoftEdge,
                                               int(std::lround(100.0 * kSoftFeatherPixels / brush.tip.size)))
                                    : 0;
    brush.tip.opacity = 255;
    brush.colour = FKeyPaintColour;
    brush.blend = fx::BrushBlend::Normal;
    brushTool_->setBrush(brush);
}

void TFreistellen_DrawForm::NextBtnClick()
{
    // Only the brush step with a loaded picture gets past here; an empty picture is never saved.
    if (step_ != Step::Brush || picture().isNull())
        return;
    try {
        widgets::WaitCursor wait;
        // The temporary folder is created first so the save does not depend on it existing
        // already.
        QDir().mkpath(handOver_.tempFolder);
        imaging::savePicture(picture(), cutOutFile(), imaging::SaveJpeg, 24, 4);
    } catch (const std::exception& e) {
        widgets::DialogService::instance().warning(this, windowTitle(), QString::fromLocal8Bit(e.what()));
        return;
    }
    // run_ is this window's member passed by reference, so what the paste window stores there (own
    // background, object geometry) is still there when "Weiter" opens a new paste window.
    TFreistellen_PasteForm paste(handOver_, run_, cutOutFile(), FKeyPaintColour, look(), this);
    const int result = widgets::DialogService::instance().runModal(&paste);
    if (result == QDialog::Accepted)
        accept();
    else if (result == QDialog::Rejected)
        reject();
    // Otherwise "Zurück zum Freistellen": painting goes on here.
}

void TFreistellen_DrawForm::reject()
{
    // The result is cleared before closing, so the caller finds no expert result after an abort.
    handOver_.clearResult();
    ToolWindowShell::reject();
}

} // namespace expert
