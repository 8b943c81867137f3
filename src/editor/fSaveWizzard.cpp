/*
 * Builds the "Speichern?" question on top of SaveQuestionWindow, which supplies the attention
 * label, the text column, the button row and the "Speichern" button. This class adds two labels
 * and the "Nicht speichern" and "Abbrechen" buttons, then sets their texts in retranslateUi.
 * "Nicht speichern" ends the dialog with DontSave (2), which differs from both Accepted and
 * Rejected.
 */
#include "editor/fSaveWizzard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

TSaveWizzard::TSaveWizzard(const widgets::ToolLook& look, QWidget* parent)
    : SaveQuestionWindow(look, parent)
{
    setObjectName(QStringLiteral("SaveWizzard"));
    NotSavedLabel = new QLabel(panel());
    NotSavedLabel->setObjectName(QStringLiteral("NotSavedLabel"));
    NotSavedLabel->setWordWrap(true);
    SaveNowLabel = new QLabel(panel());
    SaveNowLabel->setObjectName(QStringLiteral("SaveNowLabel"));
    NichtSpeichernBitBtn = addButton("NichtSpeichernBitBtn", EnterKey::PressesWhenFocused);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::PressesWhenFocused);

    textColumn()->addWidget(NotSavedLabel);
    textColumn()->addWidget(SaveNowLabel);
    textColumn()->addStretch();
    buttons()->addWidget(NichtSpeichernBitBtn);
    buttons()->addWidget(AbbrechenBitBtn);

    // done(DontSave) lets the caller tell "discard" apart from the cancel that reject() gives.
    connect(NichtSpeichernBitBtn, &QPushButton::clicked, this, [this] { done(DontSave); });
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Tab order follows the row: Speichern, then Nicht speichern, then Abbrechen.
    setTabOrder(SpeichernBitBtn, NichtSpeichernBitBtn);
    setTabOrder(NichtSpeichernBitBtn, AbbrechenBitBtn);

    // Sets the minimum and starting size before finishBuilding.
    setMinimumSize(480, 170);
    resize(520, 190);
    finishBuilding();
}

QString TSaveWizzard::ownTitle() const
{
    return tr("Speichern?");
}

void TSaveWizzard::retranslateUi()
{
    AttentionLabel->setText(tr("ACHTUNG:"));
    NotSavedLabel->setText(tr("Sie haben die Änderungen noch nicht gespeichert!"));
    SaveNowLabel->setText(tr("Änderungen jetzt speichern?"));
    SpeichernBitBtn->setText(tr("Speichern"));
    NichtSpeichernBitBtn->setText(tr("Nicht speichern"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

} // namespace editor
