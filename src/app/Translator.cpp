/*
 * Keeps at most one program translator and one Qt translator installed, in a function-local static
 * state. installTranslatorFor removes both, then loads the language's .qm file from the program
 * folder and Qt's qtbase file for the same language, and records the index that succeeded.
 * translationCodeFor, qtTranslationCodeFor and translationFileFor map an index to codes and file
 * names, and the two query functions only read the state.
 */
#include "app/Translator.h"

#include "app/ProgramData.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace app {

namespace {

struct InstalledTranslator {
    std::unique_ptr<QTranslator> translator;
    // Qt's own texts: standard buttons, the file dialog, the colour dialog.
    std::unique_ptr<QTranslator> qtTranslator;
    // Starts at 1, German with no file, and goes back to 1 whenever an install fails.
    int languageIndex = 1;
    // Tells "never installed" apart from "German installed", because both leave languageIndex at
    // 1.
    bool everInstalled = false;
};

InstalledTranslator& installed()
{
    static InstalledTranslator state;
    return state;
}

void removeTranslator(std::unique_ptr<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator.get());
    // Removed from the application before it is freed, so the application never holds a pointer to
    // a deleted translator.
    translator.reset();
}

// Qt's texts are English at the source, so German needs its file too; a missing file leaves
// them English and is no reason to refuse the language.
void installQtTranslatorFor(int languageIndex)
{
    const QString code = qtTranslationCodeFor(languageIndex);
    if (code.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // When loading fails, the unique_ptr frees the translator and nothing is installed.
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed().qtTranslator = std::move(translator);
}

} // namespace

QString translationCodeFor(int languageIndex)
{
    switch (languageIndex) {
    case 2: return QStringLiteral("en");
    case 3: return QStringLiteral("es");
    case 4: return QStringLiteral("it");
    case 5: return QStringLiteral("fr");
    default: return {};
    }
}

QString qtTranslationCodeFor(int languageIndex)
{
    // English needs no Qt file, because Qt's source texts are already English.
    if (languageIndex == 2)
        return {};
    const QString code = translationCodeFor(languageIndex);
    // Index 1 and any unknown index fall back to German: qtTranslationCodeFor(7) gives "de".
    return code.isEmpty() ? QStringLiteral("de") : code;
}

QString translationFileFor(int languageIndex)
{
    const QString code = translationCodeFor(languageIndex);
    if (code.isEmpty())
        return {};
    return QLatin1String(kTranslationsFolder) + QStringLiteral("korvani_%1.qm").arg(code);
}

bool installTranslatorFor(int languageIndex, const QString& programFolder)
{
    auto& state = installed();
    removeTranslator(state.translator);
    removeTranslator(state.qtTranslator);
    // Reset before loading, so any failure below leaves the state at German.
    state.languageIndex = 1;

    const QString file = translationFileFor(languageIndex);
    state.everInstalled = true;
    if (file.isEmpty()) {
        // German and unknown indexes install only Qt's German texts.
        installQtTranslatorFor(1);
        return true;
    }

    QString folder = programFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(folder + file)) {
        // After a failure, Qt's dialogs also use German, so they match the interface, which stays
        // German.
        installQtTranslatorFor(1);
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    state.translator = std::move(translator);
    state.languageIndex = languageIndex;
    installQtTranslatorFor(languageIndex);
    return true;
}

int installedLanguageIndex() { return installed().languageIndex; }

bool languageIsInstalled(int languageIndex)
{
    return installed().everInstalled && installed().languageIndex == languageIndex;
}

} // namespace app
