#pragma once
// One histogram drawn as filled lines: a vertical line per level, as high as its count against
// the largest count of the channel.

#include "fx/Histogram.h"

#include <QColor>
#include <QWidget>

namespace expert {

class HistogramBox : public QWidget {
    Q_OBJECT
public:
    HistogramBox(const QColor& colour, QWidget* parent = nullptr);
    void setCounts(const fx::HistogramChannel& counts);
    const fx::HistogramChannel& counts() const { return counts_; }
    QSize sizeHint() const override { return {260, 70}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    fx::HistogramChannel counts_{};
};

} // namespace expert
