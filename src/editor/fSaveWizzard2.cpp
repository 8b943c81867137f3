/*
 * Builds the overwrite question window on top of SaveQuestionWindow. The constructor puts a
 * message label and the overwrite-all check box into the base's text column and a cancel button
 * into its button row, then calls finishBuilding. Each toggle of the check box goes straight out
 * through overwriteAllChanged. overwriteAll() counts the box only while it is not hidden.
 * prepareShowing unticks the box before handing over to the base, so every showing starts
 * unticked.
 */
#include "editor/fSaveWizzard2.h"

#include "widgets/ui/GradientPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

TSaveWizzard2::TSaveWizzard2(const widgets::ToolLook& look, QWidget* parent)
    : SaveQuestionWindow(look, parent)
{
    setObjectName(QStringLiteral("SaveWizzard2"));
    InfoLabel = new QLabel(panel());
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setWordWrap(true);
    // Plain text keeps a message that holds a path with characters such as '<' from being read as
    // rich text.
    InfoLabel->setTextFormat(Qt::PlainText);
    AskForSaveCheckBox = new QCheckBox(panel());
    AskForSaveCheckBox->setObjectName(QStringLiteral("AskForSaveCheckBox"));
    widgets::GradientPanel::markBlended(AskForSaveCheckBox);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::PressesWhenFocused);

    textColumn()->addWidget(InfoLabel);
    textColumn()->addStretch();
    textColumn()->addWidget(AskForSaveCheckBox);
    buttons()->addWidget(AbbrechenBitBtn);

    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Every toggle is passed on at once. This includes the untick in prepareShowing when the box
    // was ticked.
    connect(AskForSaveCheckBox, &QCheckBox::toggled, this, &TSaveWizzard2::overwriteAllChanged);
    // Tab moves from the save button to Abbrechen and then to the check box.
    setTabOrder(SpeichernBitBtn, AbbrechenBitBtn);
    setTabOrder(AbbrechenBitBtn, AskForSaveCheckBox);

    setMinimumSize(460, 190);
    resize(500, 210);
    finishBuilding();
}

QString TSaveWizzard2::ownTitle() const
{
    return tr("Bilder speichern?");
}

void TSaveWizzard2::retranslateUi()
{
    AttentionLabel->setText(tr("ACHTUNG:"));
    AskForSaveCheckBox->setText(tr("Alle Bilder überschreiben"));
    SpeichernBitBtn->setText(tr("Speichern"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

void TSaveWizzard2::setMessage(const QString& text) { InfoLabel->setText(text); }

void TSaveWizzard2::setOverwriteAllVisible(bool visible) { AskForSaveCheckBox->setVisible(visible); }

bool TSaveWizzard2::overwriteAll() const
{
    // isHidden rather than isVisible: the answer is then right even while the window itself is not
    // shown. A hidden box counts as false even if it is still ticked.
    return !AskForSaveCheckBox->isHidden() && AskForSaveCheckBox->isChecked();
}

void TSaveWizzard2::prepareShowing()
{
    // Unticked at every showing; the caller hears the change like any other.
    AskForSaveCheckBox->setChecked(false);
    // The box is cleared first, so the base's showing work sees it unticked.
    SaveQuestionWindow::prepareShowing();
}

} // namespace editor
