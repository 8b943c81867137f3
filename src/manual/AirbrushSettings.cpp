/*
 * Loads and stores the airbrush's remembered brush in an INI file under the user data folder, all
 * keys in one section. Reading starts from the struct's defaults, lets each stored key override
 * them, and clamps the numbers to the brush tip's ranges. Writing puts every field back under the
 * same keys and then saves. The two shape helpers turn one of the four shape buttons into a
 * soft-edge value and a tip form.
 */
#include "manual/AirbrushSettings.h"

#include "app/IniFile.h"
#include "widgets/Colours.h"

#include <algorithm>

namespace manual {
namespace {

const QString kSection = QStringLiteral("SETTINGS");

// No separator is inserted, so `folder` must already end with one: "/data/" gives
// "/data/airbrush_new.ini".
QString filePath(const QString& folder)
{
    return folder + QLatin1String(kAirbrushSettingsFile);
}

} // namespace

int softEdgeOfShape(AirbrushShape shape)
{
    return shape == AirbrushShape::RoundSoft || shape == AirbrushShape::SquareSoft ? 10 : 0;
}

fx::BrushShape tipOfShape(AirbrushShape shape)
{
    // Only Square and SquareSoft give a square tip; Round, RoundSoft and any other value give a
    // circle.
    return shape == AirbrushShape::Square || shape == AirbrushShape::SquareSoft ? fx::BrushShape::Square
                                                                                 : fx::BrushShape::Circle;
}

AirbrushSettings readAirbrushSettings(const QString& userDataFolder)
{
    const app::IniFile ini(filePath(userDataFolder));
    AirbrushSettings s;
    // A missing key falls back to the default already in `s`, and the stored value or the default
    // is clamped either way: a stored size above kMaxSize becomes kMaxSize.
    s.size = std::clamp(ini.readInteger(kSection, QStringLiteral("Size"), s.size), fx::BrushTip::kMinSize,
                        fx::BrushTip::kMaxSize);
    s.opacity = std::clamp(ini.readInteger(kSection, QStringLiteral("Deckkraft"), s.opacity),
                           fx::BrushTip::kMinOpacity, fx::BrushTip::kMaxOpacity);
    s.softEdge = std::clamp(ini.readInteger(kSection, QStringLiteral("Rand"), s.softEdge),
                            fx::BrushTip::kMinSoftEdge, fx::BrushTip::kMaxSoftEdge);
    const widgets::ColourRef colour =
        widgets::ColourFromHex(ini.readString(kSection, QStringLiteral("Color"), QStringLiteral("#FF0000")));
    // The parsed colour is rebuilt channel by channel; qRgb makes it opaque.
    s.colour = qRgb(widgets::redOf(colour), widgets::greenOf(colour), widgets::blueOf(colour));
    const int shape = ini.readInteger(kSection, QStringLiteral("Pinselform"), int(s.shape));
    // Values outside 1..4, and 3 (RoundSoft), keep the default shape and the stored "Rand". Any
    // other valid shape overrides "Rand": a stored 4 gives SquareSoft with soft edge 10, a stored
    // 1 gives Round with 0.
    if (shape >= 1 && shape <= 4 && shape != int(AirbrushShape::RoundSoft)) {
        s.shape = AirbrushShape(shape);
        s.softEdge = softEdgeOfShape(s.shape);
    }
    return s;
}

bool writeAirbrushSettings(const QString& userDataFolder, const AirbrushSettings& settings, QString* error)
{
    app::IniFile ini(filePath(userDataFolder));
    ini.writeInteger(kSection, QStringLiteral("Size"), settings.size);
    ini.writeInteger(kSection, QStringLiteral("Deckkraft"), settings.opacity);
    ini.writeInteger(kSection, QStringLiteral("Rand"), settings.softEdge);
    // Only red, green and blue are written; the alpha of `settings.colour` is not kept.
    ini.writeString(kSection, QStringLiteral("Color"),
                    widgets::ColourToHex(widgets::makeColourRef(qRed(settings.colour), qGreen(settings.colour),
                                                                qBlue(settings.colour))));
    ini.writeInteger(kSection, QStringLiteral("Pinselform"), int(settings.shape));
    // The function's result and `error` both come from save().
    return ini.save(error);
}

} // namespace manual
