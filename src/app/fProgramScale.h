#pragma once
// "Skalierung für das Programm": automatic scaling or a fixed percentage.
//
// "Automatisch" is ticked while "scale.ini" is missing; the list offers 100% … 200%. OK (Enter)
// asks to end the program: "Nein" keeps the window open, "Ja" deletes "scale.ini" (automatic)
// or writes the list's value, and the run ends. "Abbrechen" (Escape) changes nothing.
// Run it through runProgramScaleWindow().

#include "app/ui/SettingsWindows.h"
#include "widgets/ui/ToolWindowShell.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace app {

class TProgramScaleForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `screenHeight` feeds the automatic rule; 0 takes the height of this window's screen.
    TProgramScaleForm(const SettingsWindowContext& context, int screenHeight = 0,
                      QWidget* parent = nullptr);

    SettingsOutcome outcome() const { return outcome_; }

    QLabel* HeadingLabel;
    QCheckBox* AutoCheckBox;  // "Automatisch"
    QComboBox* ComboBox1;     // "100%" … "200%"
    QLabel* ScaleTextLabel;   // "Skalierung:"
    QLabel* ScaleLabel;       // the scaling shown, e.g. "150%"
    QPushButton* OKBitBtn;
    QPushButton* AbbrechenBitBtn;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    int screenHeight() const;
    void AutoCheckBoxClick();
    void ComboBox1Change();
    void OKBitBtnClick();

    SettingsWindowContext context_;
    int screenHeight_;
    SettingsOutcome outcome_ = SettingsOutcome::Unchanged;
};

} // namespace app
