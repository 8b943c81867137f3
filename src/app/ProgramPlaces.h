#pragma once
// Where the program and its data live, and which edition is running.
//
//   ProgramFolder   folder of the running executable (or the override), ending in "/"
//   EditionMode     "m_QVN" when the upper-cased executable file name contains "QVN", else "m_T"
//   CompanyFolder   "/QVN-SOFTWARE/" for "m_QVN", else "/TESSBROOK/"
//   UserDataFolder  writable generic data location + CompanyFolder + "KorvaniXL_2/"
//   all-users folder the first system generic data location after the writable one
//                   + CompanyFolder + "KorvaniXL_2/"

#include <QString>

namespace app {

inline constexpr auto kEditionPartner = "m_QVN";
inline constexpr auto kEditionStandard = "m_T";
inline constexpr auto kDataSubFolder = "KorvaniXL_2/";

// The running executable's full path (empty when it cannot be found).
QString programFilePath();
// ProgramFolder: the override when one is set, else the executable's folder; ends in "/".
QString programFolder();
// Tests and tools point the program folder elsewhere; an empty text removes the override.
void setProgramFolderOverride(const QString& folder);

QString editionModeFor(const QString& programFileName);
QString companyFolderFor(const QString& editionMode);
QString userDataFolderFor(const QString& companyFolder);
// Empty when the system lists no shared data location.
QString allUsersFolderFor(const QString& companyFolder);

// The values worked out at start, in one place.
struct ProgramPlaces {
    QString programFolder;
    QString editionMode;
    QString companyFolder;
    QString userDataFolder;
    QString allUsersFolder;
};
// For the given executable file name (its folder is not used; ProgramFolder comes from
// programFolder()).
ProgramPlaces programPlacesFor(const QString& programFileName);
// For the running executable.
ProgramPlaces currentProgramPlaces();

} // namespace app
