#pragma once
// "Inch / Metric  ": asked before printing in the English interface. Clicking the picture or
// the label "Inch" chooses inches and closes; "Metric" chooses metric measures and closes;
// Escape closes without a choice. Run it through runMetricInchWindow().

#include "app/ui/SettingsWindows.h"
#include "widgets/ui/ToolWindowShell.h"

class QLabel;
class QPushButton;

namespace app {

class TMetricInchForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    explicit TMetricInchForm(const widgets::ToolLook& look, QWidget* parent = nullptr);

    MeasureChoice choice() const { return choice_; }

    QLabel* HeadingLabel;
    QPushButton* InchImage;
    QPushButton* MetricImage;
    QLabel* InchLabel;
    QLabel* MetricLabel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void choose(MeasureChoice choice);

    MeasureChoice choice_ = MeasureChoice::None;
};

} // namespace app
