/*
 * Builds the watermark window: a settings column (mark picture, size and margin fields, position
 * buttons, list picture number, "Vorschau") beside a preview column. The watermark itself lives in
 * setup_, which the form feeds with the opened file, the typed numbers and the chosen place, and
 * then asks to stamp picture_, the list picture fetched through pictureAt_. PreviewButtonClick is
 * the one path that checks the numbers and refreshes preview_. Opening a mark, a position click, a
 * new list number and Enter in a field all end in it. prepareShowing sets the list range from
 * count_ and loads the starting picture before the window appears.
 */
#include "composition/fWasserzeichen.h"

#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"
#include "widgets/EditedPictureProfile.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace composition {

namespace {

// Widths of the two picture labels; makePicture derives the heights, 120 → 90 for the mark and 320
// → 240 for the preview.
constexpr int kMarkSide = 120;
constexpr int kPreviewSide = 320;

// A fixed-size framed label in a 4:3 shape, for example side 320 gives 320 x 240, so the layout
// never grows with the picture.
QLabel* makePicture(QWidget* parent, const char* name, int side)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(side, side * 3 / 4);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

void showScaled(QLabel* label, const QImage& image)
{
    // A null image empties the label, so a picture shown earlier does not stay behind.
    if (image.isNull()) {
        label->clear();
        return;
    }
    // The image is fitted into the label less 4 pixels each way to stay inside the frame, keeping
    // its proportions: a 320 x 240 label takes at most 316 x 236.
    label->setPixmap(QPixmap::fromImage(image.scaled(
        label->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

TWasserzeichenForm::TWasserzeichenForm(int count, PictureAt pictureAt, int current, const widgets::ToolLook& look,
                                       QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , count_(count)
    , pictureAt_(std::move(pictureAt))
    , current_(current)
{
    setObjectName(QStringLiteral("WasserzeichenForm"));
    OpenButton = addButton("OpenButton", EnterKey::LeftToDefault);
    InputImage = makePicture(panel(), "InputImage", kMarkSide);
    SizeLabel = new QLabel(panel());
    SizeLabel->setObjectName(QStringLiteral("SizeLabel"));
    // The fields start from fx defaults; setup_ only learns their values when acceptNumbers reads
    // them in PreviewButtonClick.
    Edit1 = new QLineEdit(QString::number(fx::kWatermarkSizeStart), panel());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    MarginLabel = new QLabel(panel());
    MarginLabel->setObjectName(QStringLiteral("MarginLabel"));
    MarginEdit = new QLineEdit(QString::number(fx::kWatermarkMarginStart), panel());
    MarginEdit->setObjectName(QStringLiteral("MarginEdit"));
    // The filter lets eventFilter catch Enter in both fields.
    for (QLineEdit* field : {Edit1, MarginEdit}) {
        field->setMaximumWidth(80);
        field->installEventFilter(this);
    }

    PositionGroupBox = new QGroupBox(panel());
    PositionGroupBox->setObjectName(QStringLiteral("PositionGroupBox"));
    places_ = new QButtonGroup(this);
    auto* placeGrid = new QGridLayout(PositionGroupBox);
    // Button i gets id i in places_, which the click handler turns into fx::WatermarkPlace(i). The
    // grid is two columns wide: button 4 sits in row 2, column 0.
    for (int i = 0; i < fx::kWatermarkPlaces; ++i) {
        PlaceButtons[i] = new QRadioButton(PositionGroupBox);
        PlaceButtons[i]->setObjectName(QStringLiteral("PlaceButton%1").arg(i));
        places_->addButton(PlaceButtons[i], i);
        placeGrid->addWidget(PlaceButtons[i], i / 2, i % 2);
    }
    // Only the button is checked here; setup_ is told of a place only when a button is clicked.
    PlaceButtons[0]->setChecked(true);

    PictureLabel = new QLabel(panel());
    PictureLabel->setObjectName(QStringLiteral("PictureLabel"));
    SpinEdit1 = new QSpinBox(panel());
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    PreviewButton = addButton("PreviewButton", EnterKey::LeftToDefault);
    PreviewLabel = new QLabel(panel());
    PreviewLabel->setObjectName(QStringLiteral("PreviewLabel"));
    DestImage = makePicture(panel(), "DestImage", kPreviewSide);
    // Of the four buttons, only SaveBitBtn is added with EnterKey::Presses.
    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::LeftToDefault);

    auto* settings = new QGridLayout;
    settings->addWidget(OpenButton, 0, 0, 1, 2);
    settings->addWidget(InputImage, 1, 0, 1, 2, Qt::AlignLeft);
    settings->addWidget(SizeLabel, 2, 0);
    settings->addWidget(Edit1, 2, 1);
    settings->addWidget(MarginLabel, 3, 0);
    settings->addWidget(MarginEdit, 3, 1);
    settings->addWidget(PositionGroupBox, 4, 0, 1, 2);
    settings->addWidget(PictureLabel, 5, 0);
    settings->addWidget(SpinEdit1, 5, 1);
    settings->addWidget(PreviewButton, 6, 0, 1, 2);
    // The empty stretching row 7 keeps the settings at the top of the column.
    settings->setRowStretch(7, 1);
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(PreviewLabel);
    previewColumn->addWidget(DestImage);
    previewColumn->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(settings);
    // Stretch factor 1 gives the preview column all the spare width.
    columns->addLayout(previewColumn, 1);
    auto* content = addContentLayout();
    content->addLayout(columns, 1);
    content->addLayout(buttonRow({SaveBitBtn, AbortBitBtn}));

    setTabOrder(OpenButton, Edit1);
    setTabOrder(Edit1, MarginEdit);
    setTabOrder(MarginEdit, PlaceButtons[0]);
    setTabOrder(PlaceButtons[0], SpinEdit1);
    setTabOrder(SpinEdit1, PreviewButton);
    setTabOrder(PreviewButton, SaveBitBtn);
    setTabOrder(SaveBitBtn, AbortBitBtn);

    connect(OpenButton, &QPushButton::clicked, this, &TWasserzeichenForm::OpenButtonClick);
    connect(PreviewButton, &QPushButton::clicked, this, &TWasserzeichenForm::PreviewButtonClick);
    // A position click updates setup_ and stamps again at once when a mark is open.
    connect(places_, &QButtonGroup::idClicked, this, [this](int id) {
        setup_.setPlace(fx::WatermarkPlace(id));
        if (setup_.hasMark())
            PreviewButtonClick();
    });
    // A new list number loads that picture, then stamps it. prepareShowing blocks this signal
    // while it sets range and value.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int index) {
        showPictureOfList(index);
        PreviewButtonClick();
    });
    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

QString TWasserzeichenForm::ownTitle() const
{
    return tr("Wasserzeichen");
}

void TWasserzeichenForm::retranslateUi()
{
    OpenButton->setText(tr("Wasserzeichen-Bild öffnen"));
    MarginLabel->setText(tr("Rand"));
    PositionGroupBox->setTitle(tr("Position"));
    // Labels are indexed like the button ids, so this order must follow the place values that the
    // ids are turned into.
    const QString places[fx::kWatermarkPlaces] = {tr("Links oben"),   tr("Rechts oben"), tr("Links unten"),
                                                  tr("Rechts unten"), tr("Mittig"),      tr("Mitte oben"),
                                                  tr("Mitte unten")};
    for (int i = 0; i < fx::kWatermarkPlaces; ++i)
        PlaceButtons[i]->setText(places[i]);
    PictureLabel->setText(tr("Bild der Liste"));
    PreviewButton->setText(tr("Vorschau"));
    PreviewLabel->setText(tr("Vorschau"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    // The size label text depends on the mark type, so it is set here together with the other
    // texts.
    updateSizeField();
}

void TWasserzeichenForm::prepareShowing()
{
    // Without the blocker, setRange and setValue could fire the valueChanged handler, which loads
    // and stamps a picture.
    const QSignalBlocker block(SpinEdit1);
    // With count_ 0 the range becomes 0..0; current_ 5 with count_ 3 is clamped to 2.
    SpinEdit1->setRange(0, std::max(0, count_ - 1));
    SpinEdit1->setValue(std::clamp(current_, 0, std::max(0, count_ - 1)));
    SpinEdit1->setVisible(count_ > 1);
    PictureLabel->setVisible(count_ > 1);
    // The number box and OK stay off until a preview exists.
    SpinEdit1->setEnabled(!preview_.isNull());
    PreviewButton->setEnabled(setup_.hasMark());
    SaveBitBtn->setEnabled(!preview_.isNull());
    // The list picture is loaded only when none is held yet, so showing the window again keeps the
    // last one.
    if (picture_.isNull())
        showPictureOfList(SpinEdit1->value());
    OpenButton->setFocus();
}

void TWasserzeichenForm::updateSizeField()
{
    // A PNG mark keeps its own size, so the width field is hidden.
    const bool png = setup_.keepsTransparency();
    SizeLabel->setText(png ? tr("PNG Size") : tr("Breite des Wasserzeichen-Bildes"));
    Edit1->setVisible(!png);
}

void TWasserzeichenForm::showPictureOfList(int index)
{
    // No callback or an index outside 0..count_-1 leaves picture_ as it was.
    if (!pictureAt_ || index < 0 || index >= count_)
        return;
    const widgets::WaitCursor wait;
    picture_ = pictureAt_(index);
    // The plain list picture replaces whatever preview was shown; preview_ itself is kept until
    // the next stamp.
    showScaled(DestImage, picture_.isNull() ? QImage() : widgets::toScreenImage(picture_));
}

void TWasserzeichenForm::OpenButtonClick()
{
    const auto file = widgets::DialogService::instance().openFile(
        this, tr("Wasserzeichen-Bild öffnen"), {}, {QStringLiteral("(*.jpg); (*.png) (*.jpg *.jpeg *.png)")});
    // A cancelled file dialog changes nothing.
    if (!file)
        return;
    // openMark reports failure by throwing; the message carries its text, and no preview is made.
    try {
        const widgets::WaitCursor wait;
        setup_.openMark(*file);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(
            this, windowTitle(),
            tr("Das Wasserzeichen-Bild konnte nicht geöffnet werden (%1).").arg(QString::fromUtf8(error.what())));
        return;
    }
    // The size field, the thumbnail and the preview button follow the newly opened mark, and it is
    // stamped straight away.
    updateSizeField();
    const imaging::Picture mark = setup_.shownMark();
    showScaled(InputImage, mark.isNull() ? QImage() : mark.toDisplayImage());
    PreviewButton->setEnabled(true);
    PreviewButtonClick();
}

bool TWasserzeichenForm::PreviewButtonClick()
{
    // Without a mark this returns false without a message.
    if (!setup_.hasMark())
        return false;
    // On refused numbers preview_, the preview label and OK stay as they were.
    if (!setup_.acceptNumbers(Edit1->text(), MarginEdit->text())) {
        widgets::DialogService::instance().warning(this, windowTitle(), tr("Keine gültige Zahl eingegeben!"));
        return false;
    }
    // Tries again to load the list picture when none is held, for example when pictureAt_ returned
    // a null picture.
    if (picture_.isNull())
        showPictureOfList(SpinEdit1->value());
    const widgets::WaitCursor wait;
    // A null stamp result leaves the preview empty and OK disabled.
    preview_ = setup_.stamped(picture_);
    showScaled(DestImage, preview_.isNull() ? QImage() : widgets::toScreenImage(preview_));
    SaveBitBtn->setEnabled(!preview_.isNull());
    SpinEdit1->setEnabled(true);
    return true;
}

bool TWasserzeichenForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the size or margin field previews; it does not close the window.
    if ((watched == Edit1 || watched == MarginEdit) && event->type() == QEvent::KeyPress) {
        // Returning true swallows Enter, so the key never reaches the dialog. Every other event
        // goes to the base filter.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PreviewButtonClick();
            return true;
        }
    }
    return ToolWindowShell::eventFilter(watched, event);
}

} // namespace composition
