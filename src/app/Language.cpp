/*
 * Decides the interface language from a one-line file in a per-user or all-users folder, maps
 * language names to indexes 1..5, and writes a new choice. resolveLanguage and writeLanguageChoice
 * both try the per-user folder first and fall back to the all-users folder. The resolved folder is
 * also where productVersion looks for "ver.ini". Index 1, slot 0 of both name arrays, is German,
 * the fallback for unknown names and indexes.
 */
#include "app/Language.h"

#include "app/MarkerFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace app {

namespace {

// Slot i holds the stored text for index i + 1; LanguageIndex compares against it exactly and
// case-sensitively.
constexpr std::array<const char*, 5> kNames{"GERMAN", "ENGLISH", "SPAIN", "ITALIAN", "FRANCE"};
constexpr std::array<const char*, 5> kMenuNames{"Deutsch", "English", "España", "Italiano", "Français"};

// The language file in the folder under either spelling; empty when there is none.
QString languageFileIn(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    // The current spelling is tried first, so it wins when both files are present.
    for (const char* name : {kLanguageFile, kLanguageFileOldSpelling}) {
        const QString path = folder + QLatin1String(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool writeLanguageFile(const QString& folder, const QString& language, QString* error)
{
    // The file name is appended directly to the folder, so the folder must end with a separator.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    if (!writeOneLine(folder + QLatin1String(kLanguageFile), language, error))
        return false;
    // One file per folder, so an old spelling cannot contradict the new choice.
    const QString old = folder + QLatin1String(kLanguageFileOldSpelling);
    if (QFileInfo(old).isFile())
        QFile::remove(old);
    return true;
}

} // namespace

LanguageChoice resolveLanguage(const QString& perUserFolder, const QString& allUsersFolder)
{
    LanguageChoice choice;
    QString file = languageFileIn(perUserFolder);
    if (!file.isEmpty()) {
        choice.languageFolder = perUserFolder;
    } else {
        // With no per-user file, the all-users folder becomes the language folder even when it has
        // no file either, so "ver.ini" is still looked for there.
        choice.languageFolder = allUsersFolder;
        file = languageFileIn(allUsersFolder);
    }
    if (!file.isEmpty())
        choice.programLanguage = readFirstLine(file).trimmed();
    // An empty first line, or no file at all, gives "GERMAN".
    if (choice.programLanguage.isEmpty())
        choice.programLanguage = QString::fromLatin1(kNames[0]);
    return choice;
}

QString productVersion(const QString& languageFolder)
{
    const QString path = languageFolder + QStringLiteral("ver.ini");
    if (languageFolder.isEmpty() || !QFileInfo(path).isFile())
        return QString::fromLatin1(kDefaultVersion);
    return readFirstLine(path);
}

int LanguageIndex(const QString& programLanguage)
{
    // The loop starts at slot 1, so "GERMAN" reaches the same return as unknown names. Because the
    // comparison is exact, "english" gives 1.
    for (int i = 1; i < int(kNames.size()); ++i) {
        if (programLanguage == QLatin1String(kNames[i]))
            return i + 1;
    }
    return 1;
}

QString languageNameForIndex(int index)
{
    // For example, 4 gives "ITALIAN".
    return QString::fromLatin1(kNames[index >= 1 && index <= 5 ? index - 1 : 0]);
}

QString languageMenuName(int index)
{
    // fromUtf8 is needed because some menu names contain non-ASCII letters.
    return QString::fromUtf8(kMenuNames[index >= 1 && index <= 5 ? index - 1 : 0]);
}

bool writeLanguageChoice(const QString& perUserFolder, const QString& allUsersFolder,
                         const QString& language, QString* error)
{
    // The per-user reason is kept separately so that both reasons can be reported when both
    // folders fail.
    QString perUserError;
    if (writeLanguageFile(perUserFolder, language, &perUserError))
        return true;
    if (writeLanguageFile(allUsersFolder, language, error))
        return true;
    if (error)
        *error = perUserError + QStringLiteral("; ") + *error;
    return false;
}

} // namespace app
