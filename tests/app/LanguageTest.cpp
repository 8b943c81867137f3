/*
 * Checks how resolveLanguage picks the program language from a LanguageIsSet file, looking first
 * in the per-user folder, then in the all-users folder, then falling back to German. It also
 * checks how writeLanguageChoice stores a choice and how language names map to indexes, menu names
 * and edition values. productVersion reads the folder that resolveLanguage reports, so the version
 * follows whichever folder held the language file.
 */
#include "app/EditionValues.h"
#include "app/Language.h"
#include "app/MarkerFiles.h"
#include "app/ProgramPlaces.h"

#include "AppTestFolders.h"

using namespace app;

using LanguageFiles = AppFolders;

TEST_F(LanguageFiles, PerUserFileWinsThenAllUsersThenGerman)
{
    const QString user = path("user/");
    const QString all = path("all/");

    // With no language file in either folder the result is GERMAN and the all-users folder. That
    // folder has no ver.ini yet, so productVersion gives "Version 1.0.0".
    LanguageChoice choice = resolveLanguage(user, all);
    EXPECT_EQ(choice.programLanguage, "GERMAN");
    EXPECT_EQ(choice.languageFolder, all);
    EXPECT_EQ(productVersion(choice.languageFolder), "Version 1.0.0");

    writeFile(all + "LanguageIsSet.ini", "SPAIN\r\n");
    // Only the first line of ver.ini is the version; its line ending and any later lines are
    // dropped.
    writeFile(all + "ver.ini", "Version 2.3.4\r\nsecond line\r\n");
    choice = resolveLanguage(user, all);
    EXPECT_EQ(choice.programLanguage, "SPAIN");
    EXPECT_EQ(productVersion(choice.languageFolder), "Version 2.3.4");

    // The spelling older switches wrote is found too; the per-user folder now owns "ver.ini".
    writeFile(user + "LanguageIsSet.Ini", "ITALIAN\r\n");
    // The per-user file wins, so the reported folder becomes the user folder. It has no ver.ini,
    // so the default version comes back.
    choice = resolveLanguage(user, all);
    EXPECT_EQ(choice.programLanguage, "ITALIAN");
    EXPECT_EQ(choice.languageFolder, user);
    EXPECT_EQ(productVersion(choice.languageFolder), "Version 1.0.0");
}

TEST_F(LanguageFiles, SwitchWritesOneFileAndFallsBackToAllUsers)
{
    const QString user = path("user/");
    const QString all = path("all/");
    writeFile(user + "LanguageIsSet.Ini", "ENGLISH\r\n");
    // Writing removes the other spelling, so only one file holds the choice, and that file
    // contains just the name on one line.
    ASSERT_TRUE(writeLanguageChoice(user, all, "ITALIAN"));
    EXPECT_EQ(readLines(user + "LanguageIsSet.ini"), QStringList{"ITALIAN"});
    EXPECT_FALSE(QFile::exists(user + "LanguageIsSet.Ini"));
    EXPECT_EQ(resolveLanguage(user, all).programLanguage, "ITALIAN");

    // A per-user folder that cannot be made (a file is in the way) sends it to all users.
    writeFile(path("blocked"), "");
    // path("blocked") is a plain file, so "blocked/sub/" cannot be created. Writing still succeeds
    // by falling back to the all-users folder, where resolveLanguage then finds the choice.
    ASSERT_TRUE(writeLanguageChoice(path("blocked/sub/"), all, "FRANCE"));
    EXPECT_EQ(readFirstLine(all + "LanguageIsSet.ini"), "FRANCE");
    EXPECT_EQ(resolveLanguage(path("blocked/sub/"), all).programLanguage, "FRANCE");
}

TEST_F(LanguageFiles, PartnerEditionKeepsItsLanguageUnderItsCompanyFolder)
{
    const ProgramPlaces places = programPlacesFor("KorvaniXL_QVN");
    // The partner edition's folders lie under QVN-SOFTWARE, so its choice leaves the standard
    // edition at GERMAN.
    ASSERT_TRUE(writeLanguageChoice(places.userDataFolder, places.allUsersFolder, "ENGLISH"));
    EXPECT_TRUE(QFile::exists(path("home/QVN-SOFTWARE/KorvaniXL_2/LanguageIsSet.ini")));
    const ProgramPlaces standard = programPlacesFor("KorvaniXL");
    EXPECT_EQ(resolveLanguage(standard.userDataFolder, standard.allUsersFolder).programLanguage, "GERMAN");
    EXPECT_EQ(resolveLanguage(places.userDataFolder, places.allUsersFolder).programLanguage, "ENGLISH");
}

TEST(Language, IndexNamesAndFolders)
{
    struct Case {
        const char* language;
        int index;
        const char* menu;
        const char* help;
        const char* recom;
    };
    const Case cases[] = {
        {"GERMAN", 1, "Deutsch", "help_GR/", "recom_GR/"},   {"ENGLISH", 2, "English", "help_EN/", "recom_EN/"},
        {"SPAIN", 3, "España", "help_ES/", "recom_EN/"},     {"ITALIAN", 4, "Italiano", "help_IT/", "recom_EN/"},
        {"FRANCE", 5, "Français", "help_FR/", "recom_EN/"},  {"KLINGON", 1, "Deutsch", "help_GR/", "recom_GR/"},
        {"english", 1, "Deutsch", "help_GR/", "recom_GR/"},  {"", 1, "Deutsch", "help_GR/", "recom_GR/"},
    };
    for (const Case& c : cases) {
        // Names match case-sensitively: "english", an unknown name and the empty string all fall
        // back to index 1, German.
        const int index = LanguageIndex(c.language);
        EXPECT_EQ(index, c.index) << c.language;
        EXPECT_EQ(languageMenuName(index), QString::fromUtf8(c.menu)) << c.language;
        // Only German uses recom_GR; every other language shares recom_EN. The help folder stays
        // relative, while the recom folder is joined to the given program folder.
        const EditionValues values = editionValuesFor(c.language, "m_T", "/opt/k/");
        EXPECT_EQ(values.helpFolder, c.help) << c.language;
        EXPECT_EQ(values.recomFolder, QString("/opt/k/") + c.recom) << c.language;
        EXPECT_EQ(values.productTitle, "Korvani 2018");
        EXPECT_EQ(values.programFileName, "KorvaniXL");
        EXPECT_EQ(values.helpPage, "help.html");
    }
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(LanguageIndex(languageNameForIndex(i)), i);
    // Indexes outside 1..5 map back to GERMAN.
    EXPECT_EQ(languageNameForIndex(0), "GERMAN");
    EXPECT_EQ(languageNameForIndex(6), "GERMAN");
    EXPECT_NE(editionSettingsFor("m_QVN").supportMail, editionSettingsFor("m_T").supportMail);
}
