/*
 * A modal dialog that chooses the program's scaling: automatic, or a fixed percentage picked from
 * a list. The constructor builds the widgets and wires the signals. prepareShowing() then refills
 * them on each showing from the stored scale and from the scale the look has in force. The check
 * box and list handlers only change what the window shows. OK is the only path that writes: after
 * the user agrees it removes or writes the fixed scale and ends with SettingsOutcome::EndProgram,
 * and any failure leaves the window open with the outcome Unchanged.
 */
#include "app/fProgramScale.h"

#include "app/ScalePercent.h"
#include "app/ScaleSetting.h"
#include "app/ui/SettingsMessages.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace app {

// `screenHeight` is kept as given; a value of 0 or below is resolved by screenHeight() only when
// the automatic rule needs it.
TProgramScaleForm::TProgramScaleForm(const SettingsWindowContext& context, int screenHeight, QWidget* parent)
    : ToolWindowShell(context.look, parent)
    , context_(context)
    , screenHeight_(screenHeight)
{
    setObjectName(QStringLiteral("ProgramScaleForm"));
    HeadingLabel = addHeading("HeadingLabel");
    AutoCheckBox = new QCheckBox(panel());
    AutoCheckBox->setObjectName(QStringLiteral("AutoCheckBox"));
    widgets::GradientPanel::markBlended(AutoCheckBox);
    ComboBox1 = new QComboBox(panel());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The list holds the texts of scaleChoiceTexts(). ComboBox1Change() copies the chosen text
    // into ScaleLabel, and OK turns it back into a number through scaleChoicePercent().
    ComboBox1->addItems(scaleChoiceTexts());
    ScaleTextLabel = new QLabel(panel());
    ScaleTextLabel->setObjectName(QStringLiteral("ScaleTextLabel"));
    ScaleLabel = new QLabel(panel());
    ScaleLabel->setObjectName(QStringLiteral("ScaleLabel"));
    QFont big = ScaleLabel->font();
    big.setBold(true);
    ScaleLabel->setFont(big);

    OKBitBtn = addButton("OKBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::LeftToDefault);

    auto* choice = new QHBoxLayout;
    choice->addWidget(AutoCheckBox);
    choice->addWidget(ComboBox1);
    choice->addStretch();
    auto* shown = new QHBoxLayout;
    shown->addWidget(ScaleTextLabel);
    shown->addWidget(ScaleLabel);
    shown->addStretch();
    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addLayout(choice);
    content->addLayout(shown);
    content->addStretch();
    content->addLayout(buttonRow({OKBitBtn, AbbrechenBitBtn}));
    setMinimumSize(360, 170);

    // The chain runs check box, list, OK, Abbrechen; the labels are left out.
    setTabOrder(AutoCheckBox, ComboBox1);
    setTabOrder(ComboBox1, OKBitBtn);
    setTabOrder(OKBitBtn, AbbrechenBitBtn);

    // clicked, unlike toggled, fires only on user action, so setChecked() in prepareShowing() does
    // not run AutoCheckBoxClick().
    connect(AutoCheckBox, &QCheckBox::clicked, this, &TProgramScaleForm::AutoCheckBoxClick);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TProgramScaleForm::ComboBox1Change);
    connect(OKBitBtn, &QPushButton::clicked, this, &TProgramScaleForm::OKBitBtnClick);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

QString TProgramScaleForm::ownTitle() const
{
    return tr("Skalierung für das Programm");
}

void TProgramScaleForm::retranslateUi()
{
    HeadingLabel->setText(tr("Skalierung für das Programm"));
    AutoCheckBox->setText(tr("Automatisch"));
    ScaleTextLabel->setText(tr("Skalierung:"));
    OKBitBtn->setText(tr("OK"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

// A positive height from the caller wins. Otherwise the height comes from the window's screen,
// then from the primary screen, and is 0 when neither exists.
int TProgramScaleForm::screenHeight() const
{
    if (screenHeight_ > 0)
        return screenHeight_;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

void TProgramScaleForm::prepareShowing()
{
    // This window's gradient runs between the editor's two main colours.
    panel()->setColours(look().startColor, look().endColor);
    // Reset on every showing, so an earlier accepted run does not carry EndProgram into this one.
    outcome_ = SettingsOutcome::Unchanged;

    // No stored value means no fixed scale, so the check box is ticked and the list is hidden.
    const std::optional<int> stored = storedScalePercent(context_.userDataFolder);
    AutoCheckBox->setChecked(!stored);
    // With nothing stored, the list still selects the 100 entry, so unticking the check box shows
    // "100%".
    ComboBox1->setCurrentIndex(scaleChoiceIndexFor(stored.value_or(100)));
    ComboBox1->setVisible(stored.has_value());
    // The label shows the scale in force now, not the stored one; a look value of 0 counts as 100.
    // This is set after setCurrentIndex(), so it overwrites the text the index change may have put
    // there.
    const int inForce = look().scalePercent > 0 ? look().scalePercent : 100;
    ScaleLabel->setText(QString::number(inForce) + QLatin1Char('%'));
    OKBitBtn->setFocus();
}

void TProgramScaleForm::AutoCheckBoxClick()
{
    // Ticking the check box only previews the result: a computed percent for the screen height,
    // e.g. "125%". Nothing is written until OK.
    if (AutoCheckBox->isChecked()) {
        ComboBox1->setVisible(false);
        ScaleLabel->setText(QString::number(computedScalePercent(screenHeight())) + QLatin1Char('%'));
    } else {
        ComboBox1->setVisible(true);
        ScaleLabel->setText(ComboBox1->currentText());
    }
}

void TProgramScaleForm::ComboBox1Change()
{
    ScaleLabel->setText(ComboBox1->currentText());
}

void TProgramScaleForm::OKBitBtnClick()
{
    const QString title = windowTitle();
    // On "Nein" the method returns with nothing written and the window still open.
    if (!widgets::DialogService::instance().ask(this, title, SettingsMessages::endForNewSettings()))
        return;
    QString error;
    // The path is built only for the failure message.
    const QString file = context_.userDataFolder + QLatin1String(kScaleFile);
    // Automatic removes the fixed scale; otherwise the list's text, e.g. "150%", is written as its
    // percent.
    const bool written = AutoCheckBox->isChecked()
        ? removeFixedScale(context_.userDataFolder, &error)
        : writeFixedScale(context_.userDataFolder, scaleChoicePercent(ComboBox1->currentText()), &error);
    // The failure is reported, outcome_ stays Unchanged and the window stays open, so the user can
    // still cancel.
    if (!written) {
        reportSettingsWriteFailure(this, title, file, error);
        return;
    }
    outcome_ = SettingsOutcome::EndProgram;
    accept();
}

SettingsOutcome runProgramScaleWindow(QWidget* parent, const SettingsWindowContext& context, int screenHeight)
{
    // The form lives on the stack; its outcome is read after runModal() returns.
    TProgramScaleForm form(context, screenHeight, parent);
    widgets::DialogService::instance().runModal(&form);
    return form.outcome();
}

} // namespace app
