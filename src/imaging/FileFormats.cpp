/*
 * Keeps one table row per file extension and answers lookups by extension, file name or dialog
 * position from it. The dialog filter lists come from the same rows, ordered by dialogPosition
 * rather than table order. savePictureAs routes a save by the row's format, save code and bit
 * depth. Everything rests on the constant table, so no call keeps state.
 */
#include "imaging/FileFormats.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <vector>

namespace imaging {
namespace {

// The dialogs name some extensions differently: the series dialog shortens PNG's name, and the
// crop window offers one entry per format.
constexpr std::array<FileFormatRow, 11> kRows{{
    // extension format            save code    bits  dialog  open/save name    series name   crop name
    {".jpg",  FileFormat::Jpeg, SaveJpeg,    24, 1, "JPG",                  "JPG",        "JPG"},
    {".jpeg", FileFormat::Jpeg, SaveJpeg,    24, 2, "JPEG",                 "JPEG",       "JPG"},
    {".tif",  FileFormat::Tiff, SaveTiffLzw, 24, 5, "TIF",                  "TIF",        "TIFF"},
    {".tiff", FileFormat::Tiff, SaveTiffLzw, 24, 6, "TIFF",                 "TIFF",       "TIFF"},
    {".png",  FileFormat::Png,  0,           24, 7, "Portable Network Graphics PNG", "PNG", "PNG"},
    {".bmp",  FileFormat::Bmp,  SaveBmp,     24, 3, "Bitmap",               "Bitmap",     "Bitmap"},
    {".gif",  FileFormat::Gif,  SaveGif,      8, 4, "CompuServe GIF Image", "CompuServe GIF Image", "GIF"},
    {".heic", FileFormat::Heif, SaveHeic,    24, 8, "HEIC",                 "HEIC",       "HEIC"},
    {".heif", FileFormat::Heif, SaveHeic,    24, 9, "HEIF",                 "HEIF",       "HEIC"},
    {".avif", FileFormat::Avif, SaveAvif,    24, 10, "AVIF",                "AVIF",       "AVIF"},
    {".webp", FileFormat::Webp, SaveWebp,    24, 11, "WebP",                "WebP",       "WebP"},
}};

// Pointers into the constant table sorted by dialogPosition; the table's positions are distinct,
// so the order is fixed.
std::vector<const FileFormatRow*> inDialogOrder()
{
    std::vector<const FileFormatRow*> rows;
    for (const FileFormatRow& row : kRows)
        rows.push_back(&row);
    std::sort(rows.begin(), rows.end(),
              [](const FileFormatRow* a, const FileFormatRow* b) { return a->dialogPosition < b->dialogPosition; });
    return rows;
}

QString pattern(const FileFormatRow& row)
{
    // A single pattern such as *.jpg for the .jpg row.
    return QLatin1Char('*') + QLatin1String(row.extension);
}

QString entry(const char* name, const QStringList& patterns)
{
    return QLatin1String(name) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// One entry listing every extension under the names `nameOf` gives, each with its own pattern:
// "JPG (*.jpg);JPEG (*.jpeg);... (*.jpg *.jpeg ...)".
QString allPicturesEntry(const char* FileFormatRow::*nameOf)
{
    QStringList names;
    QStringList patterns;
    for (const FileFormatRow* row : inDialogOrder()) {
        // Each extension also gets its own name-and-pattern part before the combined pattern list.
        names << entry(row->*nameOf, {pattern(*row)});
        patterns << pattern(*row);
    }
    return names.join(QLatin1Char(';')) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

std::span<const FileFormatRow> fileFormats()
{
    return kRows;
}

// Matches without regard to case and needs the leading dot, so .JPG finds the .jpg row while jpg
// finds nothing.
const FileFormatRow* fileFormatForExtension(const QString& extension)
{
    for (const FileFormatRow& row : kRows)
        if (extension.compare(QLatin1String(row.extension), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

const FileFormatRow* fileFormatForName(const QString& fileName)
{
    // QFileInfo's suffix is the text after the last dot, so photo.old.TIFF looks up .TIFF; a name
    // without a suffix gives nullptr.
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? nullptr : fileFormatForExtension(QLatin1Char('.') + suffix);
}

const FileFormatRow* fileFormatAtDialogPosition(int position)
{
    // Table positions run from 1 to 11; any other position gives nullptr.
    for (const FileFormatRow& row : kRows)
        if (row.dialogPosition == position)
            return &row;
    return nullptr;
}

QStringList fileExtensions()
{
    QStringList extensions;
    for (const FileFormatRow& row : kRows)
        extensions << QLatin1String(row.extension);
    return extensions;
}

void savePictureAs(const Picture& picture, const QString& path, const FileFormatRow& row, const SaveSettings& settings,
                   const EmbeddedData& embedded)
{
    // PNG saves through savePng alone, so neither the settings nor the embedded data reach it.
    if (row.format == FileFormat::Png) {
        savePng(picture, path);
        return;
    }
    // Only BMP takes its depth from the settings; GIF's row fixes 8 bits and the others 24.
    const int bits = row.format == FileFormat::Bmp ? settings.bmpBits : row.bits;
    savePicture(picture, path, row.saveCode, bits, settings.qualityFactor, embedded);
}

QStringList openDialogFilters()
{
    // The combined entry comes first, then one entry per extension.
    QStringList filters{allPicturesEntry(&FileFormatRow::dialogName)};
    for (const FileFormatRow* row : inDialogOrder())
        filters << entry(row->dialogName, {pattern(*row)});
    return filters;
}

QStringList seriesDialogFilters()
{
    return {allPicturesEntry(&FileFormatRow::seriesDialogName)};
}

QStringList saveDialogFilters()
{
    QStringList filters;
    for (const FileFormatRow* row : inDialogOrder())
        filters << entry(row->dialogName, {pattern(*row)});
    return filters;
}

QStringList formatDialogFilters()
{
    QStringList filters;
    std::vector<FileFormat> done;
    // One entry per format, named from the first of its rows in dialog order, with every extension
    // of that format; .jpg and .jpeg share one entry.
    for (const FileFormatRow* row : inDialogOrder()) {
        if (std::find(done.begin(), done.end(), row->format) != done.end())
            continue;
        done.push_back(row->format);
        QStringList patterns;
        for (const FileFormatRow& other : kRows)
            if (other.format == row->format)
                patterns << pattern(other);
        filters << entry(row->typeName, patterns);
    }
    return filters;
}

bool storesEmbeddedData(const FileFormatRow& row)
{
    // True only for the HEIC, HEIF, AVIF and WebP rows.
    return row.format == FileFormat::Heif || row.format == FileFormat::Avif || row.format == FileFormat::Webp;
}

} // namespace imaging
