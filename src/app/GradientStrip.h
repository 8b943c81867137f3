#pragma once
// "gradient.bmp": the strip behind the tool bars, a vertical gradient from the start colour
// (top row) to the end colour (bottom row), painted by the colour window.

#include "widgets/Colours.h"

#include <QImage>
#include <QString>

namespace app {

inline constexpr auto kGradientStripFile = "gradient.bmp";
// The strip is stretched sideways by its users; a few columns are enough.
inline constexpr int kGradientStripWidth = 16;
// Extra rows below the tool-bar area.
inline constexpr int kGradientStripExtraRows = 5;

// A 24-bit picture `width` × `height` whose row y has GradientColourAt(start, end, height, y).
// Sizes below 1 are taken as 1.
QImage paintGradientStrip(widgets::ColourRef start, widgets::ColourRef end, int height, int width = kGradientStripWidth);
// Paints a strip toolBarAreaHeight + kGradientStripExtraRows high and writes it as a BMP to
// "gradient.bmp" (through a temporary file, so a failure leaves the old strip).
bool saveGradientStrip(const QString& userDataFolder, widgets::ColourRef start, widgets::ColourRef end,
                       int toolBarAreaHeight, QString* error = nullptr);

} // namespace app
