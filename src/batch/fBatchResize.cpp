/*
 * Asks for one new picture width. The constructor builds a heading, a width field starting at
 * "800" and two buttons, and retranslateUi() sets their texts. prepareShowing() resets the result
 * and selects the field each time the window opens. WeiterBitBtnClick() accepts only text that
 * batchWidthFrom() returns a value for, and keeps that value for newWidth().
 */
#include "batch/fBatchResize.h"

#include "batch/BatchOperation.h"
#include "widgets/ui/DialogService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace batch {

TBatchResizeForm::TBatchResizeForm(const widgets::ToolLook& look, QWidget* parent) : ToolWindowShell(look, parent)
{
    setObjectName(QStringLiteral("BatchResizeForm"));
    HeadingLabel = addHeading("HeadingLabel", 1.2);
    WidthLabel = new QLabel(panel());
    WidthLabel->setObjectName(QStringLiteral("WidthLabel"));
    WidthEdit = new QLineEdit(QStringLiteral("800"), panel());
    WidthEdit->setObjectName(QStringLiteral("WidthEdit"));
    WidthEdit->setMaximumWidth(100);
    // The label's mnemonic moves focus to the width field.
    WidthLabel->setBuddy(WidthEdit);
    HeightLabel = new QLabel(panel());
    HeightLabel->setObjectName(QStringLiteral("HeightLabel"));
    WeiterBitBtn = addButton("WeiterBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::LeftToDefault);

    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    auto* row = new QHBoxLayout;
    row->addWidget(WidthLabel);
    row->addWidget(WidthEdit);
    row->addStretch();
    content->addLayout(row);
    content->addWidget(HeightLabel);
    content->addSpacing(8);
    content->addLayout(buttonRow({WeiterBitBtn, AbbrechenBitBtn}));
    setTabOrder(WidthEdit, WeiterBitBtn);
    setTabOrder(WeiterBitBtn, AbbrechenBitBtn);
    connect(WeiterBitBtn, &QPushButton::clicked, this, &TBatchResizeForm::WeiterBitBtnClick);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    finishBuilding();
}

QString TBatchResizeForm::ownTitle() const
{
    return tr("Stapelbearbeitung");
}

void TBatchResizeForm::retranslateUi()
{
    HeadingLabel->setText(tr("Stapelbearbeitung"));
    WidthLabel->setText(tr("Neue Breite der Bilder in Pixel"));
    HeightLabel->setText(tr("(die Höhe ergibt sich aus dem Seitenverhältnis)"));
    WeiterBitBtn->setText(tr("Weiter"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

void TBatchResizeForm::prepareShowing()
{
    // Resetting on each showing makes a cancelled run report 0 rather than the width from an
    // earlier run.
    width_ = 0;
    WidthEdit->setFocus();
    // Selecting all lets typing replace the old width at once.
    WidthEdit->selectAll();
}

void TBatchResizeForm::WeiterBitBtnClick()
{
    const std::optional<int> width = batchWidthFrom(WidthEdit->text());
    if (!width) {
        // The window stays open and focus returns to the field so the width can be corrected.
        widgets::DialogService::instance().warning(this, windowTitle(), tr("Keine gültige Zahl eingegeben!"));
        WidthEdit->setFocus();
        return;
    }
    width_ = *width;
    accept();
}

} // namespace batch
