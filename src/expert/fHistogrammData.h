#pragma once
// "Werte anzeigen": four lists headed "Grau", "Rot", "Grün", "Blau", 256 lines each
// ("17 -> 2304"), filled anew at every showing from the histogram the window is given then.

#include "fx/Histogram.h"
#include "widgets/ui/ToolWindowShell.h"

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace expert {

class TShowValuesForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TShowValuesForm(std::function<fx::Histogram()> histogram, const widgets::ToolLook& look, QWidget* parent = nullptr);

    std::array<QListWidget*, 4> Lists; // grey, red, green, blue
    std::array<QLabel*, 4> Headings;
    QPushButton* CloseButton;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

    std::function<fx::Histogram()> histogram_;
};

} // namespace expert
