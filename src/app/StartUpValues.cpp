/*
 * Gathers everything the start window works out once. programPathAsStarted chooses the executable
 * path. startUpValuesFor then derives the program places from that file's name and feeds their
 * folders to the language, version, edition, scaling and colour lookups.
 */
#include "app/StartUpValues.h"

#include "app/Language.h"
#include "app/ScalePercent.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QString programPathAsStarted(const QString& argv0)
{
    if (!argv0.isEmpty()) {
        // A name containing "/" is a path relative to the working directory. A bare name must have
        // been found through PATH, so findExecutable repeats that lookup. The isFile check that
        // follows rejects folders and files that no longer exist.
        const QString found = argv0.contains(QLatin1Char('/')) ? QFileInfo(argv0).absoluteFilePath()
                                                               : QStandardPaths::findExecutable(argv0);
        if (!found.isEmpty() && QFileInfo(found).isFile())
            return found;
    }
    return programFilePath();
}

StartUpValues startUpValuesFor(const QString& programFilePath, int screenHeight)
{
    StartUpValues values;
    values.programFilePath = programFilePath;
    values.places = programPlacesFor(QFileInfo(programFilePath).fileName());

    // The language is resolved before the version and the edition values, because both read the
    // language folder or name it returns.
    const LanguageChoice language = resolveLanguage(values.places.userDataFolder, values.places.allUsersFolder);
    values.programLanguage = language.programLanguage;
    values.languageFolder = language.languageFolder;
    values.languageIndex = LanguageIndex(language.programLanguage);
    values.productVersion = productVersion(language.languageFolder);
    values.edition = editionValuesFor(language.programLanguage, values.places.editionMode,
                                      values.places.programFolder);

    values.scalePercent = scalePercentFor(screenHeight, values.places.userDataFolder);
    values.colours = readColourScheme(values.places.userDataFolder);
    return values;
}

} // namespace app
