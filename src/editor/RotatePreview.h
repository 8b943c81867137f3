#pragma once
// The preview of the free-rotation window: a small copy of the working picture, turned.
//
// The small copy is kept in memory; the window never writes it to disk.

#include "imaging/Picture.h"

#include <QString>

#include <optional>

namespace editor {

inline constexpr int kMaxFreeRotationAngle = 180;

// A copy of `picture` resampled so that its height is half of `panelHeight` and its width in
// proportion (both rounded, at least 1). A null picture gives a null picture.
imaging::Picture makeRotatePreviewSource(const imaging::Picture& picture, int panelHeight);

// The small copy turned by `degrees` (to the left when `left`), canvas grown, corners white.
imaging::Picture turnedPreview(const imaging::Picture& source, int degrees, bool left);

// Hundredths of a degree for the imaging layer: angle * 100, negative when turning left.
int rotationHundredths(int degrees, bool left);

// What the angle field holds: the integer in it, held to 0..180; empty when the text is not
// an integer (blanks around are allowed).
std::optional<int> angleFromText(const QString& text);

} // namespace editor
