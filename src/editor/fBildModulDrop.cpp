// Pictures dropped on the editor window: opened as "Bild öffnen" and "Bilderserie öffnen" open
// them, after the question about unsaved changes.
#include "editor/DroppedPictures.h"
#include "editor/fBildModul.h"
#include "widgets/ui/DialogService.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace editor {

namespace {

// Nothing is taken while the editor is busy or a tool window is open over it.
bool editorTakesDrops(bool busy)
{
    return !busy && !QApplication::activeModalWidget();
}

} // namespace

void TBildModulForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (session_ && editorTakesDrops(readingSeries_) && event->mimeData()->hasUrls()
        && droppedPictures(event->mimeData()->urls()).kind != DroppedPictures::Kind::Nothing)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TBildModulForm::dropEvent(QDropEvent* event)
{
    if (!session_ || !editorTakesDrops(readingSeries_) || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    const DroppedPictures dropped = droppedPictures(event->mimeData()->urls());
    if (dropped.kind == DroppedPictures::Kind::Nothing) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (dropped.kind == DroppedPictures::Kind::ManyFolders) {
        widgets::DialogService::instance().information(
            this, values_.windowTitle, tr("Eine Bilderserie kommt aus einem Ordner. Bitte ziehen Sie Bilder aus nur einem Ordner auf das Fenster."));
        return;
    }
    hideFloatingPanels();
    if (session_->modified() && !askToSaveChanges(false))
        return;
    switch (dropped.kind) {
    case DroppedPictures::Kind::OnePicture:
        OpenSinglePicture(dropped.path);
        lastSourceFile_ = dropped.path;
        break;
    case DroppedPictures::Kind::Folder:
        ReadSeries(dropped.folder);
        lastSourceFile_ = dropped.folder;
        break;
    case DroppedPictures::Kind::Pictures:
        ReadSeries(dropped.folder, true, dropped.names);
        lastSourceFile_ = dropped.folder;
        break;
    default:
        break;
    }
    session_->deleteCalendarFiles();
}

} // namespace editor
