#pragma once
// "Speichern?": asks whether unsaved changes should be saved.
// Results: Accepted = "Speichern" (Enter); DontSave = "Nicht speichern"; Rejected =
// "Abbrechen", Escape or the close button, which cancel the whole action (nothing is discarded).

#include "editor/ui/SaveQuestionWindow.h"

namespace editor {

class TSaveWizzard : public SaveQuestionWindow {
    Q_OBJECT
public:
    // The result of "Nicht speichern".
    static constexpr int DontSave = 2;

    explicit TSaveWizzard(const widgets::ToolLook& look, QWidget* parent = nullptr);

    QPushButton* saveButton() const { return SpeichernBitBtn; }
    QPushButton* dontSaveButton() const { return NichtSpeichernBitBtn; }
    QPushButton* cancelButton() const { return AbbrechenBitBtn; }

private:
    QString ownTitle() const override;
    void retranslateUi() override;

    QLabel* NotSavedLabel;
    QLabel* SaveNowLabel;
    QPushButton* NichtSpeichernBitBtn;
    QPushButton* AbbrechenBitBtn;
};

} // namespace editor
