/*
 * Paints the tool-bar background strip into a QImage and stores it as "gradient.bmp".
 * saveGradientStrip sizes the strip from the tool-bar area height and encodes it as BMP in memory.
 * It then hands the bytes to writeFileAtomically.
 */
#include "app/GradientStrip.h"

#include "app/SettingsText.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

namespace app {

QImage paintGradientStrip(widgets::ColourRef start, widgets::ColourRef end, int height, int width)
{
    height = std::max(1, height);
    width = std::max(1, width);
    QImage strip(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // Each row is one solid colour, computed once and copied across the whole row.
        const widgets::ColourRef c = widgets::GradientColourAt(start, end, height, y);
        uchar* row = strip.scanLine(y);
        const uchar rgb[3] = {uchar(widgets::redOf(c)), uchar(widgets::greenOf(c)),
                              uchar(widgets::blueOf(c))};
        // Format_RGB888 stores three bytes per pixel in red, green, blue order, matching rgb.
        for (int x = 0; x < width; ++x)
            std::memcpy(row + 3 * x, rgb, 3);
    }
    return strip;
}

bool saveGradientStrip(const QString& userDataFolder, widgets::ColourRef start, widgets::ColourRef end,
                       int toolBarAreaHeight, QString* error)
{
    const QImage strip =
        paintGradientStrip(start, end, std::max(0, toolBarAreaHeight) + kGradientStripExtraRows);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means no file is touched when encoding fails.
    if (!strip.save(&buffer, "BMP")) {
        if (error)
            *error = QStringLiteral("BMP encoding failed");
        return false;
    }
    return writeFileAtomically(userDataFolder + QLatin1String(kGradientStripFile), bytes, error);
}

} // namespace app
