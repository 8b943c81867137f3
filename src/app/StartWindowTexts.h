#pragma once
// The start window's captions from "khelp.jpg" in the program folder. Despite its name the
// file is text: every character is written as its three-digit decimal code ("072101" = "He"),
// one encoded line per text line. The decoded text holds sections "[GERMAN]", "[ENGLISH]", …
// with numbered entries "N=text"; "$PRG_NAME$" in an entry stands for the product title.

#include "app/ProgramData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

// The numbered entries the start window uses.
enum class StartWindowText : int {
    Welcome = 1,
    StartProgram = 2,
    Info = 3,
    VersionLabel = 4,
    WebPageLabel = 5,
    SupportMailLabel = 6,
    RightsReserved = 7,
    AboutGroup = 8,
    CopyrightLabel = 9,
    CloseButton = 35,
};

// Each group of three characters is the decimal code of one character. A trailing group of
// fewer than three characters, a group that is not three digits and the code 0 are skipped.
QString decodeKhelpLine(QStringView line);
// The inverse; false (and `encoded` untouched) when a character's code is above 999.
bool encodeKhelpLine(QStringView text, QString* encoded);

// All lines of a khelp file decoded.
QStringList decodeKhelpFile(const QByteArray& bytes);
// The whole text encoded, CR LF after every line; false when a character cannot be encoded
// (`error` names it).
bool encodeKhelpText(const QString& text, QByteArray* bytes, QString* error = nullptr);

// The line containing "[" + language + "]" and the following lines up to, not including, the
// next line containing "[". Empty when the language has no section.
QStringList khelpSection(const QStringList& lines, const QString& language);
// The text after "N=" on the last line of the section beginning with it; empty when none.
QString khelpEntry(const QStringList& section, int number);
// The entry with "$PRG_NAME$" replaced by the product title, trimmed.
QString khelpCaption(const QStringList& section, int number, const QString& productTitle);

// The captions of one language, read once at start.
class StartWindowTexts {
public:
    // Reads "khelp.jpg" from the program folder. When it is missing or unreadable every
    // caption is empty and error() names the file.
    StartWindowTexts(const QString& programFolder, const QString& language, const QString& productTitle);

    QString caption(StartWindowText which) const { return caption(int(which)); }
    QString caption(int number) const;
    const QString& error() const { return error_; }

private:
    QStringList section_;
    QString productTitle_;
    QString error_;
};

} // namespace app
