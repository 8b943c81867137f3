#pragma once
// Loading and saving pictures.
//
// Loading recognises the format by the file's content, never by its name: a ".jpg" file that
// starts with "BM" is read as BMP. Every loader returns a 24-bit picture unless asked otherwise;
// transparent areas become white. Failures throw ImagingError and leave nothing behind.
//
// Saving writes to a temporary file in the target folder and renames it over the target, so a
// failed save leaves an existing file as it was.

#include "imaging/Picture.h"

#include <QByteArray>
#include <QString>

namespace imaging {

enum class FileFormat { Unknown, Jpeg, Bmp, Gif, Tiff, Png };

// Save format codes as the program passes them.
enum SaveFormatCode : int {
    SaveGif = 2,      // CompuServe GIF, 8 bits, palette made by our quantiser
    SaveBmp = 6,      // Windows BMP, 24 or 32 bits
    SaveTiffLzw = 17, // TIFF with LZW compression, 24 bits
    SaveJpeg = 23,    // JPEG, 24 bits, quality by the quality factor
};

FileFormat detectFormat(const QByteArray& head);
FileFormat detectFileFormat(const QString& path);
const char* formatName(FileFormat format);

// Quality factor -> libjpeg quality. Lower is better: 2 is near-lossless (quality 98),
// the program's usual 4 gives 94; each step up costs 2 quality points down to 5 at factor 255.
//   quality = clamp(102 - 2 * factor, 5, 100), factor 0 and 1 give 100.
int jpegQualityForFactor(int qualityFactor);

// Whole picture, 24 bits (or `bits` = 8/24/32).
Picture loadPicture(const QString& path, int bits = 24);
// Loaded and scaled to exactly width x height (resampled); JPEG files are decoded at the
// largest DCT scale (1/1, 1/2, 1/4, 1/8) that is still at least that size.
Picture loadPictureResized(const QString& path, int width, int height);
// A JPEG decoded at 1/denominator of its size by the decoder itself (denominator 1, 2, 4 or 8).
// Other formats are loaded whole.
Picture loadPictureScaled(const QString& path, int denominator);

struct PictureInfo {
    FileFormat format = FileFormat::Unknown;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;   // as stored in the file (8 for palette and grey, 24, 32, ...)
    QString compression;    // "JPEG", "Progressive JPEG", "LZW", "None", "RLE", "Deflate", "LZW (GIF)"
};
// Reads the header only; throws ImagingError when the file is not a picture we read.
PictureInfo readPictureInfo(const QString& path);

// Saves with a format code of the table above. `bits` 24 or 32 for BMP; the other codes use
// their own depth. `qualityFactor` only counts for JPEG.
void savePicture(const Picture& picture, const QString& path, int formatCode, int bits,
                 int qualityFactor);
// PNG is written by Qt's encoder (24 bits, or 32 with alpha).
void savePng(const Picture& picture, const QString& path);

// Encodes to memory (used by the savers and by tests).
QByteArray encodeJpeg(const Picture& picture, int quality);
QByteArray encodeBmp(const Picture& picture, int bits);
QByteArray encodeGif(const Picture& picture);
QByteArray encodeTiffLzw(const Picture& picture);

} // namespace imaging
