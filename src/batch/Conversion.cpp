/*
 * Writes the rows of the editor's list into ConvertFolder in two phases. First every row gets a
 * name that freeName keeps unique, and it is written into a temporary folder inside ConvertFolder:
 * ticked rows through writeTicked, unticked ones as plain copies of their working file. Only after
 * every row has succeeded is ConvertFolder emptied of its files and each staged file renamed in.
 * longerSideScaled, convertedFileName and targetFormatWord are pure helpers that convertPictures
 * also uses.
 */
#include "batch/Conversion.h"

#include "app/FileHelpers.h"
#include "app/TextHelpers.h"
#include "editor/PictureTransfer.h"
#include "editor/WorkingFileNames.h"
#include "imaging/Codecs.h"
#include "imaging/FileFormats.h"
#include "imaging/Geometry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

namespace batch {

namespace {

// JPEG quality factors: the usual one, and the finer one of a scaled picture.
constexpr int kQualityFactor = 4;
constexpr int kScaledQualityFactor = 2;

// A dot at position 0 does not count, so a name such as ".bmp" keeps its whole text as the stem.
QString withoutExtension(const QString& name)
{
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    return dot > 0 ? name.left(dot) : name;
}

// The extension with its point (".jpg"), or an empty string whenever withoutExtension keeps the
// whole name.
QString extensionOf(const QString& name)
{
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    return dot > 0 ? name.mid(dot) : QString();
}

// `name`, or name with "~n" after its stem when another row took it already.
QString freeName(const QString& name, QSet<QString>& taken)
{
    QString candidate = name;
    // Names are compared in lower case, so "Urlaub.TIFF" after "urlaub.tiff" becomes
    // "Urlaub~2.TIFF", and each further clash counts on to ~3, ~4.
    for (int n = 2; taken.contains(candidate.toLower()); ++n)
        candidate = withoutExtension(name) + QLatin1Char('~') + QString::number(n) + extensionOf(name);
    taken.insert(candidate.toLower());
    return candidate;
}

void writeTicked(const ConversionRow& row, const ConversionRequest& request, const QString& target)
{
    const imaging::FileFormatRow* format = imaging::fileFormatForExtension(request.targetExtension);
    if (!format)
        throw std::invalid_argument("no format for " + request.targetExtension.toStdString());
    // The copy shortcut needs all three conditions: no scaling, a JPEG target and a working file
    // that is not BMP. Any other row is decoded at 24 bits, scaled if asked and encoded afresh.
    if (request.size == 0 && format->format == imaging::FileFormat::Jpeg && !editor::holdsBmp(row.workingFile)) {
        editor::copyFileAtomically(row.workingFile, target);
    } else {
        imaging::Picture picture = imaging::loadPicture(row.workingFile, 24);
        if (request.size > 0) {
            const QSize scaled = longerSideScaled(picture.size(), request.size);
            imaging::sizePicture(picture, scaled.width(), scaled.height(), imaging::SizeBicubic);
        }
        const int factor = request.size > 0 ? kScaledQualityFactor : kQualityFactor;
        imaging::savePictureAs(picture, target, *format, imaging::SaveSettings{factor, 24});
        app::makeWritable(target);
    }
    // Reached on both paths, so copied and re-encoded files alike get the source's camera data,
    // with the location left out when removeLocation is set.
    editor::keepCameraData(row.sourcePath, target, request.removeLocation);
}

} // namespace

const std::vector<ConversionFormat>& conversionFormats()
{
    static const std::vector<ConversionFormat> formats = {
        {"BMP", ".bmp"}, {"GIF", ".gif"}, {"TIF", ".tif"}, {"JPG", ".jpg"}, {"JPEG", ".jpeg"}, {"TIFF", ".tiff"},
    };
    return formats;
}

QSize longerSideScaled(QSize size, int longer)
{
    if (size.isEmpty() || longer < 1)
        return size;
    const bool wide = size.width() >= size.height();
    const double from = wide ? size.width() : size.height();
    const double other = wide ? size.height() : size.width();
    // The side that is longer, or equal, is the one set to `longer`, so a square scales on its
    // width. For example, 1200 x 1600 at 800 gives 600 x 800, and 5000 x 3 at 100 rounds 0.06 to
    // 0, which is raised to 1.
    const int scaled = std::max(1, int(std::nearbyint(other * longer / from)));
    return wide ? QSize(longer, scaled) : QSize(scaled, longer);
}

QString convertedFileName(const QString& displayName, bool ticked, const QString& targetExtension)
{
    if (!ticked)
        return editor::workingFileNameFor(displayName);
    return withoutExtension(displayName) + targetExtension;
}

QString targetFormatWord(const QString& targetExtension)
{
    return targetExtension.mid(targetExtension.startsWith(QLatin1Char('.')) ? 1 : 0).toUpper();
}

ConversionResult convertPictures(const std::vector<ConversionRow>& rows, const ConversionRequest& request,
                                 const QString& convertFolder, const std::function<void(int, int)>& progress)
{
    ConversionResult result;
    const QString folder = app::includeTrailingSlash(convertFolder);
    if (!app::ensureFolder(folder)) {
        result.failure = QStringLiteral("The folder '%1' cannot be made.").arg(folder);
        return result;
    }
    // Inside ConvertFolder, so that moving the files in is a rename; the series reads files only.
    QTemporaryDir staging(folder + QStringLiteral(".staging-XXXXXX"));
    // staging deletes its folder and anything left in it when it goes out of scope, so every early
    // return below leaves ConvertFolder's old files untouched.
    if (!staging.isValid()) {
        result.failure = staging.errorString();
        return result;
    }
    const QString stage = staging.path() + QLatin1Char('/');
    QSet<QString> taken;
    QStringList names;
    int done = 0;
    for (const ConversionRow& row : rows) {
        // The first row that throws ends the run with its display name and the error text, and the
        // staging folder takes the earlier rows' files with it.
        const QString name =
            freeName(convertedFileName(row.displayName, row.ticked, request.targetExtension), taken);
        try {
            if (row.ticked)
                writeTicked(row, request, stage + name);
            else
                editor::copyFileAtomically(row.workingFile, stage + name);
        } catch (const std::exception& error) {
            result.failure = QStringLiteral("%1: %2").arg(row.displayName, QString::fromUtf8(error.what()));
            return result;
        }
        names << name;
        if (progress)
            progress(++done, int(rows.size()));
    }

    QDir target(folder);
    // QDir::Files lists no folders, so the staging folder survives this loop; QDir::Hidden makes
    // hidden files go too.
    for (const QString& old : target.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder + old);
    for (const QString& name : names) {
        // Staging lies inside ConvertFolder, so each move is a rename within one folder.
        if (!QFile::rename(stage + name, folder + name)) {
            result.failure = QStringLiteral("'%1' cannot be moved into '%2'.").arg(name, folder);
            return result;
        }
    }
    result.written = names;
    return result;
}

} // namespace batch
