#include "app/Translator.h"

#include "app/ProgramData.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace app {

namespace {

struct InstalledTranslator {
    std::unique_ptr<QTranslator> translator;
    int languageIndex = 1;
};

InstalledTranslator& installed()
{
    static InstalledTranslator state;
    return state;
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
    if (state.translator) {
        QCoreApplication::removeTranslator(state.translator.get());
        state.translator.reset();
    }
    state.languageIndex = 1;

    const QString file = translationFileFor(languageIndex);
    if (file.isEmpty())
        return true;

    QString folder = programFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(folder + file))
        return false;
    QCoreApplication::installTranslator(translator.get());
    state.translator = std::move(translator);
    state.languageIndex = languageIndex;
    return true;
}

int installedLanguageIndex() { return installed().languageIndex; }

} // namespace app
