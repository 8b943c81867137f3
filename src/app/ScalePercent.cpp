#include "app/ScalePercent.h"

#include "app/IniFile.h"

#include <QFileInfo>

namespace app {

int computedScalePercent(int screenHeight)
{
    if (screenHeight < kScaleThreshold)
        return 100;
    // 768/h * (h/768*100 - 100) + 100 is exactly (200h - 76800)/h; rounding that fraction in
    // integers keeps exact halves (h = 2048 gives 162.5) away from floating-point noise.
    const qint64 num = 200LL * screenHeight - 76800;
    const qint64 den = screenHeight;
    qint64 whole = num / den;
    const qint64 twiceRest = 2 * (num % den);
    if (twiceRest > den || (twiceRest == den && whole % 2 != 0))
        ++whole;
    return whole > 167 ? 168 : int(whole);
}

int scalePercentFor(int screenHeight, const QString& userDataFolder)
{
    const QString path = userDataFolder + QStringLiteral("scale.ini");
    if (QFileInfo::exists(path)) {
        const int stored = IniFile(path).readInteger(QStringLiteral("SETTINGS"), QStringLiteral("Scaling"), 100);
        // A zero or absurd value would make every window unusable.
        return stored >= kMinStoredScale && stored <= kMaxStoredScale ? stored : 100;
    }
    return computedScalePercent(screenHeight);
}

} // namespace app
