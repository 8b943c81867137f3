#pragma once
// The start window: the program's main window. Its creation works out folders, edition,
// language, scaling and colours; it never shows itself at start but hides, and one timer tick
// later opens the editor through the OpenEditor handler that main() supplies (app cannot
// depend on the editor). While the editor runs it serves only as the About box.

#include "app/StartUpValues.h"
#include "app/StartWindowTexts.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace widgets {
class GradientPanel;
}

namespace app {

// The panel shown when the window is opened from the editor; About is the only one in use.
inline constexpr int kStartWindowModeAbout = 3;

struct StartWindowOptions {
    QString programFilePath;       // empty: the running executable; its name chooses the edition
    int screenHeight = 0;          // 0: height of the primary screen
    bool installTranslator = true; // load the interface translation of the language
};

class TAm : public QDialog {
    Q_OBJECT
public:
    // Builds the editor with the start window's values and runs it modally; returns when the
    // editor has closed. The handler tells the start window its editor (setEditorWindow).
    using OpenEditorHandler = std::function<void(TAm& startWindow)>;
    // Opens web pages and mail addresses (the desktop's default program unless replaced).
    using LinkOpener = std::function<bool(const QString& text)>;

    using Options = StartWindowOptions;

    // Without a handler the window arms no timer and serves as About box only.
    explicit TAm(OpenEditorHandler openEditor, const Options& options = Options(),
                 QWidget* parent = nullptr);
    ~TAm() override;

    // The one start window of the run (the last one created that still exists), or nullptr.
    static TAm* instance();

    const StartUpValues& values() const { return values_; }
    const StartWindowTexts& texts() const { return texts_; }
    QString caption(StartWindowText which) const { return texts_.caption(which); }

    // Hides the start window and runs the editor; returns when it has closed. When the editor
    // is then no longer shown the run is over and the start window closes itself.
    void OpenEditor();
    void setEditorWindow(QWidget* editor) { editor_ = editor; }
    QWidget* editorWindow() const { return editor_; }

    // The About box: StartWindowMode 3, centred on the screen of `over` (the primary screen when
    // none), modal. Returns when closed.
    void showAboutBox(QWidget* over = nullptr);

    void setLinkOpener(LinkOpener opener) { linkOpener_ = std::move(opener); }

    int StartWindowMode = 0;

    // Controls, named as in the window's design.
    QLabel* Label17 = nullptr;     // status line of the start panel
    QTimer* Timer1 = nullptr;      // one-shot, 1 ms: opens the editor
    std::array<QWidget*, 6> Panels{};                      // Panel1 … Panel6
    std::array<widgets::GradientPanel*, 6> Gradients{};    // JvGradient1 … JvGradient6
    std::array<QLabel*, 6> Images{};                       // Image1 … Image6
    QLabel* Image2BKG = nullptr;
    QLabel* Image3BKG = nullptr;
    QLabel* WelcomeLabel = nullptr;
    QPushButton* BitBtn6 = nullptr;   // "start the program"
    QPushButton* InfoBitBtn = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* TitleLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* CopyrightLabel = nullptr;
    QLabel* RightsLabel = nullptr;
    QLabel* WebPageLabel = nullptr;
    QLabel* Label15 = nullptr;        // product web page link
    QLabel* SupportMailLabel = nullptr;
    QLabel* Label16 = nullptr;        // support mail link
    QPushButton* BitBtn14 = nullptr;  // closes the About box
    QPushButton* BitBtn15 = nullptr;  // not used in the About box

signals:
    // The start window has closed for good: the run is over.
    void startWindowClosed();

public slots:
    void Timer1Timer();
    void BitBtn6Click();
    void BitBtn14Click();
    void Label15Click();
    void Label16Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int scaled(int value) const;
    void createControls();
    void placeControls();
    void loadPictures();
    void setCaptions();
    void setColours();
    void reportMissingTextFile();
    void showAboutPanel();

    OpenEditorHandler openEditor_;
    LinkOpener linkOpener_;
    StartUpValues values_;
    StartWindowTexts texts_;
    QPointer<QWidget> editor_;
    bool editorFinished_ = false;
    bool aboutRunning_ = false;
    QPointer<QWidget> aboutOver_;
};

// The editor's "Info": shows the start window as About box over `parent` and returns when it
// is closed. Without a start window (a window used on its own) a passing one serves.
void ShowAboutBox(QWidget* parent);

} // namespace app
