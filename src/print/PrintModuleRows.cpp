/*
 * Builds the print grid's rows from the editor's THUMB|NAME lines and their texts, reorders them
 * by wrapping moves and writes the ticked ones back as NAME|TEXT lines.
 */
#include "print/PrintModuleRows.h"

#include "print/RowMove.h"

namespace print {

std::vector<PrintModuleRow> rowsFromModuleLines(const QStringList& lines, const QString& workTempFolder,
                                                const std::map<QString, QString>& texts)
{
    std::vector<PrintModuleRow> rows;
    for (const QString& line : lines) {
        // Split at the first bar; a line without one is all name and has no thumbnail.
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        PrintModuleRow row;
        row.thumbnail = bar < 0 ? QString() : line.left(bar);
        row.displayName = bar < 0 ? line : line.mid(bar + 1);
        // The key is the folder and the name joined without a separator.
        const auto text = texts.find(workTempFolder + row.displayName);
        if (text != texts.end())
            row.text = text->second;
        rows.push_back(row);
    }
    if (rows.size() == 1)
        rows.front().ticked = true;
    return rows;
}

int moveRow(std::vector<PrintModuleRow>& rows, int row, bool up)
{
    return moveRowWrapping(rows, row, up);
}

QStringList tickedRecordLines(const std::vector<PrintModuleRow>& rows)
{
    QStringList lines;
    for (const PrintModuleRow& row : rows)
        if (row.ticked)
            lines << row.displayName + QLatin1Char('|') + row.text;
    return lines;
}

} // namespace print
