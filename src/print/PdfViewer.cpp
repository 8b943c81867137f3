/*
 * Asks xdg-mime for the desktop entry that opens application/pdf and returns its trimmed output,
 * or an empty string when the tool is absent, fails or stalls.
 */
#include "print/PdfViewer.h"

#include <QProcess>
#include <QStandardPaths>

namespace print {

QString defaultPdfViewer()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    // A stalled query is killed after ten seconds and then reaped.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace print
