/*
 * A modal crop dialog that, when shown, loads the picture from the hand-over path and fits it into
 * a picture view. The user draws a frame with the crop mouse tool, under the chosen format,
 * orientation or typed ratio. The side controls and the tool both follow the single choices_
 * value; settingChoices_ keeps the button signals from reacting while setChoices fills the
 * controls. A cut pushes the old picture onto a one-step undo, writes the result back to the
 * hand-over path and accepts. Saving writes a copy elsewhere and leaves the dialog open.
 */
#include "editor/fCrop.h"

#include "editor/CropSave.h"
#include "editor/HandOverFiles.h"
#include "imaging/Codecs.h"
#include "widgets/ui/Balloon.h"
#include "widgets/ui/CropMouseTool.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/ToolWindowLook.h"
#include "widgets/ui/WaitCursor.h"
#include "widgets/ui/ZoomKeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace editor {

namespace {


// Indexed by CropFormat value. The order must match the enum, because formatChosen casts a
// button's index to a format and the button group ids use the same index.
const char* const kFormatNames[kCropFormatCount] = {
    "Format9x13Button", "Format10x15Button", "Format13x18Button", "Format20x30Button",
    "Format2x3InchButton", "Format4x6InchButton", "Format5x7InchButton",
    "QuadratischButton", "Format16x9Button", "FreiButton", "AnderesFormatButton", "PerspektivischButton",
};

} // namespace

TCropForm::TCropForm(const widgets::ToolLook& look, QWidget* parent)
    : QDialog(parent)
    , look_(look)
{
    setObjectName(QStringLiteral("CropForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    gradient_ = new widgets::GradientPanel(this);
    gradient_->setFixedWidth(270);
    outer->addWidget(gradient_);

    BeschreibungLabel = new QLabel(gradient_);
    BeschreibungLabel->setObjectName(QStringLiteral("BeschreibungLabel"));
    BeschreibungLabel->setWordWrap(true);
    widgets::markInstructionLabel(BeschreibungLabel);

    FormatAnpassungGroupBox1 = new QGroupBox(gradient_);
    FormatAnpassungGroupBox1->setObjectName(QStringLiteral("FormatAnpassungGroupBox1"));
    auto* formats = new QVBoxLayout(FormatAnpassungGroupBox1);
    formats->setSpacing(2);
    auto* formatGroup = new QButtonGroup(this);
    for (int i = 0; i < kCropFormatCount; ++i) {
        formatButtons_[i] = new QRadioButton(FormatAnpassungGroupBox1);
        formatButtons_[i]->setObjectName(QString::fromLatin1(kFormatNames[i]));
        formatGroup->addButton(formatButtons_[i], i);
        formats->addWidget(formatButtons_[i]);
    }

    FormatAnpassungGroupBox2 = new QGroupBox(gradient_);
    FormatAnpassungGroupBox2->setObjectName(QStringLiteral("FormatAnpassungGroupBox2"));
    RadioButtonHor = new QRadioButton(FormatAnpassungGroupBox2);
    RadioButtonHor->setObjectName(QStringLiteral("RadioButtonHor"));
    RadioButtonHor->setChecked(true);
    RadioButtonVer = new QRadioButton(FormatAnpassungGroupBox2);
    RadioButtonVer->setObjectName(QStringLiteral("RadioButtonVer"));
    auto* orientation = new QHBoxLayout(FormatAnpassungGroupBox2);
    orientation->addWidget(RadioButtonHor);
    orientation->addWidget(RadioButtonVer);

    SeitenvhLabel = new QLabel(gradient_);
    SeitenvhLabel->setObjectName(QStringLiteral("SeitenvhLabel"));
    SeitenvhEdit = new QLineEdit(gradient_);
    SeitenvhEdit->setObjectName(QStringLiteral("SeitenvhEdit"));
    // The edit starts from the default typed text held in choices_.
    SeitenvhEdit->setText(choices_.typedText);
    SeitenvhLabel->setBuddy(SeitenvhEdit);

    OptionsGroupBox = new QGroupBox(gradient_);
    OptionsGroupBox->setObjectName(QStringLiteral("OptionsGroupBox"));
    chkDrawGuides = new QCheckBox(OptionsGroupBox);
    chkDrawGuides->setObjectName(QStringLiteral("chkDrawGuides"));
    chkDrawGuides->setChecked(true);
    GripSizeLabel = new QLabel(OptionsGroupBox);
    GripSizeLabel->setObjectName(QStringLiteral("GripSizeLabel"));
    trkGripSize = new QSlider(Qt::Horizontal, OptionsGroupBox);
    trkGripSize->setObjectName(QStringLiteral("trkGripSize"));
    trkGripSize->setRange(2, 20);
    // The grip size runs from 2 to 20 and starts at 8. Every change is passed on to the tool
    // through the slider's slot below.
    trkGripSize->setValue(8);
    GripSizeLabel->setBuddy(trkGripSize);
    chkRotate = new QCheckBox(OptionsGroupBox);
    chkRotate->setObjectName(QStringLiteral("chkRotate"));
    chkRotate->setChecked(true);
    auto* options = new QVBoxLayout(OptionsGroupBox);
    options->addWidget(chkDrawGuides);
    options->addWidget(GripSizeLabel);
    options->addWidget(trkGripSize);
    options->addWidget(chkRotate);

    AusfuehrenBitBtn = new QPushButton(gradient_);
    AusfuehrenBitBtn->setObjectName(QStringLiteral("AusfuehrenBitBtn"));
    // The cut button is the default, so Enter in the dialog cuts. The other buttons lose
    // auto-default so Enter never triggers them instead.
    AusfuehrenBitBtn->setDefault(true);
    btnUndo = new QPushButton(gradient_);
    btnUndo->setObjectName(QStringLiteral("btnUndo"));
    btnSave = new QPushButton(gradient_);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    AbortZuschneidenBitBtn = new QPushButton(gradient_);
    AbortZuschneidenBitBtn->setObjectName(QStringLiteral("AbortZuschneidenBitBtn"));
    for (QPushButton* b : {btnUndo, btnSave, AbortZuschneidenBitBtn})
        b->setAutoDefault(false);

    auto* side = new QVBoxLayout(gradient_);
    side->setContentsMargins(10, 10, 10, 10);
    side->addWidget(BeschreibungLabel);
    side->addWidget(FormatAnpassungGroupBox1);
    side->addWidget(FormatAnpassungGroupBox2);
    auto* ratioRow = new QHBoxLayout;
    ratioRow->addWidget(SeitenvhLabel);
    ratioRow->addWidget(SeitenvhEdit);
    side->addLayout(ratioRow);
    side->addWidget(OptionsGroupBox);
    side->addStretch();
    side->addWidget(AusfuehrenBitBtn);
    side->addWidget(btnUndo);
    side->addWidget(btnSave);
    side->addWidget(AbortZuschneidenBitBtn);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(4, 4, 4, 4);
    auto* zoomBar = new QHBoxLayout;
    ZoomLabel = new QLabel(this);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    ZoomLabel->setMinimumWidth(90);
    ZoomTrackBar = new QSlider(Qt::Horizontal, this);
    ZoomTrackBar->setObjectName(QStringLiteral("ZoomTrackBar"));
    ZoomTrackBar->setRange(0, 100);
    Zoom100Btn = new QPushButton(this);
    Zoom100Btn->setObjectName(QStringLiteral("Zoom100Btn"));
    FitBtn = new QPushButton(this);
    FitBtn->setObjectName(QStringLiteral("FitBtn"));
    for (QPushButton* b : {Zoom100Btn, FitBtn})
        b->setAutoDefault(false);
    zoomBar->addWidget(ZoomLabel);
    zoomBar->addWidget(ZoomTrackBar, 1);
    zoomBar->addWidget(Zoom100Btn);
    zoomBar->addWidget(FitBtn);
    right->addLayout(zoomBar);
    ImageEnView1 = new widgets::PictureView(this);
    ImageEnView1->setObjectName(QStringLiteral("ImageEnView1"));
    ImageEnView1->setWheelZooms(true);
    ImageEnView1->setMinimumSize(320, 240);
    right->addWidget(ImageEnView1, 1);
    outer->addLayout(right, 1);

    tool_ = new widgets::CropMouseTool(this);
    ImageEnView1->setTool(tool_);

    QWidget* order[] = {formatButtons_[0], RadioButtonHor, RadioButtonVer, SeitenvhEdit, chkDrawGuides, trkGripSize,
                        chkRotate, AusfuehrenBitBtn, btnUndo, btnSave, AbortZuschneidenBitBtn, ZoomTrackBar,
                        Zoom100Btn, FitBtn};
    // Chains the tab order pairwise, from the first format button to the fit button.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (QRadioButton* b : formatButtons_)
        connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) formatChosen(); });
    connect(RadioButtonHor, &QRadioButton::toggled, this, [this](bool on) { if (on) formatChosen(); });
    connect(RadioButtonVer, &QRadioButton::toggled, this, [this](bool on) { if (on) formatChosen(); });
    connect(SeitenvhEdit, &QLineEdit::textChanged, this, &TCropForm::typedRatioEdited);
    connect(SeitenvhEdit, &QLineEdit::editingFinished, this, &TCropForm::typedRatioFinished);
    // Both filters are handled in eventFilter: Enter in the ratio field, and resizes of a fitted
    // view.
    SeitenvhEdit->installEventFilter(this);
    ImageEnView1->installEventFilter(this);
    connect(chkDrawGuides, &QCheckBox::toggled, this, [this](bool on) {
        choices_.guides = on;
        tool_->setGuidesShown(on);
        ImageEnView1->toolChanged();
    });
    connect(trkGripSize, &QSlider::valueChanged, this, [this](int size) {
        choices_.gripSize = size;
        tool_->setGripSize(size);
        ImageEnView1->toolChanged();
    });
    connect(chkRotate, &QCheckBox::toggled, this, [this](bool on) {
        choices_.rotationAllowed = on;
        tool_->setRotationAllowed(on);
        ImageEnView1->toolChanged();
    });
    connect(AusfuehrenBitBtn, &QPushButton::clicked, this, &TCropForm::cutClicked);
    connect(btnUndo, &QPushButton::clicked, this, &TCropForm::undoClicked);
    connect(btnSave, &QPushButton::clicked, this, &TCropForm::saveClicked);
    connect(AbortZuschneidenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ZoomTrackBar, &QSlider::valueChanged, this, &TCropForm::zoomMoved);
    // The direct call also covers a bar already at 100, where setValue emits nothing. When the
    // value does change, zoomMoved runs twice with the same value.
    connect(Zoom100Btn, &QPushButton::clicked, this, [this] { ZoomTrackBar->setValue(100); zoomMoved(100); });
    connect(FitBtn, &QPushButton::clicked, this, &TCropForm::fitClicked);
    widgets::addZoomKeys(this, [this](widgets::ZoomKey key) { widgets::applyZoomKeyToViews(this, key); });
    connect(ImageEnView1, &widgets::PictureView::zoomChangedByUser, this, [this](int percent) {
        // The bar is updated without emitting, so zoomMoved does not push the value back into the
        // view. The label shows the view's real factor, which can exceed the bar's 100.
        const QSignalBlocker block(ZoomTrackBar);
        ZoomTrackBar->setValue(percent);
        updateZoomLabel(int(std::lround(ImageEnView1->zoomFactor())));
    });
    Balloon = new widgets::Balloon(this);
    // Pressing in the view hides the instruction balloon.
    connect(tool_, &widgets::CropMouseTool::pressed, this, &TCropForm::hideBalloon);

    // "Frei Zuschneiden" chosen and applied.
    formatButton(CropFormat::Free)->setChecked(true);
    retranslateUi();
    updateButtons();
    // A scale percent of 0 or less in the look is treated as 100.
    widgets::scaleWindow(this, look_.scalePercent > 0 ? look_.scalePercent : 100);
}

TCropForm::~TCropForm()
{
    // The balloon is hidden on destruction too, so no balloon stays shown after the dialog is
    // gone.
    hideBalloon();
}

void TCropForm::retranslateUi()
{
    setWindowTitle(tr("Zuschneiden"));
    BeschreibungLabel->setText(
        tr("Markieren Sie den Bereich des Bildes, welchen Sie behalten wollen! Ziehen Sie dazu mit gedrückter "
           "Maustaste einen Rahmen über das Bild und klicken Sie danach auf die Schaltfläche \"Zuschneiden\"."));
    FormatAnpassungGroupBox1->setTitle(tr("Bildformat"));
    const QString formatTexts[kCropFormatCount] = {
        tr("Format 9 x 13 cm"), tr("Format 10 x 15 cm"), tr("Format 13 x 18 cm"), tr("Format 20 x 30 cm"),
        tr("Format 2 x 3 inch"), tr("Format 4 x 6 inch"), tr("Format 5 x 7 inch"), tr("Quadratisch"),
        tr("16/9"), tr("Frei Zuschneiden"), tr("Anderes Format"), tr("Perspektivisch"),
    };
    for (int i = 0; i < kCropFormatCount; ++i)
        formatButtons_[i]->setText(formatTexts[i]);
    FormatAnpassungGroupBox2->setTitle(tr("Ausrichtung"));
    RadioButtonHor->setText(tr("Horizontal"));
    RadioButtonVer->setText(tr("Vertikal"));
    SeitenvhLabel->setText(tr("Seitenverhältnis"));
    OptionsGroupBox->setTitle(tr("Optionen "));
    chkDrawGuides->setText(tr("Hilfslinien"));
    GripSizeLabel->setText(tr("Gitter Größe:"));
    chkRotate->setText(tr("Rotieren erlauben"));
    AusfuehrenBitBtn->setText(tr("Zuschneiden"));
    btnUndo->setText(tr("Zuschneiden rückgängig"));
    btnSave->setText(tr("Bild speichern"));
    AbortZuschneidenBitBtn->setText(tr("Abbrechen"));
    Zoom100Btn->setText(tr("100%"));
    FitBtn->setText(tr("Einpassen"));
    updateZoomLabel(ZoomTrackBar->value());
}

void TCropForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TCropForm::setChoices(const CropChoices& choices)
{
    // While the flag is set, formatChosen ignores the button toggles, so the format is applied
    // once, at the end, without a warning about typed text.
    settingChoices_ = true;
    choices_ = choices;
    {
        // Blocked so typedRatioEdited does not overwrite choices_ or apply the text before the
        // format is known.
        const QSignalBlocker block(SeitenvhEdit);
        SeitenvhEdit->setText(choices.typedText);
    }
    chkDrawGuides->setChecked(choices.guides);
    trkGripSize->setValue(choices.gripSize);
    chkRotate->setChecked(choices.rotationAllowed);
    (choices.orientation == CropOrientation::Vertical ? RadioButtonVer : RadioButtonHor)->setChecked(true);
    formatButton(choices.format)->setChecked(true);
    settingChoices_ = false;
    // Assigned again, so choices_ holds exactly the given values whatever the control slots wrote
    // in between.
    choices_ = choices;
    applyFormat(false);
}

void TCropForm::formatChosen()
{
    if (settingChoices_)
        return;
    // The format comes from the index of the checked format button.
    for (int i = 0; i < kCropFormatCount; ++i)
        if (formatButtons_[i]->isChecked())
            choices_.format = static_cast<CropFormat>(i);
    choices_.orientation = RadioButtonVer->isChecked() ? CropOrientation::Vertical : CropOrientation::Horizontal;
    applyFormat(true);
}

void TCropForm::applyFormat(bool askAboutTypedText)
{
    // Every format starts from the same base: the orientation and ratio controls are hidden,
    // perspective is off and the frame is cleared. Only what the chosen format needs is then
    // turned back on.
    FormatAnpassungGroupBox2->hide();
    SeitenvhLabel->hide();
    SeitenvhEdit->hide();
    tool_->setPerspectiveMode(false);
    tool_->resetFrame();
    switch (choices_.format) {
    case CropFormat::Other:
        SeitenvhLabel->show();
        SeitenvhEdit->show();
        // When asked, the field's text is tried with a warning on failure. When not asked, or when
        // the text fails, the last valid typed ratio is used.
        if (!askAboutTypedText || !applyTypedText(SeitenvhEdit->text(), true))
            tool_->setAspectRatio(choices_.typedRatio);
        break;
    case CropFormat::Perspective:
        // Free and perspective formats pass the same -1 ratio; only perspective also switches the
        // tool's perspective mode on.
        tool_->setAspectRatio(-1);
        tool_->setPerspectiveMode(true);
        break;
    case CropFormat::Free:
        tool_->setAspectRatio(-1);
        break;
    default:
        FormatAnpassungGroupBox2->show();
        tool_->setAspectRatio(cropFormatRatio(choices_.format, choices_.orientation));
        tool_->resetFrame();
        break;
    }
    ImageEnView1->toolChanged();
}

bool TCropForm::applyTypedText(const QString& text, bool reportInvalid)
{
    const std::optional<double> ratio = parseTypedRatio(text);
    // An unparseable text leaves typedRatio and the tool's ratio unchanged.
    if (!ratio) {
        if (reportInvalid)
            widgets::DialogService::instance().warning(
                this, windowTitle(), tr("Bitte geben Sie eine gültige Zahl für das Seitenverhältnis ein!"));
        return false;
    }
    choices_.typedRatio = *ratio;
    // The frame is reset before the new ratio is set, so no frame drawn under the old ratio
    // remains.
    tool_->resetFrame();
    tool_->setAspectRatio(*ratio);
    ImageEnView1->toolChanged();
    return true;
}

// While the user types, a number takes effect at once; whether the text is one is only said when
// the typing is done (Enter or leaving the field), so "0,75" raises no message on its way.
void TCropForm::typedRatioEdited(const QString& text)
{
    // The text is kept even when it is not a valid number, so it comes back with the choices.
    choices_.typedText = text;
    // Clearing the flag lets the next finished typing warn again.
    ratioReported_ = false;
    if (choices_.format == CropFormat::Other)
        applyTypedText(text, false);
}

void TCropForm::typedRatioFinished()
{
    // Warns only for the other-format choice, once per edit, and only when the text does not
    // parse.
    if (choices_.format != CropFormat::Other || ratioReported_ || parseTypedRatio(SeitenvhEdit->text()))
        return;
    // Set before the warning is shown, so an editingFinished that arrives while the warning is
    // open does not show it a second time.
    ratioReported_ = true;
    applyTypedText(SeitenvhEdit->text(), true);
}

bool TCropForm::eventFilter(QObject* watched, QEvent* event)
{
    // A fitted view changes its zoom with its size (a maximised window, for one).
    if (watched == ImageEnView1 && event->type() == QEvent::Resize
        && ImageEnView1->mode() == widgets::PictureView::Mode::Fit) {
        const bool handled = QDialog::eventFilter(watched, event);
        // The new zoom is read in a zero-delay timer, after the view has applied its fit to the
        // new size. The mode is checked again because the user may have left fit mode by then.
        QTimer::singleShot(0, this, [this] {
            if (ImageEnView1->mode() == widgets::PictureView::Mode::Fit)
                showViewZoom();
        });
        return handled;
    }
    // Enter in the ratio field finishes the typing; it does not cut.
    if (watched == SeitenvhEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            typedRatioFinished();
            // The key is consumed, so the default cut button does not receive it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCropForm::showEvent(QShowEvent* event)
{
    retranslateUi();
    widgets::applyToolWindowLook(this, look_);
    setWindowTitle(tr("Zuschneiden"));
    // Each showing starts with an empty undo that holds a single step.
    undo_.setLimit(1);
    undo_.clear();
    loadHandOverFile();
    QDialog::showEvent(event);
    // The fit comes after the base show event, once the view has its shown size.
    fitClicked();
    if (!picture_.isNull()) {
        Balloon->showAt(AusfuehrenBitBtn, BeschreibungLabel->text());
        // Placed again once the window manager has put the window where it stays.
        QTimer::singleShot(0, Balloon, &widgets::Balloon::place);
    }
    AusfuehrenBitBtn->setFocus();
}

void TCropForm::hideEvent(QHideEvent* event)
{
    hideBalloon();
    // The frame is cleared on hide, so a later showing starts without the old frame.
    tool_->resetFrame();
    QDialog::hideEvent(event);
}

bool TCropForm::balloonShown() const
{
    return Balloon && Balloon->isVisible();
}

void TCropForm::hideBalloon()
{
    if (Balloon)
        Balloon->hide();
}

void TCropForm::loadHandOverFile()
{
    // The picture is cleared first. A failed load therefore leaves an empty picture, and
    // updateButtons disables cut and save.
    picture_ = imaging::Picture();
    try {
        widgets::WaitCursor wait;
        picture_ = imaging::loadPicture(handOverPath_, 24);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(this, windowTitle(), failureText(error));
    }
    showPicture();
}

void TCropForm::showPicture()
{
    ImageEnView1->setPicture(picture_);
    tool_->setPictureSize(picture_.size());
    // The format is applied again for each new picture, with no warning about typed text, so the
    // tool's ratio and frame match the new size.
    applyFormat(false);
    updateButtons();
}

void TCropForm::updateButtons()
{
    const bool have = !picture_.isNull();
    AusfuehrenBitBtn->setEnabled(have);
    btnSave->setEnabled(have);
    // Undo is enabled only while the one-step undo holds a picture.
    btnUndo->setEnabled(undo_.canUndo());
}

void TCropForm::cutClicked()
{
    if (picture_.isNull())
        return;
    // Without a frame there is nothing to cut: the instruction comes back, nothing is handed back.
    if (!tool_->canCut()) {
        Balloon->showAt(AusfuehrenBitBtn, BeschreibungLabel->text());
        return;
    }
    hideBalloon();
    imaging::Picture cut;
    try {
        widgets::WaitCursor wait;
        // A failed cut keeps the current picture and undo unchanged and leaves the dialog open.
        cut = tool_->cut(picture_);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(this, windowTitle(), failureText(error));
        return;
    }
    // The old picture is pushed before it is replaced, so undo can restore it.
    undo_.push(picture_);
    picture_ = cut;
    showPicture();
    if (choices_.format == CropFormat::Perspective)
        fitClicked();
    try {
        widgets::WaitCursor wait;
        writeResultPicture(picture_, handOverPath_);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(this, windowTitle(), failureText(error));
        // When writing fails, the cut picture stays shown with undo available, and the dialog is
        // not accepted.
        return;
    }
    accept();
}

void TCropForm::undoClicked()
{
    if (!undo_.canUndo())
        return;
    // With the limit of 1, only the picture before the most recent cut can come back.
    picture_ = undo_.pop();
    showPicture();
}

void TCropForm::saveClicked()
{
    hideBalloon();
    if (picture_.isNull())
        return;
    auto& dialogs = widgets::DialogService::instance();
    widgets::SaveFileRequest request;
    request.title = tr("Bild speichern");
    request.startFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The picture's own name; a picture without one (a new picture) gets the hand-over file's.
    request.proposedName = pictureName_.isEmpty()
        ? QFileInfo(handOverPath_).completeBaseName() + QStringLiteral(".jpg")
        : pictureName_;
    request.nameFilters = cutPictureSaveFilters();
    request.defaultSuffix = QStringLiteral("jpg");
    const auto chosen = dialogs.saveFile(this, request);
    // A cancelled dialog, or an empty chosen path, saves nothing.
    if (!chosen || chosen->path.isEmpty())
        return;
    try {
        widgets::WaitCursor wait;
        saveCutPicture(picture_, chosen->path);
    } catch (const std::exception& error) {
        // A failed save only warns; the dialog and the picture stay as they were.
        dialogs.warning(this, windowTitle(), failureText(error));
    }
}

// The label tells the view's real zoom: the bar ends at 0 and 100, the view at 2 and beyond 100.
void TCropForm::zoomMoved(int position)
{
    ImageEnView1->setZoomPercent(position);
    // For example, at bar position 0 the label shows the view's actual factor rather than 0.
    updateZoomLabel(int(std::lround(ImageEnView1->zoomFactor())));
}

void TCropForm::fitClicked()
{
    ImageEnView1->fitToView();
    showViewZoom();
}

void TCropForm::showViewZoom()
{
    const int percent = int(std::lround(ImageEnView1->zoomFactor()));
    // The bar clamps the value to 0 to 100 and stays silent, so a view at 250 % shows the bar at
    // 100 and the label at 250, and zoomMoved does not set the view back to 100.
    const QSignalBlocker block(ZoomTrackBar);
    ZoomTrackBar->setValue(percent);
    updateZoomLabel(percent);
}

void TCropForm::updateZoomLabel(int percent)
{
    ZoomLabel->setText(tr("Zoom: ") + QString::number(percent) + QLatin1Char('%'));
}

} // namespace editor
