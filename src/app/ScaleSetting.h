#pragma once
// The fixed scaling the scale window keeps in "scale.ini"; without the file the scaling is
// worked out from the screen height (ScalePercent.h).

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

inline constexpr auto kScaleFile = "scale.ini";
inline constexpr int kFirstScaleChoice = 100;
inline constexpr int kLastScaleChoice = 200;
inline constexpr int kScaleChoiceStep = 10;

// "100%", "110%", … "200%".
QStringList scaleChoiceTexts();
// The entry showing `percent`; 0 (the first entry) when none does.
int scaleChoiceIndexFor(int percent);
// The percent of an entry text such as "150%"; 0 when the text is not one.
int scaleChoicePercent(const QString& text);

// "Scaling" of "scale.ini" (100 when missing or not a number); nothing when the file is missing.
std::optional<int> storedScalePercent(const QString& userDataFolder);
// Writes "scale.ini" as exactly the two lines "[SETTINGS]" and "Scaling=<percent>".
bool writeFixedScale(const QString& userDataFolder, int percent, QString* error = nullptr);
// Deletes "scale.ini" (automatic scaling); true when it is gone afterwards.
bool removeFixedScale(const QString& userDataFolder, QString* error = nullptr);

} // namespace app
