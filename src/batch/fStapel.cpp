/*
 * Offers the batch operations as one radio button each and turns the checked one into a
 * BatchOperation. All buttons sit in one QButtonGroup, and each button's id is its index, which
 * WeiterBitBtnClick converts directly. choice_ is cleared each time the window is about to show.
 * It is set only when Weiter is pressed with a button checked, so choice() stays empty after
 * Abbrechen. The captions are filled in retranslateUi in the same order as the buttons.
 */
#include "batch/fStapel.h"

#include "widgets/ui/DialogService.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace batch {

TStapelForm::TStapelForm(const widgets::ToolLook& look, QWidget* parent) : ToolWindowShell(look, parent)
{
    setObjectName(QStringLiteral("StapelForm"));
    InfoLabel = new QLabel(panel());
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setWordWrap(true);
    widgets::markInstructionLabel(InfoLabel);
    // The group lets only one button be checked and reports it by id; checkedId() is -1 until a
    // button is picked.
    group_ = new QButtonGroup(this);
    auto* content = addContentLayout();
    content->addWidget(InfoLabel);
    for (int i = 0; i < kBatchOperations; ++i) {
        Choices[i] = new QRadioButton(panel());
        Choices[i]->setObjectName(QStringLiteral("Choice%1").arg(i));
        // The id must equal the BatchOperation value of the same number, because WeiterBitBtnClick
        // casts the id without a table.
        group_->addButton(Choices[i], i);
        content->addWidget(Choices[i]);
    }
    WeiterBitBtn = addButton("WeiterBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::LeftToDefault);
    content->addSpacing(8);
    content->addLayout(buttonRow({WeiterBitBtn, AbbrechenBitBtn}));
    // Tab runs from the last choice to Weiter, then to Abbrechen.
    setTabOrder(Choices[kBatchOperations - 1], WeiterBitBtn);
    setTabOrder(WeiterBitBtn, AbbrechenBitBtn);
    connect(WeiterBitBtn, &QPushButton::clicked, this, &TStapelForm::WeiterBitBtnClick);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    finishBuilding();
}

QString TStapelForm::ownTitle() const
{
    return tr("Stapelverarbeitung");
}

void TStapelForm::retranslateUi()
{
    InfoLabel->setText(tr("Bitte wählen Sie eine Funktion aus, welche auf alle Bilder angewendet werden soll."));
    // The caption at index i labels button i, whose id becomes BatchOperation(i). Reordering this
    // list without reordering the enum would run a different operation than the one shown.
    const QString captions[kBatchOperations] = {
        tr("Bei allen Bildern die Größe verändern"),
        tr("Allen Bildern einen Schatten hinzufügen"),
        tr("Bei allen Bildern Helligkeit/Kontrast/Farbe ändern"),
        tr("Bei allen Bildern Farbkorrektur anwenden"),
        tr("Allen Bildern ein Wasserzeichen hinzufügen"),
        tr("Alle Bilder schärfer/weichzeichnen"),
        tr("Alle Bilder automatisch verbessern"),
    };
    for (int i = 0; i < kBatchOperations; ++i)
        Choices[i]->setText(captions[i]);
    WeiterBitBtn->setText(tr("Weiter"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

void TStapelForm::prepareShowing()
{
    // Clearing the choice here stops a choice from an earlier showing from surviving a later
    // cancel.
    choice_.reset();
    Choices[0]->setFocus();
}

void TStapelForm::WeiterBitBtnClick()
{
    const int checked = group_->checkedId();
    // With nothing checked, the window shows a hint and stays open, and choice_ stays empty.
    if (checked < 0) {
        widgets::DialogService::instance().information(this, windowTitle(), tr("Bitte zuerst eine Auswahl treffen!"));
        return;
    }
    choice_ = BatchOperation(checked);
    accept();
}

} // namespace batch
