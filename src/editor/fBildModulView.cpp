// The editor window's view, file list, panels and picture commands.

#include "editor/fBildModul.h"

#include "editor/DisplayProfile.h"
#include "editor/EditorCommands.h"
#include "editor/Exif.h"
#include "editor/fQuickView.h"
#include "editor/fRotate.h"
#include "editor/fSize.h"
#include "editor/ui/HistoryPanel.h"
#include "editor/ui/PictureInfoPanel.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/RegionMouseTool.h"
#include "widgets/ui/Ribbon.h"
#include "widgets/ui/WaitCursor.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace editor {
namespace {

// Files larger than 4000 × 1024 = 4,096,000 bytes get no hover description.
constexpr qint64 kHoverSizeLimit = 4000 * 1024;

} // namespace

// ---- operations -------------------------------------------------------------------------

void TBildModulForm::PushUndoStep()
{
    if (!session_)
        return;
    // Command states are refreshed after the push because the undo and redo actions follow the
    // session's undo stack.
    session_->pushUndoStep();
    updateCommandStates();
}

void TBildModulForm::CommitWorkingPicture()
{
    if (!session_)
        return;
    ChangeResult change;
    {
        // The wait cursor covers both the commit and the refresh of the view, list and Exif text,
        // and is gone before any warning appears.
        widgets::WaitCursor wait;
        change = session_->commitWorkingPicture();
        refreshPictureState();
    }
    // Lets the refreshed view repaint before reportChange may open a modal warning over it.
    QCoreApplication::processEvents();
    reportChange(change);
}

void TBildModulForm::reportChange(const ChangeResult& change)
{
    // An empty message means the change went through without anything to tell the user.
    if (change.message.isEmpty())
        return;
    widgets::DialogService::instance().warning(this, values_.windowTitle, change.message);
}

bool TBildModulForm::ShowWorkingFile(const QString& path, bool force)
{
    if (!session_)
        return false;
    // showPictureInView ignores a result that was not shown, so the view keeps its picture when
    // the session could not show the file.
    const ShowResult shown = session_->showWorkingFile(path, force);
    showPictureInView(shown);
    return shown.shown;
}

void TBildModulForm::RotateWorkingPicture(int kind, int angle, bool rotateLeft)
{
    if (!session_ || session_->workingPicture().isNull())
        return;
    ChangeResult change;
    {
        widgets::WaitCursor wait;
        // The kind, angle and direction are passed through to the session unchanged; the buttons
        // below choose only the kind.
        change = session_->rotateWorkingPicture(kind, angle, rotateLeft);
        refreshPictureState();
    }
    reportChange(change);
}

// ---- picture commands -------------------------------------------------------------------

void TBildModulForm::BitBtnNew0Click() { RotateWorkingPicture(2); }
void TBildModulForm::BitBtnNew1Click() { RotateWorkingPicture(1); }
void TBildModulForm::BitBtnNew4Click() { RotateWorkingPicture(3); }
void TBildModulForm::BitBtnNew5Click() { RotateWorkingPicture(5); }
void TBildModulForm::BitBtnNew6Click() { RotateWorkingPicture(4); }

void TBildModulForm::BitBtnNew2Click()
{
    if (!session_ || session_->workingPicture().isNull())
        return;
    TRotateForm form(toolLook(), this);
    form.setObjectName(QStringLiteral("RotateForm"));
    form.setRotateLeft(false);
    form.setPicture(session_->workingPicture());
    // The picture is turned only when the dialog is accepted, by the angle the dialog applied,
    // with kind 0 and to the right.
    if (widgets::DialogService::instance().runModal(&form) == QDialog::Accepted)
        RotateWorkingPicture(0, form.appliedAngle(), false);
}

void TBildModulForm::BitBtnNew3Click()
{
    if (!session_ || session_->workingPicture().isNull())
        return;
    TRotateForm form(toolLook(), this);
    form.setObjectName(QStringLiteral("RotateForm"));
    form.setRotateLeft(true);
    form.setPicture(session_->workingPicture());
    // Same as the right turn, except the dialog and the session are told to turn left.
    if (widgets::DialogService::instance().runModal(&form) == QDialog::Accepted)
        RotateWorkingPicture(0, form.appliedAngle(), true);
}

void TBildModulForm::BitBtnNew8Click()
{
    if (!session_ || session_->workingPicture().isNull())
        return;
    const imaging::Picture& picture = session_->workingPicture();
    TSizeForm form(toolLook(), this);
    form.setObjectName(QStringLiteral("SizeForm"));
    // The dialog starts from the working picture's current size. A cancelled dialog leaves the
    // picture untouched.
    form.prepareForResize(picture.width(), picture.height());
    if (widgets::DialogService::instance().runModal(&form) != QDialog::Accepted)
        return;
    ChangeResult change;
    {
        widgets::WaitCursor wait;
        change = session_->resizeWorkingPicture(form.newWidth(), form.newHeight());
        refreshPictureState();
    }
    reportChange(change);
}

void TBildModulForm::UndoBitBtnNewClick()
{
    if (!session_ || !session_->canUndo())
        return;
    ChangeResult change;
    {
        widgets::WaitCursor wait;
        // Red-eye mode keeps the marked eyes, so they can be treated again with other settings.
        const QRect markedRegion = RedeyeMode ? RedeyeRegionTool->region() : QRect();
        // The marked region is read before undoing, so restoreRedeyeRegion can put it back on the
        // older picture. Outside red-eye mode the empty rectangle is never applied, because
        // restoreRedeyeRegion returns first.
        change = session_->undoLastStep();
        refreshPictureState();
        restoreRedeyeRegion(markedRegion);
    }
    reportChange(change);
}

void TBildModulForm::RedoClick()
{
    if (!session_ || !session_->canRedo())
        return;
    ChangeResult change;
    {
        widgets::WaitCursor wait;
        change = session_->redoLastStep();
        refreshPictureState();
    }
    reportChange(change);
}

// ---- the view and the zoom --------------------------------------------------------------

void TBildModulForm::showPictureInView(const ShowResult& shown)
{
    if (!shown.shown)
        return;
    // The display profile comes from the current entry, so the view shows the picture with that
    // entry's profile.
    ViewLEADImage->setPicture(session_->workingPicture(), displayProfileOfCurrentEntry(*session_));
    applyDisplayMode();
    if (shown.reduced)
        showReductionNotice();
    const int index = session_->currentIndex();
    // The status text is set only for a valid current index; otherwise it keeps its previous text.
    if (index >= 0 && index < int(session_->entries().size()))
        StatusPanel2->setText(session_->entries()[std::size_t(index)].displayName);
}

void TBildModulForm::applyDisplayMode()
{
    // A picture larger than the view is fitted; the track bar then holds the fitted zoom less
    // one, so that the picture fits without scroll bars. A picture that fits is shown at 100 %.
    if (ViewLEADImage->pictureLargerThanView()) {
        ViewLEADImage->fitToView();
        // For a fit factor of 37.6 the rounding gives 38 and the track bar is set to 37.
        setZoomTrack(int(std::lround(ViewLEADImage->fitZoomFactor())) - 1);
    } else {
        ViewLEADImage->setNaturalSize();
        setZoomTrack(100);
    }
    // Both branches count as fitted, so refreshPictureState re-runs this choice whenever the
    // picture's size changes.
    viewFitted_ = true;
}

void TBildModulForm::setZoomTrack(int value)
{
    // The value is clamped to the bar's range first. The bar's own signal is blocked so
    // zoomTrackChanged runs exactly once, with the clamped value, rather than twice.
    value = std::clamp(value, ZoomTrackBar->minimum(), ZoomTrackBar->maximum());
    {
        const QSignalBlocker block(ZoomTrackBar);
        ZoomTrackBar->setValue(value);
    }
    zoomTrackChanged(value);
}

void TBildModulForm::zoomTrackChanged(int value)
{
    // Without a picture only the label changes, so the bar and the label can be set before
    // anything is loaded.
    if (ViewLEADImage->hasPicture())
        ViewLEADImage->setZoomPercent(value);
    ZoomLabel->setText(tr("Zoom:") + QLatin1Char(' ') + QString::number(value) + QLatin1Char('%'));
}

void TBildModulForm::Zoom100ButtonClick()
{
    // Clearing the fitted flag keeps the 100 % zoom when later edits change the picture's size.
    viewFitted_ = false;
    setZoomTrack(100);
}

void TBildModulForm::EinpassenBitBtnClick()
{
    if (!ViewLEADImage->hasPicture())
        return;
    // Unlike applyDisplayMode, this fits without first checking whether the picture is larger than
    // the view.
    ViewLEADImage->fitToView();
    setZoomTrack(int(std::lround(ViewLEADImage->fitZoomFactor())) - 1);
    viewFitted_ = true;
}

void TBildModulForm::showReductionNotice()
{
    // Centres the notice in the picture panel. For a panel 800 wide and a notice 300 wide, x is
    // (800 − 300) / 2 = 250. The timer is stopped again in eventFilter when the pointer reaches
    // the notice.
    BildVerkleinertPanel->move((LeadImagePanel->width() - BildVerkleinertPanel->width()) / 2,
                               (LeadImagePanel->height() - BildVerkleinertPanel->height()) / 2);
    BildVerkleinertPanel->raise();
    BildVerkleinertPanel->show();
    BildVerkleinertTimer->start();
}

void TBildModulForm::cursorMoved(QPoint screenOffset)
{
    StatusPanel0->setText(QStringLiteral("X:") + QString::number(screenOffset.x())
                          + QLatin1Char(' ') + QStringLiteral("Y:")
                          + QString::number(screenOffset.y()));
}

void TBildModulForm::hideFloatingPanels()
{
    InfoPanel->hide();
    HistoryPanelWidget->hide();
}

void TBildModulForm::hideHistoryUnlessPointerOnIt(QPoint globalPos)
{
    // The global pointer position is mapped into the history panel's own coordinates. The panel
    // stays open only while the pointer is inside its rectangle.
    if (!HistoryPanelWidget->rect().contains(HistoryPanelWidget->mapFromGlobal(globalPos)))
        HistoryPanelWidget->hide();
}

void TBildModulForm::showQuickView()
{
    if (!session_ || session_->workingFile().isEmpty() || session_->entries().empty())
        return;
    auto* view = new TQuickViewForm(this);
    view->setObjectName(QStringLiteral("QuickViewForm"));
    // Falls back to the primary screen, and to 1024 × 768 when no screen is known.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    // A change its working file does not hold yet is shown from memory.
    const QByteArray profile = displayProfileOfCurrentEntry(*session_);
    const bool shown = session_->hasUnwrittenChange() ? view->showPicture(session_->workingPicture(), size, profile)
                                                      : view->loadFile(session_->workingFile(), size, profile);
    if (!shown) {
        // The window has not been shown yet and does not delete itself at this point, so it is
        // freed here.
        delete view;
        return;
    }
    // Set only after a successful load, so the full-screen window frees itself when the user
    // closes it.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowFlag(Qt::WindowStaysOnTopHint);
    view->setModal(false);
    view->showFullScreen();
}

// ---- the file list ----------------------------------------------------------------------

void TBildModulForm::syncFileList()
{
    if (!session_)
        return;
    // Rows are compared by the entry text stored under Qt::UserRole. Unchanged rows are skipped,
    // missing rows are appended, and surplus rows are deleted from the end. For 5 rows and 3
    // entries, rows 4 and 3 are removed. The current row becomes -1 when the session's index has
    // no row.
    syncingList_ = true;
    const auto& entries = session_->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString text = entries[i].entryText();
        QListWidgetItem* item = int(i) < FileListBox->count() ? FileListBox->item(int(i)) : nullptr;
        if (item && item->data(Qt::UserRole).toString() == text)
            continue;
        if (!item) {
            item = new QListWidgetItem(FileListBox);
        }
        item->setData(Qt::UserRole, text);
        item->setText(entries[i].displayName);
        item->setIcon(QIcon(QPixmap(entries[i].thumbnail)));
        // Each row spans the list's viewport width less 4 and is 104 high.
        item->setSizeHint(QSize(FileListBox->viewport()->width() - 4, 104));
    }
    while (FileListBox->count() > int(entries.size()))
        delete FileListBox->takeItem(FileListBox->count() - 1);
    const int current = session_->currentIndex();
    FileListBox->setCurrentRow(current >= 0 && current < FileListBox->count() ? current : -1);
    syncingList_ = false;
}

void TBildModulForm::FileListBoxClick(int row)
{
    // Clicks are ignored while a series is being read and for rows that have no entry.
    if (!session_ || readingSeries_ || row < 0 || row >= int(session_->entries().size()))
        return;
    // A click on the row already shown, whose working file is the one on screen, reloads nothing.
    const bool shownAlready = row == session_->currentIndex()
                              && session_->shownFile() == session_->entries()[std::size_t(row)].workingFile;
    if (shownAlready)
        return;
    widgets::WaitCursor wait;
    afterSelection(session_->selectEntry(row));
}

void TBildModulForm::afterSelection(const ShowResult& shown)
{
    // The list is synced first, so its rows and current row match the session before the view and
    // Exif text follow.
    syncFileList();
    if (session_->entries().empty())
        ViewLEADImage->clear();
    showPictureInView(shown);
    refreshExifMemo();
    InfoPanel->hide();
    updateCommandStates();
}

void TBildModulForm::refreshPictureState()
{
    if (!session_)
        return;
    // The size before the new picture is taken to tell a size change (a turn, a resize, a cut)
    // from an edit that keeps the size.
    const QSize before = ViewLEADImage->pictureSize();
    ViewLEADImage->setPicture(session_->workingPicture(), displayProfileOfCurrentEntry(*session_));
    // A fitted view fits the new size again (a turn, a resize, a cut); otherwise the zoom the
    // user chose stays and the scroll steps follow the new size.
    if (viewFitted_ && ViewLEADImage->pictureSize() != before)
        applyDisplayMode();
    else
        zoomTrackChanged(ZoomTrackBar->value());
    syncFileList();
    refreshExifMemo();
    updateCommandStates();
}

void TBildModulForm::refreshExifMemo()
{
    if (!session_)
        return;
    // The explanation first, then the camera data of the picture shown (in a series, the entry
    // chosen in the list).
    QStringList lines = TExif::memoIntroLines();
    if (!session_->entries().empty()) {
        const QStringList exif = session_->exifMemoLines();
        // The camera data is added only when there is some, separated from the explanation by an
        // empty line.
        if (!exif.isEmpty())
            lines << QString() << exif;
    }
    EXIFMemo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TBildModulForm::fileListHovered(int row)
{
    // Hovering does nothing while picture info is switched off or a series is being read.
    if (!session_ || !settings_.pictureInfo || readingSeries_)
        return;
    if (row < 0 || row >= int(session_->entries().size()))
        return;
    const FileListEntry& entry = session_->entries()[std::size_t(row)];
    // The entry's source file is described when it has one; otherwise its working file is.
    const QString file = entry.sourcePath.isEmpty() ? entry.workingFile : entry.sourcePath;
    const QFileInfo fileInfo(file);
    if (!fileInfo.isFile() || fileInfo.size() > kHoverSizeLimit) {
        InfoPanel->hide();
        return;
    }
    // Hovering only describes the entry; the working file stays the selected one.
    if (file != InfoPanel->describedFile()) {
        // The description is rebuilt only when the hovered file differs from the one already
        // described, so moving within a row does not reload it.
        InfoPanel->describe(session_->hoverInfo(row), scalePercent_);
        InfoPanel->setDescribedFile(file);
    }
    QWidget* central = centralWidget();
    const QRect itemRect = FileListBox->visualItemRect(FileListBox->item(row));
    const int rowTop = FileListBox->viewport()->mapTo(central, itemRect.topLeft()).y();
    const int zoomTop = ZoomPanel->mapTo(central, QPoint(0, 0)).y();
    // The panel's top is aligned with the row. If it would reach below the zoom panel, its bottom
    // is aligned with the row's bottom instead, and never placed above 0. For rowTop 500, row
    // height 104, panel height 300 and zoomTop 700: 800 > 700, so y = 500 + 104 − 300 = 304.
    int y = rowTop;
    if (y + InfoPanel->height() > zoomTop)
        y = std::max(0, rowTop + itemRect.height() - InfoPanel->height());
    // The panel's right edge sits 4 pixels left of the work panel's right edge, clamped so x is
    // never negative.
    const int x = WorkPanel->mapTo(central, QPoint(WorkPanel->width(), 0)).x() - InfoPanel->width() - 4;
    InfoPanel->move(std::max(0, x), y);
    InfoPanel->raise();
    InfoPanel->show();
}

// ---- enabled states ---------------------------------------------------------------------

void TBildModulForm::updateCommandStates()
{
    CommandState state;
    // Ready needs a session, no series being read, and no close in progress. Picture additionally
    // needs a non-empty working picture and at least one entry. Undo and redo need a picture too.
    state.ready = session_ && !readingSeries_ && !closing_;
    state.picture = state.ready && !session_->workingPicture().isNull() && !session_->entries().empty();
    state.series = seriesCommandsEnabled_;
    state.undo = state.picture && session_->canUndo();
    state.redo = state.picture && session_->canRedo();
    for (const EditorCommand& command : editorCommands()) {
        QAction* action = actions_.value(QLatin1String(command.id));
        const QString handler = handlerOf(command);
        const ToolCommand* tool = tools_.findCommand(handler);
        const bool toolAllows = !tool || !tool->enabled || tool->enabled(*this);
        // An action is enabled only when its handler is registered, its tool's predicate (if any)
        // allows it, and the command's rule allows it for this state. Each command must have an
        // action in actions_, since the lookup is dereferenced.
        action->setEnabled(handlers_.contains(handler) && toolAllows && commandEnabled(command, state));
    }
    for (const ToolSubMenu& sub : tools_.subMenus()) {
        // Every entry of a tool sub-menu follows the state of the sub-menu's command. That command
        // must be found, as the result is dereferenced.
        const bool enabled = commandEnabled(*findCommand(sub.command.toStdString()), state);
        for (const ToolMenuEntry& entry : sub.entries)
            actions_.value(entry.id)->setEnabled(enabled);
    }
    for (const EditorMenu& menu : editorMenus())
        if (QMenu* m = menus_.value(QLatin1String(menu.id)))
            m->menuAction()->setEnabled(menuEnabled(menu, state));
    for (const RibbonTabDef& tab : ribbonTabs())
        dxRibbon1->setTabVisible(QLatin1String(tab.id), ribbonTabVisible(tab, state));
    for (QWidget* w : {static_cast<QWidget*>(BitBtnNewDrehen), static_cast<QWidget*>(BitBtnNewSpiegeln),
                       static_cast<QWidget*>(SymbolToolBar), static_cast<QWidget*>(Zoom100Button),
                       static_cast<QWidget*>(EinpassenBitBtn), static_cast<QWidget*>(ZoomTrackBar)})
        w->setEnabled(state.picture);
    for (QAction* a : {OpenPictureToolAction, OpenSeriesToolAction})
        a->setEnabled(state.ready);
}

void TBildModulForm::setBusyUi(bool busy)
{
    // The flag set here is what stops list clicks, hovering and the history panel while a series
    // is being read.
    readingSeries_ = busy;
    MainMenu1->setEnabled(!busy);
    dxRibbon1->setEnabled(!busy);
    BefehlToolBar->setEnabled(!busy);
    EffectsPanel->setEnabled(!busy);
    FileListBox->setEnabled(!busy);
    ZoomPanel->setEnabled(!busy);
    if (busy)
        hideFloatingPanels();
    updateCommandStates();
}

// ---- the recent-files panel -------------------------------------------------------------

void TBildModulForm::ShowHistory(HistoryKind kind)
{
    if (!session_ || readingSeries_)
        return;
    // Leaves red-eye mode first. The call returns at once when red-eye mode is not active.
    RoteAugenZurueckBitBtnClick();
    const bool series = kind == HistoryKind::Series;
    HistoryPanelWidget->showEntries(series ? tr("Bilderserie öffnen") : tr("Bild öffnen"),
                                    session_->recentEntries(kind), series, scalePercent_);
    // Scaled by the window's scale: at 150 %, the series panel sits at 155 × 150 / 100 = 232 and
    // the picture panel at 16.
    HistoryPanelWidget->move((series ? 155 : 11) * scalePercent_ / 100, 2);
    HistoryPanelWidget->raise();
    HistoryPanelWidget->show();
}

void TBildModulForm::historyNormalOpenClicked()
{
    // The panel's open button opens a series when it lists folders, otherwise a single picture.
    if (HistoryPanelWidget->foldersShown())
        BilderserieOeffnenClick();
    else
        BildOeffnenClick();
}

void TBildModulForm::historyEntryClicked(const QString& path)
{
    if (!session_)
        return;
    const QFileInfo info(path);
    const bool folder = HistoryPanelWidget->foldersShown();
    // The entry must still exist as the kind the panel shows, a folder for series and a file for
    // pictures; otherwise the click does nothing.
    if (folder ? !info.isDir() : !info.isFile())
        return;
    // With unsaved changes, nothing is opened unless askToSaveChanges returns true.
    if (session_->modified() && !askToSaveChanges(false))
        return;
    if (folder)
        ReadSeries(path);
    else
        OpenSinglePicture(path);
}

// ---- events -----------------------------------------------------------------------------

bool TBildModulForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Entering or moving over the reduction notice hides it and stops its timer, so the timer does
    // not fire on a hidden panel.
    if (watched == BildVerkleinertPanel && (type == QEvent::Enter || type == QEvent::MouseMove)) {
        BildVerkleinertTimer->stop();
        BildVerkleinertPanel->hide();
    } else if (type == QEvent::Enter && watched->parent() == EffectButtonsPanel) {
        hideHistoryUnlessPointerOnIt(static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
    }
    // Every event is still passed to the base class, so this filter observes events but never
    // consumes one.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace editor
