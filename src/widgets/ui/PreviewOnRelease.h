#pragma once
// A preview computed once per finished change of a slider or scroll bar, not at every position
// a drag passes through.
//
// While a watched control is held - its thumb dragged, or the left mouse button pressed on it
// (a press on the track repeats page steps until it is let go) - each change of its value only
// calls `markStale`; letting go calls `compute` once, after the control has taken the release.
// A step made without holding (a key, the mouse wheel) calls `compute` as soon as the control
// has taken its new value, also when the value stood at the end of its range already. Values
// the program sets (setValue) call neither.
//
// `compute` runs from the control's valueChanged after the handlers connected before watch(),
// so those have seen the new value. User-interface thread only.

#include <QObject>
#include <functional>

class QAbstractSlider;

namespace widgets {

class PreviewOnRelease : public QObject {
public:
    // `markStale` may be empty.
    PreviewOnRelease(QObject* parent, std::function<void()> markStale, std::function<void()> compute);

    void watch(QAbstractSlider* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool held(const QAbstractSlider* control) const;
    void stepTriggered(QAbstractSlider* control);
    void valueChanged(QAbstractSlider* control);
    void thumbReleased(QAbstractSlider* control);

    std::function<void()> markStale_;
    std::function<void()> compute_;
    // The left mouse button went down on this control. Kept as an object: it is compared with
    // what the event filter sees, which may be a slider already half destroyed.
    const QObject* buttonOn_ = nullptr;
    QAbstractSlider* stepping_ = nullptr; // a step outside a hold waits for its new value
    bool forwarding_ = false;
};

} // namespace widgets
