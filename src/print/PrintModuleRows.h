#pragma once
// The pictures of the print module's grid: one row per picture of the editor's list, ticked,
// ordered and given texts by the user.

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace print {

struct PrintModuleRow {
    QString thumbnail;
    QString displayName;
    QString text;
    bool ticked = false;
};

// The editor's module lines (THUMB|DISPLAYNAME) with their texts (keyed by WorkTempFolder +
// display name); a single picture is ticked at once, several are not.
std::vector<PrintModuleRow> rowsFromModuleLines(const QStringList& lines, const QString& workTempFolder,
                                                const std::map<QString, QString>& texts);

// Moves a row one up or down; the first row moved up goes to the end, the last moved down to
// the top. Returns the row's new index.
int moveRow(std::vector<PrintModuleRow>& rows, int row, bool up);

// The ticked rows as the layouts take them: display name + "|" + text, in grid order.
QStringList tickedRecordLines(const std::vector<PrintModuleRow>& rows);

} // namespace print
