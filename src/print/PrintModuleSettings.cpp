/*
 * Loads and saves the print module's settings in the user's data folder. Two INI files are read
 * through app::IniFile into PrintModuleSettings and PhotoAlbumSettings. A missing key falls back
 * to that field's default, and writing sets each key before a single save. Picture texts live in a
 * plain line file of key|text entries that is read whole, edited in memory and replaced in one
 * atomic write. The photo-card choice is nothing more than an empty marker file being present.
 */
#include "print/PrintModuleSettings.h"

#include "app/IniFile.h"
#include "imaging/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace print {
namespace {

// The section that holds every option except the album title and the two album fonts.
const QString kSettings = QStringLiteral("SETTINGS");

// Joins a bare file name onto the data folder, leaving the separator handling to QDir.
QString inFolder(const QString& folder, const char* name)
{
    return QDir(folder).filePath(QLatin1String(name));
}

// Reads one font section, with `size` as the default size. A stored size of zero or less is also
// replaced by that default, so a broken entry still gives a usable font. The colour goes through
// colourFromText, so an unreadable entry comes back black.
AlbumFont readFont(const app::IniFile& ini, const QString& section, int size)
{
    AlbumFont font;
    font.size = ini.readInteger(section, QStringLiteral("Size"), size);
    if (font.size <= 0)
        font.size = size;
    font.name = ini.readString(section, QStringLiteral("FontName"), QStringLiteral("Arial Black"));
    font.colour = colourFromText(ini.readString(section, QStringLiteral("FontColor"), QStringLiteral("000000")));
    return font;
}

// Writes the same three keys that readFont reads, with the colour as six hex digits.
void writeFont(app::IniFile& ini, const QString& section, const AlbumFont& font)
{
    ini.writeInteger(section, QStringLiteral("Size"), font.size);
    ini.writeString(section, QStringLiteral("FontName"), font.name);
    ini.writeString(section, QStringLiteral("FontColor"), colourText(font.colour));
}

} // namespace

PrintModuleSettings readPrintModuleSettings(const QString& userDataFolder)
{
    const app::IniFile ini(inFolder(userDataFolder, kPrintModuleIni));
    PrintModuleSettings s;
    // Only the first set flag counts, checked in the order BigPic, SmallPic, OriginalPic. When
    // none is set, the default of 400 stays, and that is how the middle size comes back.
    if (ini.readBool(kSettings, QStringLiteral("BigPic"), false))
        s.mailPictureSize = 600;
    else if (ini.readBool(kSettings, QStringLiteral("SmallPic"), false))
        s.mailPictureSize = 150;
    else if (ini.readBool(kSettings, QStringLiteral("OriginalPic"), false))
        s.mailPictureSize = kMailFullSize;
    s.email = ini.readString(kSettings, QStringLiteral("Email"), QString());
    s.printFileNames = ini.readBool(kSettings, QStringLiteral("PrintFileName"), true);
    s.centreImages = ini.readBool(kSettings, QStringLiteral("CenterImages"), false);
    s.printFooter = ini.readBool(kSettings, QStringLiteral("PrintFooter"), true);
    s.printTexts = ini.readBool(kSettings, QStringLiteral("PrintText"), true);
    s.shadow = ini.readBool(kSettings, QStringLiteral("Shadow"), false);
    return s;
}

bool writePrintModuleSettings(const QString& userDataFolder, const PrintModuleSettings& s)
{
    app::IniFile ini(inFolder(userDataFolder, kPrintModuleIni));
    // Exactly one of the four flags is true for 600, 400, 150 or kMailFullSize. Any other size
    // writes all four as false and reads back as 400.
    ini.writeBool(kSettings, QStringLiteral("BigPic"), s.mailPictureSize == 600);
    ini.writeBool(kSettings, QStringLiteral("MiddlePic"), s.mailPictureSize == 400);
    ini.writeBool(kSettings, QStringLiteral("SmallPic"), s.mailPictureSize == 150);
    ini.writeBool(kSettings, QStringLiteral("OriginalPic"), s.mailPictureSize == kMailFullSize);
    ini.writeString(kSettings, QStringLiteral("Email"), s.email);
    ini.writeBool(kSettings, QStringLiteral("PrintFileName"), s.printFileNames);
    ini.writeBool(kSettings, QStringLiteral("CenterImages"), s.centreImages);
    ini.writeBool(kSettings, QStringLiteral("PrintFooter"), s.printFooter);
    ini.writeBool(kSettings, QStringLiteral("PrintText"), s.printTexts);
    ini.writeBool(kSettings, QStringLiteral("Shadow"), s.shadow);
    // Nothing reaches the disk before this save, and its success is the function's result.
    return ini.save();
}

PhotoAlbumSettings readPhotoAlbumSettings(const QString& userDataFolder)
{
    const app::IniFile ini(inFolder(userDataFolder, kPhotoAlbumIni));
    PhotoAlbumSettings s;
    // The title font defaults to size 14 and the text font to 12, matching the struct's defaults.
    s.titleFont = readFont(ini, QStringLiteral("Text"), 14);
    s.title = ini.readString(QStringLiteral("Text"), QStringLiteral("Text"), QString());
    s.textFont = readFont(ini, QStringLiteral("Text2"), 12);
    s.background = ini.readString(kSettings, QStringLiteral("BKGImage"), QString());
    // A background whose file no longer exists is dropped, so the album is never laid out with a
    // missing picture.
    if (!s.background.isEmpty() && !QFileInfo(s.background).isFile())
        s.background.clear();
    return s;
}

bool writePhotoAlbumSettings(const QString& userDataFolder, const PhotoAlbumSettings& s)
{
    app::IniFile ini(inFolder(userDataFolder, kPhotoAlbumIni));
    writeFont(ini, QStringLiteral("Text"), s.titleFont);
    ini.writeString(QStringLiteral("Text"), QStringLiteral("Text"), s.title);
    writeFont(ini, QStringLiteral("Text2"), s.textFont);
    ini.writeString(kSettings, QStringLiteral("BKGImage"), s.background);
    return ini.save();
}

// Each channel becomes two zero-padded upper-case hex digits, so red 255, green 128, blue 0 gives
// "FF8000". Alpha is not kept.
QString colourText(const QColor& colour)
{
    return QStringLiteral("%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Only text that is exactly six characters after trimming is parsed. "FF8000" gives red 255, green
// 128, blue 0, while "F80" or "zz0000" gives black.
QColor colourFromText(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const uint rgb = t.size() == 6 ? t.toUInt(&ok, 16) : 0;
    return ok ? QColor(QRgb(rgb)) : QColor(Qt::black);
}

std::map<QString, QString> readAlbumTexts(const QString& userDataFolder)
{
    std::map<QString, QString> texts;
    QFile file(inFolder(userDataFolder, kAlbumTextsFile));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    // Only the first 4 MiB of the file is read. Lines with no bar, or starting with one, are
    // skipped, and only the first bar splits, so a text may contain bars. When a key appears
    // twice, the later line wins.
    for (QString line : QString::fromUtf8(file.read(4 << 20)).split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        if (bar > 0)
            texts[line.left(bar)] = line.mid(bar + 1);
    }
    return texts;
}

bool storeAlbumText(const QString& userDataFolder, const QString& key, const QString& text)
{
    QStringList lines;
    QFile file(inFolder(userDataFolder, kAlbumTextsFile));
    if (file.open(QIODevice::ReadOnly)) {
        // Empty lines are dropped here so that the rewritten file holds entries only.
        for (QString line : QString::fromUtf8(file.read(4 << 20)).split(QLatin1Char('\n'))) {
            line.remove(QLatin1Char('\r'));
            if (!line.isEmpty())
                lines << line;
        }
        file.close();
    }
    QString flat = text;
    // A line break in the text would split the entry across lines, so each one becomes a space.
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry = key + QLatin1Char('|') + flat;
    bool replaced = false;
    for (QString& line : lines) {
        // The match includes the bar, so a key that is a prefix of another, such as "a" and "ab",
        // is not confused. Only the first matching line is replaced.
        if (line.startsWith(key + QLatin1Char('|'))) {
            line = entry;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        lines << entry;
    QString reason;
    // Entries are joined with CRLF endings, including a trailing one. The failure reason is
    // collected but not passed on to the caller.
    return imaging::replaceFileAtomically(file.fileName(), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &reason);
}

bool photoCardsMarked(const QString& userDataFolder)
{
    // Only the file's existence matters; its content is never read.
    return QFileInfo::exists(inFolder(userDataFolder, kPhotoCardsMarker));
}

bool markPhotoCards(const QString& userDataFolder)
{
    QString reason;
    // Writes an empty marker file and returns whether that succeeded.
    return imaging::replaceFileAtomically(inFolder(userDataFolder, kPhotoCardsMarker), QByteArray(), &reason);
}

} // namespace print
