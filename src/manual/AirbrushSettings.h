#pragma once
// The airbrush's remembered brush: "airbrush_new.ini" in UserDataFolder, section "SETTINGS"
// ("Size", "Deckkraft", "Rand", "Color" as "#RRGGBB", "Pinselform" 1..4).

#include "fx/BrushStroke.h"

#include <QRgb>
#include <QString>

namespace manual {

// The four shape buttons, numbered as the file keeps them.
enum class AirbrushShape { Round = 1, Square = 2, RoundSoft = 3, SquareSoft = 4 };

struct AirbrushSettings {
    int size = 100;
    int opacity = 255;
    int softEdge = 10;
    QRgb colour = qRgb(255, 0, 0);
    AirbrushShape shape = AirbrushShape::RoundSoft;
};

inline constexpr const char* kAirbrushSettingsFile = "airbrush_new.ini";

// The soft edge a shape button sets: 0 for the hard shapes, 10 for the soft ones.
int softEdgeOfShape(AirbrushShape shape);
fx::BrushShape tipOfShape(AirbrushShape shape);

// The settings as the window starts with them: the file's values over the defaults, held in
// their ranges. A stored shape other than "Rund (weich)" brings its own soft edge, so a stored
// "Rand" counts only together with that shape.
AirbrushSettings readAirbrushSettings(const QString& userDataFolder);
// False (and `error`) when the file could not be written.
bool writeAirbrushSettings(const QString& userDataFolder, const AirbrushSettings& settings,
                           QString* error = nullptr);

} // namespace manual
