#pragma once
// The progress of a batch run: which picture of how many, a bar, and "Abbrechen", which stops
// the run after the picture being worked on (the pictures done stay changed). Shown while the
// run lasts; it blocks the other windows, Escape presses "Abbrechen".

#include "widgets/ui/ToolWindowShell.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace batch {

class BatchProgress : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    BatchProgress(int count, const widgets::ToolLook& look, QWidget* parent = nullptr);

    void setDone(int done);
    bool abortRequested() const { return abort_; }

    QLabel* StatusLabel;
    QProgressBar* ProgressBar1;
    QPushButton* AbortBitBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void reject() override;

private:
    int count_;
    int done_ = 0;
    bool abort_ = false;
};

} // namespace batch
