#include "editor/fSaveWizzard2.h"

#include "editor/fWizardPicture.h"
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

TSaveWizzard2::TSaveWizzard2(const widgets::ToolLook& look, QWidget* parent)
    : QDialog(parent)
    , look_(look)
{
    setObjectName(QStringLiteral("SaveWizzard2"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    gradient_ = new widgets::GradientPanel(this);
    outer->addWidget(gradient_);

    Image1 = new QLabel(gradient_);
    Image1->setObjectName(QStringLiteral("Image1"));
    AttentionLabel = new QLabel(gradient_);
    AttentionLabel->setObjectName(QStringLiteral("AttentionLabel"));
    QFont bold = AttentionLabel->font();
    bold.setBold(true);
    AttentionLabel->setFont(bold);
    InfoLabel = new QLabel(gradient_);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setWordWrap(true);
    InfoLabel->setTextFormat(Qt::PlainText);
    AskForSaveCheckBox = new QCheckBox(gradient_);
    AskForSaveCheckBox->setObjectName(QStringLiteral("AskForSaveCheckBox"));
    widgets::GradientPanel::markBlended(AskForSaveCheckBox);
    SpeichernBitBtn = new QPushButton(gradient_);
    SpeichernBitBtn->setObjectName(QStringLiteral("SpeichernBitBtn"));
    SpeichernBitBtn->setDefault(true);
    AbbrechenBitBtn = new QPushButton(gradient_);
    AbbrechenBitBtn->setObjectName(QStringLiteral("AbbrechenBitBtn"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(AttentionLabel);
    texts->addWidget(InfoLabel);
    texts->addStretch();
    texts->addWidget(AskForSaveCheckBox);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeichernBitBtn);
    buttons->addWidget(AbbrechenBitBtn);
    auto* content = new QVBoxLayout(gradient_);
    content->setContentsMargins(16, 16, 16, 12);
    content->addLayout(top, 1);
    content->addLayout(buttons);

    connect(SpeichernBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(AskForSaveCheckBox, &QCheckBox::toggled, this, &TSaveWizzard2::overwriteAllChanged);
    setTabOrder(SpeichernBitBtn, AbbrechenBitBtn);
    setTabOrder(AbbrechenBitBtn, AskForSaveCheckBox);

    retranslateUi();
    setMinimumSize(460, 190);
    resize(500, 210);
    widgets::scaleWindow(this, look_.scalePercent);
}

void TSaveWizzard2::retranslateUi()
{
    setWindowTitle(look_.windowTitle.isEmpty() ? tr("Bilder speichern?") : look_.windowTitle);
    AttentionLabel->setText(tr("ACHTUNG:"));
    AskForSaveCheckBox->setText(tr("Alle Bilder überschreiben"));
    SpeichernBitBtn->setText(tr("Speichern"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

void TSaveWizzard2::setMessage(const QString& text) { InfoLabel->setText(text); }

void TSaveWizzard2::setOverwriteAllVisible(bool visible) { AskForSaveCheckBox->setVisible(visible); }

bool TSaveWizzard2::overwriteAll() const
{
    return !AskForSaveCheckBox->isHidden() && AskForSaveCheckBox->isChecked();
}

void TSaveWizzard2::showEvent(QShowEvent* event)
{
    retranslateUi();
    // Unticked at every showing; the caller hears the change like any other.
    AskForSaveCheckBox->setChecked(false);
    widgets::applyToolWindowLook(this, look_);
    loadWizardPicture(Image1, look_.recomFolder);
    SpeichernBitBtn->setFocus();
    QDialog::showEvent(event);
}

void TSaveWizzard2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

} // namespace editor
