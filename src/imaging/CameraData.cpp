/*
 * Carries a source picture's EXIF, IPTC, XMP and ICC profile into another picture file through
 * Exiv2, and also reads a file's orientation and tells whether it holds camera tags. Sources are
 * opened by path with openFile. A target is read whole into a FileInMemory, edited there, and
 * replaced as a whole by writeBack. Before writing, the source's own pixel-layout tags are
 * dropped, GPS tags optionally too, and describeUprightPicture rewrites orientation, dimensions
 * and thumbnail. Each public function catches std::exception and turns any failure into its return
 * value.
 */
#include "imaging/CameraData.h"

#include "imaging/AtomicFile.h"
#include "imaging/FileRead.h"

#include <QFile>

// Exiv2 0.27's interface hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <cstdint>
#include <string>

namespace imaging {
namespace {

// The lambda in the function-local static runs once per process, even when several threads call
// this at once, so muting costs nothing after the first open.
void silenceLibrary()
{
    // The library writes its warnings about odd files to the terminal; we report our own.
    static const bool silenced = [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        return true;
    }();
    (void)silenced;
}

// Exiv2's exceptions pass straight through; every caller wraps this in a try that catches
// std::exception.
Exiv2::Image::AutoPtr openFile(const QString& path)
{
    silenceLibrary();
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
    image->readMetadata();
    return image;
}

// erase hands back the iterator after the removed element, so the iterator only moves on when
// nothing was erased; one pass works for both ExifData and XmpData.
template <class Data> void eraseWhere(Data& data, bool (*matches)(const std::string& key))
{
    for (auto it = data.begin(); it != data.end();) {
        if (matches(it->key()))
            it = data.erase(it);
        else
            ++it;
    }
}

bool isExifLocation(const std::string& key)
{
    // rfind(prefix, 0) == 0 is a starts-with test, since it only looks at position 0; GPSTag
    // points at the GPS directory and goes with it.
    return key.rfind("Exif.GPSInfo.", 0) == 0 || key == "Exif.Image.GPSTag";
}

bool isXmpLocation(const std::string& key)
{
    return key.rfind("Xmp.exif.GPS", 0) == 0;
}

// How a TIFF source stores its own pixels; the written file describes its pixels itself.
bool isPictureStructure(const std::string& key)
{
    static const char* const kStructure[] = {
        "Exif.Image.NewSubfileType", "Exif.Image.SubfileType", "Exif.Image.ImageWidth", "Exif.Image.ImageLength",
        "Exif.Image.BitsPerSample", "Exif.Image.Compression", "Exif.Image.PhotometricInterpretation",
        "Exif.Image.FillOrder", "Exif.Image.StripOffsets", "Exif.Image.SamplesPerPixel", "Exif.Image.RowsPerStrip",
        "Exif.Image.StripByteCounts", "Exif.Image.PlanarConfiguration", "Exif.Image.Predictor",
        "Exif.Image.ColorMap", "Exif.Image.TileWidth", "Exif.Image.TileLength", "Exif.Image.TileOffsets",
        "Exif.Image.TileByteCounts", "Exif.Image.ExtraSamples", "Exif.Image.SampleFormat",
        "Exif.Image.JPEGTables", "Exif.Image.SubIFDs", "Exif.Image.InterColorProfile"};
    for (const char* structure : kStructure)
        if (key == structure)
            return true;
    // The prefix catches the sub-picture tags whatever number follows "SubImage".
    return key.rfind("Exif.SubImage", 0) == 0;
}

bool isThumbnailTag(const std::string& key)
{
    return key.rfind("Exif.Thumbnail.", 0) == 0;
}

// Only tags that already exist are overwritten; a source without the tag does not gain one.
void setIfPresent(Exiv2::ExifData& exif, const char* key, uint32_t value)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it != exif.end())
        *it = value;
}

// Orientation 1, the given size, no thumbnail.
void describeUprightPicture(Exiv2::ExifData& exif, Exiv2::XmpData& xmp, int width, int height)
{
    const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    // Orientation is written as uint16_t, the tag's SHORT type; the XMP copy takes the string "1".
    if (orientation != exif.end())
        *orientation = uint16_t(1);
    const auto xmpOrientation = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
    if (xmpOrientation != xmp.end())
        *xmpOrientation = "1";
    // Dimensions are left as they are when the size is unknown, e.g. when the library reports 0
    // for a format it cannot measure.
    if (width > 0 && height > 0) {
        setIfPresent(exif, "Exif.Photo.PixelXDimension", uint32_t(width));
        setIfPresent(exif, "Exif.Photo.PixelYDimension", uint32_t(height));
    }
    Exiv2::ExifThumb(exif).erase();
    // Any Exif.Thumbnail.* tags still left after the thumbnail erase are dropped by key.
    eraseWhere(exif, isThumbnailTag);
}

// The file is changed in memory and replaced as a whole, so a failure never leaves it half
// rewritten.
class FileInMemory {
public:
    // The library works on the bytes held in memory, so the file on disk stays untouched until
    // writeBack.
    explicit FileInMemory(const QString& path) : path_(path), bytes_(readWholeFile(path))
    {
        silenceLibrary();
        image_ = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes_.constData()),
                                           long(bytes_.size()));
        image_->readMetadata();
    }
    Exiv2::Image& image() { return *image_; }
    bool writeBack()
    {
        image_->writeMetadata();
        Exiv2::BasicIo& io = image_->io();
        // After writeMetadata the position may not be at the start, so it is moved back before the
        // whole buffer is read out.
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf written = io.read(long(io.size()));
        QString reason;
        return replaceFileAtomically(path_, QByteArray(reinterpret_cast<const char*>(written.pData_), written.size_),
                                     &reason);
    }

private:
    QString path_;
    QByteArray bytes_;
    Exiv2::Image::AutoPtr image_;
};

} // namespace

CameraDataResult carryCameraData(const QString& source, const QString& target, const CameraDataOptions& options)
{
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    Exiv2::DataBuf profile;
    // Source failures give NothingToCarry, target failures NotCarried. Everything is copied out
    // before `from` goes out of scope at the end of the try.
    try {
        Exiv2::Image::AutoPtr from = openFile(source);
        exif = from->exifData();
        iptc = from->iptcData();
        xmp = from->xmpData();
        if (from->iccProfileDefined())
            profile = Exiv2::DataBuf(from->iccProfile()->pData_, from->iccProfile()->size_);
    } catch (const std::exception&) {
        return CameraDataResult::NothingToCarry;
    }
    // Layout tags go before the emptiness test, so a TIFF whose EXIF holds only its own structure
    // counts as having nothing to carry.
    eraseWhere(exif, isPictureStructure);
    if (exif.empty() && iptc.empty() && xmp.empty() && profile.size_ == 0)
        return CameraDataResult::NothingToCarry;
    try {
        FileInMemory file(target);
        Exiv2::Image* to = &file.image();
        // GPS removal comes after the emptiness test, so a source with only GPS data still goes on
        // to a write.
        if (options.removeLocation) {
            eraseWhere(exif, isExifLocation);
            eraseWhere(xmp, isXmpLocation);
        }
        // The target's own dimensions are used, because it may have been written at another size
        // than the source.
        describeUprightPicture(exif, xmp, to->pixelWidth(), to->pixelHeight());
        to->setExifData(exif);
        to->setIptcData(iptc);
        to->setXmpData(xmp);
        if (profile.size_ > 0)
            to->setIccProfile(profile, false);
        // A failed replacement and an exception from a format the library cannot write both leave
        // the target unchanged and give NotCarried.
        if (!file.writeBack())
            return CameraDataResult::NotCarried;
    } catch (const std::exception&) {
        return CameraDataResult::NotCarried;
    }
    return CameraDataResult::Written;
}

EmbeddedData cameraDataToEmbed(const QString& source, QSize size, const CameraDataOptions& options)
{
    EmbeddedData embedded;
    try {
        Exiv2::Image::AutoPtr from = openFile(source);
        Exiv2::ExifData exif = from->exifData();
        Exiv2::XmpData xmp = from->xmpData();
        // Only EXIF and the profile are returned; XMP is read just so describeUprightPicture can
        // take it, and IPTC is never read.
        eraseWhere(exif, isPictureStructure);
        if (options.removeLocation)
            eraseWhere(exif, isExifLocation);
        describeUprightPicture(exif, xmp, size.width(), size.height());
        if (!exif.empty()) {
            Exiv2::Blob blob;
            // The encoded block is a little-endian TIFF structure; an empty exif leaves
            // embedded.exif empty.
            Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
            embedded.exif = QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
        }
        if (from->iccProfileDefined())
            embedded.iccProfile = QByteArray(reinterpret_cast<const char*>(from->iccProfile()->pData_),
                                             qsizetype(from->iccProfile()->size_));
    } catch (const std::exception&) {
        // Any failure drops whatever had already been gathered and returns both parts empty.
        return {};
    }
    return embedded;
}

bool hasCameraData(const QString& path)
{
    try {
        // A TIFF lists its own structure (size, compression) among the EXIF tags as well, so
        // only the camera's own tags count.
        const Exiv2::ExifData exif = openFile(path)->exifData();
        for (const Exiv2::Exifdatum& datum : exif) {
            const std::string key = datum.key();
            if (key.rfind("Exif.Photo.", 0) == 0 || key == "Exif.Image.Make" || key == "Exif.Image.Model")
                return true;
        }
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

int exifOrientation(const QString& path)
{
    try {
        Exiv2::Image::AutoPtr image = openFile(path);
        const Exiv2::ExifData& exif = image->exifData();
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        // A missing or empty tag gives 1, and so does any value outside 1..8 (0 or 9 become 1).
        if (it == exif.end() || it->count() == 0)
            return 1;
        const long value = it->toLong();
        return value >= 1 && value <= 8 ? int(value) : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

bool markUpright(const QString& path)
{
    try {
        FileInMemory file(path);
        Exiv2::Image* image = &file.image();
        // A file without EXIF is not rewritten at all, and that counts as success.
        if (image->exifData().empty())
            return true;
        Exiv2::ExifData exif = image->exifData();
        Exiv2::XmpData xmp = image->xmpData();
        describeUprightPicture(exif, xmp, image->pixelWidth(), image->pixelHeight());
        image->setExifData(exif);
        image->setXmpData(xmp);
        return file.writeBack();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace imaging

#pragma GCC diagnostic pop
