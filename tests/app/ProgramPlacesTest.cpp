/*
 * Checks programPlacesFor, which picks the edition from the program's file name and derives the
 * company, user-data and all-users folders from it, and checks the process-wide program folder
 * override.
 */
#include "app/ProgramPlaces.h"

#include "AppTestFolders.h"

using namespace app;

using ProgramPlacesTest = AppFolders;

TEST_F(ProgramPlacesTest, EditionFollowsQvnAnywhereInTheFileName)
{
    struct Case {
        const char* file;
        const char* company;
    };
    // "QVN" matches in any case anywhere in the last path segment. A folder named qvn, or the
    // letters split by dashes, leave the standard edition.
    const Case cases[] = {
        {"KorvaniXL", "/TESSBROOK/"},      {"qvnKorvaniXL", "/QVN-SOFTWARE/"},
        {"KorvaniXL_Qvn", "/QVN-SOFTWARE/"}, {"KorQvNani", "/QVN-SOFTWARE/"},
        {"/opt/qvn/KorvaniXL", "/TESSBROOK/"},  // the folder does not count
        {"KorvaniXL-QV-N", "/TESSBROOK/"},
    };
    for (const Case& c : cases) {
        const ProgramPlaces places = programPlacesFor(c.file);
        EXPECT_EQ(places.companyFolder, c.company) << c.file;
        // The edition mode follows the company folder: m_T for TESSBROOK, m_QVN otherwise.
        EXPECT_EQ(places.editionMode, places.companyFolder == "/TESSBROOK/" ? "m_T" : "m_QVN") << c.file;
        EXPECT_EQ(places.userDataFolder, path("home") + c.company + "KorvaniXL_2/") << c.file;
        EXPECT_EQ(places.allUsersFolder, path("system") + c.company + "KorvaniXL_2/") << c.file;
    }
}

TEST_F(ProgramPlacesTest, ProgramFolderEndsInSlashAndCanBeOverridden)
{
    EXPECT_TRUE(programFolder().endsWith('/'));
    // The override is process-wide: a trailing backslash becomes a slash and a missing slash is
    // added. The empty override at the end restores the default for later tests.
    setProgramFolderOverride("C:\\prog\\");
    EXPECT_EQ(programFolder(), "C:\\prog/");
    setProgramFolderOverride("/opt/korvani");
    EXPECT_EQ(programPlacesFor("KorvaniXL").programFolder, "/opt/korvani/");
    setProgramFolderOverride(QString());
    EXPECT_NE(programFolder(), "/opt/korvani/");
}
