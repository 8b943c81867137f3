/*
 * Turns the four zoom commands into window-wide QActions that each hand their ZoomKey to a
 * callback, and offers applyZoomKeyToViews as that callback for windows that only hold picture
 * views.
 */
#include "widgets/ui/ZoomKeys.h"

#include "widgets/ui/PictureView.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace widgets {

void addZoomKeys(QWidget* window, std::function<void(ZoomKey)> apply)
{
    const struct {
        ZoomKey key;
        const char* name;
        QList<QKeySequence> keys;
    } entries[] = {
        {ZoomKey::In, "ZoomInKey", {QKeySequence(QKeySequence::ZoomIn), QKeySequence(QStringLiteral("Ctrl+="))}},
        {ZoomKey::Out, "ZoomOutKey", {QKeySequence(QKeySequence::ZoomOut)}},
        {ZoomKey::Fit, "ZoomFitKey", {QKeySequence(QStringLiteral("Ctrl+0"))}},
        {ZoomKey::Natural, "Zoom100Key", {QKeySequence(QStringLiteral("Ctrl+1"))}},
    };
    for (const auto& entry : entries) {
        auto* action = new QAction(window);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcuts(entry.keys);
        // WindowShortcut makes the keys work from any widget of the window while it is active, not
        // only from the view.
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, window, [apply, key = entry.key] { apply(key); });
        window->addAction(action);
    }
}

void applyZoomKeyToViews(QWidget* window, ZoomKey key)
{
    for (PictureView* view : window->findChildren<PictureView*>()) {
        // Hidden views and views without a picture are skipped, so a key press in a window with
        // neither changes nothing.
        if (!view->isVisible() || !view->hasPicture())
            continue;
        switch (key) {
        case ZoomKey::In: view->zoomAboutCentre(1); break;
        case ZoomKey::Out: view->zoomAboutCentre(-1); break;
        case ZoomKey::Fit: view->fitByUser(); break;
        case ZoomKey::Natural: view->naturalSizeByUser(); break;
        }
    }
}

} // namespace widgets
