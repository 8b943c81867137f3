/*
 * Moves pictures between their source files and their working files, in both directions. Import
 * picks one of three paths: a byte copy of an upright JPEG, a turned JPEG, or any other format
 * re-saved through writeWorkingFile. Export reads the working file, writes the format its marker
 * names, and then lets keepCameraData carry the source's camera data across. Byte copies and the
 * atomic byte writes go through a temporary file that is then renamed, and each written file is
 * made writable. File failures reach callers as std::runtime_error built by fileError.
 */
#include "editor/PictureTransfer.h"

#include "app/FileHelpers.h"
#include "editor/WorkingFileNames.h"
#include "editor/WorkingFileWrite.h"
#include "imaging/AtomicFile.h"
#include "imaging/CameraData.h"
#include "imaging/FileRead.h"
#include "imaging/Upright.h"
#include "imaging/Codecs.h"
#include "imaging/FileFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <stdexcept>

namespace editor {
namespace {

// The quality factor handed to every save call in this file, whether BMP, JPEG or through
// SaveSettings.
constexpr int kWorkingQualityFactor = 4;

// Builds a message such as "Cannot write '/w/a.jpg': <reason>" and always throws, so a caller
// needs no return after calling it.
[[noreturn]] void fileError(const QString& what, const QString& path, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("Cannot %1 '%2': %3").arg(what, path, reason).toStdString());
}

// A JPEG that the camera stored turned: turned upright without loss where the transform is
// perfect for its size (camera data kept, orientation then 1), otherwise decoded, turned and
// kept as a BMP so that nothing more is lost.
void importUprightJpeg(const QString& sourcePath, const QString& target, int orientation)
{
    // uprightJpegLossless gives an empty optional when the lossless turn does not fit the
    // picture's size, and only then does the decode path below run. markUpright is applied after
    // the atomic write has put the bytes in place.
    if (const auto turned = imaging::uprightJpegLossless(imaging::readWholeFile(sourcePath), orientation)) {
        writeFileAtomically(target, *turned);
        imaging::markUpright(target);
        return;
    }
    // The target keeps its JPEG working-file name but now holds BMP bytes, which holdsBmp later
    // recognises by content when exporting.
    const imaging::Picture upright = imaging::uprightPicture(imaging::loadPicture(sourcePath, 24), orientation);
    imaging::savePicture(upright, target, imaging::SaveBmp, 24, kWorkingQualityFactor);
}

// A byte copy of the source keeps all it had, whatever that is.
bool sameContent(const QString& a, const QString& b)
{
    // Comparing sizes first skips reading for most files that differ. Equal sizes then mean both
    // files reach their end together in the 1 MiB chunk loop. A file that cannot be opened counts
    // as different, so the camera data is carried over.
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!first.atEnd())
        if (first.read(kChunk) != second.read(kChunk))
            return false;
    return true;
}

} // namespace

bool holdsBmp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty or one-byte file, or one that cannot be opened, gives false.
    return file.read(2) == "BM";
}

void writeFileAtomically(const QString& target, const QByteArray& bytes)
{
    QString reason;
    // replaceFileAtomically fills `reason` on failure, and that text ends up in the thrown
    // message.
    if (!imaging::replaceFileAtomically(target, bytes, &reason))
        fileError(QStringLiteral("write"), target, reason);
    app::makeWritable(target);
}

void copyFileAtomically(const QString& source, const QString& target)
{
    // A directory or a missing path is refused here, before any temporary file is created in the
    // target folder.
    if (!QFileInfo(source).isFile())
        fileError(QStringLiteral("read"), source, QStringLiteral("it is not a file"));
    // The copy is made under a temporary name beside the target and renamed over it, so a
    // failed copy never leaves a half-written target. The kernel copies the bytes
    // (copy_file_range or a reflink), which spares a trip through our memory.
    QTemporaryFile temporary(QFileInfo(target).absolutePath() + QStringLiteral("/.korvani-XXXXXX"));
    if (!temporary.open())
        fileError(QStringLiteral("write"), target, temporary.errorString());
    // Only the name is needed from here on. If copy_file or rename fails, fileError throws, and
    // the QTemporaryFile destructor then removes the partial file because auto-remove is still on.
    temporary.close();
    const std::filesystem::path from(QFile::encodeName(source).toStdString());
    const std::filesystem::path to(QFile::encodeName(temporary.fileName()).toStdString());
    std::error_code error;
    // overwrite_existing is required because open() has already created the temporary file;
    // without it copy_file would fail because the file exists.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        fileError(QStringLiteral("write"), target, QString::fromStdString(error.message()));
    std::filesystem::rename(to, std::filesystem::path(QFile::encodeName(target).toStdString()), error);
    if (error)
        fileError(QStringLiteral("write"), target, QString::fromStdString(error.message()));
    temporary.setAutoRemove(false); // renamed away; nothing left to remove
    app::makeWritable(target);
}

CheckedPicture checkSourcePicture(const QString& path)
{
    // A JPEG is decoded at scale 8 only to note damage, since import copies its bytes. Other
    // formats are decoded whole at scale 1 so that importPicture can reuse the result.
    const bool jpeg = imaging::detectFileFormat(path) == imaging::FileFormat::Jpeg;
    imaging::LoadedPicture loaded = imaging::loadPictureNotingDamage(path, 24, jpeg ? 8 : 1);
    CheckedPicture checked;
    if (!jpeg)
        checked.decoded = std::move(loaded.picture);
    checked.damage = std::move(loaded.damage);
    return checked;
}

QString importPicture(const QString& sourcePath, const QString& workFolder, const QString& stem,
                      const imaging::Picture& decoded)
{
    const auto format = sourceFormatForName(sourcePath);
    if (!format)
        throw std::invalid_argument("Not a picture file we read: " + sourcePath.toStdString());
    // Adds a trailing slash when missing, so "/w" and "/w/" give the same target path.
    const QString folder = workFolder.endsWith('/') ? workFolder : workFolder + '/';
    const QString target = folder + workingFileNameFor(QFileInfo(sourcePath).fileName(), stem);
    if (imaging::fileFormatForExtension(format->extension)->format == imaging::FileFormat::Jpeg) {
        const int orientation = imaging::exifOrientation(sourcePath);
        // Orientation 1 means the picture is already upright, so the bytes are copied unchanged
        // together with their camera data. Any other value goes through importUprightJpeg.
        if (orientation == 1)
            copyFileAtomically(sourcePath, target);
        else
            importUprightJpeg(sourcePath, target, orientation);
    } else {
        // PNG transparency is drawn onto white by the 24-bit loader itself.
        const imaging::Picture picture = decoded.isNull() ? imaging::loadPicture(sourcePath, 24) : decoded;
        writeWorkingFile(imaging::uprightPicture(picture, imaging::pendingOrientation(sourcePath)), target, false);
    }
    return target;
}

void keepCameraData(const QString& source, const QString& written, bool removeLocation)
{
    // New pictures have no source, and a source deleted since opening has nothing left to carry.
    if (source.isEmpty() || !QFileInfo::exists(source))
        return;
    // When no location is to be removed, a byte copy or a file that already has camera data is
    // left untouched. When a location must be removed, carryCameraData always runs, even on a byte
    // copy, so the location is stripped.
    if (!removeLocation && (sameContent(source, written) || imaging::hasCameraData(written)))
        return;
    imaging::carryCameraData(source, written, imaging::CameraDataOptions{removeLocation});
}

QString exportPicture(const QString& workingFile, const QString& target, const CameraDataSource& from)
{
    const auto format = sourceFormatOfWorkingFile(workingFile);
    if (!format)
        throw std::invalid_argument("The working file names no picture format: " + workingFile.toStdString());
    const QString written = exportTargetFor(workingFile, target);
    const imaging::FileFormatRow& row = *imaging::fileFormatForExtension(format->extension);
    // A JPEG working file holds either the original JPEG bytes, which are copied, or a BMP made by
    // importUprightJpeg, which is re-encoded at the quality factor.
    if (row.format == imaging::FileFormat::Jpeg) {
        if (holdsBmp(workingFile))
            imaging::savePicture(imaging::loadPicture(workingFile), written, imaging::SaveJpeg, 24, kWorkingQualityFactor);
        else
            copyFileAtomically(workingFile, written);
        keepCameraData(from.source, written, from.removeLocation);
        return written;
    }
    const imaging::Picture picture = imaging::loadPicture(workingFile, 24);
    imaging::EmbeddedData embedded;
    // Formats that store embedded data get the camera data at save time, sized to the picture.
    // keepCameraData below then finds it present and skips the file, unless a location is to be
    // removed.
    if (imaging::storesEmbeddedData(row) && !from.source.isEmpty() && QFileInfo::exists(from.source))
        embedded = imaging::cameraDataToEmbed(from.source, picture.size(), {from.removeLocation});
    imaging::savePictureAs(picture, written, row, imaging::SaveSettings{kWorkingQualityFactor, 24}, embedded);
    // This path bypasses copyFileAtomically and writeFileAtomically, so the file is made writable
    // here.
    app::makeWritable(written);
    keepCameraData(from.source, written, from.removeLocation);
    return written;
}

} // namespace editor
