#pragma once
// The editor's file list: one entry per listed picture.
//
// The entry text is the HTML fragment the list keeps as its data:
//   <IMG src="file://THUMB" align="top">DISPLAYNAME
// Modules (printing, calendar, conversion) receive per entry the line THUMB + "|" + DISPLAYNAME.

#include <QString>
#include <QStringList>
#include <optional>

namespace editor {

struct FileListEntry {
    QString workingFile; // full path in WorkTempFolder
    QString thumbnail;   // full path of the numbered thumbnail the entry shows
    QString displayName; // working-file name with the marker turned back into the extension
    QString sourcePath;  // the file it was made from (empty for new pictures)

    QString entryText() const;  // the HTML fragment above
    QString moduleLine() const; // THUMB|DISPLAYNAME
};

QString entryTextFor(const QString& thumbnail, const QString& displayName);
// Parses an entry text back into thumbnail path and display name; empty when the text does
// not have the entry's form.
struct ParsedEntryText {
    QString thumbnail;
    QString displayName;
};
std::optional<ParsedEntryText> parseEntryText(const QString& text);
// The module line of an entry text (empty when it does not have the entry's form).
QString moduleLineFor(const QString& entryText);

} // namespace editor
