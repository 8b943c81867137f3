#pragma once
// Where a print goes: "Druck mit Korvani" (the preview, printing from there), "Druck mit PDF"
// (a PDF opened with the desktop's PDF viewer) or "PDF Export" (a PDF file the user names).
// The choice lasts for the program run: a window closed without a choice keeps the last one.

#include "widgets/ui/ToolWindowShell.h"

class QLabel;
class QPushButton;

namespace print {

enum class OutputChoice { None, Programm, Pdf, ExportPdf };

class TSelect_Programm_or_PDF_Form : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TSelect_Programm_or_PDF_Form(const widgets::ToolLook& look, OutputChoice last, QWidget* parent = nullptr);

    OutputChoice choice() const { return choice_; }

    QLabel* ProgrammHeading;
    QLabel* PdfHeading;
    QLabel* ExportHeading;
    QPushButton* ProgrammButton;
    QPushButton* PdfButton;
    QPushButton* ExportButton;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

    OutputChoice choice_;
};

// Shows the window; the choice made, or `last` when it was closed without one.
OutputChoice runSelectOutput(QWidget* parent, const widgets::ToolLook& look, OutputChoice last);

} // namespace print
