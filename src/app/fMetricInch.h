#pragma once
// "Inch / Metric  ": asked before printing in the English interface. Clicking the picture or
// the label "Inch" chooses inches and closes; "Metric" chooses metric measures and closes;
// Escape closes without a choice. Run it through runMetricInchWindow().

#include "app/ui/SettingsWindows.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace widgets {
class GradientPanel;
}

namespace app {

class TMetricInchForm : public QDialog {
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
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslateUi();
    void choose(MeasureChoice choice);

    widgets::ToolLook look_;
    MeasureChoice choice_ = MeasureChoice::None;
    widgets::GradientPanel* gradient_;
};

} // namespace app
