#pragma once
// The frame the settings, question and small tool windows share.
//
// The whole window is one GradientPanel; the content goes on panel(). The caption is the
// editor's title (look().windowTitle) or, without one, the window's own title. At every showing
// the caption and texts are renewed, the tool-window look is applied (large font, gradient,
// blending) and then prepareShowing() sets the window's start values and focus. A language
// change renews the caption and texts.
//
// A window builds its content in its constructor and ends it with finishBuilding(), which sets
// the texts and scales the window made at 100 percent. The texts stay with the window (tr() of
// its own class), so each window keeps its translations.

#include "widgets/ToolLook.h"
#include "widgets/ui/GradientPanel.h"

#include <QDialog>
#include <QMargins>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace widgets {

class ToolWindowShell : public QDialog {
    Q_OBJECT
public:
    const ToolLook& look() const { return look_; }
    // Takes effect at the next showing; the scaling stays as the window was made.
    void setLook(const ToolLook& look) { look_ = look; }
    GradientPanel* panel() const { return panel_; }

protected:
    ToolWindowShell(const ToolLook& look, QWidget* parent, Qt::WindowFlags flags = {});

    // What Enter does with a button of the window.
    enum class EnterKey {
        Presses,              // the default button: Enter presses it wherever the focus is
        PressesWhenFocused,   // Enter presses it while it has the focus
        LeftToDefault,        // Enter presses the default button even while this one has the focus
    };
    QPushButton* addButton(const char* objectName, EnterKey enter);
    // A bold label on the panel; `grow` enlarges its font.
    QLabel* addHeading(const char* objectName, qreal grow = 1.0);
    // The panel's layout, top to bottom.
    QVBoxLayout* addContentLayout(const QMargins& margins = QMargins(16, 12, 16, 12));
    // The buttons at the right end of a row; put anything for the left end at index 0.
    static QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

    // The last step of the constructor: texts, then scaling.
    void finishBuilding();
    // Sets the caption again, e.g. after the own title changed.
    void renewCaption();

    // The caption when the editor hands none.
    virtual QString ownTitle() const = 0;
    // Sets the window's texts (the caption is set before).
    virtual void retranslateUi() = 0;
    // Runs at every showing once texts and look are in place.
    virtual void prepareShowing() {}

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void renewTexts();

    ToolLook look_;
    GradientPanel* panel_;
};

} // namespace widgets
