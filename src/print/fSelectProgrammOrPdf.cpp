/*
 * Builds the output window as three columns, each a heading over its button, and every button
 * stores its OutputChoice in choice_ and accepts. choice_ starts as the `last` value passed in, so
 * a window closed without a click hands that value back unchanged rather than None.
 * runSelectOutput shows the window modally and returns choice_ whatever the dialog result.
 */
#include "print/fSelectProgrammOrPdf.h"

#include "widgets/ui/DialogService.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace print {

TSelect_Programm_or_PDF_Form::TSelect_Programm_or_PDF_Form(const widgets::ToolLook& look, OutputChoice last, QWidget* parent)
    : ToolWindowShell(look, parent), choice_(last)
{
    setObjectName(QStringLiteral("Select_Programm_or_PDF_Form"));
    ProgrammHeading = addHeading("ProgrammHeading");
    PdfHeading = addHeading("PdfHeading");
    ExportHeading = addHeading("ExportHeading");
    // Going by the EnterKey values, Enter presses ProgrammButton from anywhere in the window,
    // while the two PDF buttons respond to Enter only when they have focus.
    ProgrammButton = addButton("ProgrammButton", EnterKey::Presses);
    PdfButton = addButton("PdfButton", EnterKey::PressesWhenFocused);
    ExportButton = addButton("ExportButton", EnterKey::PressesWhenFocused);
    auto* grid = new QGridLayout;
    int column = 0;
    // The pairs fill columns 0, 1 and 2 left to right, heading in row 0 and button in row 1.
    for (auto [heading, button] : {std::pair{ProgrammHeading, ProgrammButton}, std::pair{PdfHeading, PdfButton},
                                   std::pair{ExportHeading, ExportButton}}) {
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        button->setMinimumSize(170, 48);
        grid->addWidget(heading, 0, column);
        grid->addWidget(button, 1, column);
        ++column;
    }
    auto* content = addContentLayout(QMargins(16, 16, 16, 16));
    content->addLayout(grid);
    setTabOrder(ProgrammButton, PdfButton);
    setTabOrder(PdfButton, ExportButton);
    // The lambda captures only this, so each connection below can hold its own copy of it.
    const auto choose = [this](OutputChoice c) {
        choice_ = c;
        accept();
    };
    connect(ProgrammButton, &QPushButton::clicked, this, [choose] { choose(OutputChoice::Programm); });
    connect(PdfButton, &QPushButton::clicked, this, [choose] { choose(OutputChoice::Pdf); });
    connect(ExportButton, &QPushButton::clicked, this, [choose] { choose(OutputChoice::ExportPdf); });
    finishBuilding();
}

QString TSelect_Programm_or_PDF_Form::ownTitle() const
{
    return tr("Drucken");
}

void TSelect_Programm_or_PDF_Form::retranslateUi()
{
    ProgrammHeading->setText(tr("Empfohlen (Standard Druckfunktion)"));
    PdfHeading->setText(tr("Alternativ (Druck mit PDF)"));
    ExportHeading->setText(tr("Druck als PDF exportieren"));
    ProgrammButton->setText(tr("Druck mit Korvani"));
    PdfButton->setText(tr("Druck mit PDF"));
    ExportButton->setText(tr("PDF Export"));
}

void TSelect_Programm_or_PDF_Form::prepareShowing()
{
    // Focus starts on the program button, which matches the button Enter presses.
    ProgrammButton->setFocus();
}

OutputChoice runSelectOutput(QWidget* parent, const widgets::ToolLook& look, OutputChoice last)
{
    TSelect_Programm_or_PDF_Form form(look, last, parent);
    // The dialog result is not checked, because choice_ already holds either the clicked option or
    // `last`.
    widgets::DialogService::instance().runModal(&form);
    return form.choice();
}

} // namespace print
