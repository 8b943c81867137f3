#include "app/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace app {

QUrl urlForShellOpen(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // Paths are checked before schemes, so an absolute path or an existing relative name is never
    // parsed as a URL.
    if (t.startsWith(QLatin1Char('/')) || QFileInfo::exists(t))
        return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
    if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("https://") + t, QUrl::TolerantMode);
    const QUrl url(t, QUrl::TolerantMode);
    if (url.isValid() && !url.scheme().isEmpty())
        return url;
    return QUrl::fromUserInput(t);
}

bool openWithShell(const QString& text)
{
    const QUrl url = urlForShellOpen(text);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace app
