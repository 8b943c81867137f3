/*
 * Paints a vertical gradient, one row at a time, behind a panel's children and recolours chosen
 * children to match it. setColours, setGradientShown and resizeEvent each call blendChildren,
 * which gives every group box or marked widget the gradient colour at its top edge, or drops back
 * to the default palette while the gradient is off.
 */
#include "widgets/ui/GradientPanel.h"

#include <QGroupBox>
#include <QPainter>
#include <QPaintEvent>

namespace widgets {

namespace {
constexpr auto kBlendProperty = "blendWithGradient";
}

GradientPanel::GradientPanel(QWidget* parent)
    : QWidget(parent)
    , top_(fromQColor(palette().color(QPalette::Window)))
    , bottom_(top_)
{
    setObjectName(QStringLiteral("GradientPanel"));
}

void GradientPanel::setColours(ColourRef top, ColourRef bottom)
{
    top_ = top;
    bottom_ = bottom;
    blendChildren();
    update();
}

void GradientPanel::setGradientShown(bool shown)
{
    shown_ = shown;
    blendChildren();
    update();
}

void GradientPanel::markBlended(QWidget* widget)
{
    widget->setProperty(kBlendProperty, true);
}

QColor GradientPanel::colourAt(const QWidget* inside) const
{
    // The offset is measured from the panel, not from the immediate parent, so nested widgets get
    // the colour of the row they actually sit on.
    const int y = inside->mapTo(this, QPoint(0, 0)).y();
    return toQColor(GradientColourAt(top_, bottom_, height(), y));
}

void GradientPanel::blendChildren()
{
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children) {
        const bool blended = qobject_cast<QGroupBox*>(child) || child->property(kBlendProperty).toBool();
        if (!blended)
            continue;
        if (!shown_) {
            child->setAutoFillBackground(false);
            // A default palette removes the gradient colours set earlier.
            child->setPalette(QPalette());
            continue;
        }
        QPalette p = child->palette();
        p.setColor(QPalette::Window, colourAt(child));
        p.setColor(QPalette::Button, colourAt(child));
        child->setPalette(p);
        child->setAutoFillBackground(true);
    }
}

void GradientPanel::paintEvent(QPaintEvent* event)
{
    if (!shown_)
        return;
    QPainter painter(this);
    const QRect area = event->rect();
    const int h = height();
    // Only the rows in the damaged rectangle are filled, each one pixel high, but the colour uses
    // the full height, so a partial repaint matches the rest of the panel.
    for (int y = area.top(); y <= area.bottom(); ++y)
        painter.fillRect(QRect(area.left(), y, area.width(), 1),
                         toQColor(GradientColourAt(top_, bottom_, h, y)));
}

void GradientPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    blendChildren();
}

} // namespace widgets
