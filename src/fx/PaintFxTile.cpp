// Tilings: the whole picture shrunk into one square tile that is drawn over the picture.

#include "fx/zudPaintFX.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace fx {

namespace {

// The tile edge; 0 when the picture is narrower or lower than 2 pixels.
int tileSize(const Bitmap24& picture, int size)
{
    return std::max(0, std::min(picture.height() / 2, std::min(picture.width() / 2, size)));
}

// The picture stretched to size x size by dropping or repeating pixels.
std::vector<std::uint8_t> shrunkTile(const Bitmap24& picture, int size)
{
    std::vector<std::uint8_t> tile(static_cast<size_t>(size) * size * 3);
    std::vector<int> columns(size);
    for (int t = 0; t < size; ++t)
        columns[t] = static_cast<int>(static_cast<long long>(t) * picture.width() / size);
    for (int ty = 0; ty < size; ++ty) {
        const std::uint8_t* from = picture.row(static_cast<int>(static_cast<long long>(ty) * picture.height() / size));
        std::uint8_t* to = tile.data() + static_cast<size_t>(ty) * size * 3;
        for (int tx = 0; tx < size; ++tx)
            std::memcpy(to + 3 * tx, from + 3 * columns[tx], 3);
    }
    return tile;
}

// Fills the picture with tiles laid out every `step` pixels. Each later tile covers the earlier
// ones, so a pixel shows the tile that starts last before it: tile pixel (x mod step, y mod step).
// The `step` distinct rows are laid out once and copied down the picture.
void drawTiles(Bitmap24 picture, const std::vector<std::uint8_t>& tile, int size, int step,
               const std::function<void()>& pump)
{
    const int width = picture.width();
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    std::vector<std::uint8_t> pattern(rowBytes * step);
    for (int ty = 0; ty < step; ++ty) {
        const std::uint8_t* tileRow = tile.data() + static_cast<size_t>(ty) * size * 3;
        std::uint8_t* row = pattern.data() + rowBytes * ty;
        for (int x0 = 0; x0 < width; x0 += step)
            std::memcpy(row + 3 * x0, tileRow, static_cast<size_t>(std::min(step, width - x0)) * 3);
    }
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(picture.row(y), pattern.data() + rowBytes * (y % step), rowBytes);
        if (pump && (y % step == step - 1 || y + 1 == picture.height()))
            pump();
    }
}

} // namespace

void TjanPaintFX::TileGrid(Bitmap24 picture, int size)
{
    const int b = tileSize(picture, size);
    if (b <= 0)
        return;
    drawTiles(picture, shrunkTile(picture, b), b, b, pump_);
}

void TjanPaintFX::TileOverlap(Bitmap24 picture, int size)
{
    const int b = tileSize(picture, size);
    if (b <= 0)
        return;
    const int step = static_cast<int>(std::nearbyint(2.0 * b / 3));
    drawTiles(picture, shrunkTile(picture, b), b, step, pump_);
}

} // namespace fx
