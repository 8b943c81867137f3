#pragma once
// The program's scaling in percent (100 = none).

#include <QString>

namespace app {

inline constexpr int kScaleThreshold = 1050;
// Stored values outside this range are taken as 100.
inline constexpr int kMinStoredScale = 25;
inline constexpr int kMaxStoredScale = 400;

// The automatic rule: 100 below the threshold, else 200 - 76800/h rounded half to even,
// and 168 for anything above 167.
int computedScalePercent(int screenHeight);
// "Scaling" of "scale.ini" in the folder when the file exists (100 when not a number or
// outside kMinStoredScale..kMaxStoredScale),
// else the automatic rule.
int scalePercentFor(int screenHeight, const QString& userDataFolder);

} // namespace app
