#pragma once
// The editor window: the working picture in its view, the file list with thumbnails, the
// command menus and tool buttons, and the flows of opening, reading a series, turning,
// resizing, new pictures, undo and saving.
//
// All picture and file work is done by EditorSession; this window asks the user (through the
// DialogService), shows progress and keeps its controls in step with the session.
//
// The start window builds it with the EditorStartValues and calls exec(), which returns when
// the window has closed. Closing asks about unsaved changes, removes the session's files and
// folders and writes "program.ini".

#include "app/ProgramSettings.h"
#include "editor/EditorSession.h"
#include "editor/EditorStartValues.h"
#include "widgets/ToolLook.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class QToolBar;
class QToolButton;

namespace widgets {
class PictureView;
}

namespace editor {

class HistoryPanel;
class PictureInfoPanel;

class TBildModulForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TBildModulForm(const EditorStartValues& values, QWidget* parent = nullptr);
    ~TBildModulForm() override;

    // Shows the window and returns when it has closed.
    void exec();

    // The session is there from creation until the window has closed (null afterwards, and
    // when the folders could not be made).
    EditorSession* session() const { return session_.get(); }
    const EditorStartValues& startValues() const { return values_; }
    const app::ProgramSettings& settings() const { return settings_; }
    void setPictureInfoEnabled(bool on) { settings_.pictureInfo = on; }
    int scalePercent() const { return scalePercent_; }
    widgets::ToolLook toolLook() const;
    bool readingSeries() const { return readingSeries_; }

    // ---- operations other windows call --------------------------------------------------
    void PushUndoStep();
    void CommitWorkingPicture();
    // Shows a working file; false when it could not be shown.
    bool ShowWorkingFile(const QString& path, bool force);
    void OpenSinglePicture(const QString& path);
    // Reads every picture of the folder; `recordInHistory` off for the examples.
    void ReadSeries(const QString& folder, bool recordInHistory = true);
    void RotateWorkingPicture(int kind, int angle = 0, bool rotateLeft = false);

    // ---- command handlers ---------------------------------------------------------------
    void NeuesBildClick();
    void NeuAusZwischenablageClick();
    void BildOeffnenClick();
    void BilderserieOeffnenClick();
    // False when the user cancelled (dialog or overwrite question) or writing failed.
    bool BildSpeichernClick();
    bool BilderserieSpeichernClick();
    void BitBtnNew0Click(); // left
    void BitBtnNew1Click(); // right
    void BitBtnNew2Click(); // free, right
    void BitBtnNew3Click(); // free, left
    void BitBtnNew4Click(); // 180 degrees
    void BitBtnNew5Click(); // mirror left to right
    void BitBtnNew6Click(); // flip top to bottom
    void BitBtnNew8Click(); // size
    void UndoBitBtnNewClick();
    void FileListBoxClick(int row);
    void ShowHistory(HistoryKind kind);

signals:
    // The window has closed (after the clean-up).
    void editorClosed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // construction (fBildModul.cpp)
    void buildActions();
    void buildMenus();
    void buildLayout();
    void retranslateUi();
    void FormShow();
    void FormActivate();
    void fadeStep();
    void showBuildDate();
    void FormClose();

    // view, list and state (fBildModulView.cpp)
    void showPictureInView(const ShowResult& shown);
    void applyDisplayMode();
    void setZoomTrack(int value);
    void zoomTrackChanged(int value);
    void Zoom100ButtonClick();
    void EinpassenBitBtnClick();
    void showReductionNotice();
    void syncFileList();
    void afterSelection(const ShowResult& shown);
    void refreshPictureState();
    void updateCommandStates();
    void setBusyUi(bool busy);
    void refreshExifMemo();
    void fileListHovered(int row);
    void hideFloatingPanels();
    void cursorMoved(QPoint screenOffset);
    void historyEntryClicked(const QString& path);
    void historyNormalOpenClicked();
    void showQuickView();

    // opening, saving, new pictures (fBildModulFiles.cpp)
    bool askToSaveChanges(bool closing);
    void reportOpenResult(const OpenResult& result, bool series);
    void afterNewPicture(const QString& workingFile);
    void seriesProgress(int done, int count, const QString& fileName);
    void clearProgress();

    EditorStartValues values_;
    std::unique_ptr<EditorSession> session_;
    app::ProgramSettings settings_;
    int scalePercent_ = 100;
    bool shownOnce_ = false;
    bool activatedOnce_ = false;
    bool fadeIn_ = true;
    bool readingSeries_ = false;
    bool AbortReading = false;
    bool closeAfterReading_ = false;
    bool closing_ = false;
    bool seriesCommandsEnabled_ = false;
    bool syncingList_ = false;
    QString lastSourceFile_;     // program argument or the file opened last
    QString hoverDescribed_;     // source file the info panel describes
    QString lastSaveFileName_;   // the save dialog's previous file name
    QString sessionError_;

    // controls, by the names of the program
    QWidget* WorkPanel = nullptr;
    QWidget* LeadImagePanel = nullptr;
    widgets::PictureView* ViewLEADImage = nullptr;
    QLabel* BildVerkleinertPanel = nullptr;
    QTimer* BildVerkleinertTimer = nullptr;
    PictureInfoPanel* InfoPanel = nullptr;
    QWidget* ZoomPanel = nullptr;
    QSlider* ZoomTrackBar = nullptr;
    QLabel* ZoomLabel = nullptr;
    QPushButton* Zoom100Button = nullptr;
    QPushButton* EinpassenBitBtn = nullptr;
    QWidget* AbortPanel = nullptr;
    QPushButton* AbortBitBtn = nullptr;
    QWidget* EffectsPanel = nullptr;
    QToolButton* BitBtnNewDrehen = nullptr;
    QToolButton* BitBtnNewSpiegeln = nullptr;
    QToolButton* BitBtnNew8 = nullptr;
    QToolButton* UndoBitBtnNew = nullptr;
    QWidget* FileListPanel = nullptr;
    QListWidget* FileListBox = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    HistoryPanel* HistoryPanelWidget = nullptr;
    QLabel* LastBuildLabel = nullptr;
    QPlainTextEdit* EXIFMemo = nullptr;
    QToolBar* BefehlToolBar = nullptr;
    QTimer* FadeTimer = nullptr;

    QMenu* DateiMenu = nullptr;
    QMenu* BildrotationMenu = nullptr;
    QMenu* BildmanipulationMenu = nullptr;
    QMenu* DrehenPopup = nullptr;
    QMenu* SpiegelnPopup = nullptr;

    QAction* NeuesBildAction = nullptr;
    QAction* NeuAusZwischenablageAction = nullptr;
    QAction* BildOeffnenAction = nullptr;
    QAction* BilderserieOeffnenAction = nullptr;
    QAction* BildSpeichernAction = nullptr;
    QAction* BilderserieSpeichernAction = nullptr;
    QAction* UndoAction = nullptr;
    QAction* BeendenAction = nullptr;
    QAction* RotateLeftAction = nullptr;
    QAction* RotateRightAction = nullptr;
    QAction* FreeRightAction = nullptr;
    QAction* FreeLeftAction = nullptr;
    QAction* Rotate180Action = nullptr;
    QAction* MirrorAction = nullptr;
    QAction* FlipAction = nullptr;
    QAction* SizeAction = nullptr;
    QAction* OpenPictureToolAction = nullptr;
    QAction* OpenSeriesToolAction = nullptr;
    QAction* SaveToolAction = nullptr;
    QAction* UndoToolAction = nullptr;
};

} // namespace editor
