/*
 * Converts settings files between bytes and lines and moves them to and from disk. On reading,
 * readSettingsFile fetches at most kMaxSettingsFileBytes, then decodeSettingsText and
 * splitSettingsLines turn the bytes into lines. On writing, joinSettingsLines builds UTF-8 bytes
 * with CR LF line ends, and writeFileAtomically creates the target folder before passing the bytes
 * to imaging::replaceFileAtomically.
 */
#include "app/SettingsText.h"

#include "imaging/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace app {

QString decodeSettingsText(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    // The three bytes of a UTF-8 byte-order mark are dropped before decoding, so they do not
    // become a leading character of the first line.
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(view);
    // A single invalid UTF-8 sequence makes the whole file Latin-1 instead of keeping partly
    // decoded text. Latin-1 maps every byte, so this fallback cannot fail.
    if (utf8.hasError())
        return QString::fromLatin1(view.data(), view.size());
    return text;
}

QStringList splitSettingsLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Text ending in a line feed splits into a final empty string. Dropping it keeps "a\r\nb\r\n"
    // at two lines, so joinSettingsLines writes back the same bytes. Empty text gives a list with
    // one empty string, which is dropped, so the result is an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QByteArray joinSettingsLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

ReadStatus readSettingsFile(const QString& path, QByteArray* bytes, QString* error)
{
    bytes->clear();
    const QFileInfo info(path);
    if (!info.exists())
        return ReadStatus::Missing;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return ReadStatus::Unreadable;
    };
    if (!info.isFile())
        return fail(QStringLiteral("%1 is not a file").arg(path));
    if (info.size() > kMaxSettingsFileBytes)
        return fail(QStringLiteral("%1 is too large for a settings file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    *bytes = file.read(kMaxSettingsFileBytes + 1);
    // Reading one byte past the limit catches a file that grew after the size check. Such a result
    // is discarded, not truncated, and the caller sees an empty buffer.
    if (bytes->size() > kMaxSettingsFileBytes) {
        bytes->clear();
        return fail(QStringLiteral("%1 is too large for a settings file").arg(path));
    }
    return ReadStatus::Ok;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name given"));
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a real failure to create it
    // stops the write.
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create folder %1").arg(folder));
    QString reason;
    if (!imaging::replaceFileAtomically(path, bytes, &reason))
        return fail(QStringLiteral("%1: %2").arg(path, reason));
    return true;
}

} // namespace app
