/*
 * Builds the texts of the settings questions and failure messages. The source texts are German and
 * pass through tr() for translation. Each of the three end-program questions gets the same restart
 * sentence appended by withRestart(). writeFailed() and reportSettingsWriteFailure() format and
 * show a failed write.
 */
#include "app/ui/SettingsMessages.h"

#include "widgets/ui/DialogService.h"

#include <QFileInfo>

namespace app {

namespace {
// The editor starts the program again once it has closed.
QString withRestart(const QString& question)
{
    // A single space joins the question and the restart sentence.
    return question + QLatin1Char(' ')
        + SettingsMessages::tr("Danach startet das Programm von selbst wieder, mit den geöffneten Bildern.");
}
} // namespace

QString SettingsMessages::endForNewSettings()
{
    return withRestart(tr("Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! "
                          "Die neue Einstellungen werden beim nächsten Programmstart übernommen! Programm beenden?"));
}

QString SettingsMessages::endForNewColours()
{
    return withRestart(tr("Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! "
                          "Die neuen Programmfarben werden beim nächsten Programmstart übernommen! Programm beenden?"));
}

QString SettingsMessages::endForNewLanguage()
{
    return withRestart(tr("Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! "
                          "Die neuen Sparche wird beim Programmstart übernommen! Programm beenden?"));
}

QString SettingsMessages::writeFailed(const QString& file, const QString& reason)
{
    // The reason is trimmed and its trailing dots are dropped, e.g. "Disk full.. " becomes "Disk
    // full". An empty reason shows as "?".
    QString why = reason.trimmed();
    // The reason sits inside the sentence.
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    if (why.isEmpty())
        why = QStringLiteral("?");
    return tr("Die Einstellung konnte nicht in \"%1\" gespeichert werden (%2), deshalb bleibt das "
              "Programm geöffnet.")
        .arg(QFileInfo(file).fileName(), why);
}

void reportSettingsWriteFailure(QWidget* parent, const QString& title, const QString& file,
                                const QString& reason)
{
    widgets::DialogService::instance().warning(parent, title, SettingsMessages::writeFailed(file, reason));
}

} // namespace app
