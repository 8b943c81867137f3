#pragma once
// What the hover panel of the file list tells about a source file, as data.

#include <QString>
#include <QStringList>

namespace editor {

struct SourceFileInfo {
    bool hasCamera = false;     // camera data found (the panel is the tall one)
    QString description;        // EXIF values, empty when missing
    QString make;
    QString model;
    QString dateTaken;          // DateTimeOriginal, else DateTime
    QString formatLine;         // see sourceFileInfo()
    QString fileName;
    QString sizeText;           // FormatFileSize of the file's size
    QString dateText;           // last-write date "dd.mm.yyyy"
    qint64 bytes = 0;

    // The panel's lines in German: "Beschreibung: -" / "Beschreibung: value", "Kamera:",
    // "Modell:", "Aufnahmedatum:", "Format: ...", "Dateiname: ...", "Dateigröße: ...",
    // "Dateidatum: ...".
    QStringList lines() const;
};

// Reads the file's camera data and header. Format line:
//   JPEG: format name + "   " + W + "x" + H + "   " + bits + "Bit Farben" + "   " + compression,
//     the format name by Exif presence and chroma subsampling ("JPEG 4:1:1 compressed Exif file",
//     "JPEG 4:2:2 compressed Exif file", "JPEG  4:1:1", "JPEG  4:2:2",
//     "Jpeg File Interchange Format");
//   PNG: "RGB/24 Bit";
//   others: "TIF"/"TIFF"/"GIF"/"BMP"/"JPEG" + "   " + W + "x" + H + "   " + "RGB/24 Bit".
// A file that cannot be read gives an empty format line; never throws.
SourceFileInfo sourceFileInfo(const QString& path);

// The format name of a JPEG from its leading bytes (up to the frame header) and whether it has
// camera data: by the first component's sampling 2x2 "4:1:1", 2x1 "4:2:2", else JFIF.
QString jpegFormatNameFor(const QByteArray& head, bool exif);

// The name of a JPEG file's format by the program's table of format codes; "NOT SUPPORTED"
// for codes not in it.
QString formatNameForCode(int code);

} // namespace editor
