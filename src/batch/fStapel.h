#pragma once
// "Stapelverarbeitung": the choice of the operation that runs over every picture of the list.
// "Weiter" (Enter) without a choice says "Bitte zuerst eine Auswahl treffen!" and stays;
// "Abbrechen" (Escape) closes without a choice.

#include "batch/BatchOperation.h"
#include "widgets/ui/ToolWindowShell.h"

#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace batch {

class TStapelForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    explicit TStapelForm(const widgets::ToolLook& look, QWidget* parent = nullptr);

    // Set once the window was left with "Weiter".
    std::optional<BatchOperation> choice() const { return choice_; }

    QLabel* InfoLabel;
    QRadioButton* Choices[kBatchOperations];
    QPushButton* WeiterBitBtn;
    QPushButton* AbbrechenBitBtn;

    void WeiterBitBtnClick();

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    QButtonGroup* group_;
    std::optional<BatchOperation> choice_;
};

} // namespace batch
