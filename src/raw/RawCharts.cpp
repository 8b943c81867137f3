/*
 * Builds the RAW import window's charts: a binned histogram of the 8-bit output picture, its
 * reduction to 192 display columns with a scale that resists single peaks, the coloured histogram
 * image, and a gamma chart comparing three curves. The vector from outputHistogram feeds
 * drawHistogram, which reads three channel blocks of kBins each.
 */
#include "raw/RawCharts.h"

#include <algorithm>
#include <cmath>

namespace raw {

namespace {
// Bins per channel; 8-bit values land on every 32nd bin, so 255 goes to bin 8160.
constexpr int kBins = 8192;
constexpr int kGroup = 43;
} // namespace

std::vector<uint32_t> outputHistogram(const QImage& picture24, int autoBrightMode)
{
    std::vector<uint32_t> h(4 * kBins, 0);
    const QImage rgb = picture24.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = line[3 * x], g = line[3 * x + 1], b = line[3 * x + 2];
            // Mode 3 counts only the mean into channel 0, leaving channels 1 and 2 empty.
            if (autoBrightMode == 3) {
                ++h[32 * int(std::nearbyint((r + g + b) / 3.0))];
                continue;
            }
            ++h[32 * r];
            ++h[kBins + 32 * g];
            ++h[2 * kBins + 32 * b];
        }
    }
    return h;
}

std::array<int, kHistogramColumns> histogramColumns(const uint32_t* channel)
{
    std::array<int, kHistogramColumns> columns{};
    for (int c = 0; c < kHistogramColumns; ++c) {
        // Column 1 covers bins 1 to 43 and column 2 covers bins 44 to 86. The computed end of the
        // last column is replaced by bin 8191.
        const int first = c == 0 ? 0 : (c - 1) * kGroup + 1;
        const int last = c == kHistogramColumns - 1 ? kBins - 1 : c * kGroup;
        uint64_t sum = 0;
        for (int b = first; b <= std::min(last, kBins - 1); ++b)
            sum += channel[b];
        int value = int(std::nearbyint(std::sqrt(double(sum))));
        if (sum > 0 && value < 1)
            value = 1;
        columns[size_t(c)] = value;
    }
    return columns;
}

int histogramScale(const std::array<int, kHistogramColumns>& columns)
{
    std::array<int, kHistogramColumns> sorted = columns;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    // Using the second-largest value lets one outlying peak exceed the scale and be cut at the top
    // rather than flattening every other column. With tops of 900 and 400, the scale is 400 and
    // the 900 column fills the full height.
    return sorted[1] > 0 ? sorted[1] : 1;
}

HistogramChart drawHistogram(const std::vector<uint32_t>& histogram, int height, const QString& mark)
{
    HistogramChart chart;
    height = std::max(height, 1);
    chart.image = QImage(kHistogramColumns, height, QImage::Format_RGB32);
    chart.image.fill(Qt::black);
    std::array<std::array<int, kHistogramColumns>, 3> columns;
    std::array<int, 3> scales{};
    for (int c = 0; c < 3; ++c) {
        columns[size_t(c)] = histogramColumns(histogram.data() + c * kBins);
        scales[size_t(c)] = histogramScale(columns[size_t(c)]);
    }
    // Green and blue scales both under 2 mean those channels are empty or nearly so, as after
    // auto-brightness mode 3. Only white bars from channel 0 are drawn then.
    const bool whiteness = scales[1] < 2 && scales[2] < 2;
    chart.caption = (whiteness ? QStringLiteral("Whiteness Histogram Of Image - ")
                               : QStringLiteral("R-G-B Histogram Of Image - ")) + mark;
    const auto barHeight = [&](int c, int x) {
        // Values above the scale are clamped, so a bar never reaches past the top of the image.
        const int value = std::min(columns[size_t(c)][size_t(x)], scales[size_t(c)]);
        return int(std::nearbyint(double(value) * height / scales[size_t(c)]));
    };
    // Red first; green and blue mix with what is there.
    for (int x = 0; x < kHistogramColumns; ++x) {
        for (int y = height - barHeight(0, x); y < height; ++y)
            chart.image.setPixel(x, y, whiteness ? qRgb(255, 255, 255) : qRgb(255, 0, 0));
        if (whiteness)
            continue;
        // Overlaps mix additively: green over red gives yellow, and blue turns red, green and
        // yellow into magenta, cyan and white.
        for (int y = height - barHeight(1, x); y < height; ++y)
            chart.image.setPixel(x, y, chart.image.pixel(x, y) == qRgb(255, 0, 0) ? qRgb(255, 255, 0) : qRgb(0, 255, 0));
        for (int y = height - barHeight(2, x); y < height; ++y) {
            const QRgb under = chart.image.pixel(x, y);
            QRgb mixed = qRgb(0, 0, 255);
            if (under == qRgb(255, 0, 0))
                mixed = qRgb(255, 0, 255);
            else if (under == qRgb(0, 255, 0))
                mixed = qRgb(0, 255, 255);
            else if (under == qRgb(255, 255, 0))
                mixed = qRgb(255, 255, 255);
            chart.image.setPixel(x, y, mixed);
        }
    }
    return chart;
}

double tunedCurveScale(double gamma)
{
    const double t = 0.018;
    const double slope = 3.0 / gamma - 2.0;
    double q = 0;
    double step = 200;
    while (step >= 0.000001) {
        const double o = q - 1;
        const double y = q * std::pow(t, gamma) - o;
        if (y > slope * t)
            q += step;
        else
            q -= step;
        step /= 2;
    }
    return q;
}

QImage drawGammaChart(const GammaChartValues& v)
{
    const int n = kGammaChartSize;
    QImage chart(n, n, QImage::Format_RGB32);
    chart.fill(Qt::black);
    // The input runs up the rows at 50 steps per row, and the output value sets the column. Both
    // are clamped to the chart, so out-of-range values pile up at its edges.
    const auto plot = [&](int step, long column, QRgb colour) {
        const int row = n - 1 - step / 50;
        chart.setPixel(int(std::clamp<long>(column, 0, n - 1)), std::clamp(row, 0, n - 1), colour);
    };
    const double q = tunedCurveScale(v.gamma);
    const double slope = 3.0 / v.gamma - 2.0;
    for (int step = 0; step <= n * 50; ++step) {
        const double x = double(step) / (n * 50);
        plot(step, std::lround(n * std::pow(x, v.gamma)), qRgb(0, 255, 255));
        const bool linear = x <= 0.018;
        // The standard curve is linear at 4.5·x up to 0.018 and a power of 0.45 above that, drawn
        // white and then green.
        const double standard = linear ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099;
        plot(step, std::lround(n * standard), linear ? qRgb(255, 255, 255) : qRgb(0, 255, 0));
        const double xb = x * v.brightness;
        const bool tunedLinear = v.linearSegment && xb <= 0.018;
        // The tuned curve uses the bisected q so its power part meets the linear segment of slope
        // 3/G − 2 at 0.018; brightness scales the input first.
        const double y = tunedLinear ? slope * xb : q * std::pow(xb, v.gamma) - (q - 1);
        // Contrast stretches the column about 249, the middle of the 499-wide chart, and the
        // offset shifts it by that fraction of the width.
        const double column = 249 + (std::nearbyint(n * y) - 249) * v.contrast + n * v.offset;
        plot(step, std::lround(column), tunedLinear ? qRgb(0, 255, 0) : qRgb(255, 0, 255));
    }
    return chart;
}

} // namespace raw
