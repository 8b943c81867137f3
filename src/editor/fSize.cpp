#include "editor/fSize.h"

#include "app/TextHelpers.h"
#include "editor/fWizardPicture.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

int unitIndex(SizeUnit unit)
{
    for (int i = 0; i < 4; ++i)
        if (kUnits[i] == unit)
            return i;
    return 0;
}

int dpiIndex(int dpi)
{
    for (std::size_t i = 0; i < kDpiChoices.size(); ++i)
        if (kDpiChoices[i] == dpi)
            return int(i);
    return int(kDpiChoices.size()) - 1;
}

} // namespace

TSizeForm::TSizeForm(const widgets::ToolLook& look, QWidget* parent)
    : QDialog(parent)
    , look_(look)
{
    setObjectName(QStringLiteral("SizeForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    gradient_ = new widgets::GradientPanel(this);
    outer->addWidget(gradient_);

    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };

    TopLabel = new QLabel(gradient_);
    named(TopLabel, "TopLabel");
    QFont headingFont = TopLabel->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    TopLabel->setFont(headingFont);
    Image1 = new QLabel(gradient_);
    named(Image1, "Image1");

    EinheitComboBox = new QComboBox(gradient_);
    named(EinheitComboBox, "EinheitComboBox");
    EinheitComboBox->addItems({QString(), QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("inch")});

    PixelGroupBox = new QGroupBox(gradient_);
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

    cmGroupBox = new QGroupBox(gradient_);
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
    cmGroupBox->hide();

    SeitenCheckBox = new QCheckBox(gradient_);
    named(SeitenCheckBox, "SeitenCheckBox");
    SeitenCheckBox->setChecked(true);
    widgets::GradientPanel::markBlended(SeitenCheckBox);

    FesteFormateLabel = new QLabel(gradient_);
    named(FesteFormateLabel, "FesteFormateLabel");
    AngepasstComboBox = new QComboBox(gradient_);
    named(AngepasstComboBox, "AngepasstComboBox");
    for (const FixedFormat& format : fixedFormats())
        AngepasstComboBox->addItem(QString::fromUtf8(format.name));
    AngepasstComboBox->setCurrentIndex(-1);
    HochRadioButton = new QRadioButton(gradient_);
    named(HochRadioButton, "HochRadioButton");
    QuerRadioButton = new QRadioButton(gradient_);
    named(QuerRadioButton, "QuerRadioButton");
    widgets::GradientPanel::markBlended(HochRadioButton);
    widgets::GradientPanel::markBlended(QuerRadioButton);
    HochRadioButton->setChecked(true);

    OKBitBtn = new QPushButton(gradient_);
    named(OKBitBtn, "OKBitBtn");
    OKBitBtn->setDefault(true);
    AbbrechenBitBtn = new QPushButton(gradient_);
    named(AbbrechenBitBtn, "AbbrechenBitBtn");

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
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBitBtn);
    buttons->addWidget(AbbrechenBitBtn);
    auto* content = new QVBoxLayout(gradient_);
    content->setContentsMargins(16, 12, 16, 12);
    content->addWidget(TopLabel);
    content->addLayout(middle, 1);
    content->addLayout(buttons);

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

    connect(SpinEditW, &QSpinBox::valueChanged, this, &TSizeForm::pixelWidthChanged);
    connect(SpinEditH, &QSpinBox::valueChanged, this, &TSizeForm::pixelHeightChanged);
    connect(BreitEdit, &QLineEdit::textEdited, this, &TSizeForm::lengthWidthEdited);
    connect(HochEdit, &QLineEdit::textEdited, this, &TSizeForm::lengthHeightEdited);
    connect(EinheitComboBox, &QComboBox::currentIndexChanged, this, &TSizeForm::unitChanged);
    connect(DPIComboBox, &QComboBox::currentIndexChanged, this, &TSizeForm::dpiChanged);
    connect(SeitenCheckBox, &QCheckBox::toggled, this, [this](bool on) { calc_.setKeepProportion(on); });
    connect(AngepasstComboBox, &QComboBox::activated, this, &TSizeForm::fixedFormatChosen);
    connect(HochRadioButton, &QRadioButton::clicked, this, &TSizeForm::fixedFormatChosen);
    connect(QuerRadioButton, &QRadioButton::clicked, this, &TSizeForm::fixedFormatChosen);
    connect(OKBitBtn, &QPushButton::clicked, this, &TSizeForm::okClicked);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    retranslateUi();
    setFixedFormatsVisible(false);
    setMinimumSize(480, 340);
    resize(520, 380);
    widgets::scaleWindow(this, look_.scalePercent);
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

void TSizeForm::setStartSize(int width, int height)
{
    startWidth_ = width;
    startHeight_ = height;
}

void TSizeForm::setHeading(const QString& text) { TopLabel->setText(text); }

void TSizeForm::setProportionBox(bool visible, bool checked)
{
    SeitenCheckBox->setVisible(visible);
    SeitenCheckBox->setChecked(checked);
}

void TSizeForm::setFixedFormatsVisible(bool visible)
{
    fixedFormatsVisible_ = visible;
    FesteFormateLabel->setVisible(visible);
    AngepasstComboBox->setVisible(visible);
    HochRadioButton->setVisible(false);
    QuerRadioButton->setVisible(false);
}

void TSizeForm::prepareForResize(int width, int height)
{
    setWindowTitle(tr("Größe"));
    setHeading(tr("Größe verändern"));
    setStartSize(width, height);
    setProportionBox(true, true);
    setFixedFormatsVisible(false);
}

void TSizeForm::prepareForNewPicture()
{
    setWindowTitle(tr("Neues Bild"));
    setHeading(tr("Bild Größe"));
    setStartSize(1024, 768);
    setProportionBox(false, false);
    setFixedFormatsVisible(true);
}

QString TSizeForm::formatLength(double value) const
{
    return QLocale().toString(value, 'f', 2);
}

void TSizeForm::showValues()
{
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
    retranslateUi();
    newWidth_ = calc_.width();
    newHeight_ = calc_.height();
}

void TSizeForm::showEvent(QShowEvent* event)
{
    widgets::applyToolWindowLook(this, look_);
    loadWizardPicture(Image1, look_.recomFolder);
    calc_.setKeepProportion(SeitenCheckBox->isChecked());
    calc_.setDpi(DPIComboBox->currentData().toInt());
    calc_.start(startWidth_, startHeight_);
    {
        const QSignalBlocker block(HochRadioButton);
        HochRadioButton->setChecked(true);
    }
    AngepasstComboBox->setCurrentIndex(-1);
    HochRadioButton->setVisible(false);
    QuerRadioButton->setVisible(false);
    showValues();
    SpinEditW->setFocus();
    SpinEditW->selectAll();
    QDialog::showEvent(event);
}

void TSizeForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TSizeForm::pixelWidthChanged(int value)
{
    calc_.setWidth(value);
    const QSignalBlocker block(SpinEditH);
    SpinEditH->setValue(calc_.height());
    newWidth_ = calc_.width();
    newHeight_ = calc_.height();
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

void TSizeForm::lengthWidthEdited(const QString& text)
{
    // A text that is no number leaves the lengths as they were.
    const auto value = app::textToNumber(text);
    if (!value)
        return;
    calc_.setLengthWidth(*value);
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
    if (index < 0 || index >= 4)
        return;
    calc_.setUnit(kUnits[index]);
    showValues();
}

void TSizeForm::dpiChanged(int index)
{
    if (index < 0)
        return;
    calc_.setDpi(DPIComboBox->itemData(index).toInt());
    showValues();
}

void TSizeForm::fixedFormatChosen()
{
    HochRadioButton->setVisible(true);
    QuerRadioButton->setVisible(true);
    const int index = AngepasstComboBox->currentIndex();
    if (index < 0)
        return;
    calc_.applyFixedFormat(index, HochRadioButton->isChecked());
    SeitenCheckBox->setVisible(fixedFormats()[std::size_t(index)].showsProportionBox);
    showValues();
}

void TSizeForm::okClicked()
{
    const auto size = calc_.accept();
    showValues();
    if (!size) {
        widgets::DialogService::instance().warning(
            this, windowTitle(),
            tr("Ihr Bild überschreitet die Maximal zulässige Bildgröße. Bitte wählen Sie kleinere Werte!"));
        return;
    }
    newWidth_ = size->width();
    newHeight_ = size->height();
    accept();
}

} // namespace editor
