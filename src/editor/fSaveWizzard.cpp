#include "editor/fSaveWizzard.h"

#include "editor/fWizardPicture.h"
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

TSaveWizzard::TSaveWizzard(const widgets::ToolLook& look, QWidget* parent)
    : QDialog(parent)
    , look_(look)
{
    setObjectName(QStringLiteral("SaveWizzard"));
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
    NotSavedLabel = new QLabel(gradient_);
    NotSavedLabel->setObjectName(QStringLiteral("NotSavedLabel"));
    NotSavedLabel->setWordWrap(true);
    SaveNowLabel = new QLabel(gradient_);
    SaveNowLabel->setObjectName(QStringLiteral("SaveNowLabel"));
    SpeichernBitBtn = new QPushButton(gradient_);
    SpeichernBitBtn->setObjectName(QStringLiteral("SpeichernBitBtn"));
    SpeichernBitBtn->setDefault(true);
    NichtSpeichernBitBtn = new QPushButton(gradient_);
    NichtSpeichernBitBtn->setObjectName(QStringLiteral("NichtSpeichernBitBtn"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(AttentionLabel);
    texts->addWidget(NotSavedLabel);
    texts->addWidget(SaveNowLabel);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeichernBitBtn);
    buttons->addWidget(NichtSpeichernBitBtn);
    auto* content = new QVBoxLayout(gradient_);
    content->setContentsMargins(16, 16, 16, 12);
    content->addLayout(top, 1);
    content->addLayout(buttons);

    connect(SpeichernBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(NichtSpeichernBitBtn, &QPushButton::clicked, this, [this] { done(DontSave); });
    setTabOrder(SpeichernBitBtn, NichtSpeichernBitBtn);

    retranslateUi();
    setMinimumSize(420, 170);
    resize(460, 190);
    widgets::scaleWindow(this, look_.scalePercent);
}

void TSaveWizzard::retranslateUi()
{
    setWindowTitle(look_.windowTitle.isEmpty() ? tr("Speichern?") : look_.windowTitle);
    AttentionLabel->setText(tr("ACHTUNG:"));
    NotSavedLabel->setText(tr("Sie haben die Änderungen noch nicht gespeichert!"));
    SaveNowLabel->setText(tr("Änderungen jetzt speichern?"));
    SpeichernBitBtn->setText(tr("Speichern"));
    NichtSpeichernBitBtn->setText(tr("Nicht speichern"));
}

void TSaveWizzard::showEvent(QShowEvent* event)
{
    retranslateUi();
    widgets::applyToolWindowLook(this, look_);
    loadWizardPicture(Image1, look_.recomFolder);
    SpeichernBitBtn->setFocus();
    QDialog::showEvent(event);
}

void TSaveWizzard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

} // namespace editor
