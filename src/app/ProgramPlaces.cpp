/*
 * Works out where the program and its data live. The executable's path comes from the Qt
 * application when one exists, else from /proc/self/exe. The edition follows from the executable
 * name, the company folder from the edition, and both data folders from Qt's generic data
 * locations plus the company folder and kDataSubFolder. programPlacesFor runs these steps in that
 * order and fills one struct.
 */
#include "app/ProgramPlaces.h"

#include "app/TextHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {

QString& programFolderOverride()
{
    // A function-local static, created on first use and shared by every caller in the process.
    static QString folder;
    return folder;
}

} // namespace

QString programFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Without a QCoreApplication the Linux link to the running executable is resolved instead;
    // canonicalFilePath gives an empty string when that fails.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    const QString exe = programFilePath();
    // absolutePath drops the file name, so "/opt/k/QVNedit" gives "/opt/k/".
    return exe.isEmpty() ? QString() : includeTrailingSlash(QFileInfo(exe).absolutePath());
}

void setProgramFolderOverride(const QString& folder)
{
    programFolderOverride() = includeTrailingSlash(folder);
}

QString editionModeFor(const QString& programFileName)
{
    // Upper-casing makes the test ignore case, so "qvnEdit" selects the partner edition; fileName
    // ignores any folder part.
    return QFileInfo(programFileName).fileName().toUpper().contains(QLatin1String("QVN"))
               ? QString::fromLatin1(kEditionPartner)
               : QString::fromLatin1(kEditionStandard);
}

QString companyFolderFor(const QString& editionMode)
{
    return editionMode == QLatin1String(kEditionPartner) ? QStringLiteral("/QVN-SOFTWARE/")
                                                         : QStringLiteral("/TESSBROOK/");
}

QString userDataFolderFor(const QString& companyFolder)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // excludeTrailingSlash avoids a doubled slash, because companyFolder starts with "/".
    return excludeTrailingSlash(base) + companyFolder + QLatin1String(kDataSubFolder);
}

QString allUsersFolderFor(const QString& companyFolder)
{
    const QString writable = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The first listed location that differs from the writable one is taken; when there is no such
    // location the result is empty.
    for (const QString& location : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (location != writable)
            return excludeTrailingSlash(location) + companyFolder + QLatin1String(kDataSubFolder);
    }
    return {};
}

ProgramPlaces programPlacesFor(const QString& programFileName)
{
    ProgramPlaces places;
    places.programFolder = programFolder();
    places.editionMode = editionModeFor(programFileName);
    places.companyFolder = companyFolderFor(places.editionMode);
    places.userDataFolder = userDataFolderFor(places.companyFolder);
    places.allUsersFolder = allUsersFolderFor(places.companyFolder);
    return places;
}

ProgramPlaces currentProgramPlaces()
{
    return programPlacesFor(QFileInfo(programFilePath()).fileName());
}

} // namespace app
