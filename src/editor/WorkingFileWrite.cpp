/*
 * Writes working pictures to disk and turns write failures into the German sentences the user
 * reads. writeWorkingFile chooses the encoder from the bmp32 flag and the marker in the path, and
 * defaultWorkingFileWriter wraps it as the WorkingFileWriter that the session calls. When a write
 * throws, writeFailureReason cuts the exception down to a short reason, and operationFailureReason
 * does the same for failed picture operations. The message builders then put that reason into a
 * full sentence.
 */
#include "editor/WorkingFileWrite.h"

#include "editor/HandOverFiles.h"
#include "editor/WorkingFileNames.h"
#include "imaging/Codecs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

namespace editor {
namespace {

QString diskFull()
{
    // Every user text here is translated under the context "editor::WorkingFileWrite".
    return QCoreApplication::translate("editor::WorkingFileWrite", "die Festplatte ist voll");
}

QString systemText(int code)
{
    // strerror gives the system's text for the error code, decoded in the local 8-bit encoding.
    return QString::fromLocal8Bit(std::strerror(code));
}

QString withoutFinalStop(QString text)
{
    // The text is trimmed first and then loses every trailing dot, so "x... " becomes "x".
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

void writeWorkingFile(const imaging::Picture& picture, const QString& path, bool bmp32)
{
    // The bmp32 flag takes precedence over the marker. Only without it does a lossless marker
    // select a 24-bit BMP; everything else goes to writeHandOverPicture.
    if (!bmp32 && isLosslessWorkingFile(path))
        imaging::savePicture(picture, path, imaging::SaveBmp, 24, kHandOverQualityFactor);
    else
        writeHandOverPicture(picture, path, bmp32);
}

WorkingFileWriter defaultWorkingFileWriter()
{
    return writeWorkingFile;
}

QString writeFailureReason(const std::exception& error)
{
    // A std::system_error carries the error number directly, so no text parsing is needed for it.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        const int code = system->code().value();
        return code == ENOSPC ? diskFull() : systemText(code);
    }
    // The imaging component names the system's reason in the last brackets of its message:
    // "Cannot save picture '…': the file cannot be written (No space left on device)."
    const QString text = withoutFinalStop(QString::fromUtf8(error.what()));
    QString reason = text;
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    // The bracketed part is used only when the text ends in ")". Length minus open minus 2 drops
    // both brackets. Without that closing bracket the whole text is the reason.
    if (open >= 0 && text.endsWith(QLatin1Char(')')))
        reason = text.mid(open + 1, text.size() - open - 2);
    // The system's own ENOSPC text is matched without regard to case, so a full disk reported
    // through the imaging message gets the same wording as a system_error.
    if (reason.contains(systemText(ENOSPC), Qt::CaseInsensitive))
        return diskFull();
    return reason;
}

QString operationFailureReason(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QCoreApplication::translate("editor::WorkingFileWrite", "nicht genug Arbeitsspeicher");
    return withoutFinalStop(QString::fromUtf8(error.what()));
}

QString unwrittenChangeMessage(const QString& workingFile, const QString& reason)
{
    // Only the working file's folder appears in the message, in native separators.
    const QString folder = QDir::toNativeSeparators(QFileInfo(workingFile).absolutePath());
    return QCoreApplication::translate("editor::WorkingFileWrite",
                                       "Die Änderung konnte nicht in den Ordner %1 geschrieben werden (%2); sie ist nur im "
                                       "Arbeitsspeicher erhalten und wird erst gespeichert, wenn das Schreiben gelingt.")
        .arg(folder, reason);
}

QString turnFailedMessage(const QString& reason)
{
    return QCoreApplication::translate("editor::WorkingFileWrite", "Das Bild konnte nicht gedreht werden (%1).")
        .arg(reason);
}

QString resizeFailedMessage(const QString& reason)
{
    return QCoreApplication::translate("editor::WorkingFileWrite",
                                       "Die Größe des Bildes konnte nicht verändert werden (%1).")
        .arg(reason);
}

} // namespace editor
