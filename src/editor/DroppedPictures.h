#pragma once
// What files dropped on the editor window open: one picture opens as with "Bild öffnen"; a
// folder, or several pictures of one folder, open as a series.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace editor {

struct DroppedPictures {
    enum class Kind {
        Nothing,      // nothing the editor opens (no local picture or folder)
        OnePicture,   // `path`
        Folder,       // every picture of `folder`
        Pictures,     // `names` of `folder`, in name order
        ManyFolders,  // pictures from several folders: a series comes from one folder
    };
    Kind kind = Kind::Nothing;
    QString path;
    QString folder; // with a trailing slash
    QStringList names;
};

DroppedPictures droppedPictures(const QList<QUrl>& urls);

} // namespace editor
