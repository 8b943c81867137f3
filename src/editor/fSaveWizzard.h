#pragma once
// "Speichern?": asks whether unsaved changes should be saved.
// Results: Accepted = "Speichern" (Enter); DontSave = "Nicht speichern"; Rejected = the window
// was closed with Escape or its close button, which cancels the whole action (nothing is
// discarded).

#include "widgets/ToolLook.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace widgets {
class GradientPanel;
}

namespace editor {

class TSaveWizzard : public QDialog {
    Q_OBJECT
public:
    // The result of "Nicht speichern".
    static constexpr int DontSave = 2;

    explicit TSaveWizzard(const widgets::ToolLook& look, QWidget* parent = nullptr);
    void setLook(const widgets::ToolLook& look) { look_ = look; }

    QPushButton* saveButton() const { return SpeichernBitBtn; }
    QPushButton* dontSaveButton() const { return NichtSpeichernBitBtn; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    widgets::ToolLook look_;
    widgets::GradientPanel* gradient_;
    QLabel* Image1;
    QLabel* AttentionLabel;
    QLabel* NotSavedLabel;
    QLabel* SaveNowLabel;
    QPushButton* SpeichernBitBtn;
    QPushButton* NichtSpeichernBitBtn;
};

} // namespace editor
