/*
 * Prepares mail attachments and text. prepareMailPictures writes each working file under its own
 * name into the mail folder, either scaled and saved as JPEG, copied unchanged, or re-encoded as
 * JPEG. It adds up the written sizes and reports a percentage after each file. mailSubject and
 * mailBody build the translated text from the date and that total.
 */
#include "print/MailPreparation.h"

#include "imaging/Codecs.h"
#include "imaging/Geometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace print {

void clearMailFolder(const QString& mailFolder)
{
    QDir dir(mailFolder);
    dir.mkpath(QStringLiteral("."));
    // Hidden files are removed too; subfolders are kept.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

MailPictures prepareMailPictures(const QStringList& workingFiles, const QString& mailFolder, int longSide,
                                 const std::function<void(int)>& progress)
{
    QDir().mkpath(mailFolder);
    MailPictures result;
    for (int i = 0; i < workingFiles.size(); ++i) {
        const QString& source = workingFiles.at(i);
        const QString target = QDir(mailFolder).filePath(QFileInfo(source).fileName());
        imaging::Picture picture = imaging::loadPicture(source);
        const int longer = std::max(picture.width(), picture.height());
        // Scales only when the long side differs and longSide is a real size; 0 or less, or 999999
        // and above, keeps the size. For example, 4000x3000 with longSide 1024 gives a scale of
        // 0.256, so the result is 1024x768.
        if (longer != longSide && longSide > 0 && longSide < 999999) {
            const double scale = double(longSide) / longer;
            imaging::sizePicture(picture, std::max(1, int(std::lround(picture.width() * scale))),
                                 std::max(1, int(std::lround(picture.height() * scale))), imaging::SizeBicubic);
            imaging::savePicture(picture, target, imaging::SaveJpeg, 24, 4);
        } else if (imaging::detectFileFormat(source) == imaging::FileFormat::Jpeg) {
            // QFile::copy does not overwrite an existing file, so the old target is removed first.
            QFile::remove(target);
            if (!QFile::copy(source, target))
                throw imaging::ImagingError("Cannot write picture '" + target.toStdString() + "'.");
        } else {
            imaging::savePicture(picture, target, imaging::SaveJpeg, 24, 4);
        }
        result.attachments << target;
        result.totalBytes += QFileInfo(target).size();
        if (progress)
            progress((i + 1) * 100 / int(workingFiles.size()));
    }
    return result;
}

QString mailSubject(const QDate& date)
{
    return QCoreApplication::translate("MailText", "Bilder vom ") + date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString mailBody(const QDate& date, qint64 totalBytes)
{
    QString body = mailSubject(date) + QStringLiteral("\n\n")
                 + QCoreApplication::translate("MailText", "Größe der E-Mail: ")
                 + QString::number(double(totalBytes) / (1024.0 * 1024.0), 'f', 2) + QStringLiteral(" MB");
    // The comparison is strict: exactly 2,000,000 bytes gives no warning.
    if (totalBytes > kMailSizeWarning)
        body += QStringLiteral("\n") + QCoreApplication::translate("MailText", "Die E-Mail könnte eventuell zu groß sein für den Empfänger!");
    return body;
}

} // namespace print
