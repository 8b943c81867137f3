#pragma once
// The records a layout prints: one per ticked picture, in grid order, handed over as
// display name + "|" + text, and the files behind them.

#include <QString>
#include <QStringList>
#include <vector>

namespace print {

struct PrintRecord {
    QString picturePath; // the file to print (a working file in the editor)
    QString name;        // the name the name label shows
    QString text;        // the picture's text
};

// "a.tif|Am See" -> display name "a.tif", text "Am See" (both trimmed).
struct RecordLine {
    QString displayName;
    QString text;
};
RecordLine splitRecordLine(const QString& line);

// The working file of a display name: "a.tif" -> "a_tif_ff.jpg", "b.jpg" unchanged.
QString workingFileNameForDisplay(const QString& displayName);
// The source file name of a working file: "a_tif_ff.jpg" -> "a.tif".
QString SourceNameFromWorkingName(const QString& workingFileName);

// The records of the module's lines: pictures in `workTempFolder`, named by their source names.
std::vector<PrintRecord> recordsFromLines(const QStringList& lines, const QString& workTempFolder);

} // namespace print
