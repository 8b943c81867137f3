/*
 * Backs the scale window. It builds the choice list from 100% to 200% in steps of 10 and maps
 * between entry texts, indexes and percents. It also reads, writes and deletes scale.ini in the
 * user data folder.
 */
#include "app/ScaleSetting.h"

#include "app/IniFile.h"
#include "app/MarkerFiles.h"

#include <QFile>
#include <QFileInfo>

namespace app {

namespace {
QString scaleFile(const QString& folder) { return folder + QLatin1String(kScaleFile); }
}

QStringList scaleChoiceTexts()
{
    QStringList texts;
    // Eleven entries: 100, 110, … 200.
    for (int percent = kFirstScaleChoice; percent <= kLastScaleChoice; percent += kScaleChoiceStep)
        texts << QString::number(percent) + QLatin1Char('%');
    return texts;
}

int scaleChoiceIndexFor(int percent)
{
    // Matching goes through the texts, so a stored 125 matches no entry and selects index 0
    // (100%).
    const int index = scaleChoiceTexts().indexOf(QString::number(percent) + QLatin1Char('%'));
    return index < 0 ? 0 : index;
}

int scaleChoicePercent(const QString& text)
{
    QString digits = text.trimmed();
    if (digits.endsWith(QLatin1Char('%')))
        digits.chop(1);
    bool ok = false;
    const int percent = digits.toInt(&ok);
    // Zero and negative numbers give 0, the same as text that is not a number.
    return ok && percent > 0 ? percent : 0;
}

std::optional<int> storedScalePercent(const QString& userDataFolder)
{
    const QString path = scaleFile(userDataFolder);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    // Unlike scalePercentFor, this applies no kMinStoredScale..kMaxStoredScale range check.
    return IniFile(path).readInteger(QStringLiteral("SETTINGS"), QStringLiteral("Scaling"), 100);
}

bool writeFixedScale(const QString& userDataFolder, int percent, QString* error)
{
    // The whole file is replaced, so any other entries in scale.ini are lost.
    return writeLines(scaleFile(userDataFolder),
                      {QStringLiteral("[SETTINGS]"), QStringLiteral("Scaling=") + QString::number(percent)},
                      error);
}

bool removeFixedScale(const QString& userDataFolder, QString* error)
{
    const QString path = scaleFile(userDataFolder);
    // QFileInfo::exists follows links, so a dangling symlink is checked separately and still gets
    // removed.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace app
