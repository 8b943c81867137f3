#pragma once
// The picture files the program reads and writes, one row per file name extension: which format
// it holds, how a picture is written under it, and how the file dialogs offer it. Everything that
// goes by a file's extension (saving by name, the working files' markers, the dialog filters,
// the lists in messages) reads this table, so a new format is one more row.

#include "imaging/Codecs.h"

#include <QString>
#include <QStringList>
#include <span>

namespace imaging {

struct FileFormatRow {
    const char* extension; // lower case, with the dot: ".jpg"
    FileFormat format;
    int saveCode;          // SaveJpeg, SaveBmp, SaveTiffLzw, SaveGif, SaveHeic, SaveAvif, SaveWebp;
                           // 0 for PNG (Qt's encoder)
    int bits;              // the depth written; BMP's is the caller's choice of 24 or 32
    int dialogPosition;    // 1-based entry in the editor's open and save dialogs
    const char* dialogName;       // the name of that entry: "CompuServe GIF Image"
    const char* seriesDialogName; // its name in the series dialog's list
    const char* typeName;         // the format's entry in the crop window's save dialog
};

// In the order messages and the command line list them.
std::span<const FileFormatRow> fileFormats();
// The row of a file name's extension (any case); nullptr for files we do not read.
const FileFormatRow* fileFormatForName(const QString& fileName);
// The row of an extension given with its dot (any case); nullptr for one we do not read.
const FileFormatRow* fileFormatForExtension(const QString& extension);
// The row at a 1-based position of the editor's save dialog; nullptr outside 1..rows.
const FileFormatRow* fileFormatAtDialogPosition(int position);
// The extensions in table order, each with its dot.
QStringList fileExtensions();

// What a caller may choose when saving; the rest is the row's.
struct SaveSettings {
    int qualityFactor = 4; // JPEG only; lower is better
    int bmpBits = 24;      // BMP only: 24 or 32
};
// Writes `picture` as the row says; HEIC and AVIF store `embedded`, WebP its profile (see
// EmbeddedData). Throws ImagingError; an existing file is then left as it was.
void savePictureAs(const Picture& picture, const QString& path, const FileFormatRow& row,
                   const SaveSettings& settings = {}, const EmbeddedData& embedded = {});

// True for the formats whose encoder stores EmbeddedData itself (HEIC, AVIF, WebP).
bool storesEmbeddedData(const FileFormatRow& row);

// File dialog filters in Qt's form, "JPG (*.jpg)".
// Open: every picture at once, then one entry per extension, in dialog order.
QStringList openDialogFilters();
// Open a series: one entry with every picture.
QStringList seriesDialogFilters();
// Save: one entry per extension, in dialog order (entry n is dialog position n).
QStringList saveDialogFilters();
// One entry per format with all its extensions ("JPG (*.jpg *.jpeg)"), in dialog order.
QStringList formatDialogFilters();

} // namespace imaging
