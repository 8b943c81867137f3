/*
 * Reads the start window's captions. The file's bytes go through decodeSettingsText and
 * splitSettingsLines, and each line is decoded from three-digit codes. khelpSection then keeps one
 * language's lines, and khelpEntry and khelpCaption look up numbered entries in them.
 * StartWindowTexts does all of this once in its constructor and keeps only the section, so
 * caption() searches memory. When the read fails, the section stays empty and error_ holds a
 * translated message.
 */
#include "app/StartWindowTexts.h"

#include "app/SettingsText.h"

#include <QCoreApplication>

namespace app {

QString decodeKhelpLine(QStringView line)
{
    QString text;
    text.reserve(line.size() / 3);
    // The condition i + 3 <= size leaves out a trailing group of one or two characters; "07210"
    // decodes to "H" and the leftover "10" is ignored.
    for (qsizetype i = 0; i + 3 <= line.size(); i += 3) {
        int code = 0;
        bool digits = true;
        for (qsizetype k = i; k < i + 3; ++k) {
            const char16_t c = line[k].unicode();
            // A non-digit spoils only its own group, because the next group still starts at i + 3.
            // Code 0 is skipped as well, since decoding adds only codes above 0.
            if (c < u'0' || c > u'9') {
                digits = false;
                break;
            }
            code = code * 10 + (c - u'0');
        }
        if (digits && code > 0)
            text += QChar(char16_t(code));
    }
    return text;
}

bool encodeKhelpLine(QStringView text, QString* encoded)
{
    QString out;
    out.reserve(text.size() * 3);
    for (QChar c : text) {
        // Three decimal digits hold the codes 1 to 999. Zero is refused because decoding would
        // drop it, and "€" (8364) is too large. The early return leaves the caller's string
        // untouched.
        if (c.unicode() > 999 || c.unicode() == 0)
            return false;
        // Zero-padded to three digits: "A" (65) becomes "065".
        out += QString::asprintf("%03d", int(c.unicode()));
    }
    *encoded = out;
    return true;
}

QStringList decodeKhelpFile(const QByteArray& bytes)
{
    QStringList lines = splitSettingsLines(decodeSettingsText(bytes));
    for (QString& line : lines)
        line = decodeKhelpLine(QStringView(line).trimmed());
    return lines;
}

bool encodeKhelpText(const QString& text, QByteArray* bytes, QString* error)
{
    QStringList encodedLines;
    int lineNumber = 0;
    for (const QString& line : splitSettingsLines(text)) {
        ++lineNumber;
        QString encoded;
        if (!encodeKhelpLine(line, &encoded)) {
            if (error)
                *error = QStringLiteral("line %1: a character cannot be written as three digits")
                             .arg(lineNumber);
            return false;
        }
        encodedLines << encoded;
    }
    *bytes = joinSettingsLines(encodedLines);
    return true;
}

QStringList khelpSection(const QStringList& lines, const QString& language)
{
    const QString header = QLatin1Char('[') + language + QLatin1Char(']');
    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The header may stand anywhere in a line, and the first line that contains it wins.
        if (lines[i].contains(header)) {
            start = i;
            break;
        }
    }
    if (start < 0)
        return {};
    QStringList section{lines[start]};
    // Any later line containing "[" ends the section, even an entry whose text contains a bracket.
    for (qsizetype i = start + 1; i < lines.size() && !lines[i].contains(u'['); ++i)
        section << lines[i];
    return section;
}

QString khelpEntry(const QStringList& section, int number)
{
    const QString prefix = QString::number(number) + QLatin1Char('=');
    QString entry;
    for (const QString& line : section) {
        // There is no break, so a later duplicate entry overrides an earlier one. The "=" in the
        // prefix keeps "1=" from matching "10=".
        if (line.startsWith(prefix))
            entry = line.mid(prefix.size());
    }
    return entry;
}

QString khelpCaption(const QStringList& section, int number, const QString& productTitle)
{
    QString entry = khelpEntry(section, number);
    entry.replace(QLatin1String("$PRG_NAME$"), productTitle);
    return entry.trimmed();
}

StartWindowTexts::StartWindowTexts(const QString& programFolder, const QString& language,
                                   const QString& productTitle)
    : productTitle_(productTitle)
{
    const QString path = programFolder + QLatin1String(kStartWindowTextFile);
    QByteArray bytes;
    QString why;
    // On Missing or Unreadable, section_ stays empty, so every caption() returns an empty string.
    switch (readSettingsFile(path, &bytes, &why)) {
    case ReadStatus::Ok:
        section_ = khelpSection(decodeKhelpFile(bytes), language);
        break;
    case ReadStatus::Missing:
        error_ = QCoreApplication::translate("StartWindowTexts", "Die Datei %1 fehlt.").arg(path);
        break;
    case ReadStatus::Unreadable:
        error_ = QCoreApplication::translate("StartWindowTexts", "Die Datei %1 kann nicht gelesen werden.")
                     .arg(path);
        break;
    }
}

QString StartWindowTexts::caption(int number) const
{
    return khelpCaption(section_, number, productTitle_);
}

} // namespace app
