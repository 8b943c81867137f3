/*
 * Derives the help and picture folders from the stored language name, and the maker's details from
 * the edition mode. editionValuesFor maps the language to an index with LanguageIndex and passes
 * it to the two folder functions. Their accepted range 1..5 matches what LanguageIndex returns.
 */
#include "app/EditionValues.h"

#include "app/Language.h"
#include "app/ProgramPlaces.h"

#include <array>

namespace app {

namespace {

constexpr std::array<const char*, 5> kHelpFolders{"help_GR/", "help_EN/", "help_ES/", "help_IT/", "help_FR/"};

} // namespace

QString helpFolderForIndex(int languageIndex)
{
    // Index 1..5 maps to array slot 0..4. For example, 3 gives "help_ES/", while 0 or 6 fall back
    // to slot 0.
    return QString::fromLatin1(kHelpFolders[languageIndex >= 1 && languageIndex <= 5 ? languageIndex - 1 : 0]);
}

QString recomFolderForIndex(int languageIndex)
{
    // Index 1, and any index outside 2..5, get "recom_GR/".
    return languageIndex >= 2 && languageIndex <= 5 ? QStringLiteral("recom_EN/") : QStringLiteral("recom_GR/");
}

EditionSettings editionSettingsFor(const QString& editionMode)
{
    // Only an exact match with kEditionPartner selects the partner details; any other mode,
    // including an empty one, gets the default edition.
    if (editionMode == QLatin1String(kEditionPartner)) {
        return {QStringLiteral("www.qvn-software.example"),
                QStringLiteral("https://www.qvn-software.example/korvani/"),
                QStringLiteral("support@qvn-software.example"), QStringLiteral("QVN-Software")};
    }
    return {QStringLiteral("www.korvani.example"), QStringLiteral("https://www.korvani.example/"),
            QStringLiteral("support@korvani.example"), QStringLiteral("Tessbrook")};
}

EditionValues editionValuesFor(const QString& programLanguage, const QString& editionMode,
                               const QString& programFolder)
{
    const int index = LanguageIndex(programLanguage);
    EditionValues values;
    values.helpFolder = helpFolderForIndex(index);
    // The help folder stays relative, but the recom folder becomes absolute by plain
    // concatenation, so programFolder must end with a separator.
    values.recomFolder = programFolder + recomFolderForIndex(index);
    values.productTitle = QString::fromLatin1(kProductTitle);
    values.programFileName = QString::fromLatin1(kProgramFileName);
    values.helpPage = QString::fromLatin1(kHelpPage);
    values.edition = editionSettingsFor(editionMode);
    return values;
}

} // namespace app
