#pragma once
// The pictures the RAW import window draws: the two histograms and the gamma curves.

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace raw {

inline constexpr int kHistogramColumns = 192;

// 4 × 8192 bins of the 8-bit picture: red v in bin 32·v of channel 0, green in channel 1, blue
// in channel 2; with auto-brightness mode 3 only the rounded mean of the three, in channel 0.
std::vector<uint32_t> outputHistogram(const QImage& picture24, int autoBrightMode);

// One channel's 192 columns: bins summed in groups of 43 (the first column holds bin 0 alone),
// each the rounded square root of its sum, at least 1 when the sum is positive.
std::array<int, kHistogramColumns> histogramColumns(const uint32_t* channel);
// The scale: the second-largest column (1 when 0).
int histogramScale(const std::array<int, kHistogramColumns>& columns);

struct HistogramChart {
    QImage image;
    QString caption; // "R-G-B Histogram Of Image - " or "Whiteness Histogram Of Image - " + mark
};
// `mark` is "(RAW)" or "(BMP)".
HistogramChart drawHistogram(const std::vector<uint32_t>& histogram, int height, const QString& mark);

// The scale q of the tuned gamma curve, found by bisection for the threshold 0.018.
double tunedCurveScale(double gamma);

struct GammaChartValues {
    double gamma = 0.45;    // G
    double contrast = 1.0;  // C
    double offset = 0.0;    // B+
    double brightness = 1.0; // B *
    bool linearSegment = false;
};
inline constexpr int kGammaChartSize = 499;
QImage drawGammaChart(const GammaChartValues& values);

} // namespace raw
