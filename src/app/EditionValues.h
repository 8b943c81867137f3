#pragma once
// The values an edition and language set at start: folders of help pages and pictures,
// product title, file names, and the maker's addresses shown in the About box.

#include <QString>
#include <QStringList>

namespace app {

inline constexpr auto kProductTitle = "Korvani 2018";
inline constexpr auto kProgramFileName = "KorvaniXL";
inline constexpr auto kHelpPage = "help.html";

// Picture file names in the picture folder, used by windows of all editions.
inline constexpr auto kSplashPicture = "m_splash.jpg";
inline constexpr auto kHeaderPicture = "m_header.jpg";
inline constexpr auto kInfoRegPicture = "m_inforeg.jpg";
inline constexpr auto kInfoRegBackgroundPicture = "m_inforeg_bkg.jpg";
inline constexpr auto kAboutPicture = "m_about.jpg";
inline constexpr auto kWizardPicture = "m_wizard.jpg";
inline constexpr auto kProgramPicture = "m_program.jpg";

// The maker's details of one edition.
struct EditionSettings {
    QString webAddressText;
    QString productPage;
    QString supportMail;
    QString companyName;
};

struct EditionValues {
    QString helpFolder;    // "help_GR/" … "help_FR/", relative to the program folder
    QString recomFolder;   // ProgramFolder + "recom_GR/" or "recom_EN/"
    QString productTitle;
    QString programFileName;
    QString helpPage;
    EditionSettings edition;
};

// "help_GR/", "help_EN/", "help_ES/", "help_IT/", "help_FR/" for language index 1..5;
// the German folder for any other index.
QString helpFolderForIndex(int languageIndex);
// "recom_GR/" for German (and any unknown index), "recom_EN/" for the others.
QString recomFolderForIndex(int languageIndex);

EditionSettings editionSettingsFor(const QString& editionMode);
// An unknown language gets the German folders, as the editor then shows German.
EditionValues editionValuesFor(const QString& programLanguage, const QString& editionMode,
                               const QString& programFolder);

} // namespace app
