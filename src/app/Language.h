#pragma once
// The interface language and the version text, decided at start.

#include <QString>

namespace app {

// The file naming the chosen language is written as "LanguageIsSet.ini"; reading also finds
// the spelling "LanguageIsSet.Ini" that older installations wrote.
inline constexpr auto kLanguageFile = "LanguageIsSet.ini";
inline constexpr auto kLanguageFileOldSpelling = "LanguageIsSet.Ini";
inline constexpr auto kDefaultVersion = "Version 1.0.0";

struct LanguageChoice {
    QString programLanguage;  // "GERMAN", "ENGLISH", … as stored
    QString languageFolder;   // where the language file (and "ver.ini") is looked for
};

// The per-user language file wins; otherwise the all-users folder is the language folder and
// its file is taken when present; otherwise "GERMAN".
LanguageChoice resolveLanguage(const QString& perUserFolder, const QString& allUsersFolder);
// First line of "ver.ini" in the language folder, or "Version 1.0.0".
QString productVersion(const QString& languageFolder);

// 5 FRANCE, 4 ITALIAN, 3 SPAIN, 2 ENGLISH, 1 for anything else.
int LanguageIndex(const QString& programLanguage);
// The language name for an index 1..5; "GERMAN" for any other index.
QString languageNameForIndex(int index);
// "Deutsch", "English", "España", "Italiano", "Français" for 1..5; "Deutsch" otherwise.
QString languageMenuName(int index);

// Writes the language as the only line of the language file in the per-user folder, or in the
// all-users folder when the per-user folder cannot be created or written.
bool writeLanguageChoice(const QString& perUserFolder, const QString& allUsersFolder,
                         const QString& language, QString* error = nullptr);

} // namespace app
