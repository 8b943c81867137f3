/*
 * Sorts a drop of URLs into nothing, one picture, a whole folder, several pictures of one folder,
 * or pictures from several folders. Only local files and folders count.
 */
#include "editor/DroppedPictures.h"

#include "editor/NaturalOrder.h"
#include "editor/WorkingFileNames.h"

#include <QFileInfo>

namespace editor {

DroppedPictures droppedPictures(const QList<QUrl>& urls)
{
    DroppedPictures dropped;
    QStringList files;
    QString folder;
    for (const QUrl& url : urls) {
        // Non-local URLs are skipped.
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        if (info.isDir()) {
            // A folder counts only when it is the one dropped item; among other items it is
            // ignored.
            if (urls.size() == 1) {
                dropped.kind = DroppedPictures::Kind::Folder;
                dropped.folder = info.absoluteFilePath() + '/';
            }
            continue;
        }
        if (!info.isFile() || !isPictureFileName(info.fileName()))
            continue;
        const QString from = info.absolutePath() + '/';
        // The first picture from a second folder stops the scan as ManyFolders, whatever was
        // collected before.
        if (!folder.isEmpty() && from != folder) {
            dropped.kind = DroppedPictures::Kind::ManyFolders;
            return dropped;
        }
        folder = from;
        files << info.fileName();
    }
    // After a lone folder, files is empty and Folder stays. One picture yields its full path; two
    // or more yield the folder and the names in natural order.
    if (files.size() == 1) {
        dropped.kind = DroppedPictures::Kind::OnePicture;
        dropped.path = folder + files.first();
    } else if (files.size() > 1) {
        dropped.kind = DroppedPictures::Kind::Pictures;
        dropped.folder = folder;
        sortNaturally(files);
        dropped.names = files;
    }
    return dropped;
}

} // namespace editor
