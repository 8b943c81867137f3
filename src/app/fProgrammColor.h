#pragma once
// "Farben das Programms festlegen": the program's colour scheme, one of fourteen.
//
// Each showing selects "Standard (Blau)"; the preview gradient follows the choice. OK (Enter)
// asks to end the program: "Nein" keeps the window open; "Ja" paints "gradient.bmp", writes
// "colors.ini" and the editor's "program.ini", and the run ends. "Abbrechen" (Escape) changes
// nothing. Run it through runProgramColorWindow().

#include "app/ui/SettingsWindows.h"
#include "widgets/ui/ToolWindowShell.h"

#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace app {

class TProgrammColorForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TProgrammColorForm(const SettingsWindowContext& context, int toolBarAreaHeight,
                       QWidget* parent = nullptr);

    SettingsOutcome outcome() const { return outcome_; }
    // Index into colourSchemeOptions() of the option chosen now.
    int selectedOption() const;
    void selectOption(int index);

    QLabel* HeadingLabel;
    QGroupBox* ColorGroupBox;
    std::vector<QRadioButton*> ColorRadioButtons; // in the order of colourSchemeOptions()
    widgets::GradientPanel* PreviewGradient;
    QPushButton* OKBitBtn;
    QPushButton* AbbrechenBitBtn;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void showPreview();
    void OKBitBtnClick();

    SettingsWindowContext context_;
    int toolBarAreaHeight_;
    SettingsOutcome outcome_ = SettingsOutcome::Unchanged;
    QButtonGroup* group_;
};

} // namespace app
