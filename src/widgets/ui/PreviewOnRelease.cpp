#include "widgets/ui/PreviewOnRelease.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QMouseEvent>

namespace widgets {

PreviewOnRelease::PreviewOnRelease(QObject* parent, std::function<void()> markStale,
                                   std::function<void()> compute)
    : QObject(parent)
    , markStale_(std::move(markStale))
    , compute_(std::move(compute))
{
}

void PreviewOnRelease::watch(QAbstractSlider* control)
{
    control->installEventFilter(this);
    connect(control, &QAbstractSlider::actionTriggered, this, [this, control] { stepTriggered(control); });
    connect(control, &QAbstractSlider::valueChanged, this, [this, control] { valueChanged(control); });
    connect(control, &QAbstractSlider::sliderReleased, this, [this, control] { thumbReleased(control); });
}

bool PreviewOnRelease::held(const QAbstractSlider* control) const
{
    return control == buttonOn_ || control->isSliderDown();
}

void PreviewOnRelease::stepTriggered(QAbstractSlider* control)
{
    if (held(control))
        return; // the value change that follows marks the preview stale
    // The control has moved its position and takes it as its value next; a step that did not
    // move it sends no change, so it computes here.
    if (control->sliderPosition() == control->value()) {
        stepping_ = nullptr;
        compute_();
    } else {
        stepping_ = control;
    }
}

void PreviewOnRelease::valueChanged(QAbstractSlider* control)
{
    if (held(control)) {
        if (markStale_)
            markStale_();
    } else if (stepping_ == control) {
        stepping_ = nullptr;
        compute_();
    }
}

void PreviewOnRelease::thumbReleased(QAbstractSlider* control)
{
    // With the mouse the button is still down here; its release computes.
    if (control != buttonOn_)
        compute_();
}

bool PreviewOnRelease::eventFilter(QObject* watched, QEvent* event)
{
    // Null while the slider is being destroyed: its last events reach us as a plain widget's.
    auto* control = qobject_cast<QAbstractSlider*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (control && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            buttonOn_ = control;
        break;
    case QEvent::MouseButtonRelease:
        if (control && !forwarding_ && control == buttonOn_
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            buttonOn_ = nullptr;
            // The control takes the release first: it ends the drag (whose sliderReleased then
            // computes) or stops repeating page steps.
            const bool thumb = control->isSliderDown();
            forwarding_ = true;
            QCoreApplication::sendEvent(control, event);
            forwarding_ = false;
            if (!thumb)
                compute_();
            return true;
        }
        break;
    case QEvent::Hide:
        // A release that never came (the window closed under the mouse) ends the hold.
        if (watched == buttonOn_)
            buttonOn_ = nullptr;
        break;
    default:
        break;
    }
    return false;
}

} // namespace widgets
