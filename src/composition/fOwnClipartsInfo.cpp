/*
 * Shows the PNG-only notice before own clip-art is imported. Next accepts and Cancel rejects. Both
 * paths end in done, which switches the notice off through stopOwnClipartsNotice whenever the box
 * is ticked, whatever the result.
 */
#include "composition/fOwnClipartsInfo.h"

#include "composition/OwnCliparts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace composition {

TOwnClipartsInfoForm::TOwnClipartsInfoForm(const QString& userDataFolder, const widgets::ToolLook& look,
                                           QWidget* parent)
    : ToolWindowShell(look, parent)
    , userDataFolder_(userDataFolder)
{
    setObjectName(QStringLiteral("OwnClipartsInfoForm"));
    HeadingLabel = addHeading("HeadingLabel", 1.3);
    NoticeLabel = new QLabel(panel());
    NoticeLabel->setObjectName(QStringLiteral("NoticeLabel"));
    NoticeLabel->setWordWrap(true);
    DontShowBox = new QCheckBox(panel());
    DontShowBox->setObjectName(QStringLiteral("DontShowBox"));
    NextButton = addButton("NextButton", EnterKey::Presses);
    CancelButton = addButton("CancelButton", EnterKey::LeftToDefault);
    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addWidget(NoticeLabel);
    content->addStretch();
    content->addWidget(DontShowBox);
    content->addLayout(buttonRow({NextButton, CancelButton}));
    // Tab goes from the box to Next, then to Cancel.
    setTabOrder(DontShowBox, NextButton);
    setTabOrder(NextButton, CancelButton);
    connect(NextButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    finishBuilding();
}

QString TOwnClipartsInfoForm::ownTitle() const
{
    return tr("Wichtiger Hinweis");
}

void TOwnClipartsInfoForm::retranslateUi()
{
    HeadingLabel->setText(tr("Wichtiger Hinweis"));
    NoticeLabel->setText(tr("NUR Cliparts im PNG-Format möglich!"));
    DontShowBox->setText(tr("Dieses Fenster nicht mehr anzeigen"));
    NextButton->setText(tr("Weiter"));
    CancelButton->setText(tr("Abbrechen"));
}

void TOwnClipartsInfoForm::prepareShowing()
{
    // Focus starts on Next, so Enter goes on at once.
    NextButton->setFocus();
}

void TOwnClipartsInfoForm::done(int result)
{
    // The box is read only here, on closing, so ticking it has no effect until the window closes
    // by either button.
    if (DontShowBox->isChecked())
        stopOwnClipartsNotice(userDataFolder_);
    // The base class closes the window with the result unchanged.
    ToolWindowShell::done(result);
}

} // namespace composition
