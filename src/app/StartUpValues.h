#pragma once
// What the start window works out when it is created and every other window reads from it:
// folders, edition, language, version, edition values, scaling and colours.

#include "app/ColourScheme.h"
#include "app/EditionValues.h"
#include "app/ProgramPlaces.h"

#include <QString>

namespace app {

struct StartUpValues {
    QString programFilePath;  // the running executable (its name chooses the edition)
    ProgramPlaces places;
    QString programLanguage;  // "GERMAN", "ENGLISH", … as stored in the language file
    QString languageFolder;
    int languageIndex = 1;
    QString productVersion;
    EditionValues edition;
    int scalePercent = 100;
    ColourScheme colours;
};

// The program file under the name it was started by, so that a copy or link named
// "KorvaniXL_QVN" runs the partner edition: argv[0] made absolute when it names a folder, looked
// up on the PATH when it does not; the running executable when neither finds a file.
QString programPathAsStarted(const QString& argv0);

// In the order of the start window's creation: places for the executable's name, language and
// version, the edition values, the scaling for the screen height, the colour scheme.
StartUpValues startUpValuesFor(const QString& programFilePath, int screenHeight);

} // namespace app
