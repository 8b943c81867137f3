#include "app/fProgramMode.h"

#include "app/SettingsPictures.h"
#include "app/ui/SettingsMessages.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app {

namespace {

QPushButton* pictureButton(QWidget* parent, const QString& name, const QImage& picture)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    // Enter belongs to OK even while a picture has the focus.
    button->setAutoDefault(false);
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    button->setIconSize(picture.size());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

bool programModeWindowDueAtStart(const QString& userDataFolder)
{
    return !noRibbonSelectExists(userDataFolder);
}

TProgramModeForm::TProgramModeForm(const SettingsWindowContext& context, ProgramModeOpening opening,
                                   QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , opening_(opening)
{
    setObjectName(QStringLiteral("ProgramModeForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    gradient_ = new widgets::GradientPanel(this);
    outer->addWidget(gradient_);

    HeadingLabel = new QLabel(gradient_);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    QFont heading = HeadingLabel->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    HeadingLabel->setFont(heading);

    const PictureLanguage language = pictureLanguageFor(context_.languageIndex);
    RibbonImage = pictureButton(gradient_, QStringLiteral("RibbonImage"), paintRibbonDesignPreview(language));
    StandardImage =
        pictureButton(gradient_, QStringLiteral("StandardImage"), paintClassicDesignPreview(language));
    FontImage = pictureButton(gradient_, QStringLiteral("FontImage"), paintLargeFontPreview());

    RibbonRadioButton = new QRadioButton(gradient_);
    RibbonRadioButton->setObjectName(QStringLiteral("RibbonRadioButton"));
    StandardRadioButton = new QRadioButton(gradient_);
    StandardRadioButton->setObjectName(QStringLiteral("StandardRadioButton"));
    BigFontCheckBox = new QCheckBox(gradient_);
    BigFontCheckBox->setObjectName(QStringLiteral("BigFontCheckBox"));
    NotAgainCheckBox = new QCheckBox(gradient_);
    NotAgainCheckBox->setObjectName(QStringLiteral("NotAgainCheckBox"));
    NotAgainCheckBox->setVisible(opening_ == ProgramModeOpening::AtStart);
    for (QWidget* w : {static_cast<QWidget*>(RibbonRadioButton), static_cast<QWidget*>(StandardRadioButton),
                       static_cast<QWidget*>(BigFontCheckBox), static_cast<QWidget*>(NotAgainCheckBox)})
        widgets::GradientPanel::markBlended(w);

    OKBitBtn = new QPushButton(gradient_);
    OKBitBtn->setObjectName(QStringLiteral("OKBitBtn"));
    OKBitBtn->setDefault(true);
    AbbrechenBitBtn = new QPushButton(gradient_);
    AbbrechenBitBtn->setObjectName(QStringLiteral("AbbrechenBitBtn"));
    AbbrechenBitBtn->setAutoDefault(false);

    auto* designs = new QGridLayout;
    designs->addWidget(RibbonImage, 0, 0, Qt::AlignHCenter);
    designs->addWidget(StandardImage, 0, 1, Qt::AlignHCenter);
    designs->addWidget(RibbonRadioButton, 1, 0, Qt::AlignHCenter);
    designs->addWidget(StandardRadioButton, 1, 1, Qt::AlignHCenter);
    auto* font = new QHBoxLayout;
    font->addWidget(FontImage);
    font->addWidget(BigFontCheckBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NotAgainCheckBox);
    buttons->addStretch();
    buttons->addWidget(OKBitBtn);
    buttons->addWidget(AbbrechenBitBtn);
    auto* content = new QVBoxLayout(gradient_);
    content->setContentsMargins(16, 12, 16, 12);
    content->addWidget(HeadingLabel);
    content->addLayout(designs);
    content->addLayout(font);
    content->addLayout(buttons);

    setTabOrder(RibbonRadioButton, StandardRadioButton);
    setTabOrder(StandardRadioButton, BigFontCheckBox);
    setTabOrder(BigFontCheckBox, NotAgainCheckBox);
    setTabOrder(NotAgainCheckBox, OKBitBtn);
    setTabOrder(OKBitBtn, AbbrechenBitBtn);
    setTabOrder(AbbrechenBitBtn, RibbonImage);
    setTabOrder(RibbonImage, StandardImage);
    setTabOrder(StandardImage, FontImage);

    connect(RibbonImage, &QPushButton::clicked, RibbonRadioButton, [this] { RibbonRadioButton->setChecked(true); });
    connect(StandardImage, &QPushButton::clicked, StandardRadioButton,
            [this] { StandardRadioButton->setChecked(true); });
    connect(FontImage, &QPushButton::clicked, BigFontCheckBox, [this] { BigFontCheckBox->toggle(); });
    connect(OKBitBtn, &QPushButton::clicked, this, &TProgramModeForm::OKBitBtnClick);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    retranslateUi();
    widgets::scaleWindow(this, context_.look.scalePercent);
}

void TProgramModeForm::retranslateUi()
{
    setWindowTitle(context_.look.windowTitle.isEmpty() ? tr("Grundeinstellungen für das Programm")
                                                       : context_.look.windowTitle);
    HeadingLabel->setText(tr("Grundeinstellungen"));
    RibbonRadioButton->setText(tr("Ribbon Programm Design"));
    StandardRadioButton->setText(tr("Standard Programm Design (Empfohlen)"));
    BigFontCheckBox->setText(tr("Große Schriftarten verwenden"));
    NotAgainCheckBox->setText(tr("Dieses Fenster beim Programmstart nicht mehr anzeigen"));
    RibbonImage->setToolTip(tr("Ribbon Programm Design"));
    StandardImage->setToolTip(tr("Standard Programm Design (Empfohlen)"));
    FontImage->setToolTip(tr("Große Schriftarten verwenden"));
    OKBitBtn->setText(tr("OK"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

void TProgramModeForm::showEvent(QShowEvent* event)
{
    retranslateUi();
    widgets::applyToolWindowLook(this, context_.look);
    const ProgramModeChoice preset = readProgramModeChoice(context_.userDataFolder);
    (preset.ribbonMode ? RibbonRadioButton : StandardRadioButton)->setChecked(true);
    BigFontCheckBox->setChecked(preset.bigFont);
    NotAgainCheckBox->setVisible(opening_ == ProgramModeOpening::AtStart);
    result_ = ProgramModeResult();
    OKBitBtn->setFocus();
    QDialog::showEvent(event);
}

void TProgramModeForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TProgramModeForm::OKBitBtnClick()
{
    const QString title = windowTitle();
    const QString folder = context_.userDataFolder;
    QString error;
    if (opening_ == ProgramModeOpening::FromMenu && context_.writeProgramIni &&
        !context_.writeProgramIni(&error)) {
        reportSettingsWriteFailure(this, title, folder + QStringLiteral("program.ini"), error);
        return;
    }
    ProgramModeChoice choice;
    choice.ribbonMode = RibbonRadioButton->isChecked();
    choice.bigFont = BigFontCheckBox->isChecked();
    if (!writeProgramModeChoice(folder, choice, &error)) {
        reportSettingsWriteFailure(this, title, folder + QStringLiteral("program.ini"), error);
        return;
    }
    result_.choice = choice;
    result_.outcome = SettingsOutcome::Saved;
    // Without the marker the window only comes back at the next start; the choice stands.
    if (opening_ == ProgramModeOpening::AtStart && NotAgainCheckBox->isChecked() &&
        !createNoRibbonSelect(folder, &error))
        reportSettingsWriteFailure(this, title, folder + QLatin1String(kNoRibbonSelectFile), error);
    if (opening_ == ProgramModeOpening::FromMenu &&
        widgets::DialogService::instance().ask(this, title, SettingsMessages::endForNewSettings()))
        result_.outcome = SettingsOutcome::EndProgram;
    accept();
}

ProgramModeResult runProgramModeWindow(QWidget* parent, const SettingsWindowContext& context,
                                       ProgramModeOpening opening)
{
    TProgramModeForm form(context, opening, parent);
    widgets::DialogService::instance().runModal(&form);
    return form.result();
}

} // namespace app
