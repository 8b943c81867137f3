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
#include "app/ui/SettingsWindows.h"
#include "editor/EditorSession.h"
#include "editor/EditorStartValues.h"
#include "editor/ui/ToolRegistry.h"
#include "widgets/ToolLook.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class QToolBar;
class QToolButton;

namespace widgets {
class PictureView;
class RegionMouseTool;
class Ribbon;
}

namespace editor {

class HistoryPanel;
class LogoPanel;
class PictureInfoPanel;
class RedeyePanel;

class TBildModulForm : public QMainWindow {
    Q_OBJECT
public:
    // `tools` holds the handlers of the tool folders; commands nobody handles stay disabled.
    explicit TBildModulForm(const EditorStartValues& values, ToolRegistry tools = {}, QWidget* parent = nullptr);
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
    // Writes the working file; a file that cannot be written is reported.
    void CommitWorkingPicture();
    // Shows a working file; false when it could not be shown.
    bool ShowWorkingFile(const QString& path, bool force);
    void OpenSinglePicture(const QString& path);
    // Reads every picture of the folder; `recordInHistory` off for the examples.
    // `only`: these pictures of the folder rather than all of them.
    void ReadSeries(const QString& folder, bool recordInHistory = true, const QStringList& only = {});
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
    void BitBtnNew7Click(); // crop, also "Papierabzüge vorbereiten"
    void UndoBitBtnNewClick();
    void RedoClick();
    // Red-eye mode (fBildModulRedEye.cpp): enter, "Rote Augen entfernen", "Fertig - Zurück".
    void BitBtnNew18Click();
    void DoBitBtnClick();
    void RoteAugenZurueckBitBtnClick();
    bool redeyeMode() const { return RedeyeMode; }
    void FileListBoxClick(int row);
    void ShowHistory(HistoryKind kind);
    void ExifAnzeigenClick();
    void HilfedateiClick();
    void UpdatePruefenClick();
    void FotoverwaltungClick();
    void InfoClick();
    // Print, photo album, calendar, poster: first the measuring units. The print tools call it
    // before they open.
    void printCommandClick(const QString& command);
    void RecentPictureClick(const QString& path);
    void FarbenDesProgrammsClick();
    void GrundeinstellungenClick();
    void SkalierungClick();
    void SpracheClick(int languageIndex);

    // ---- for registered tools ---------------------------------------------------------------
    // Brings view, list and commands in step after a tool changed the working picture.
    void refreshPictureState();
    // Shows a picture a tool added to the list (its working file; empty: it could not be added).
    void afterNewPicture(const QString& workingFile);
    // Shows the sentence of a change that failed or could not be written (nothing otherwise).
    void reportChange(const ChangeResult& change);
    // The help page of the interface language at a topic ("help-expert"): a file URL with the
    // anchor; a missing page is reported.
    void openHelpTopic(const QString& anchor);
    // Asks a running series read to stop (Escape in a tool window).
    void abortReading() { AbortReading = true; }

    // ---- the interface ----------------------------------------------------------------------
    // The action of a command of the command table (nullptr for an unknown id).
    QAction* commandAction(const QString& id) const { return actions_.value(id); }
    bool ribbonMode() const { return ribbonMode_; }
    // The photo manager "Fotoverwaltung" starts; empty hides the command.
    QString photoManager() const { return photoManager_; }
    void setPhotoManager(const QString& program);
    // Where help pages and web pages are handed to the desktop (tests replace it).
    using ShellOpener = std::function<bool(const QString& pathOrUrl)>;
    void setShellOpener(ShellOpener opener) { shellOpener_ = std::move(opener); }
    // Starts a separate program without waiting (tests replace it).
    using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
    void setProgramStarter(ProgramStarter starter) { programStarter_ = std::move(starter); }
    // InchMode for printing: cleared before every print command, set by the metric/inch choice.
    bool inchMode() const { return inchMode_; }

signals:
    // The window has closed (after the clean-up).
    void editorClosed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Pictures or a folder dropped on the window (fBildModulDrop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // construction (fBildModul.cpp)
    void buildLayout();
    void retranslateUi();
    void FormShow();
    void FormActivate();
    void fadeStep();
    void showBuildDate();
    void FormClose();

    // commands, menus, ribbon, bars and settings toggles (fBildModulCommands.cpp)
    void buildCommands();
    void buildHandlers();
    void buildClassicMenu();
    void buildToolBars();
    void buildToolPanel(QWidget* parent);
    void buildRibbon();
    void retranslateCommands();
    void runCommand(const QString& id);
    // The profile the view shows the current picture with, for the tool windows a command opens.
    QByteArray editedPictureProfile() const;
    // What every command does before its handler: leaves red-eye mode, shows the tool buttons.
    void beforeCommand(const QString& id);
    void beforeToolButton();
    void applyInterfaceMode();
    void applyVisibilitySettings();
    void syncToggleStates();
    void fillRecentPictures();
    void toggleSetting(const QString& id, bool checked);
    QMenu* buildMenu(const char* id);
    app::SettingsWindowContext settingsContext();
    void afterSettingsWindow(app::SettingsOutcome outcome);

    // red-eye mode (fBildModulRedEye.cpp)
    void buildRedeyePanel(QWidget* parent);
    void restoreRedeyeRegion(const QRect& region);
    void RoteAugenHelpLabelClick();
    void RoteAugenVideoLabelClick();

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
    void updateCommandStates();
    void setBusyUi(bool busy);
    void refreshExifMemo();
    void fileListHovered(int row);
    void hideFloatingPanels();
    // The pointer moved over the view or a tool button: the history panel gives way unless the
    // pointer is on it (it lies over both).
    void hideHistoryUnlessPointerOnIt(QPoint globalPos);
    void cursorMoved(QPoint screenOffset);
    void historyEntryClicked(const QString& path);
    void historyNormalOpenClicked();
    void showQuickView();

    // opening, saving, new pictures (fBildModulFiles.cpp)
    bool askToSaveChanges(bool closing);
    void reportOpenResult(const OpenResult& result, bool series);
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
    bool viewFitted_ = false; // the view shows the picture fitted (or whole at 100 %), not a chosen zoom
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
    QToolBar* SymbolToolBar = nullptr;
    QTimer* FadeTimer = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    widgets::Ribbon* dxRibbon1 = nullptr;
    LogoPanel* LogoPanelWidget = nullptr;
    QWidget* EffectButtonsPanel = nullptr;

    QMenu* DrehenPopup = nullptr;
    QMenu* SpiegelnPopup = nullptr;
    QAction* OpenPictureToolAction = nullptr;
    QAction* OpenSeriesToolAction = nullptr;
    RedeyePanel* RedeyePanelWidget = nullptr;
    widgets::RegionMouseTool* RedeyeRegionTool = nullptr;
    bool RedeyeMode = false;

    // The command table's actions and menus by id, and one handler per command.
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, std::function<void()>> handlers_;
    ToolRegistry tools_;
    bool ribbonMode_ = true;
    bool inchMode_ = false;
    QString photoManager_;
    // Help pages of the interface language (a missing one is reported) and the edition's web page.
    void openHelpPage(const QString& page);
    QString helpPagePath(const QString& page) const;
    void openEditionWebPage();
    ShellOpener shellOpener_;
    ProgramStarter programStarter_;
    // A settings change ends the program: it starts again with the pictures that were open.
    bool restartAfterClose_ = false;
    QStringList picturesToReopen() const;
};

} // namespace editor
