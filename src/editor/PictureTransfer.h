#pragma once
// Copying or converting a source picture into its working file, and writing a working file
// back in the format of its marker.
//
// Working files holding a BMP (first two bytes "BM") are recognised by content wherever they
// are read. Writes go to a temporary file in the target folder that is renamed over the
// target, so a failed write leaves an existing file intact.

#include "imaging/Picture.h"

#include <QString>
#include <string>

namespace editor {

// A source picture decoded as opening checks it: a JPEG at 1/8 (its bytes become the working
// file as they are), any other format whole at 24 bits, kept in `decoded` so that importing it
// does not decode it again. `damage` is empty when the picture decoded whole (see
// imaging::LoadedPicture). Throws imaging::ImagingError when the file cannot be read.
struct CheckedPicture {
    imaging::Picture decoded; // null for JPEG
    std::string damage;
};
CheckedPicture checkSourcePicture(const QString& path);

// Copies or converts `sourcePath` into `workFolder`:
//   .jpg/.jpeg: byte copy (camera data kept), made writable;
//   .tif/.tiff/.bmp/.gif: loaded and saved as 24-bit BMP, so that nothing is lost;
//   .png: loaded with transparent areas drawn onto white, saved as 24-bit BMP.
// `stem` replaces the source's stem in the working-file name when given.
// Returns the working file's full path; throws imaging::ImagingError (or std::runtime_error for
// file errors) on failure, std::invalid_argument for a file type we do not read.
// `decoded` is the source as checkSourcePicture() decoded it, used in place of decoding it again.
QString importPicture(const QString& sourcePath, const QString& workFolder, const QString& stem = {},
                      const imaging::Picture& decoded = {});

// Gives the file written from `source` the source's camera data (imaging::carryCameraData):
// EXIF, IPTC, XMP and colour profile, orientation 1, without location when `removeLocation`.
// A file that already carries camera data (a byte copy of the source) is left as it is unless a
// location is to be removed. Nothing happens without a source. Never throws.
void keepCameraData(const QString& source, const QString& written, bool removeLocation);

// Where the camera data of a saved picture comes from.
struct CameraDataSource {
    QString source;             // the file the picture was opened from; empty for new pictures
    bool removeLocation = false; // "Standort (GPS) beim Speichern entfernen"
};

// Writes `workingFile` to exportTargetFor(workingFile, target) in the marker's format:
//   _tif_ff/_tiff_ff: TIFF LZW 24 bits; _png_ff: PNG; _gif_ff: GIF 8 bits; _bmp_ff: BMP 24 bits;
//   _jpeg_ff or none with ".jpg": byte copy, or JPEG quality factor 4 when the file holds a BMP.
// Returns the path written; throws on failure (std::invalid_argument when no format is named).
// The source's camera data goes with it (encoded by HEIC and AVIF writers, written by
// keepCameraData for the others).
QString exportPicture(const QString& workingFile, const QString& target, const CameraDataSource& from = {});

// Copies a file byte for byte through a temporary file in the target's folder, then makes the
// copy writable. Throws std::runtime_error on failure.
void copyFileAtomically(const QString& source, const QString& target);
// Writes bytes through a temporary file in the target's folder. Throws std::runtime_error.
void writeFileAtomically(const QString& target, const QByteArray& bytes);

// True when the file begins with "BM".
bool holdsBmp(const QString& path);

} // namespace editor
