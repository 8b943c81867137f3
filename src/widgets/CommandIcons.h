#pragma once
// The program's own button pictures: simple flat glyphs in one style (navy outline, light
// fill, one warm accent), drawn with QPainter on a 32-unit grid and scaled to any size.
// Ribbon, menus, tool bars and tool buttons all take their pictures from here.

#include <QIcon>
#include <QImage>
#include <QString>

namespace widgets {

// True when `name` has a glyph of its own (unknown names get a neutral dot).
bool hasCommandIcon(const QString& name);
// The glyph on a transparent square of `size` pixels (ARGB32 premultiplied).
QImage drawCommandIcon(const QString& name, int size);
// The glyph at 16, 24 and 32 pixels (a greyed form for disabled buttons comes from the style).
QIcon commandIcon(const QString& name);

} // namespace widgets
