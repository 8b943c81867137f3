/*
 * A label window in tool-tip colours placed next to a target widget. showAt and showInside record
 * whether to sit below the centre or at a fraction inside. place recomputes the spot from that and
 * keeps the balloon within the screen's available area.
 */
#include "widgets/ui/Balloon.h"

#include <QScreen>

namespace widgets {

namespace {
constexpr int kMaximumWidth = 320;
}

Balloon::Balloon(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Balloon"));
    setWordWrap(true);
    setMargin(6);
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setMaximumWidth(kMaximumWidth);
}

void Balloon::showAt(QWidget* target, const QString& text)
{
    // Clearing the fraction makes place() use the below-centre position.
    inside_.reset();
    present(target, text);
}

void Balloon::showInside(QWidget* target, QPointF fraction, const QString& text)
{
    inside_ = fraction;
    present(target, text);
}

void Balloon::present(QWidget* target, const QString& text)
{
    // Held in a QPointer, so place() does nothing once the target is destroyed.
    target_ = target;
    setText(text);
    place();
    show();
    raise();
}

void Balloon::place()
{
    if (!target_)
        return;
    // Resizing to the new text first lets width() and height() be used for placement.
    adjustSize();
    QPoint at = inside_ ? target_->mapToGlobal(QPoint(int(target_->width() * inside_->x()),
                                                      int(target_->height() * inside_->y())))
                        : target_->mapToGlobal(QPoint(target_->width() / 2, target_->height()));
    // Centring below the target: example, a target 200 wide at global x 500 and a balloon 120 wide
    // give x = 600 - 60 = 540.
    if (!inside_)
        at.rx() -= width() / 2;
    if (const QScreen* screen = target_->screen()) {
        const QRect area = screen->availableGeometry();
        // The max keeps the upper bound at or above the left edge when the balloon is wider than
        // the area, as std::clamp requires.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::min(at.y(), area.bottom() - height()));
    }
    move(at);
}

} // namespace widgets
