/*
 * Formats, parses, reads and writes the photo-effect list. An entry is built by padding the
 * caption and appending the code, and decoded by taking its second "|" field. effectsOfList maps
 * those codes to effects through fx::findPhotoEffect. Reading gives an empty list on a missing or
 * unreadable file; writing ends each entry with CR LF and replaces the file in one step.
 */
#include "effects/PhotoEffectList.h"

#include "imaging/AtomicFile.h"
#include "imaging/FileRead.h"

#include <QFileInfo>

namespace effects {

namespace {
// An effect list is a few hundred bytes a click; this is far beyond any list a person makes.
constexpr qint64 kMaxListBytes = 4 * 1024 * 1024;
} // namespace

QString effectListFileName()
{
    return QStringLiteral("effectlist.ini");
}

QString effectListEntry(const QString& caption, const QString& code)
{
    return caption + QString(kEffectListPadding, QLatin1Char(' ')) + QLatin1Char('|') + code;
}

QString effectListCode(const QString& entry)
{
    const QStringList fields = entry.split(QLatin1Char('|'));
    // "Sepia", the padding and "| SEP " give "SEP"; an entry without "|" gives an empty string.
    return fields.size() < 2 ? QString() : fields.at(1).trimmed();
}

fx::PhotoEffectList effectsOfList(const QStringList& entries)
{
    fx::PhotoEffectList list;
    for (const QString& entry : entries)
        if (const fx::PhotoEffectEntry* e = fx::findPhotoEffect(effectListCode(entry)))
            list.effects.push_back(e->effect);
    return list;
}

QStringList readEffectList(const QString& path)
{
    // A missing path or a folder gives an empty list without trying to read.
    if (!QFileInfo(path).isFile())
        return {};
    QByteArray bytes;
    try {
        // Any exception from the read, including one from the 4 MiB cap, yields an empty list.
        bytes = imaging::readWholeFile(path, kMaxListBytes);
    } catch (const std::exception&) {
        return {};
    }
    QStringList entries;
    for (QString line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        // The CR is stripped so that CR LF and LF files read alike.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            entries << line;
    }
    return entries;
}

bool writeEffectList(const QString& path, const QStringList& entries, QString* reason)
{
    QByteArray bytes;
    for (const QString& entry : entries)
        bytes += entry.toUtf8() + "\r\n";
    return imaging::replaceFileAtomically(path, bytes, reason);
}

} // namespace effects
