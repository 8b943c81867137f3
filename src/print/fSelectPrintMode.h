#pragma once
// The print selection window behind "Duzarirevov starten": six entries, each a button with its
// name and a line saying what it does; choosing one closes the window, Escape cancels. The
// calendar entry is hidden while the program has no calendar module.

#include "widgets/ui/ToolWindowShell.h"

#include <array>

class QLabel;
class QPushButton;

namespace print {

enum class PrintChoice { None = -1, Direct = 0, Pictures = 1, Album = 2, Poster = 3, Mail = 4, Calendar = 5 };

class TSelectPrintModeForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TSelectPrintModeForm(const widgets::ToolLook& look, bool calendarAvailable, QWidget* parent = nullptr);

    PrintChoice choice() const { return choice_; }
    QPushButton* entry(PrintChoice which) const { return entries_[std::size_t(which)]; }

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

    QLabel* HeadingLabel;
    std::array<QPushButton*, 6> entries_{};
    PrintChoice choice_ = PrintChoice::None;
};

// Shows the window modally; None when it was cancelled.
PrintChoice runSelectPrintMode(QWidget* parent, const widgets::ToolLook& look, bool calendarAvailable);

} // namespace print
