/*
 * A modal dialog that chooses one of the colour schemes of colourSchemeOptions(), with one radio
 * button per option. A button's id is its option's index, so selectedOption() indexes the options
 * directly. Checking a button repaints the preview gradient on the right. Each showing starts
 * again at option 0. OK asks first, then paints the gradient strip, writes the colour scheme and,
 * when a writer is given, program.ini, in that order; the first failure is reported and keeps the
 * window open.
 */
#include "app/fProgrammColor.h"

#include "app/ColourScheme.h"
#include "app/GradientStrip.h"
#include "app/ui/SettingsMessages.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app {

namespace {

// The names of colourSchemeOptions(), for the translation files.
[[maybe_unused]] const char* const kOptionNames[] = {
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Standard (Blau)"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Silber"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Rot"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Grün"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Windows Standard"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Gelb"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Pink"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Gold"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Lila"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Orange"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Grau"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Weiß"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Türkis"),
    QT_TRANSLATE_NOOP("app::TProgrammColorForm", "Blau"),
};

// The preview has a fixed width in pixels; the group box takes the rest of the row.
constexpr int kPreviewWidth = 120;

} // namespace

TProgrammColorForm::TProgrammColorForm(const SettingsWindowContext& context, int toolBarAreaHeight,
                                       QWidget* parent)
    : ToolWindowShell(context.look, parent)
    , context_(context)
    , toolBarAreaHeight_(toolBarAreaHeight)
{
    setObjectName(QStringLiteral("ProgrammColorForm"));
    HeadingLabel = addHeading("HeadingLabel");

    ColorGroupBox = new QGroupBox(panel());
    ColorGroupBox->setObjectName(QStringLiteral("ColorGroupBox"));
    group_ = new QButtonGroup(this);
    auto* grid = new QGridLayout(ColorGroupBox);
    const auto options = colourSchemeOptions();
    // rows is half the option count rounded up, and buttons fill the grid column by column. With
    // 14 options rows = 7: button i goes to row i % 7 and column i / 7, so options 0–6 form the
    // left column and 7–13 the right one. With 5 options rows = 3, giving 3 on the left and 2 on
    // the right.
    const int rows = int(options.size() + 1) / 2;
    for (int i = 0; i < int(options.size()); ++i) {
        auto* button = new QRadioButton(ColorGroupBox);
        button->setObjectName(QStringLiteral("ColorRadioButton%1").arg(i + 1));
        group_->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
        ColorRadioButtons.push_back(button);
    }

    PreviewGradient = new widgets::GradientPanel(panel());
    PreviewGradient->setObjectName(QStringLiteral("PreviewGradient"));
    PreviewGradient->setFixedWidth(kPreviewWidth);

    OKBitBtn = addButton("OKBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::LeftToDefault);

    auto* middle = new QHBoxLayout;
    middle->addWidget(ColorGroupBox, 1);
    middle->addWidget(PreviewGradient);
    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addLayout(middle, 1);
    content->addLayout(buttonRow({OKBitBtn, AbbrechenBitBtn}));

    // Only the first radio button enters the chain, followed by OK and then Abbrechen.
    QWidget* previous = ColorRadioButtons.front();
    for (QWidget* next : {static_cast<QWidget*>(OKBitBtn), static_cast<QWidget*>(AbbrechenBitBtn)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // idToggled fires for the button that is unchecked and for the one that is checked; only the
    // checked one repaints, so each change paints once.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            showPreview();
    });
    connect(OKBitBtn, &QPushButton::clicked, this, &TProgrammColorForm::OKBitBtnClick);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

QString TProgrammColorForm::ownTitle() const
{
    return tr("Farben des Programms");
}

void TProgrammColorForm::retranslateUi()
{
    HeadingLabel->setText(tr("Farben das Programms festlegen"));
    ColorGroupBox->setTitle(tr("Farbschema"));
    // The names are translated at run time; kOptionNames lists them for the translation files.
    // ColorRadioButtons was built from the same list, so its size matches.
    const auto options = colourSchemeOptions();
    for (std::size_t i = 0; i < options.size(); ++i)
        ColorRadioButtons[i]->setText(tr(options[i].name));
    OKBitBtn->setText(tr("OK"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

int TProgrammColorForm::selectedOption() const
{
    // checkedId() is -1 while no button is checked, and that case falls back to option 0.
    const int id = group_->checkedId();
    return id < 0 ? 0 : id;
}

void TProgrammColorForm::selectOption(int index)
{
    // An index outside the buttons is ignored and the selection stays as it was.
    if (index >= 0 && index < int(ColorRadioButtons.size()))
        ColorRadioButtons[std::size_t(index)]->setChecked(true);
}

void TProgrammColorForm::showPreview()
{
    const ColourSchemeOption& option = colourSchemeOptions()[std::size_t(selectedOption())];
    PreviewGradient->setColours(widgets::ColourFromHex(QLatin1String(option.startColor)),
                                widgets::ColourFromHex(QLatin1String(option.endColor)));
    PreviewGradient->setGradientShown(true);
}

void TProgrammColorForm::prepareShowing()
{
    outcome_ = SettingsOutcome::Unchanged;
    // If option 0 is already checked, setChecked() emits no toggle, which is why the preview is
    // painted explicitly below.
    selectOption(0);
    // The look recoloured every gradient of the window, the preview too.
    showPreview();
    ColorRadioButtons.front()->setFocus();
}

void TProgrammColorForm::OKBitBtnClick()
{
    const QString title = windowTitle();
    if (!widgets::DialogService::instance().ask(this, title, SettingsMessages::endForNewColours()))
        return;
    // The option is read after the question, so it is the one the user confirmed.
    const ColourSchemeOption& option = colourSchemeOptions()[std::size_t(selectedOption())];
    const QString folder = context_.userDataFolder;
    QString error;
    // The strip is sized from toolBarAreaHeight_. If any of the three writes fails, the method
    // returns before the later ones, with outcome_ still Unchanged.
    if (!saveGradientStrip(folder, widgets::ColourFromHex(QLatin1String(option.startColor)),
                           widgets::ColourFromHex(QLatin1String(option.endColor)), toolBarAreaHeight_, &error)) {
        reportSettingsWriteFailure(this, title, folder + QLatin1String(kGradientStripFile), error);
        return;
    }
    if (!writeColourScheme(folder, option, &error)) {
        reportSettingsWriteFailure(this, title, folder + QStringLiteral("colors.ini"), error);
        return;
    }
    // An empty writer means there is no program.ini to write, and the step is skipped.
    if (context_.writeProgramIni && !context_.writeProgramIni(&error)) {
        reportSettingsWriteFailure(this, title, folder + QStringLiteral("program.ini"), error);
        return;
    }
    outcome_ = SettingsOutcome::EndProgram;
    accept();
}

SettingsOutcome runProgramColorWindow(QWidget* parent, const SettingsWindowContext& context, int toolBarAreaHeight)
{
    // The form lives on the stack; its outcome is read after runModal() returns.
    TProgrammColorForm form(context, toolBarAreaHeight, parent);
    widgets::DialogService::instance().runModal(&form);
    return form.outcome();
}

} // namespace app
