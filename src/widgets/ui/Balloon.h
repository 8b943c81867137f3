#pragma once
// A hint balloon pointing at a control: a small frameless window in tool-tip colours that stays
// up until it is hidden. Unlike a tool tip it survives the window's own activation, so a hint
// shown when a window opens is still there when the user looks.

#include <QLabel>
#include <QPointer>

#include <optional>

namespace widgets {

class Balloon : public QLabel {
public:
    // The balloon belongs to `owner`'s window and goes with it.
    explicit Balloon(QWidget* owner);

    // Shows `text` just below the centre of `target` (again, when the window has moved).
    void showAt(QWidget* target, const QString& text);
    // Shows `text` with its top-left corner inside `target`, at `fraction` of its width and
    // height from the target's top-left corner.
    void showInside(QWidget* target, QPointF fraction, const QString& text);
    void place();

private:
    void present(QWidget* target, const QString& text);

    QPointer<QWidget> target_;
    std::optional<QPointF> inside_;
};

} // namespace widgets
