#pragma once
// "Wichtiger Hinweis" before automatic straightening: what it can and cannot do, and the check
// box "Ich habe das verstanden!" that enables "Weiter". "Weiter" returns OK; "Abbrechen" clears
// the expert-result flag and returns Abort, as Escape does. Closing by other means (the close
// box) is refused until one of them was used. The check box keeps its state for the run.

#include "expert/ExpertHandOver.h"
#include "widgets/ui/ToolWindowShell.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace expert {

// The modal result of "Abbrechen" and Escape.
inline constexpr int kNoticeAbort = 3;

class TAbsicherungAutoGeradeForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TAbsicherungAutoGeradeForm(ExpertHandOver& handOver, bool& understood, const widgets::ToolLook& look,
                               QWidget* parent = nullptr);

    bool mayClose() const { return FMayClose; }
    void reject() override;

    QLabel* Heading;
    QLabel* WarningLabel;
    QLabel* NoticeText;
    QCheckBox* UnderstoodCheckBox;
    QPushButton* NextButton;   // "Weiter"
    QPushButton* AbortBitBtn;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void finish(int result);

    ExpertHandOver& handOver_;
    bool& understood_;
    bool FMayClose = false;
};

} // namespace expert
