/*
 * Builds and runs the basic settings window for the interface design and for large fonts. The
 * constructor lays out two design previews above their radio buttons, and the font preview beside
 * its check box. It adds a button row led by the "not again" box, and clicks on the pictures only
 * set the matching control. prepareShowing() loads the stored choice from the user data folder and
 * clears the result. OKBitBtnClick() writes the settings, records the outcome and accepts.
 * runProgramModeWindow() returns that result, which stays at its default when the window is
 * cancelled.
 */
#include "app/fProgramMode.h"

#include "app/SettingsPictures.h"
#include "app/ui/SettingsMessages.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"

#include <QCheckBox>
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

// The window is due only while the marker file is absent; once it has been created, later starts
// skip the window.
bool programModeWindowDueAtStart(const QString& userDataFolder)
{
    return !noRibbonSelectExists(userDataFolder);
}

TProgramModeForm::TProgramModeForm(const SettingsWindowContext& context, ProgramModeOpening opening,
                                   QWidget* parent)
    : ToolWindowShell(context.look, parent)
    , context_(context)
    , opening_(opening)
{
    setObjectName(QStringLiteral("ProgramModeForm"));
    HeadingLabel = addHeading("HeadingLabel", 1.3);

    // The previews are painted for the picture language derived from the context's language index.
    const PictureLanguage language = pictureLanguageFor(context_.languageIndex);
    RibbonImage = pictureButton(panel(), QStringLiteral("RibbonImage"), paintRibbonDesignPreview(language));
    StandardImage =
        pictureButton(panel(), QStringLiteral("StandardImage"), paintClassicDesignPreview(language));
    FontImage = pictureButton(panel(), QStringLiteral("FontImage"), paintLargeFontPreview());

    RibbonRadioButton = new QRadioButton(panel());
    RibbonRadioButton->setObjectName(QStringLiteral("RibbonRadioButton"));
    StandardRadioButton = new QRadioButton(panel());
    StandardRadioButton->setObjectName(QStringLiteral("StandardRadioButton"));
    BigFontCheckBox = new QCheckBox(panel());
    BigFontCheckBox->setObjectName(QStringLiteral("BigFontCheckBox"));
    NotAgainCheckBox = new QCheckBox(panel());
    NotAgainCheckBox->setObjectName(QStringLiteral("NotAgainCheckBox"));
    // Only the opening at start offers this box; prepareShowing() sets the same visibility again.
    NotAgainCheckBox->setVisible(opening_ == ProgramModeOpening::AtStart);
    for (QWidget* w : {static_cast<QWidget*>(RibbonRadioButton), static_cast<QWidget*>(StandardRadioButton),
                       static_cast<QWidget*>(BigFontCheckBox), static_cast<QWidget*>(NotAgainCheckBox)})
        widgets::GradientPanel::markBlended(w);

    // Enter presses OK; Abbrechen leaves Enter to the default button.
    OKBitBtn = addButton("OKBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::LeftToDefault);

    auto* designs = new QGridLayout;
    designs->addWidget(RibbonImage, 0, 0, Qt::AlignHCenter);
    designs->addWidget(StandardImage, 0, 1, Qt::AlignHCenter);
    designs->addWidget(RibbonRadioButton, 1, 0, Qt::AlignHCenter);
    designs->addWidget(StandardRadioButton, 1, 1, Qt::AlignHCenter);
    auto* font = new QHBoxLayout;
    font->addWidget(FontImage);
    font->addWidget(BigFontCheckBox, 1);
    QHBoxLayout* buttons = buttonRow({OKBitBtn, AbbrechenBitBtn});
    // The check box goes to the left of the buttons in the same row.
    buttons->insertWidget(0, NotAgainCheckBox);
    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addLayout(designs);
    content->addLayout(font);
    content->addLayout(buttons);

    // Tab passes through the options and the buttons first; the picture buttons come last.
    setTabOrder(RibbonRadioButton, StandardRadioButton);
    setTabOrder(StandardRadioButton, BigFontCheckBox);
    setTabOrder(BigFontCheckBox, NotAgainCheckBox);
    setTabOrder(NotAgainCheckBox, OKBitBtn);
    setTabOrder(OKBitBtn, AbbrechenBitBtn);
    setTabOrder(AbbrechenBitBtn, RibbonImage);
    setTabOrder(RibbonImage, StandardImage);
    setTabOrder(StandardImage, FontImage);

    // Picture clicks only change the controls; nothing is written until OK.
    connect(RibbonImage, &QPushButton::clicked, RibbonRadioButton, [this] { RibbonRadioButton->setChecked(true); });
    connect(StandardImage, &QPushButton::clicked, StandardRadioButton,
            [this] { StandardRadioButton->setChecked(true); });
    connect(FontImage, &QPushButton::clicked, BigFontCheckBox, [this] { BigFontCheckBox->toggle(); });
    connect(OKBitBtn, &QPushButton::clicked, this, &TProgramModeForm::OKBitBtnClick);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

QString TProgramModeForm::ownTitle() const
{
    return tr("Grundeinstellungen für das Programm");
}

void TProgramModeForm::retranslateUi()
{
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

void TProgramModeForm::prepareShowing()
{
    const ProgramModeChoice preset = readProgramModeChoice(context_.userDataFolder);
    (preset.ribbonMode ? RibbonRadioButton : StandardRadioButton)->setChecked(true);
    BigFontCheckBox->setChecked(preset.bigFont);
    NotAgainCheckBox->setVisible(opening_ == ProgramModeOpening::AtStart);
    // With the result cleared, a cancel returns the default result rather than one left from an
    // earlier showing.
    result_ = ProgramModeResult();
    OKBitBtn->setFocus();
}

void TProgramModeForm::OKBitBtnClick()
{
    const QString title = windowTitle();
    const QString folder = context_.userDataFolder;
    QString error;
    // From the menu, the editor's program.ini is written first; if that fails, the window stays
    // open and nothing else is written. Without a writer in the context, this step is skipped.
    if (opening_ == ProgramModeOpening::FromMenu && context_.writeProgramIni &&
        !context_.writeProgramIni(&error)) {
        // The path joins the folder and the file name directly, so userDataFolder is taken to end
        // with a separator.
        reportSettingsWriteFailure(this, title, folder + QStringLiteral("program.ini"), error);
        return;
    }
    ProgramModeChoice choice;
    choice.ribbonMode = RibbonRadioButton->isChecked();
    choice.bigFont = BigFontCheckBox->isChecked();
    // A failed write is reported and the window stays open, with the result unchanged.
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
    // Only from the menu is the user asked whether to end the program for the new settings; a yes
    // turns the outcome into EndProgram, otherwise it stays Saved.
    if (opening_ == ProgramModeOpening::FromMenu &&
        widgets::DialogService::instance().ask(this, title, SettingsMessages::endForNewSettings()))
        result_.outcome = SettingsOutcome::EndProgram;
    // Every path that reaches this point accepts, including the case where the marker file could
    // not be created.
    accept();
}

ProgramModeResult runProgramModeWindow(QWidget* parent, const SettingsWindowContext& context,
                                       ProgramModeOpening opening)
{
    // The form lives on the stack; its result is returned by value before the form is destroyed.
    TProgramModeForm form(context, opening, parent);
    widgets::DialogService::instance().runModal(&form);
    return form.result();
}

} // namespace app
