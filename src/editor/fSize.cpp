/*
 * A size window whose numbers all live in calc_. Each input handler passes the changed value to
 * calc_ and writes the derived counterpart back into the other field. Signal blockers keep that
 * write from re-entering a handler. prepareForResize and prepareForNewPicture store the start
 * size, heading, proportion box and fixed-format visibility. prepareShowing then seeds calc_ from
 * them and from the combo boxes, and calls showValues. The unit choice switches between the pixel
 * group and the length group. OK takes the size from calc_.accept() and either accepts the dialog
 * or warns and stays open.
 */
#include "editor/fSize.h"

#include "app/TextHelpers.h"
#include "editor/fWizardPicture.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace editor {

namespace {

// Order of the unit list.
constexpr SizeUnit kUnits[] = {SizeUnit::Pixel, SizeUnit::Centimetre, SizeUnit::Millimetre,
                               SizeUnit::Inch};

// Maps a unit to its row in kUnits, which is also its row in the unit combo box. A unit not in the
// table falls back to row 0, pixels.
int unitIndex(SizeUnit unit)
{
    // 4 is the length of kUnits and the number of items added to EinheitComboBox.
    for (int i = 0; i < 4; ++i)
        if (kUnits[i] == unit)
            return i;
    return 0;
}

// Maps a dpi value to its row in DPIComboBox, which is filled in kDpiChoices order. A value not in
// the list selects the last row.
int dpiIndex(int dpi)
{
    for (std::size_t i = 0; i < kDpiChoices.size(); ++i)
        if (kDpiChoices[i] == dpi)
            return int(i);
    return int(kDpiChoices.size()) - 1;
}

} // namespace

TSizeForm::TSizeForm(const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent)
{
    setObjectName(QStringLiteral("SizeForm"));

    // Sets the object name from a Latin-1 literal and hands the widget back.
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };

    TopLabel = addHeading("TopLabel", 1.3);
    Image1 = new QLabel(panel());
    named(Image1, "Image1");

    EinheitComboBox = new QComboBox(panel());
    named(EinheitComboBox, "EinheitComboBox");
    // Row 0 is left empty here and gets its translated "Pixel" text in retranslateUi. The rows
    // follow the order of kUnits.
    EinheitComboBox->addItems({QString(), QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("inch")});

    PixelGroupBox = new QGroupBox(panel());
    named(PixelGroupBox, "PixelGroupBox");
    WidthPixelLabel = new QLabel(PixelGroupBox);
    HeightPixelLabel = new QLabel(PixelGroupBox);
    SpinEditW = new QSpinBox(PixelGroupBox);
    named(SpinEditW, "SpinEditW");
    SpinEditH = new QSpinBox(PixelGroupBox);
    named(SpinEditH, "SpinEditH");
    for (QSpinBox* spin : {SpinEditW, SpinEditH})
        spin->setRange(kMinSidePixels, kMaxSidePixels);
    auto* pixelGrid = new QGridLayout(PixelGroupBox);
    pixelGrid->addWidget(WidthPixelLabel, 0, 0);
    pixelGrid->addWidget(SpinEditW, 0, 1);
    pixelGrid->addWidget(HeightPixelLabel, 1, 0);
    pixelGrid->addWidget(SpinEditH, 1, 1);

    cmGroupBox = new QGroupBox(panel());
    named(cmGroupBox, "cmGroupBox");
    BreitLabel = new QLabel(cmGroupBox);
    named(BreitLabel, "BreitLabel");
    HochLabel = new QLabel(cmGroupBox);
    named(HochLabel, "HochLabel");
    DpiLabel = new QLabel(cmGroupBox);
    BreitEdit = new QLineEdit(cmGroupBox);
    named(BreitEdit, "BreitEdit");
    HochEdit = new QLineEdit(cmGroupBox);
    named(HochEdit, "HochEdit");
    DPIComboBox = new QComboBox(cmGroupBox);
    named(DPIComboBox, "DPIComboBox");
    for (int dpi : kDpiChoices)
        DPIComboBox->addItem(QStringLiteral("%1 dpi").arg(dpi), dpi);
    DPIComboBox->setCurrentIndex(dpiIndex(kDefaultDpi));
    auto* cmGrid = new QGridLayout(cmGroupBox);
    cmGrid->addWidget(BreitLabel, 0, 0);
    cmGrid->addWidget(BreitEdit, 0, 1);
    cmGrid->addWidget(HochLabel, 1, 0);
    cmGrid->addWidget(HochEdit, 1, 1);
    cmGrid->addWidget(DpiLabel, 2, 0);
    cmGrid->addWidget(DPIComboBox, 2, 1);
    // Hidden at start; showValues picks which group is visible from calc_'s unit.
    cmGroupBox->hide();

    SeitenCheckBox = new QCheckBox(panel());
    named(SeitenCheckBox, "SeitenCheckBox");
    SeitenCheckBox->setChecked(true);
    widgets::GradientPanel::markBlended(SeitenCheckBox);

    FesteFormateLabel = new QLabel(panel());
    named(FesteFormateLabel, "FesteFormateLabel");
    AngepasstComboBox = new QComboBox(panel());
    named(AngepasstComboBox, "AngepasstComboBox");
    for (const FixedFormat& format : fixedFormats())
        AngepasstComboBox->addItem(QString::fromUtf8(format.name));
    // No format is selected, so the placeholder text set in retranslateUi shows until the user
    // picks one.
    AngepasstComboBox->setCurrentIndex(-1);
    HochRadioButton = new QRadioButton(panel());
    named(HochRadioButton, "HochRadioButton");
    QuerRadioButton = new QRadioButton(panel());
    named(QuerRadioButton, "QuerRadioButton");
    widgets::GradientPanel::markBlended(HochRadioButton);
    widgets::GradientPanel::markBlended(QuerRadioButton);
    // Both radio buttons share panel() as parent, so they are mutually exclusive. Hoch is the
    // default.
    HochRadioButton->setChecked(true);

    OKBitBtn = addButton("OKBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::PressesWhenFocused);

    auto* fields = new QVBoxLayout;
    fields->addWidget(EinheitComboBox);
    fields->addWidget(PixelGroupBox);
    fields->addWidget(cmGroupBox);
    fields->addWidget(SeitenCheckBox);
    fields->addSpacing(8);
    fields->addWidget(FesteFormateLabel);
    fields->addWidget(AngepasstComboBox);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(HochRadioButton);
    orientation->addWidget(QuerRadioButton);
    orientation->addStretch();
    fields->addLayout(orientation);
    fields->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(Image1, 0, Qt::AlignTop);
    middle->addLayout(fields, 1);
    auto* content = addContentLayout();
    content->addWidget(TopLabel);
    content->addLayout(middle, 1);
    content->addLayout(buttonRow({OKBitBtn, AbbrechenBitBtn}));

    setTabOrder(EinheitComboBox, SpinEditW);
    setTabOrder(SpinEditW, SpinEditH);
    setTabOrder(SpinEditH, BreitEdit);
    setTabOrder(BreitEdit, HochEdit);
    setTabOrder(HochEdit, DPIComboBox);
    setTabOrder(DPIComboBox, SeitenCheckBox);
    setTabOrder(SeitenCheckBox, AngepasstComboBox);
    setTabOrder(AngepasstComboBox, HochRadioButton);
    setTabOrder(HochRadioButton, QuerRadioButton);
    setTabOrder(QuerRadioButton, OKBitBtn);
    setTabOrder(OKBitBtn, AbbrechenBitBtn);

    // Each handler blocks the opposite spin box while writing it, so a change does not bounce back
    // and forth between the two.
    connect(SpinEditW, &QSpinBox::valueChanged, this, &TSizeForm::pixelWidthChanged);
    connect(SpinEditH, &QSpinBox::valueChanged, this, &TSizeForm::pixelHeightChanged);
    // textEdited fires only on user typing, not on setText. The handlers can therefore rewrite the
    // other edit without looping.
    connect(BreitEdit, &QLineEdit::textEdited, this, &TSizeForm::lengthWidthEdited);
    connect(HochEdit, &QLineEdit::textEdited, this, &TSizeForm::lengthHeightEdited);
    connect(EinheitComboBox, &QComboBox::currentIndexChanged, this, &TSizeForm::unitChanged);
    connect(DPIComboBox, &QComboBox::currentIndexChanged, this, &TSizeForm::dpiChanged);
    connect(SeitenCheckBox, &QCheckBox::toggled, this, [this](bool on) { calc_.setKeepProportion(on); });
    // activated fires only on a user choice, not on setCurrentIndex(-1). The radio buttons
    // re-apply the current format with the new orientation.
    connect(AngepasstComboBox, &QComboBox::activated, this, &TSizeForm::fixedFormatChosen);
    connect(HochRadioButton, &QRadioButton::clicked, this, &TSizeForm::fixedFormatChosen);
    connect(QuerRadioButton, &QRadioButton::clicked, this, &TSizeForm::fixedFormatChosen);
    connect(OKBitBtn, &QPushButton::clicked, this, &TSizeForm::okClicked);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    // This also hides both orientation radio buttons, because setFixedFormatsVisible always does.
    setFixedFormatsVisible(false);
    setMinimumSize(480, 340);
    resize(520, 380);
    finishBuilding();
}

QString TSizeForm::ownTitle() const
{
    return newPicture_ ? tr("Neues Bild") : tr("Größe");
}

void TSizeForm::retranslateUi()
{
    EinheitComboBox->setItemText(0, tr("Pixel"));
    PixelGroupBox->setTitle(QString());
    WidthPixelLabel->setText(tr("Breite in Pixel"));
    HeightPixelLabel->setText(tr("Höhe in Pixel"));
    DpiLabel->setText(tr("Auflösung"));
    SeitenCheckBox->setText(tr("Seitenverhältnis beibehalten"));
    FesteFormateLabel->setText(tr("Feste Formate"));
    AngepasstComboBox->setPlaceholderText(tr("Bildformat auswählen"));
    HochRadioButton->setText(tr("Hochformat"));
    QuerRadioButton->setText(tr("Querformat"));
    OKBitBtn->setText(tr("OK"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
    // The length labels follow calc_'s unit. Pixel falls to the cm texts, but the length group is
    // hidden in that case.
    switch (calc_.unit()) {
    case SizeUnit::Millimetre:
        BreitLabel->setText(tr("Breite in mm"));
        HochLabel->setText(tr("Höhe in mm"));
        break;
    case SizeUnit::Inch:
        BreitLabel->setText(tr("Breite in inch"));
        HochLabel->setText(tr("Höhe in inch"));
        break;
    default:
        BreitLabel->setText(tr("Breite in cm"));
        HochLabel->setText(tr("Höhe in cm"));
        break;
    }
}

// Only stored here; calc_ gets these values in prepareShowing.
void TSizeForm::setStartSize(int width, int height)
{
    startWidth_ = width;
    startHeight_ = height;
}

void TSizeForm::setHeading(const QString& text) { TopLabel->setText(text); }

void TSizeForm::setProportionBox(bool visible, bool checked)
{
    SeitenCheckBox->setVisible(visible);
    // The ticked state is set even when the box is hidden. prepareShowing copies it into calc_
    // either way.
    SeitenCheckBox->setChecked(checked);
}

void TSizeForm::setFixedFormatsVisible(bool visible)
{
    fixedFormatsVisible_ = visible;
    FesteFormateLabel->setVisible(visible);
    AngepasstComboBox->setVisible(visible);
    // The radio buttons stay hidden here whatever the argument. Only fixedFormatChosen shows them.
    HochRadioButton->setVisible(false);
    QuerRadioButton->setVisible(false);
}

void TSizeForm::prepareForResize(int width, int height)
{
    // Set before renewCaption because ownTitle reads this flag.
    newPicture_ = false;
    renewCaption();
    setHeading(tr("Größe verändern"));
    setStartSize(width, height);
    setProportionBox(true, true);
    setFixedFormatsVisible(false);
}

void TSizeForm::prepareForNewPicture()
{
    newPicture_ = true;
    renewCaption();
    setHeading(tr("Bild Größe"));
    setStartSize(1024, 768);
    setProportionBox(false, false);
    setFixedFormatsVisible(true);
}

QString TSizeForm::formatLength(double value) const
{
    // Two decimals in the current locale: 2.5 becomes "2.50" in an English locale and "2,50" in a
    // German one.
    return QLocale().toString(value, 'f', 2);
}

void TSizeForm::showValues()
{
    // Blocks the spins, combos and check box, so the setters below do not call pixelWidthChanged,
    // unitChanged, dpiChanged and the others back. The line edits need no blocker, since setText
    // does not emit textEdited.
    const QSignalBlocker b1(SpinEditW), b2(SpinEditH), b3(EinheitComboBox), b4(DPIComboBox),
        b5(SeitenCheckBox);
    SpinEditW->setValue(calc_.width());
    SpinEditH->setValue(calc_.height());
    BreitEdit->setText(formatLength(calc_.lengthWidth()));
    HochEdit->setText(formatLength(calc_.lengthHeight()));
    EinheitComboBox->setCurrentIndex(unitIndex(calc_.unit()));
    DPIComboBox->setCurrentIndex(dpiIndex(calc_.dpi()));
    const bool lengths = isLengthUnit(calc_.unit());
    cmGroupBox->setVisible(lengths);
    PixelGroupBox->setVisible(!lengths);
    // Rerun so the length labels match a unit that may just have changed.
    retranslateUi();
    // The result fields track what is shown, even before OK.
    newWidth_ = calc_.width();
    newHeight_ = calc_.height();
}

void TSizeForm::prepareShowing()
{
    loadWizardPicture(Image1, look().recomFolder);
    // The proportion flag and dpi go into calc_ before start receives the start size.
    calc_.setKeepProportion(SeitenCheckBox->isChecked());
    calc_.setDpi(DPIComboBox->currentData().toInt());
    calc_.start(startWidth_, startHeight_);
    {
        // Orientation goes back to Hoch at each showing, with its signals blocked.
        const QSignalBlocker block(HochRadioButton);
        HochRadioButton->setChecked(true);
    }
    // Clears the format choice without emitting activated, so fixedFormatChosen does not run.
    AngepasstComboBox->setCurrentIndex(-1);
    HochRadioButton->setVisible(false);
    QuerRadioButton->setVisible(false);
    showValues();
    // Focus lands on the width with its text selected, so typing replaces the value.
    SpinEditW->setFocus();
    SpinEditW->selectAll();
}

void TSizeForm::pixelWidthChanged(int value)
{
    // calc_ works out the matching height. It is shown with SpinEditH blocked, so
    // pixelHeightChanged does not run.
    calc_.setWidth(value);
    const QSignalBlocker block(SpinEditH);
    SpinEditH->setValue(calc_.height());
    newWidth_ = calc_.width();
    newHeight_ = calc_.height();
    // The proportion box shows after any pixel edit, even in new-picture mode where it started
    // hidden.
    SeitenCheckBox->setVisible(true);
}

void TSizeForm::pixelHeightChanged(int value)
{
    calc_.setHeight(value);
    const QSignalBlocker block(SpinEditW);
    SpinEditW->setValue(calc_.width());
    newWidth_ = calc_.width();
    newHeight_ = calc_.height();
    SeitenCheckBox->setVisible(true);
}

// Only the other line edit is refreshed here. The spins and newWidth_/newHeight_ catch up at the
// next showValues.
void TSizeForm::lengthWidthEdited(const QString& text)
{
    // A text that is no number leaves the lengths as they were.
    const auto value = app::textToNumber(text);
    if (!value)
        return;
    calc_.setLengthWidth(*value);
    // setText does not emit textEdited, so lengthHeightEdited is not triggered.
    HochEdit->setText(formatLength(calc_.lengthHeight()));
}

void TSizeForm::lengthHeightEdited(const QString& text)
{
    const auto value = app::textToNumber(text);
    if (!value)
        return;
    calc_.setLengthHeight(*value);
    BreitEdit->setText(formatLength(calc_.lengthWidth()));
}

void TSizeForm::unitChanged(int index)
{
    // -1 comes from a cleared combo box. Anything outside the four kUnits rows is ignored as well.
    if (index < 0 || index >= 4)
        return;
    calc_.setUnit(kUnits[index]);
    showValues();
}

void TSizeForm::dpiChanged(int index)
{
    // Ignores -1 from a cleared combo box.
    if (index < 0)
        return;
    calc_.setDpi(DPIComboBox->itemData(index).toInt());
    showValues();
}

void TSizeForm::fixedFormatChosen()
{
    // The orientation buttons appear on the first format choice or radio click.
    HochRadioButton->setVisible(true);
    QuerRadioButton->setVisible(true);
    const int index = AngepasstComboBox->currentIndex();
    // A radio click with no format chosen changes nothing in calc_.
    if (index < 0)
        return;
    // Combo row numbers match fixedFormats() positions because the combo was filled in that order.
    calc_.applyFixedFormat(index, HochRadioButton->isChecked());
    // Each fixed format decides whether the proportion box is offered.
    SeitenCheckBox->setVisible(fixedFormats()[std::size_t(index)].showsProportionBox);
    showValues();
}

void TSizeForm::okClicked()
{
    // An empty result means the size was refused.
    const auto size = calc_.accept();
    // Refreshed in both cases, so the fields show whatever calc_ holds after accept.
    showValues();
    if (!size) {
        widgets::DialogService::instance().warning(
            this, windowTitle(),
            tr("Ihr Bild überschreitet die Maximal zulässige Bildgröße. Bitte wählen Sie kleinere Werte!"));
        return;
    }
    // The result is stored before accept() closes the dialog, so the caller can read it
    // afterwards.
    newWidth_ = size->width();
    newHeight_ = size->height();
    accept();
}

} // namespace editor
