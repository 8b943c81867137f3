#pragma once
// "Grundeinstellungen": ribbon or classic interface, and large fonts in tool windows.
//
// At start (while "NoRibbonSelect.ini" is missing) the window offers "Dieses Fenster beim
// Programmstart nicht mehr anzeigen"; from the settings menu it does not, writes the editor's
// "program.ini" first and asks to end the program. Clicking a design picture selects its
// option; the font picture toggles "Große Schriftarten verwenden". OK (Enter) writes,
// "Abbrechen" (Escape) changes nothing. Run it through runProgramModeWindow().

#include "app/ui/SettingsWindows.h"
#include "widgets/ui/ToolWindowShell.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace app {

class TProgramModeForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TProgramModeForm(const SettingsWindowContext& context, ProgramModeOpening opening,
                     QWidget* parent = nullptr);

    ProgramModeOpening opening() const { return opening_; }
    const ProgramModeResult& result() const { return result_; }

    QLabel* HeadingLabel;
    QPushButton* RibbonImage;    // picture of the ribbon design
    QPushButton* StandardImage;  // picture of the classic design
    QPushButton* FontImage;      // picture toggling the large fonts
    QRadioButton* RibbonRadioButton;
    QRadioButton* StandardRadioButton;
    QCheckBox* BigFontCheckBox;
    QCheckBox* NotAgainCheckBox; // start mode only
    QPushButton* OKBitBtn;
    QPushButton* AbbrechenBitBtn;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void OKBitBtnClick();

    SettingsWindowContext context_;
    ProgramModeOpening opening_;
    ProgramModeResult result_;
};

} // namespace app
