// Paints the data of the effect windows into the program folder:
//   textures/      twelve paper and canvas textures, 256 x 256, seamless
//   colorblend/    the light-reflection textures 01.jpg .. 63.jpg (640 x 480: flares, light
//                  leaks, bokeh, sun rays, rainbows, soft glows) and thumbs/NN.jpg (80 x 60)
//   effectpresets/ the preset looks: stem.ini and stem.jpg, the look applied to a small scene
//
//   make_effect_data PROGRAM_FOLDER

#include "effects/PresetEffects.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "imaging/Picture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Converts to Format_RGB32 before wrapping, so whatever format the painter left, the JPEG is
// written from an image with no alpha channel; every texture, light image and thumbnail goes
// through here.
void save(const QImage& image, const QString& path)
{
    imaging::savePicture(imaging::Picture::fromImage(image.convertToFormat(QImage::Format_RGB32)), path,
                         imaging::SaveJpeg, 24, 2);
}

// ---- paper ---------------------------------------------------------------------------------

// Smooth noise that repeats every `period` cells over a 256-pixel tile.
class TileNoise {
public:
    // Fills a period × period grid with values in [-1, 1) from a generator seeded with `seed`, so
    // the same seed always gives the same tile.
    TileNoise(int period, unsigned seed) : period_(period), grid_(period * period)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        for (double& g : grid_)
            g = unit(random);
    }
    // Pixel coordinates are scaled into grid cells: with period 8, x = 100 gives gx = 3.125, cell
    // x0 = 3 and weight fx = smooth(0.125) ≈ 0.043.
    double at(double x, double y) const // x, y in 0..256
    {
        const double gx = x / 256.0 * period_;
        const double gy = y / 256.0 * period_;
        const int x0 = int(std::floor(gx));
        const int y0 = int(std::floor(gy));
        const double fx = smooth(gx - x0);
        const double fy = smooth(gy - y0);
        // The double modulo wraps negative and past-the-end cell indices into 0..period-1; at x =
        // 256, gx equals period and wraps to cell 0, which is what makes the left and right edges
        // of the tile meet.
        auto g = [&](int i, int j) { return grid_[((j % period_ + period_) % period_) * period_ + ((i % period_ + period_) % period_)]; };
        // Bilinear blend of the four corner values using the smoothed weights, so the result stays
        // within the grid's [-1, 1] range.
        const double top = g(x0, y0) + (g(x0 + 1, y0) - g(x0, y0)) * fx;
        const double bottom = g(x0, y0 + 1) + (g(x0 + 1, y0 + 1) - g(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    // Smoothstep: 0 maps to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so the noise
    // shows no creases along cell borders.
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    int period_;
    std::vector<double> grid_;
};

// All shading amounts are in 0..255 channel units and are added to the base colour; fibreLength is
// the number of one-pixel steps in each fibre's walk.
struct Paper {
    const char* name;
    QColor base;
    double grain;     // fine noise
    double cloud;     // soft blotches
    int weave;        // weave period in pixels, 0 for none
    double weaveDepth;
    int fibres;       // number of fibres
    int fibreLength;
    int laidLines;    // laid-paper line period, 0 for none
};

QImage paper(const Paper& p, unsigned seed)
{
    // Three noise layers use the seeds seed, seed+1 and seed+2, and the fibres use seed+3, so one
    // seed fixes the whole texture.
    const TileNoise fine(128, seed);
    const TileNoise mid(32, seed + 1);
    const TileNoise coarse(8, seed + 2);
    std::vector<double> shade(256 * 256, 0.0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Grain comes from the 128-cell noise; cloud mixes the 32-cell and 8-cell noise 60/40.
            // With grain 6, the fine layer moves a pixel by at most ±6 levels.
            double s = p.grain * fine.at(x, y) + p.cloud * (0.6 * mid.at(x, y) + 0.4 * coarse.at(x, y));
            // Weave: cells of `weave` pixels alternate like a checkerboard between horizontal and
            // vertical |sin| ridges; subtracting half the depth keeps the offset within
            // ±weaveDepth/2. The periods used (4, 8, 16) divide 256 into an even number of cells,
            // so both the sine and the checkerboard repeat at the tile edge.
            if (p.weave > 0) {
                const double u = std::sin(2 * kPi * x / p.weave);
                const double v = std::sin(2 * kPi * y / p.weave);
                const bool over = ((x / p.weave) + (y / p.weave)) % 2 == 0;
                s += p.weaveDepth * (over ? std::abs(u) : std::abs(v)) - p.weaveDepth * 0.5;
            }
            // Laid paper: every laidLines-th row is darkened by 6 and every 64th column by 8; both
            // periods divide 256, so the lines stay seamless.
            if (p.laidLines > 0) {
                s -= (y % p.laidLines == 0) ? 6 : 0;
                s -= (x % 64 == 0) ? 8 : 0;
            }
            shade[y * 256 + x] = s;
        }
    std::mt19937 random(seed + 3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Each fibre is a random walk of unit steps whose heading drifts by up to ±0.15 rad per step,
    // adding one strength in ±10 to every pixel it crosses; a pixel crossed twice gets the
    // strength twice.
    for (int f = 0; f < p.fibres; ++f) {
        double x = unit(random) * 256;
        double y = unit(random) * 256;
        double angle = unit(random) * 2 * kPi;
        const double strength = (unit(random) - 0.5) * 20;
        for (int i = 0; i < p.fibreLength; ++i) {
            angle += (unit(random) - 0.5) * 0.3;
            x += std::cos(angle);
            y += std::sin(angle);
            // Positions wrap modulo 256, so fibres running off one edge continue on the opposite
            // edge.
            const int ix = (int(std::floor(x)) % 256 + 256) % 256;
            const int iy = (int(std::floor(y)) % 256 + 256) % 256;
            shade[iy * 256 + ix] += strength;
        }
    }
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const double s = shade[y * 256 + x];
            // The same shade is added to all three channels and clamped, so texture changes
            // lightness and keeps the base hue except where clamping bites: base red 244 with
            // shade +15 gives 259, which clamps to 255.
            auto c = [&](int v) { return std::clamp(int(std::lround(v + s)), 0, 255); };
            image.setPixel(x, y, qRgb(c(p.base.red()), c(p.base.green()), c(p.base.blue())));
        }
    return image;
}

void paintTextures(const QDir& folder)
{
    // Fields in order: name, base, grain, cloud, weave, weaveDepth, fibres, fibreLength,
    // laidLines. Each name becomes the file name of its texture.
    const Paper papers[] = {
        {"Buettenpapier", QColor(244, 240, 230), 6, 5, 0, 0, 300, 40, 0},
        {"Leinwand", QColor(236, 230, 216), 5, 4, 8, 14, 0, 0, 0},
        {"Aquarellpapier", QColor(246, 244, 238), 4, 16, 0, 0, 60, 20, 0},
        {"Packpapier", QColor(214, 186, 146), 7, 8, 0, 0, 500, 50, 0},
        {"Pergament", QColor(240, 226, 190), 4, 18, 0, 0, 80, 60, 0},
        {"Geripptes_Papier", QColor(242, 238, 226), 4, 4, 0, 0, 120, 30, 4},
        {"Jute", QColor(210, 190, 150), 8, 6, 16, 26, 200, 30, 0},
        {"Rauputz", QColor(232, 230, 226), 14, 12, 0, 0, 0, 0, 0},
        {"Leinen", QColor(238, 234, 224), 4, 3, 4, 10, 100, 25, 0},
        {"Karton", QColor(222, 222, 218), 9, 6, 0, 0, 900, 6, 0},
        {"Japanpapier", QColor(248, 246, 240), 3, 6, 0, 0, 160, 160, 0},
        {"Kreidegrund", QColor(250, 250, 246), 10, 2, 0, 0, 0, 0, 0},
    };
    // The seed steps by 7 before each paper (18, 25, 32, …), and each paper uses seed..seed+3, so
    // no two papers share a noise layer.
    unsigned seed = 11;
    for (const Paper& p : papers)
        save(paper(p, seed += 7), folder.filePath(QString::fromLatin1(p.name) + QStringLiteral(".jpg")));
}

// ---- light reflections ---------------------------------------------------------------------

constexpr int kW = 640;
constexpr int kH = 480;

// The fmod wraps hues from -360 upwards into 0..359: h + 180 with h = 300 gives 480, which becomes
// 120.
QColor hue(double h, int s = 255, int v = 255, int alpha = 255)
{
    return QColor::fromHsv(int(std::fmod(h + 360.0, 360.0)), s, v, alpha);
}

// Paints `colour` at the centre, fading to the same colour at zero alpha at `radius`. It leaves
// the pen at NoPen and the brush at the gradient, so callers that draw outlines afterwards must
// set their own pen and brush.
void glow(QPainter& p, QPointF at, double radius, QColor colour)
{
    QRadialGradient g(at, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(0, colour);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

// A light base tinted towards `tint`, lighter towards `light`.
void base(QPainter& p, QColor tint, QPointF light)
{
    // The gradient radius is the frame diagonal (800), so the base runs from white at `light` to
    // the full tint only in the far corners.
    QRadialGradient g(light, std::hypot(kW, kH));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, tint);
    p.fillRect(QRect(0, 0, kW, kH), g);
}

QImage lightTexture(int n)
{
    // The seed is 1000 + n, so each numbered texture is reproducible. The first three draws fix
    // the hue and the light point, which always lies in the top 60% of the frame; reordering any
    // unit() call changes every later value.
    std::mt19937 random(1000 + n);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double h = unit(random) * 360;
    const QPointF light(unit(random) * kW, unit(random) * kH * 0.6);
    QImage image(kW, kH, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    base(p, hue(h, 70, 225), light);
    // The kind cycles with n: 1 light leak, 2 bokeh, 3 sun rays, 4 rainbow, 5 soft glow, 6 lens
    // flare, and so on up to 63.
    switch (n % 6) {
    case 0: { // lens flare: a bright core, a halo ring and ghosts along the line through the centre
        glow(p, light, 160, QColor(255, 255, 255, 255));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(hue(h + 40, 120, 250, 150), 6));
        p.drawEllipse(light, 120, 120);
        const QPointF centre(kW / 2.0, kH / 2.0);
        for (int i = 1; i <= 6; ++i) {
            const double t = 0.35 * i;
            // Ghost i sits at 0.42·i of the way from the light to the centre and beyond it. With
            // the light at (100, 100), ghost 6 lands at x ≈ 654, outside the 640-pixel frame.
            const QPointF ghost = light + (centre - light) * t * 1.2;
            glow(p, ghost, 14 + 26 * unit(random), hue(h + 50 * i, 160, 200, 170));
        }
        break;
    }
    case 1: { // light leak: warm streaks from an edge
        // One side is chosen for the whole image. Four warm glows hug that edge with hues 10..50,
        // shifted by 0, 15 or 30 degrees depending on n % 3, and a white glow balances them on the
        // opposite side.
        const bool left = unit(random) < 0.5;
        for (int i = 0; i < 4; ++i) {
            const QPointF at(left ? 0 : kW, unit(random) * kH);
            glow(p, at, 220 + 120 * unit(random), hue(10 + 40 * unit(random) + (n % 3) * 15, 210, 235, 200));
        }
        glow(p, QPointF(left ? kW * 0.7 : kW * 0.3, kH * 0.5), 260, QColor(255, 255, 255, 230));
        break;
    }
    case 2: { // bokeh: soft discs of several hues
        // Between 25 and 54 discs. Pen and brush draw separate hue offsets, so a rim and its fill
        // can differ in colour.
        const int discs = 25 + int(unit(random) * 30);
        for (int i = 0; i < discs; ++i) {
            const QPointF at(unit(random) * kW, unit(random) * kH);
            const double r = 12 + 40 * unit(random);
            p.setPen(QPen(hue(h + 60 * unit(random), 140, 215, 160), 2));
            p.setBrush(hue(h + 60 * unit(random), 110, 225, 110));
            p.drawEllipse(at, r, r);
        }
        break;
    }
    case 3: { // sun rays fanning from a point
        // Between 14 and 23 thin triangles with a half-width of 0.03 to 0.08 rad. Their 1200-pixel
        // length exceeds the frame diagonal, so every ray leaves the frame wherever the light is.
        const int rays = 14 + int(unit(random) * 10);
        for (int i = 0; i < rays; ++i) {
            const double a = 2 * kPi * i / rays + unit(random) * 0.1;
            const double w = 0.03 + 0.05 * unit(random);
            QPainterPath ray(light);
            ray.lineTo(light + QPointF(std::cos(a - w), std::sin(a - w)) * 1200);
            ray.lineTo(light + QPointF(std::cos(a + w), std::sin(a + w)) * 1200);
            ray.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(255, 255, 255, 170) : hue(h + 30, 90, 235, 120));
            p.drawPath(ray);
        }
        glow(p, light, 140, QColor(255, 255, 250, 255));
        break;
    }
    case 4: { // rainbow: hue bands along an arc
        // The centre lies below the frame (y from kH to 1.4·kH), so only the upper part of the 36
        // rings shows. The rings sit 4 px apart and step 8 degrees in hue, covering 0..280
        // degrees.
        const QPointF centre(kW * (0.3 + 0.4 * unit(random)), kH * (1.0 + 0.4 * unit(random)));
        const double radius = kH * (0.7 + 0.3 * unit(random));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 36; ++i) {
            p.setPen(QPen(hue(i * 8.0, 150, 245, 110), 5));
            p.drawEllipse(centre, radius + i * 4.0, radius + i * 4.0);
        }
        glow(p, light, 200, QColor(255, 255, 255, 200));
        break;
    }
    default: { // soft glow: a broad tinted vignette with a bright centre
        // Reached for n % 6 == 5.
        glow(p, QPointF(kW / 2.0, kH / 2.0), 420, QColor(255, 255, 255, 255));
        glow(p, light, 180, hue(h + 180, 60, 255, 160));
        break;
    }
    }
    return image;
}

void paintLightTextures(const QDir& folder)
{
    folder.mkpath(QStringLiteral("thumbs"));
    for (int n = 1; n <= 63; ++n) {
        const QImage image = lightTexture(n);
        // Names are zero-padded to two digits: n = 5 gives 05.jpg, and its thumbnail goes to
        // thumbs/05.jpg.
        const QString name = QStringLiteral("%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
        save(image, folder.filePath(name));
        // 80 × 60 has the same 4:3 shape as 640 × 480, so ignoring the aspect ratio does not
        // distort the thumbnail.
        save(image.scaled(80, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
             folder.filePath(QStringLiteral("thumbs/") + name));
    }
}

// ---- presets -------------------------------------------------------------------------------

struct PresetLook {
    const char* stem;
    const char* name; // German
    // These values go both into the INI text and into the PresetValues used to render the sample,
    // so the file and its picture match.
    int brightness, colour, contrast, red, green, blue;
};

// A small scene with sky, sun, hills, water and a face, so the samples show skin and landscape.
QImage scene()
{
    // The sky gradient stops at y = 130 but fills to 140, and the gradient's pad spread carries
    // its last colour over the gap. The hill path starts at the bottom-left and follows a wavy
    // ridge near y = 130, then closes along the bottom. Hair is drawn before the face so it shows
    // only as a border around it.
    QImage image(340, 226, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 130);
    sky.setColorAt(0, QColor(70, 130, 210));
    sky.setColorAt(1, QColor(200, 225, 245));
    p.fillRect(0, 0, 340, 140, sky);
    glow(p, QPointF(260, 50), 40, QColor(255, 240, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 60));
    QPainterPath hills(QPointF(0, 226));
    for (int x = 0; x <= 340; x += 5)
        hills.lineTo(x, 130 - 25 * std::sin(x / 60.0) - 10 * std::sin(x / 17.0));
    hills.lineTo(340, 226);
    p.drawPath(hills);
    p.setBrush(QColor(50, 110, 160));
    p.drawRect(0, 180, 340, 46);
    p.setBrush(QColor(90, 60, 40));
    p.drawEllipse(QPointF(95, 115), 38, 44); // hair
    p.setBrush(QColor(226, 180, 150));
    p.drawEllipse(QPointF(95, 125), 30, 38); // face
    p.setBrush(QColor(170, 40, 50));
    p.drawRect(55, 160, 80, 66); // shirt
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QPointF(84, 120), 3, 3);
    p.drawEllipse(QPointF(106, 120), 3, 3);
    return image;
}

// For each look, writes stem.ini with CRLF line ends and German keys, then stem.jpg showing the
// look applied to the scene. A failed open or a short write throws, which stops every later
// preset.
void paintPresets(const QDir& folder)
{
    const PresetLook looks[] = {
        {"01_warmes_licht", "Warmes Licht", 10, 270, 10, 100, 92, 80},
        {"02_kuehler_morgen", "Kühler Morgen", 0, 240, 5, 85, 95, 100},
        {"03_sommerfrische", "Sommerfrische", 8, 300, 15, 100, 100, 92},
        {"04_herbstgold", "Herbstgold", 5, 290, 10, 100, 88, 70},
        {"05_vintage", "Vintage", 10, 180, -15, 100, 90, 75},
        {"06_nostalgie", "Nostalgie", 5, 120, -10, 100, 92, 78},
        {"07_schwarz_weiss", "Schwarz-Weiß", 0, 0, 20, 100, 100, 100},
        {"08_sepia", "Sepia", 5, 0, 10, 100, 83, 34},
        {"09_hoher_kontrast", "Hoher Kontrast", 0, 260, 50, 100, 100, 100},
        {"10_sanft", "Sanft", 10, 230, -25, 100, 100, 100},
        {"11_leuchtende_farben", "Leuchtende Farben", 0, 380, 15, 100, 100, 100},
        {"12_pastell", "Pastell", 25, 200, -30, 100, 100, 100},
        {"13_abendrot", "Abendrot", 0, 280, 15, 100, 80, 72},
        {"14_mondnacht", "Mondnacht", -30, 200, 20, 70, 82, 100},
        {"15_fruehling", "Frühling", 8, 320, 5, 92, 100, 88},
        {"16_portraet_weich", "Porträt weich", 12, 240, -10, 100, 95, 92},
        {"17_portraet_warm", "Porträt warm", 6, 260, 5, 100, 94, 86},
        {"18_landschaft_kraeftig", "Landschaft kräftig", 0, 340, 25, 95, 100, 98},
        {"19_meeresblau", "Meeresblau", 0, 290, 10, 80, 95, 100},
        {"20_waldgruen", "Waldgrün", -5, 280, 10, 85, 100, 85},
        {"21_matt", "Matt", 15, 210, -40, 100, 100, 100},
        {"22_dramatisch", "Dramatisch", -15, 240, 60, 100, 100, 100},
        {"23_cross_entwicklung", "Cross-Entwicklung", 0, 320, 30, 95, 100, 80},
        {"24_verblasst", "Verblasst", 20, 150, -35, 100, 96, 90},
        {"25_kino", "Kino", -5, 220, 35, 92, 96, 100},
        {"26_goldene_stunde", "Goldene Stunde", 10, 300, 10, 100, 90, 75},
    };
    // The scene is rendered once and shared by all looks; applyPreset takes it by const reference
    // and returns a new picture.
    const imaging::Picture example = imaging::Picture::fromImage(scene());
    for (const PresetLook& look : looks) {
        const QString stem = folder.filePath(QString::fromLatin1(look.stem));
        QByteArray ini;
        ini += "[NAME]\r\nName=" + QByteArray(look.name) + "\r\n\r\n[SETTINGS]\r\n";
        ini += "Helligkeit=" + QByteArray::number(look.brightness) + "\r\n";
        ini += "Farbe=" + QByteArray::number(look.colour) + "\r\n";
        ini += "Kontrast=" + QByteArray::number(look.contrast) + "\r\n";
        ini += "Red=" + QByteArray::number(look.red) + "\r\n";
        ini += "Green=" + QByteArray::number(look.green) + "\r\n";
        ini += "Blue=" + QByteArray::number(look.blue) + "\r\n";
        QFile file(stem + QStringLiteral(".ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
            throw imaging::ImagingError("cannot write " + file.fileName().toStdString());
        effects::PresetValues values;
        values.adjust = {look.brightness, look.colour, look.contrast};
        values.red = look.red;
        values.green = look.green;
        values.blue = look.blue;
        imaging::Picture sample = effects::applyPreset(example, values);
        // 170 × 113 is exactly half of the 340 × 226 scene.
        imaging::sizePicture(sample, 170, 113, imaging::SizeResample);
        imaging::savePicture(sample, stem + QStringLiteral(".jpg"), imaging::SaveJpeg, 24, 2);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage; 1 means any std::exception raised during painting or writing.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_effect_data PROGRAM_FOLDER\n");
        return 2;
    }
    try {
        const QDir root(QString::fromLocal8Bit(argv[1]));
        // All three folders are created before painting starts, so a folder that cannot be made
        // stops the run before any file is written.
        for (const char* sub : {"textures", "colorblend", "effectpresets"})
            if (!root.mkpath(QLatin1String(sub)))
                throw imaging::ImagingError(std::string("cannot make ") + sub);
        // Textures, light images and presets are written in that order; an exception in one stage
        // leaves the earlier stages' files in place.
        paintTextures(QDir(root.filePath(QStringLiteral("textures"))));
        paintLightTextures(QDir(root.filePath(QStringLiteral("colorblend"))));
        paintPresets(QDir(root.filePath(QStringLiteral("effectpresets"))));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_effect_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
