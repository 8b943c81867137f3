#pragma once
// The zoom keys of every window with a picture view: Ctrl++ (also Ctrl+=) and Ctrl+− zoom about
// the centre of the view, Ctrl+0 fits the picture into the view, Ctrl+1 shows it at 100 %.

#include <functional>

class QWidget;

namespace widgets {

enum class ZoomKey { In, Out, Fit, Natural };

// Adds the keys to `window` as shortcuts of that window; `apply` runs for each press.
void addZoomKeys(QWidget* window, std::function<void(ZoomKey)> apply);
// What the keys do in a window without zoom controls of its own: every visible view of
// `window` that shows a picture zooms, fits or shows it at 100 %.
void applyZoomKeyToViews(QWidget* window, ZoomKey key);

} // namespace widgets
