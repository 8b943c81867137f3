/*
 * Builds the text that `korvani-cli info` prints for one file: the format facts are read first,
 * then the camera data, and one "Key: value" line is appended per field, camera fields first and
 * format fields last.
 */
#include "batch/PictureInfoText.h"

#include "editor/Exif.h"
#include "imaging/Codecs.h"

namespace batch {

QString pictureInfoText(const QString& path)
{
    // Read before the camera data, so when this call throws for a file that is not a picture,
    // nothing more is read.
    const imaging::PictureInfo info = imaging::readPictureInfo(path);
    QString text;
    // Each call adds one newline-ended line, e.g. line("Width", "640") appends "Width: 640\n".
    auto line = [&text](const char* key, const QString& value) {
        text += QLatin1String(key) + QLatin1String(": ") + value + '\n';
    };
    TExif exif;
    exif.ReadFromFile(path);
    // Every line below is written whether or not camera data was found, so the output always has
    // the same keys in the same order.
    line("Found", exif.Found ? QStringLiteral("true") : QStringLiteral("false"));
    line("Description", exif.displayText(ExifField::Description));
    line("Make", exif.displayText(ExifField::Make));
    line("Model", exif.displayText(ExifField::Model));
    line("Orientation", QString::number(exif.Orientation));
    line("OrientationName", exif.OrientationName);
    line("Copyright", exif.displayText(ExifField::Copyright));
    line("DateTime", exif.displayText(ExifField::DateTime));
    line("DateTimeOriginal", exif.displayText(ExifField::DateTimeOriginal));
    line("DateTimeDigitized", exif.displayText(ExifField::DateTimeDigitized));
    line("UserComment", exif.displayText(ExifField::UserComment));
    line("ExposureTime", exif.exposureTimeText());
    line("FNumber", exif.fNumberText());
    line("ISO", exif.isoText());
    line("FocalLength", exif.focalLengthText());
    line("LensModel", TExif::textForDisplay(exif.LensModel));
    line("ExifOffset", QString::number(exif.ExifOffset));
    line("Format", QLatin1String(imaging::formatName(info.format)));
    line("Width", QString::number(info.width));
    line("Height", QString::number(info.height));
    line("BitsPerPixel", QString::number(info.bitsPerPixel));
    line("Compression", info.compression);
    return text;
}

} // namespace batch
