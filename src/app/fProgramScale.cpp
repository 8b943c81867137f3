#include "app/fProgramScale.h"

#include "app/ScalePercent.h"
#include "app/ScaleSetting.h"
#include "app/ui/SettingsMessages.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace app {

TProgramScaleForm::TProgramScaleForm(const SettingsWindowContext& context, int screenHeight, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , screenHeight_(screenHeight)
{
    setObjectName(QStringLiteral("ProgramScaleForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    gradient_ = new widgets::GradientPanel(this);
    outer->addWidget(gradient_);

    HeadingLabel = new QLabel(gradient_);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    QFont heading = HeadingLabel->font();
    heading.setBold(true);
    HeadingLabel->setFont(heading);
    AutoCheckBox = new QCheckBox(gradient_);
    AutoCheckBox->setObjectName(QStringLiteral("AutoCheckBox"));
    widgets::GradientPanel::markBlended(AutoCheckBox);
    ComboBox1 = new QComboBox(gradient_);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(scaleChoiceTexts());
    ScaleTextLabel = new QLabel(gradient_);
    ScaleTextLabel->setObjectName(QStringLiteral("ScaleTextLabel"));
    ScaleLabel = new QLabel(gradient_);
    ScaleLabel->setObjectName(QStringLiteral("ScaleLabel"));
    QFont big = ScaleLabel->font();
    big.setBold(true);
    ScaleLabel->setFont(big);

    OKBitBtn = new QPushButton(gradient_);
    OKBitBtn->setObjectName(QStringLiteral("OKBitBtn"));
    OKBitBtn->setDefault(true);
    AbbrechenBitBtn = new QPushButton(gradient_);
    AbbrechenBitBtn->setObjectName(QStringLiteral("AbbrechenBitBtn"));
    AbbrechenBitBtn->setAutoDefault(false);

    auto* choice = new QHBoxLayout;
    choice->addWidget(AutoCheckBox);
    choice->addWidget(ComboBox1);
    choice->addStretch();
    auto* shown = new QHBoxLayout;
    shown->addWidget(ScaleTextLabel);
    shown->addWidget(ScaleLabel);
    shown->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBitBtn);
    buttons->addWidget(AbbrechenBitBtn);
    auto* content = new QVBoxLayout(gradient_);
    content->setContentsMargins(16, 12, 16, 12);
    content->addWidget(HeadingLabel);
    content->addLayout(choice);
    content->addLayout(shown);
    content->addStretch();
    content->addLayout(buttons);
    setMinimumSize(360, 170);

    setTabOrder(AutoCheckBox, ComboBox1);
    setTabOrder(ComboBox1, OKBitBtn);
    setTabOrder(OKBitBtn, AbbrechenBitBtn);

    connect(AutoCheckBox, &QCheckBox::clicked, this, &TProgramScaleForm::AutoCheckBoxClick);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TProgramScaleForm::ComboBox1Change);
    connect(OKBitBtn, &QPushButton::clicked, this, &TProgramScaleForm::OKBitBtnClick);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    retranslateUi();
    widgets::scaleWindow(this, context_.look.scalePercent);
}

void TProgramScaleForm::retranslateUi()
{
    setWindowTitle(context_.look.windowTitle.isEmpty() ? tr("Skalierung für das Programm")
                                                       : context_.look.windowTitle);
    HeadingLabel->setText(tr("Skalierung für das Programm"));
    AutoCheckBox->setText(tr("Automatisch"));
    ScaleTextLabel->setText(tr("Skalierung:"));
    OKBitBtn->setText(tr("OK"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

int TProgramScaleForm::screenHeight() const
{
    if (screenHeight_ > 0)
        return screenHeight_;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

void TProgramScaleForm::showEvent(QShowEvent* event)
{
    retranslateUi();
    widgets::applyToolWindowLook(this, context_.look);
    // This window's gradient runs between the editor's two main colours.
    gradient_->setColours(context_.look.startColor, context_.look.endColor);
    outcome_ = SettingsOutcome::Unchanged;

    const std::optional<int> stored = storedScalePercent(context_.userDataFolder);
    AutoCheckBox->setChecked(!stored);
    ComboBox1->setCurrentIndex(scaleChoiceIndexFor(stored.value_or(100)));
    ComboBox1->setVisible(stored.has_value());
    const int inForce = context_.look.scalePercent > 0 ? context_.look.scalePercent : 100;
    ScaleLabel->setText(QString::number(inForce) + QLatin1Char('%'));
    OKBitBtn->setFocus();
    QDialog::showEvent(event);
}

void TProgramScaleForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TProgramScaleForm::AutoCheckBoxClick()
{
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
    if (!widgets::DialogService::instance().ask(this, title, SettingsMessages::endForNewSettings()))
        return;
    QString error;
    const QString file = context_.userDataFolder + QLatin1String(kScaleFile);
    const bool written = AutoCheckBox->isChecked()
        ? removeFixedScale(context_.userDataFolder, &error)
        : writeFixedScale(context_.userDataFolder, scaleChoicePercent(ComboBox1->currentText()), &error);
    if (!written) {
        reportSettingsWriteFailure(this, title, file, error);
        return;
    }
    outcome_ = SettingsOutcome::EndProgram;
    accept();
}

SettingsOutcome runProgramScaleWindow(QWidget* parent, const SettingsWindowContext& context, int screenHeight)
{
    TProgramScaleForm form(context, screenHeight, parent);
    widgets::DialogService::instance().runModal(&form);
    return form.outcome();
}

} // namespace app
