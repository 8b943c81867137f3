#pragma once
// The fine-tuning values of the RAW import window and the rules that work on them.

#include "rawdecode/RawDecodeApi.h"

#include <QString>

namespace raw {

// One copy of the fine-tuning panel: slider positions (values × 100), the four custom
// white-balance texts (red, green, blue, second green), the three list indices and two boxes.
struct RawTuning {
    int contrast = 100;   // C, 0..400
    int brightOffset = 0; // B+, -100..100
    int gamma = 45;       // G, 6..100
    int brightness = 100; // B *, 1..400
    QString custom[4] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    int colourSpace = 1;  // sRGB
    int noise = 0;        // index into kRawNoiseThresholds
    int quality = 1;      // Medium
    bool autoWhiteBalance = false;
    bool cameraWhiteBalance = true;

    bool operator==(const RawTuning&) const = default;
};

inline constexpr int kRawNoiseThresholds[6] = {0, 100, 250, 500, 750, 1000};

// "Defaults".
RawTuning defaultRawTuning();

// A custom white-balance text as a number; unreadable text counts as 0.
float customValue(const QString& text);

enum class WhiteBalanceCheck {
    Fine,
    NotLogical,   // some of red, green, blue are 0 and some are not: the load stops
    WillNotBeUsed, // custom values given while a balance box is ticked: the load goes on
};
WhiteBalanceCheck checkWhiteBalance(const RawTuning& tuning);
QString whiteBalanceMessage(WhiteBalanceCheck check);

// What the live adjustment hands the library.
RawLiveParams liveParamsOf(const RawTuning& tuning);
// The decoding options of a load: the window's fixed options with the tuning's values.
RawDecodeOptions decodeOptionsOf(const RawTuning& tuning);

// The picture handed to the editor: folder + RAW file name without extension + "-" + count +
// ".bmp".
QString rawHandOverFile(const QString& folder, const QString& rawFileName, int saveCount);

} // namespace raw
