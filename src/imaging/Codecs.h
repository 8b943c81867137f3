#pragma once
// Loading and saving pictures.
//
// Loading recognises the format by the file's content, never by its name: a ".jpg" file that
// starts with "BM" is read as BMP. Every loader returns a 24-bit picture unless asked otherwise;
// transparent areas become white. Failures throw ImagingError and leave nothing behind.
//
// Saving writes to a temporary file in the target folder and renames it over the target, so a
// failed save leaves an existing file as it was.
//
// Error texts are one English sentence naming the file, e.g.
//   "Cannot read picture 'x.jpg': the file is truncated."
// The functions keep no shared state: different pictures may be loaded and saved on different
// threads at the same time.

#include "imaging/Picture.h"
#include "imaging/RowStream.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace imaging {

// Heif holds HEIC and other HEVC-coded HEIF files; Avif the AV1-coded ones.
enum class FileFormat { Unknown, Jpeg, Bmp, Gif, Tiff, Png, Heif, Avif, Webp };

// Save format codes as the program passes them.
enum SaveFormatCode : int {
    SaveGif = 2,      // CompuServe GIF, 8 bits, palette made by our quantiser
    SaveBmp = 6,      // Windows BMP, 24 or 32 bits
    SaveTiffLzw = 17, // TIFF with LZW compression, 24 bits
    SaveJpeg = 23,    // JPEG, 24 bits, quality by the quality factor
    SaveHeic = 70,    // HEIC (HEVC), 24 bits or 32 with alpha, quality kHeifQuality
    SaveAvif = 71,    // AVIF (AV1), as HEIC
    SaveWebp = 72,    // lossy WebP, 24 bits or 32 with alpha, quality kWebpQuality
};

// The encoders' qualities (0..100) for HEIC/AVIF and WebP: the saved picture looks like the
// working picture, as a JPEG of the usual quality factor 4 does (HEIC and AVIF differ by about
// one level on photos, WebP, which halves the colour resolution, by two to three). The quality
// factor counts for JPEG only.
inline constexpr int kHeifQuality = 90;
inline constexpr int kWebpQuality = 95;

// What the HEIC, AVIF and WebP writers store beside the pixels: the source's ICC profile and,
// for HEIC and AVIF, its EXIF block (the TIFF structure, starting "II*\0" or "MM\0*").
// Other formats get their camera data and profile from the caller after saving.
struct EmbeddedData {
    QByteArray iccProfile;
    QByteArray exif;
};

// The first bytes of a file tell its format; the brand list of HEIF and AVIF files needs up to
// kFormatHeadBytes of them.
inline constexpr int kFormatHeadBytes = 64;
FileFormat detectFormat(const QByteArray& head);
FileFormat detectFileFormat(const QString& path);
const char* formatName(FileFormat format);

// Quality factor -> libjpeg quality. Lower is better: 2 is near-lossless (quality 98),
// the program's usual 4 gives 94; each step up costs 2 quality points down to 5 at factor 49
// and above.
//   quality = clamp(102 - 2 * factor, 5, 100), so factors 0 and 1 (and negative ones) give 100.
// Qualities of 90 and above keep full colour resolution (no chroma subsampling).
int jpegQualityForFactor(int qualityFactor);
// The quality factors callers may pass.
inline constexpr int kQualityFactorMinimum = 0;
inline constexpr int kQualityFactorMaximum = 255;

// Pictures with more pixels than this are refused before any pixel memory is taken
// (a damaged header must not ask for gigabytes).
inline constexpr qint64 kDefaultMaxPicturePixels = 400'000'000;

// Whole picture, 24 bits (or `bits` = 8/24/32).
Picture loadPicture(const QString& path, int bits = 24);
// Loaded and scaled to exactly width x height (resampled); JPEG files are decoded at the
// largest DCT scale (1/1, 1/2, 1/4, 1/8) that is still at least that size.
Picture loadPictureResized(const QString& path, int width, int height);
// A JPEG decoded at 1/denominator of its size by the decoder itself (denominator 1, 2, 4 or 8).
// Other formats are loaded whole.
Picture loadPictureScaled(const QString& path, int denominator);
// A picture with word of damage: `damage` is empty when the whole picture was decoded, or one
// short reason ("the JPEG data is damaged (...)") when parts could not be and were filled. A
// file that cannot be decoded at all still throws. `denominator` as for loadPictureScaled.
struct LoadedPicture {
    Picture picture;
    std::string damage;
};
LoadedPicture loadPictureNotingDamage(const QString& path, int bits = 24, int denominator = 1);
// The same from a file held in memory; `maxPixels` bounds the size a header may declare.
Picture loadPictureFromData(const QByteArray& data, int bits = 24, int denominator = 1,
                            qint64 maxPixels = kDefaultMaxPicturePixels);

struct PictureInfo {
    FileFormat format = FileFormat::Unknown;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;   // as stored in the file (8 for palette and grey, 24, 32, ...)
    // "JPEG", "Progressive JPEG", "Lossless JPEG", "LZW", "None", "RLE", "Bitfields",
    // "Deflate", "PackBits", "CCITT", "LZW (GIF)"
    QString compression;
};
// Reads the header only; throws ImagingError when the file is not a picture we read.
PictureInfo readPictureInfo(const QString& path);
PictureInfo readPictureInfoFromData(const QByteArray& data);

// Saves with a format code of the table above. `bits` 24 or 32 for BMP; the other codes use
// their own depth. `qualityFactor` only counts for JPEG.
void savePicture(const Picture& picture, const QString& path, int formatCode, int bits,
                 int qualityFactor, const EmbeddedData& embedded = {});
// PNG is written by Qt's encoder (24 bits, or 32 with alpha).
void savePng(const Picture& picture, const QString& path);

// Encodes to memory (used by the savers and by tests). `quality` is libjpeg's 1..100.
// JPEG, TIFF and GIF take the picture's colours at 24 bits (32-bit pictures are flattened
// onto white first); BMP writes `bits` 24 or 32 (alpha kept); PNG keeps the picture's depth.
QByteArray encodeJpeg(const Picture& picture, int quality);

// Loads the JPEG at `path` at 24 bits, hands its rows to `operation` in strips from the top as
// they are decoded and encodes the rows it has done with `quality`: the bytes encodeJpeg gives
// for the picture loadPictureNotingDamage gives after the operation. A second thread decodes and
// runs the operation while this one encodes. Empty when the file is no JPEG or one of four inks
// (the caller loads it as usual); errors and `damage` as loadPictureNotingDamage.
std::optional<QByteArray> transcodeJpegFile(const QString& path, const RowStreamOperation& operation, int quality,
                                            std::string* damage);
// The JPEG at `path` loaded at 24 bits and scaled to width x height as sizePicture scales it with
// `flags` (SizeBicubic or SizeResample), the scaling running as the rows are decoded, so the whole
// picture is never held. Empty when the file is no JPEG or one of four inks, when the size is
// the picture's own, or when the flags ask for another scaling (the caller loads and scales as
// usual); errors and `damage` as loadPictureNotingDamage.
std::optional<Picture> loadJpegScaled(const QString& path, int width, int height, int flags, std::string* damage);
// Writes bytes encoded beforehand as savePicture writes its own, with its messages.
void saveEncodedPicture(const QByteArray& bytes, const QString& path);
QByteArray encodeBmp(const Picture& picture, int bits);
QByteArray encodeGif(const Picture& picture);
QByteArray encodeTiffLzw(const Picture& picture);
QByteArray encodePng(const Picture& picture);
// `quality` is the encoders' 0..100. HEIC and AVIF keep alpha of 32-bit pictures; WebP too.
// Throws ImagingError when the system lacks the encoder.
QByteArray encodeHeic(const Picture& picture, int quality, const EmbeddedData& embedded = {});
QByteArray encodeAvif(const Picture& picture, int quality, const EmbeddedData& embedded = {});
QByteArray encodeWebp(const Picture& picture, int quality, const QByteArray& iccProfile = {});

} // namespace imaging
