/*
 * Builds the batch run's shadow-colour window and keeps the chosen colour. The constructor lays
 * out the heading, the instruction, the colour button with its swatch, and the Weiter/Abbrechen
 * row, then wires Weiter to accept and Abbrechen to reject. The colour lives only in colour_:
 * FarbeBitBtnClick replaces it from the colour picker, and showColour copies it into the swatch.
 * Callers read it through backgroundColour() once the window was accepted. All visible texts are
 * set in retranslateUi, not in the constructor.
 */
#include "batch/fSchatten.h"

#include "widgets/ui/DialogService.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace batch {

TSchattenForm::TSchattenForm(const widgets::ToolLook& look, QWidget* parent) : ToolWindowShell(look, parent)
{
    setObjectName(QStringLiteral("SchattenForm"));
    HeadingLabel = addHeading("HeadingLabel", 1.2);
    InfoLabel = new QLabel(panel());
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setWordWrap(true);
    widgets::markInstructionLabel(InfoLabel);
    FarbeBitBtn = addButton("FarbeBitBtn", EnterKey::LeftToDefault);
    ColourPanel = new QFrame(panel());
    ColourPanel->setObjectName(QStringLiteral("ColourPanel"));
    ColourPanel->setFrameShape(QFrame::Box);
    // The fixed size stops the swatch from growing with the row, and the stretch after it keeps
    // the button and swatch on the left.
    ColourPanel->setFixedSize(60, 28);
    ColourPanel->setAutoFillBackground(true);
    WeiterBitBtn = addButton("WeiterBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::LeftToDefault);

    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addWidget(InfoLabel);
    auto* row = new QHBoxLayout;
    row->addWidget(FarbeBitBtn);
    row->addWidget(ColourPanel);
    row->addStretch();
    content->addLayout(row);
    content->addSpacing(8);
    content->addLayout(buttonRow({WeiterBitBtn, AbbrechenBitBtn}));
    setTabOrder(FarbeBitBtn, WeiterBitBtn);
    setTabOrder(WeiterBitBtn, AbbrechenBitBtn);
    connect(FarbeBitBtn, &QPushButton::clicked, this, &TSchattenForm::FarbeBitBtnClick);
    connect(WeiterBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Paints the swatch once before the window is shown, so the starting white is visible without
    // a click.
    showColour();
    finishBuilding();
}

QString TSchattenForm::ownTitle() const
{
    return tr("Stapelbearbeitung");
}

void TSchattenForm::retranslateUi()
{
    HeadingLabel->setText(tr("Stapelbearbeitung"));
    InfoLabel->setText(tr("Bitte wählen Sie die Hintergrundfarbe auf die der Schatten abgedunkelt werden soll!"));
    FarbeBitBtn->setText(tr("Hintergrund Farbe"));
    WeiterBitBtn->setText(tr("Weiter"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

void TSchattenForm::prepareShowing()
{
    // With the focus on Weiter, Enter confirms the current colour straight away.
    WeiterBitBtn->setFocus();
}

void TSchattenForm::FarbeBitBtnClick()
{
    // The picker opens on the current colour. An empty result or an invalid colour leaves colour_
    // and the swatch as they were.
    const auto picked = widgets::DialogService::instance().pickColour(this, tr("Hintergrund Farbe"), QColor(colour_));
    if (!picked || !picked->isValid())
        return;
    // rgb() keeps the pick as an opaque QRgb, the type that backgroundColour() hands on.
    colour_ = picked->rgb();
    showColour();
}

void TSchattenForm::showColour()
{
    // The selector targets the frame by its object name, so the rule does not reach other widgets.
    // name() gives "#rrggbb"; for example, white becomes "#ffffff".
    ColourPanel->setStyleSheet(QStringLiteral("QFrame#ColourPanel { background-color: %1; }")
                                   .arg(QColor(colour_).name()));
}

} // namespace batch
