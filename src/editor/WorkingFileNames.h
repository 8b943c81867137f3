#pragma once
// Names of working files, their format markers, display names and thumbnail names.
//
// A working file lies in the session's WorkTempFolder and always ends in ".jpg"; a marker in its
// stem tells the source format. The file itself holds a JPEG for a JPEG source and a BMP (which
// every reader recognises by its first bytes "BM") for a lossless one, so that nothing is lost
// between opening and saving:
//   ".jpg" -> stem.jpg    ".jpeg" -> stem_jpeg_ff.jpg   ".tif" -> stem_tif_ff.jpg
//   ".tiff" -> stem_tiff_ff.jpg   ".png" -> stem_png_ff.jpg   ".bmp" -> stem_bmp_ff.jpg
//   ".gif" -> stem_gif_ff.jpg
// Extensions and markers are compared without regard to case. All functions are pure.

#include <QString>
#include <optional>

namespace editor {

struct SourceFormat {
    QString extension; // ".jpg", ".jpeg", ".tif", ".tiff", ".png", ".bmp", ".gif"
    QString marker;    // "" for ".jpg", else "_jpeg_ff", "_tif_ff", ...
    bool lossless = false; // PNG, BMP, TIFF, GIF: the working file holds a BMP
};

// The format for a file name's extension (any case); empty for files we do not read.
std::optional<SourceFormat> sourceFormatForName(const QString& fileName);
// The format named by the marker in a working-file name (any case); ".jpg" with an empty marker
// when there is no marker but the name contains ".jpg"; empty otherwise.
std::optional<SourceFormat> sourceFormatOfWorkingFile(const QString& workingFileName);

// True when the working file's marker names a lossless source format.
bool isLosslessWorkingFile(const QString& workingFileName);

// True for names whose extension (any case) is one of the seven picture extensions.
bool isPictureFileName(const QString& fileName);
// The series filter: the lower-case name contains ".jpeg", ".jpg", ".tif", ".tiff", ".bmp",
// ".gif" or ".png" anywhere.
bool qualifiesForSeries(const QString& fileName);

// "a.TIF" -> "a_tif_ff.jpg", "b.JPG" -> "b.jpg"; a name with another extension is returned as it
// is. `stem` replaces the name's own stem when given (used to keep two sources apart).
QString workingFileNameFor(const QString& sourceFileName, const QString& stem = {});
// "a_tif_ff.jpg" -> "a.tif", "b.jpg" -> "b.jpg": the marker turned back into the extension.
QString displayNameFor(const QString& workingFileName);
// The working-file stem without any marker: "a_TIF_ff.jpg" -> "a".
QString bareStemOf(const QString& workingFileName);

// The file the export of a working file writes when aimed at `target`: the target's file name
// with every occurrence of the marker removed (any case) and its extension replaced by the
// marker's; same folder as `target`. A folder as `target` (an existing one, or a path ending in
// "/") gets the working file's display name in it. Empty when the working file names no format.
QString exportTargetFor(const QString& workingFileName, const QString& target);

// ThumbFolder + "_THUMB_" + working-file name.
QString baseThumbnailPath(const QString& thumbFolder, const QString& workingFileName);
// ThumbFolder + "_THUMB_" + n + working-file name.
QString numberedThumbnailPath(const QString& thumbFolder, int n, const QString& workingFileName);
// The numbered thumbnail with the smallest n >= 1 whose file does not exist.
QString nextFreeNumberedThumbnail(const QString& thumbFolder, const QString& workingFileName);

} // namespace editor
