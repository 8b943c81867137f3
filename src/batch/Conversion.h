#pragma once
// "Bildformat konvertieren" without its window: the pictures of the editor's list written into
// the session's ConvertFolder, the ticked ones in the chosen format, so that the editor reads
// that folder back as its new series and saving it writes the new format.
//
// A ticked row becomes ConvertFolder + its display name without extension + the target
// extension (urlaub.jpg -> urlaub.tiff), converted straight into that format from its working
// file (a JPEG working file for a JPEG target is copied as it is), with its source's camera
// data. An unticked row's working file is copied under its working-file name
// (foto.bmp -> foto_bmp_ff.jpg), whose marker keeps its own format. With "Andere Größe" the
// ticked rows are scaled (bicubic) so that the longer side has the chosen size; unticked rows
// are left as they are. The working files themselves are never changed.
//
// Two rows that would get one name (a.jpg and a.png to TIFF) keep apart as a.tiff and a~2.tiff.
// Everything is written to a hidden folder inside ConvertFolder first; only when every picture is
// written are the old files of ConvertFolder deleted and the new ones moved in, so a failure
// (an unreadable working file, a full disk) leaves ConvertFolder and the editor as they were.

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace batch {

struct ConversionFormat {
    const char* caption;   // the radio button: "BMP"
    const char* extension; // TargetExtension: ".bmp"
};
// In the window's order; the first is the default.
const std::vector<ConversionFormat>& conversionFormats();

// The size of a picture scaled so that its longer side is `longer`: the other side
// round(other * longer / longer side), half to even, at least 1 (3000 x 2000 at 1000 gives
// 1000 x 667).
QSize longerSideScaled(QSize size, int longer);

// The name a row gets in ConvertFolder.
QString convertedFileName(const QString& displayName, bool ticked, const QString& targetExtension);

// "Wollen Sie alle Bilder in das folgendes Format konvertieren: " is followed by this: the
// extension in capitals without the point (".tiff" -> "TIFF").
QString targetFormatWord(const QString& targetExtension);

struct ConversionRow {
    QString workingFile; // full path in WorkTempFolder
    QString displayName;
    QString sourcePath;  // where the camera data comes from; may be empty
    bool ticked = true;
};

struct ConversionRequest {
    QString targetExtension = QStringLiteral(".bmp");
    int size = 0;                // "Andere Größe": the longer side; 0 keeps the size
    bool removeLocation = false; // "Standort (GPS) beim Speichern entfernen"
};

struct ConversionResult {
    QStringList written; // file names now in ConvertFolder, in row order
    QString failure;     // why nothing was converted; empty on success
    bool done() const { return failure.isEmpty(); }
};

// `progress` gets (rows done, row count) after each row.
ConversionResult convertPictures(const std::vector<ConversionRow>& rows, const ConversionRequest& request,
                                 const QString& convertFolder,
                                 const std::function<void(int done, int count)>& progress = {});

} // namespace batch
