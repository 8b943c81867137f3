#pragma once
// Sending pictures by e-mail: the ticked working files are copied into "sendmails/" in the
// user's data folder, scaled so their longer side is the chosen size (unless full size) and saved
// as JPEG; the text names the date and the total size and warns above 2,000,000 bytes.

#include <QDate>
#include <QStringList>
#include <functional>

namespace print {

inline constexpr auto kMailFolderName = "sendmails";
inline constexpr qint64 kMailSizeWarning = 2'000'000;

struct MailPictures {
    QStringList attachments;
    qint64 totalBytes = 0;
};

// Removes the old files of `mailFolder` (made when missing).
void clearMailFolder(const QString& mailFolder);
// Throws imaging::ImagingError when a picture cannot be read or written. A working file that
// holds another format than JPEG is always written again as JPEG, so every attachment is one.
MailPictures prepareMailPictures(const QStringList& workingFiles, const QString& mailFolder, int longSide,
                                 const std::function<void(int percent)>& progress = {});

// "Bilder vom DATE"
QString mailSubject(const QDate& date);
// The subject, an empty line, "Größe der E-Mail: N MB" and above 2,000,000 bytes the warning.
QString mailBody(const QDate& date, qint64 totalBytes);

} // namespace print
