#pragma once
// What the two save questions ("Speichern?" and "Bilder speichern?") have in common: the
// wizard picture at the left (RecomFolder + "m_wizard.jpg", hidden when missing), beside it a
// column of texts under the bold "ACHTUNG:", and at the bottom right "Speichern", the button
// Enter presses, which accepts. Each showing loads the picture and puts the focus on
// "Speichern". The windows add their texts to textColumn() and their second button to
// buttons(), and set all texts themselves.

#include "widgets/ui/ToolWindowShell.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace editor {

class SaveQuestionWindow : public widgets::ToolWindowShell {
    Q_OBJECT
protected:
    SaveQuestionWindow(const widgets::ToolLook& look, QWidget* parent);

    QVBoxLayout* textColumn() const { return texts_; }
    QHBoxLayout* buttons() const { return buttons_; }

    void prepareShowing() override;

    QLabel* Image1;
    QLabel* AttentionLabel;
    QPushButton* SpeichernBitBtn;

private:
    QVBoxLayout* texts_;
    QHBoxLayout* buttons_;
};

} // namespace editor
