/*
 * Turns the import window's tuning panel into library parameters. It checks custom white-balance
 * values against the balance boxes, maps slider and list values onto live parameters and decode
 * options, and builds the hand-over picture name.
 */
#include "raw/RawImportTuning.h"

#include "raw/RawDecodeJob.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace raw {

RawTuning defaultRawTuning()
{
    return RawTuning{};
}

float customValue(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // " 1.5 " gives 1.5, while "abc" and "inf" give 0.
    return ok && std::isfinite(value) ? float(value) : 0.0f;
}

WhiteBalanceCheck checkWhiteBalance(const RawTuning& tuning)
{
    const float red = customValue(tuning.custom[0]);
    const float green = customValue(tuning.custom[1]);
    const float blue = customValue(tuning.custom[2]);
    if (!tuning.autoWhiteBalance && !tuning.cameraWhiteBalance) {
        // Only red, green and blue are checked; the second green is not.
        const bool someZero = red == 0 || green == 0 || blue == 0;
        // 2.0, 0, 1.5 is NotLogical; 0.005, 0, 0 is Fine, because nothing exceeds 0.01.
        const bool someSet = red > 0.01f || green > 0.01f || blue > 0.01f;
        return someZero && someSet ? WhiteBalanceCheck::NotLogical : WhiteBalanceCheck::Fine;
    }
    // With a balance box ticked, any custom value over 0.001 draws the warning.
    if (red > 0.001f || green > 0.001f || blue > 0.001f)
        return WhiteBalanceCheck::WillNotBeUsed;
    return WhiteBalanceCheck::Fine;
}

QString whiteBalanceMessage(WhiteBalanceCheck check)
{
    switch (check) {
    case WhiteBalanceCheck::NotLogical:
        return QStringLiteral(
            "Since you are NOT using...\r     Auto White Balance\r     Camera White Balance\r     Raw Colors no "
            "balance\rthe \"Custom White Balance\" values will be used.\r\rAlthough this is fine, you values for "
            "these RED, GREEN, BLUE, GREEN settings are NOT logical. Please DONT set some of these to ZERO and "
            "some NOT ZERO. This is not valid.");
    case WhiteBalanceCheck::WillNotBeUsed:
        return QStringLiteral(
            "Since you are using...\r     Auto White Balance\r     Camera White Balance\r     Raw Colors no "
            "balance\rthe \"Custom White Balance\" values will NOT be used.\r\rAlthough your settings are fine, "
            "you should be aware that the values you have for the RED GREEN BLUE GREEN will NOT BE USED.");
    case WhiteBalanceCheck::Fine:
        break;
    }
    return {};
}

RawLiveParams liveParamsOf(const RawTuning& tuning)
{
    RawLiveParams p{};
    // The brightness slider is stored × 100, so 150 becomes 1.5.
    p.brightness = tuning.brightness / 100.0f;
    p.autoWhiteBalance = tuning.autoWhiteBalance ? 1 : 0;
    p.cameraWhiteBalance = tuning.cameraWhiteBalance ? 1 : 0;
    for (int c = 0; c < 4; ++c)
        p.customMultipliers[c] = customValue(tuning.custom[c]);
    p.colourSpace = tuning.colourSpace;
    // The noise index is clamped to 0..5, so index 3 gives 500 and index 9 gives 1000.
    p.noiseThreshold = float(kRawNoiseThresholds[qBound(0, tuning.noise, 5)]);
    p.quality = tuning.quality;
    return p;
}

RawDecodeOptions decodeOptionsOf(const RawTuning& tuning)
{
    // Starts from the window's fixed options, so only the fields set below come from the tuning.
    RawDecodeOptions o = importDecodeOptions();
    const RawLiveParams p = liveParamsOf(tuning);
    o.brightness = p.brightness;
    o.autoWhiteBalance = uint8_t(p.autoWhiteBalance);
    o.cameraWhiteBalance = uint8_t(p.cameraWhiteBalance);
    for (int c = 0; c < 4; ++c)
        o.customMultipliers[c] = p.customMultipliers[c];
    o.colourSpace = uint8_t(p.colourSpace);
    o.noiseThreshold = int32_t(p.noiseThreshold);
    o.quality = uint8_t(p.quality);
    return o;
}

QString rawHandOverFile(const QString& folder, const QString& rawFileName, int saveCount)
{
    QString base = QFileInfo(rawFileName).fileName();
    const int dot = base.lastIndexOf('.');
    // The dot must be past the first character, so a name such as ".hidden" keeps its dot.
    if (dot > 0)
        base.truncate(dot);
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith('/'))
        dir += '/';
    // Folder "/out", file "/photos/IMG_1.CR2" and count 3 give "/out/IMG_1-3.bmp"; an empty folder
    // gives a bare file name.
    return dir + base + '-' + QString::number(saveCount) + QStringLiteral(".bmp");
}

} // namespace raw
