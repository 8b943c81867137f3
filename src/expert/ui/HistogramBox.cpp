/*
 * Paints one channel's histogram. setCounts stores the counts and asks for a repaint. paintEvent
 * draws a white framed box with one vertical line per level, scaled so that the largest count
 * fills the inner height.
 */
#include "expert/ui/HistogramBox.h"

#include <QPainter>

#include <algorithm>

namespace expert {

HistogramBox::HistogramBox(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour)
{
    setMinimumSize(200, 56);
}

void HistogramBox::setCounts(const fx::HistogramChannel& counts)
{
    counts_ = counts;
    update();
}

void HistogramBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // A histogram of all zeros leaves only the frame, which also keeps the height division below
    // from dividing by zero.
    const std::uint32_t largest = *std::max_element(counts_.begin(), counts_.end());
    if (largest == 0)
        return;
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(colour_, std::max(1.0, area.width() / 256)));
    for (int level = 0; level < 256; ++level) {
        const double x = area.left() + (level + 0.5) * area.width() / 256;
        const double h = area.height() * counts_[level] / largest;
        if (h > 0)
            painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() - h));
    }
}

} // namespace expert
