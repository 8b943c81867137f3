/*
 * Runs the picture editor's main window, which owns one EditorSession at a time together with the
 * settings read when the window is first shown. The constructor scales the fonts, builds commands,
 * menus, tool bars and the widget tree, and tries to create the session, keeping any error text
 * instead of throwing. The first show calls FormShow to read settings, apply colours and open the
 * start picture or series, and FormActivate follows through a zero-delay timer to maximise, fade
 * in and load the examples. Closing runs the save query, after which FormClose removes hand-over
 * files and session folders and writes the settings; exec blocks in a local loop until
 * editorClosed.
 */
#include "editor/fBildModul.h"

#include "app/FileHelpers.h"
#include "app/MarkerFiles.h"
#include "app/ProgramData.h"
#include "app/ProgramPlaces.h"
#include "app/ScalePercent.h"
#include "app/TextHelpers.h"
#include "app/Translator.h"
#include "editor/Exif.h"
#include "editor/ui/HistoryPanel.h"
#include "editor/ui/LogoPanel.h"
#include "editor/ui/PictureInfoPanel.h"
#include "editor/ui/RedeyePanel.h"
#include "widgets/Colours.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/ZoomKeys.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {
namespace {

// Hand-over files of the tools, removed when the editor closes.
const char* const kHandOverFiles[] = {"actsymbol.bmp", "actsymbol-mask.bmp", "gr32.bmp",
                                      "Morph.jpg",     "rahmen.bmp",         "Assign.bmp",
                                      "Assign.jpg",    "maskk-bkg.bmp"};

// A user-data folder given in the start values wins and gets a trailing slash; an empty one falls
// back to the program places. Later code such as FormShow then appends file names directly.
QString userDataFolderOf(const EditorStartValues& values)
{
    if (!values.userDataFolder.isEmpty())
        return app::includeTrailingSlash(values.userDataFolder);
    return app::currentProgramPlaces().userDataFolder;
}

// Same rule as for the user-data folder: the start value with a trailing slash, otherwise the
// program's own folder.
QString programFolderOf(const EditorStartValues& values)
{
    if (!values.programFolder.isEmpty())
        return app::includeTrailingSlash(values.programFolder);
    return app::programFolder();
}

} // namespace

TBildModulForm::TBildModulForm(const EditorStartValues& values, ToolRegistry tools, QWidget* parent)
    : QMainWindow(parent), values_(values), tools_(std::move(tools))
{
    setObjectName(QStringLiteral("BildModulForm"));
    setAcceptDrops(true);
    values_.userDataFolder = userDataFolderOf(values);
    values_.programFolder = programFolderOf(values);

    // Creation, step 1: scaling.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The scale comes from the primary screen's height, with 768 assumed when there is no screen,
    // and from the user-data folder.
    scalePercent_ = app::scalePercentFor(screen ? screen->geometry().height() : 768,
                                         values_.userDataFolder);
    // A translator is installed only when languageIsInstalled reports the chosen language as
    // missing.
    if (!app::languageIsInstalled(values_.languageIndex))
        app::installTranslatorFor(values_.languageIndex, values_.programFolder);
    // The scaling applies to the texts as well as to the panels.
    if (scalePercent_ != 100) {
        QFont scaled = font();
        // Only fonts with a point size are scaled, since pointSizeF is not above 0 for a
        // pixel-sized font. At 125 percent a 9-point font becomes 11.25 points.
        if (scaled.pointSizeF() > 0) {
            scaled.setPointSizeF(scaled.pointSizeF() * scalePercent_ / 100.0);
            setFont(scaled);
        }
    }

    // These build steps must come before retranslateUi, which sets texts on the widgets they
    // create.
    buildCommands();
    buildHandlers();
    buildClassicMenu();
    buildToolBars();
    buildRibbon();
    buildLayout();

    // Step 2: the window starts fully transparent and fades in at the first activation
    // (where the platform can show transparency).
    fadeIn_ = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (fadeIn_)
        setWindowOpacity(0.0);
    // The fade timer ticks every millisecond, and each tick of fadeStep raises the opacity by 15
    // of 255 steps.
    FadeTimer = new QTimer(this);
    FadeTimer->setInterval(1);
    connect(FadeTimer, &QTimer::timeout, this, &TBildModulForm::fadeStep);

    // Step 4: folders. Creating the session removes what sessions no live copy holds, and its
    // own folders start empty.
    setWindowTitle(values_.windowTitle);
    // A failing session is not fatal here. The text is kept in sessionError_, FormShow shows it in
    // a warning, and session_ stays null.
    try {
        session_ = std::make_unique<EditorSession>(values_.userDataFolder, values_.programFolder);
    } catch (const std::exception& e) {
        sessionError_ = QString::fromLocal8Bit(e.what());
    }
    lastSourceFile_ = values_.pictureToOpen;

    retranslateUi();
    // Step 5: everything that needs a picture waits for one.
    updateCommandStates();
}

TBildModulForm::~TBildModulForm() = default;

widgets::ToolLook TBildModulForm::toolLook() const
{
    widgets::ToolLook look;
    look.largeFont = settings_.largeFont;
    look.xlStyle = values_.xlStyle;
    look.startColor = widgets::fromQColor(values_.startColor);
    look.endColor = widgets::fromQColor(values_.endColor);
    look.scalePercent = scalePercent_;
    look.windowTitle = values_.windowTitle;
    look.recomFolder = values_.recomFolder;
    return look;
}

void TBildModulForm::exec()
{
    // The modal run uses a nested loop that editorClosed ends. If show left the window hidden, the
    // loop is skipped so exec cannot block.
    QEventLoop loop;
    connect(this, &TBildModulForm::editorClosed, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    if (isVisible())
        loop.exec();
}

// ---- construction -----------------------------------------------------------------------

void TBildModulForm::buildLayout()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralPanel"));
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    LogoPanelWidget = new LogoPanel(central);
    LogoPanelWidget->setTitle(values_.windowTitle);
    LogoPanelWidget->setColours(values_.startColor, values_.endColor);
    column->addWidget(LogoPanelWidget);
    auto* mainLayout = new QHBoxLayout;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    column->addLayout(mainLayout, 1);

    // Tool buttons on the left.
    buildToolPanel(central);
    // buildToolPanel creates EffectsPanel, so it has to run before the panel is added here; the
    // red-eye panel follows the same pattern.
    mainLayout->addWidget(EffectsPanel);
    buildRedeyePanel(central);
    mainLayout->addWidget(RedeyePanelWidget);

    // The work panel: view, abort panel, zoom panel.
    WorkPanel = new QWidget(central);
    WorkPanel->setObjectName(QStringLiteral("WorkPanel"));
    auto* work = new QVBoxLayout(WorkPanel);
    work->setContentsMargins(0, 0, 0, 0);
    work->setSpacing(0);
    LeadImagePanel = new QWidget(WorkPanel);
    LeadImagePanel->setObjectName(QStringLiteral("LeadImagePanel"));
    auto* lead = new QVBoxLayout(LeadImagePanel);
    lead->setContentsMargins(0, 0, 0, 0);
    ViewLEADImage = new widgets::PictureView(LeadImagePanel);
    ViewLEADImage->setObjectName(QStringLiteral("ViewLEADImage"));
    lead->addWidget(ViewLEADImage);
    work->addWidget(LeadImagePanel, 1);

    AbortPanel = new QWidget(WorkPanel);
    AbortPanel->setObjectName(QStringLiteral("AbortPanel"));
    auto* abort = new QHBoxLayout(AbortPanel);
    AbortBitBtn = new QPushButton(AbortPanel);
    AbortBitBtn->setObjectName(QStringLiteral("AbortBitBtn"));
    abort->addStretch();
    abort->addWidget(AbortBitBtn);
    abort->addStretch();
    // The abort panel starts hidden. When shown, it shares the work column with the picture panel
    // at equal stretch.
    AbortPanel->hide();
    work->addWidget(AbortPanel, 1);
    // The button only raises AbortReading; closeEvent raises the same flag to stop a series read.
    connect(AbortBitBtn, &QPushButton::clicked, this, [this] { AbortReading = true; });

    ZoomPanel = new QWidget(WorkPanel);
    ZoomPanel->setObjectName(QStringLiteral("ZoomPanel"));
    auto* zoom = new QHBoxLayout(ZoomPanel);
    zoom->setContentsMargins(6, 2, 6, 2);
    ZoomTrackBar = new QSlider(Qt::Horizontal, ZoomPanel);
    ZoomTrackBar->setObjectName(QStringLiteral("ZoomTrackBar"));
    // The slider spans the view's own zoom limits and starts at 100 percent, moving 10 percent per
    // page step.
    ZoomTrackBar->setRange(widgets::PictureView::kMinZoom, widgets::PictureView::kMaxZoom);
    ZoomTrackBar->setValue(100);
    ZoomTrackBar->setPageStep(10);
    ZoomLabel = new QLabel(ZoomPanel);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    ZoomLabel->setMinimumWidth(90);
    Zoom100Button = new QPushButton(ZoomPanel);
    Zoom100Button->setObjectName(QStringLiteral("Zoom100Button"));
    EinpassenBitBtn = new QPushButton(ZoomPanel);
    EinpassenBitBtn->setObjectName(QStringLiteral("EinpassenBitBtn"));
    zoom->addWidget(ZoomTrackBar, 1);
    zoom->addWidget(ZoomLabel);
    zoom->addWidget(Zoom100Button);
    zoom->addWidget(EinpassenBitBtn);
    work->addWidget(ZoomPanel);
    // Moving the slider clears viewFitted_, so later viewport resizes no longer refit the picture.
    connect(ZoomTrackBar, &QSlider::valueChanged, this, [this](int value) {
        viewFitted_ = false; // the user chose a zoom of their own
        zoomTrackChanged(value);
    });
    connect(Zoom100Button, &QPushButton::clicked, this, &TBildModulForm::Zoom100ButtonClick);
    connect(EinpassenBitBtn, &QPushButton::clicked, this, &TBildModulForm::EinpassenBitBtnClick);
    // Zoom keys: In and Out zoom one step about the centre, Fit behaves like the Einpassen button,
    // and Natural acts only once a picture is shown.
    widgets::addZoomKeys(this, [this](widgets::ZoomKey key) {
        switch (key) {
        case widgets::ZoomKey::In: ViewLEADImage->zoomAboutCentre(1); break;
        case widgets::ZoomKey::Out: ViewLEADImage->zoomAboutCentre(-1); break;
        case widgets::ZoomKey::Fit: EinpassenBitBtnClick(); break;
        case widgets::ZoomKey::Natural:
            if (ViewLEADImage->hasPicture())
                Zoom100ButtonClick();
            break;
        }
    });
    mainLayout->addWidget(WorkPanel, 1);

    // The file list on the right.
    FileListPanel = new QWidget(central);
    FileListPanel->setObjectName(QStringLiteral("FileListPanel"));
    auto* listLayout = new QVBoxLayout(FileListPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    FileListBox = new QListWidget(FileListPanel);
    FileListBox->setObjectName(QStringLiteral("FileListBox"));
    FileListBox->setIconSize(QSize(100, 100));
    FileListBox->setUniformItemSizes(true);
    FileListBox->setMouseTracking(true);
    FileListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    listLayout->addWidget(FileListBox);
    // The list width follows the scale: 260 pixels at 100 percent, 325 at 125.
    FileListPanel->setFixedWidth(260 * scalePercent_ / 100);
    FileListPanel->hide();
    mainLayout->addWidget(FileListPanel);
    // Row changes made while syncingList_ is set come from code keeping the list in step, and are
    // not treated as clicks.
    connect(FileListBox, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncingList_)
            FileListBoxClick(row);
    });
    connect(FileListBox, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { fileListHovered(FileListBox->row(item)); });
    FileListBox->viewport()->installEventFilter(this);

    // Floating panels.
    BildVerkleinertPanel = new QLabel(LeadImagePanel);
    BildVerkleinertPanel->setObjectName(QStringLiteral("BildVerkleinertPanel"));
    BildVerkleinertPanel->setAlignment(Qt::AlignCenter);
    BildVerkleinertPanel->setWordWrap(true);
    BildVerkleinertPanel->setFrameShape(QFrame::Box);
    BildVerkleinertPanel->setAutoFillBackground(true);
    BildVerkleinertPanel->setMouseTracking(true);
    {
        QPalette pal = BildVerkleinertPanel->palette();
        pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
        BildVerkleinertPanel->setPalette(pal);
    }
    // The reduction notice is a pale-yellow box of 420 by 60 pixels, scaled, floating over the
    // picture panel. Its single-shot timer hides it 7 seconds after being started.
    BildVerkleinertPanel->setFixedSize(420 * scalePercent_ / 100, 60 * scalePercent_ / 100);
    BildVerkleinertPanel->installEventFilter(this);
    BildVerkleinertPanel->hide();
    BildVerkleinertTimer = new QTimer(this);
    BildVerkleinertTimer->setObjectName(QStringLiteral("BildVerkleinertTimer"));
    BildVerkleinertTimer->setSingleShot(true);
    BildVerkleinertTimer->setInterval(7000);
    connect(BildVerkleinertTimer, &QTimer::timeout, BildVerkleinertPanel, &QWidget::hide);

    InfoPanel = new PictureInfoPanel(central);
    HistoryPanelWidget = new HistoryPanel(central);
    connect(HistoryPanelWidget, &HistoryPanel::entryClicked, this,
            &TBildModulForm::historyEntryClicked);
    connect(HistoryPanelWidget, &HistoryPanel::normalOpenClicked, this,
            &TBildModulForm::historyNormalOpenClicked);

    LastBuildLabel = new QLabel(WorkPanel);
    LastBuildLabel->setObjectName(QStringLiteral("LastBuildLabel"));
    {
        QFont small = LastBuildLabel->font();
        small.setPointSize(8);
        LastBuildLabel->setFont(small);
    }
    // The build-date label is positioned absolutely in the work panel at 8 points. showBuildDate
    // repeats the move after resizing it to its text.
    LastBuildLabel->move(392, 20);
    LastBuildLabel->hide();

    EXIFMemo = new QPlainTextEdit(central);
    EXIFMemo->setObjectName(QStringLiteral("EXIFMemo"));
    EXIFMemo->setReadOnly(true);
    EXIFMemo->setFixedWidth(300 * scalePercent_ / 100);
    EXIFMemo->hide();
    // The EXIF memo is inserted at the file list's index, so it sits directly to the left of the
    // list.
    mainLayout->insertWidget(mainLayout->indexOf(FileListPanel), EXIFMemo);

    connect(ViewLEADImage, &widgets::PictureView::cursorMoved, this,
            [this](QPoint offset, QPoint) { cursorMoved(offset); });
    connect(ViewLEADImage, &widgets::PictureView::cursorLeft, this,
            [this] { StatusPanel0->clear(); });
    // Moving over the picture hides the info panel, and hides the history panel unless the pointer
    // is on it.
    connect(ViewLEADImage, &widgets::PictureView::mouseMovedOver, this, [this](QPoint globalPos) {
        InfoPanel->hide();
        hideHistoryUnlessPointerOnIt(globalPos);
    });
    connect(ViewLEADImage, &widgets::PictureView::doubleClicked, this,
            &TBildModulForm::showQuickView);
    connect(ViewLEADImage, &widgets::PictureView::zoomChangedByUser, this,
            [this](int percent) {
                viewFitted_ = false;
                setZoomTrack(percent);
            });
    // A fitted picture stays fitted when the window changes size (it is first shown before the
    // window has its final size).
    connect(ViewLEADImage, &widgets::PictureView::viewportResized, this, [this] {
        if (viewFitted_ && ViewLEADImage->hasPicture())
            applyDisplayMode();
    });

    // Status bar: cursor position, progress text, file name, progress bar.
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel0 = new QLabel(bar);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setMinimumWidth(140);
    StatusPanel1 = new QLabel(bar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel2 = new QLabel(bar);
    StatusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    ProgressBar1 = new QProgressBar(bar);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setMaximumWidth(200);
    ProgressBar1->hide();
    bar->addWidget(StatusPanel0);
    // The two text panels share the spare width equally, and the progress bar stays at the right
    // as a permanent widget.
    bar->addWidget(StatusPanel1, 1);
    bar->addWidget(StatusPanel2, 1);
    bar->addPermanentWidget(ProgressBar1);

    setTabOrder(FileListBox, ZoomTrackBar);
    setTabOrder(ZoomTrackBar, Zoom100Button);
    setTabOrder(Zoom100Button, EinpassenBitBtn);
}

void TBildModulForm::retranslateUi()
{
    retranslateCommands();
    AbortBitBtn->setText(tr("Bilder einlesen abbrechen"));
    Zoom100Button->setText(QStringLiteral("100%"));
    EinpassenBitBtn->setText(tr("Einpassen"));
    // The label repeats the slider's current value, for example "Zoom: 100%".
    ZoomLabel->setText(tr("Zoom:") + QLatin1Char(' ') + QString::number(ZoomTrackBar->value())
                       + QLatin1Char('%'));
    BildVerkleinertPanel->setText(
        tr("Bild wurde zur Performance-Verbesserung  verkleinert, auf eine maximale "
           "Kantenlänge von 3600 Pixeln.")
        + QLatin1Char(' ')
        + tr("Volle Auflösung: Einstellungen, „Bilder in voller Auflösung bearbeiten“.", "reduction notice"));
    EXIFMemo->setPlaceholderText(TExif::memoIntroLines().join(QLatin1Char('\n')));
}

void TBildModulForm::changeEvent(QEvent* event)
{
    // Retranslation waits until MainMenu1 exists, because retranslateUi touches widgets created by
    // the build steps.
    if (event->type() == QEvent::LanguageChange && MainMenu1)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

// ---- showing, first activation -----------------------------------------------------------

void TBildModulForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Later shows do not run FormShow again. A new session is created only when FormClose has run
    // and released the old one, and it receives the settings read at the first show.
    if (shownOnce_) {
        // Shown again after it was closed: a new session with an empty list.
        if (closing_ && !session_) {
            closing_ = false;
            try {
                session_ = std::make_unique<EditorSession>(values_.userDataFolder,
                                                           values_.programFolder);
                session_->setHighQuality(settings_.highQuality);
                session_->setRemoveLocation(settings_.removeLocation);
                session_->setFullResolution(settings_.fullResolution);
            } catch (const std::exception& e) {
                sessionError_ = QString::fromLocal8Bit(e.what());
            }
            // After such a reopening the series commands stay off until a series is read again.
            seriesCommandsEnabled_ = false;
            updateCommandStates();
        }
        return;
    }
    // shownOnce_ is set before FormShow, so from this point FormClose writes the settings.
    shownOnce_ = true;
    FormShow();
    // The first activation follows once the window is on the screen.
    QTimer::singleShot(0, this, &TBildModulForm::FormActivate);
}

void TBildModulForm::FormShow()
{
    // The session is retried only when the constructor has not already failed, so its first error
    // text is kept for the warning.
    if (!session_ && sessionError_.isEmpty()) {
        try {
            session_ = std::make_unique<EditorSession>(values_.userDataFolder,
                                                       values_.programFolder);
        } catch (const std::exception& e) {
            sessionError_ = QString::fromLocal8Bit(e.what());
        }
    }
    // Until the user has chosen an interface, the program-mode window asks first.
    if (app::programModeWindowDueAtStart(values_.userDataFolder)) {
        app::SettingsWindowContext context = settingsContext();
        context.writeProgramIni = nullptr; // nothing read yet that could be written
        app::runProgramModeWindow(this, context, app::ProgramModeOpening::AtStart);
    }
    // The settings read here feed the session's switches for quality, location removal and full
    // resolution.
    settings_ = app::readProgramSettings(values_.userDataFolder, true);
    ribbonMode_ = settings_.ribbonMode;
    widgets::applyHintFont(settings_.largeFont);
    if (session_) {
        session_->setHighQuality(settings_.highQuality);
        session_->setRemoveLocation(settings_.removeLocation);
        session_->setFullResolution(settings_.fullResolution);
    }
    applyInterfaceMode();

    // Colours: the program colours with the coloured look, white without it.
    QColor background = values_.xlStyle ? values_.endColor : QColor(Qt::white);
    for (QWidget* w : {static_cast<QWidget*>(FileListBox), EffectButtonsPanel}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, background);
        pal.setColor(QPalette::Window, background);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    // The tool bars use gradient.bmp from the user-data folder as their background when it loads;
    // the zoom slider never does. Without the picture the coloured look paints the end colour, and
    // the plain look leaves the palette untouched through continue.
    const QPixmap barPicture(values_.userDataFolder + QStringLiteral("gradient.bmp"));
    for (QWidget* w : {static_cast<QWidget*>(BefehlToolBar), static_cast<QWidget*>(SymbolToolBar),
                       static_cast<QWidget*>(ZoomTrackBar)}) {
        QPalette pal = w->palette();
        if (!barPicture.isNull() && w != ZoomTrackBar)
            pal.setBrush(QPalette::Window, QBrush(barPicture));
        else if (values_.xlStyle)
            pal.setColor(QPalette::Window, values_.endColor);
        else
            continue;
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    FileListPanel->hide();
    showBuildDate();

    // Without a session the warning is shown and nothing is opened, not even pictureToOpen.
    if (!session_) {
        widgets::DialogService::instance().warning(
            this, values_.windowTitle,
            tr("Der Arbeitsordner des Programms konnte nicht angelegt werden:") + QLatin1Char(' ')
                + sessionError_);
        updateCommandStates();
        return;
    }
    // Leftover calendar files are removed before any picture is opened.
    session_->deleteCalendarFiles();
    const QFileInfo toOpen(values_.pictureToOpen);
    if (values_.pictureToOpen.isEmpty())
        return;
    // A file opens as a single picture and a folder as a series with a trailing slash; a path that
    // is neither is ignored.
    if (toOpen.isFile())
        OpenSinglePicture(values_.pictureToOpen);
    else if (toOpen.isDir()) // a series, as the program restarts itself with it
        ReadSeries(toOpen.absoluteFilePath() + QLatin1Char('/'));
}

void TBildModulForm::FormActivate()
{
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    // The normal geometry of 900 by 700 at 20,20 is set before maximising, so that is the size the
    // window returns to when it is restored.
    if (!isMaximized()) {
        setWindowState(Qt::WindowNoState);
        resize(900, 700);
        move(20, 20);
        setWindowState(Qt::WindowMaximized);
    }
    if (fadeIn_)
        FadeTimer->start();
    // The examples folder is read as a series only on a first start with an empty session, and
    // only if that folder exists.
    if (session_ && session_->firstStartPending() && session_->entries().empty()) {
        const QString examples = values_.programFolder + QLatin1String(app::kExamplesFolder);
        if (QFileInfo(examples).isDir())
            ReadSeries(examples, false);
    }
}

void TBildModulForm::fadeStep()
{
    // The opacity is rounded to a step of 255 and raised by 15. From 0 it goes 15, 30, …, 240; the
    // next tick computes 255, which is above 254, so the opacity is set to exactly 1.0 and the
    // timer stops after 17 ticks in all.
    const int alpha = int(windowOpacity() * 255.0 + 0.5) + 15;
    if (alpha > 254) {
        setWindowOpacity(1.0);
        FadeTimer->stop();
        return;
    }
    setWindowOpacity(alpha / 255.0);
}

void TBildModulForm::showBuildDate()
{
    const QFileInfo program(values_.programFilePath);
    // An empty program path gives an invalid date and hides the label.
    const QDateTime date = values_.programFilePath.isEmpty() ? QDateTime() : program.lastModified();
    if (!date.isValid()) {
        LastBuildLabel->hide();
        return;
    }
    // Language index 1 gets the German prefix, and every other index the English one; the date is
    // always written as dd.MM.yyyy.
    const QString prefix = values_.languageIndex == 1 ? QStringLiteral("Letztes Erstellungsdatum: ")
                                                      : QStringLiteral("Last build date: ");
    LastBuildLabel->setText(prefix + date.date().toString(QStringLiteral("dd.MM.yyyy")));
    LastBuildLabel->adjustSize();
    LastBuildLabel->move(392, 20);
    LastBuildLabel->raise();
    LastBuildLabel->show();
}

// ---- closing -----------------------------------------------------------------------------

void TBildModulForm::closeEvent(QCloseEvent* event)
{
    if (readingSeries_) {
        // Stop the series first; the window closes once the loop has ended.
        AbortReading = true;
        closeAfterReading_ = true;
        event->ignore();
        return;
    }
    // A repeated close after FormClose, or a close without a session, skips the save query.
    // FormClose runs only if it has not yet run, and editorClosed is still emitted so exec
    // returns.
    if (closing_ || !session_) {
        if (!closing_)
            FormClose();
        event->accept();
        emit editorClosed();
        return;
    }
    // FormCloseQuery.
    if (session_->modified() && !askToSaveChanges(true)) {
        event->ignore();
        return;
    }
    // The pictures to reopen are collected before FormClose, because FormClose drops session_ and
    // with it the entries.
    const QStringList reopen = restartAfterClose_ ? picturesToReopen() : QStringList();
    FormClose();
    event->accept();
    emit editorClosed();
    // After the session's folders are gone, so the new run starts clean.
    if (restartAfterClose_)
        programStarter_(values_.programFilePath, reopen);
}

QStringList TBildModulForm::picturesToReopen() const
{
    // No session or no entries gives an empty list. Several entries reopen the session's source
    // folder and one entry reopens its source file, each only if it still exists.
    if (!session_ || session_->entries().empty())
        return {};
    if (session_->entries().size() > 1) {
        const QString folder = session_->sourceFolder();
        return QFileInfo(folder).isDir() ? QStringList{folder} : QStringList();
    }
    const QString source = session_->entries().front().sourcePath;
    return QFileInfo(source).isFile() ? QStringList{source} : QStringList();
}

void TBildModulForm::FormClose()
{
    // closing_ is set first, so that closeEvent and showEvent can tell the window has already been
    // closed.
    closing_ = true;
    FadeTimer->stop();
    BildVerkleinertTimer->stop();
    const QString data = values_.userDataFolder;
    for (const char* name : kHandOverFiles) {
        const QString path = data + QLatin1String(name);
        if (QFileInfo::exists(path)) {
            // Owner write permission is added before removal so that read-only files can still be
            // deleted.
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
            QFile::remove(path);
        }
    }
    // The view, the list and the side panels are emptied so that a later show starts blank.
    ViewLEADImage->clear();
    FileListBox->clear();
    FileListPanel->hide();
    InfoPanel->hide();
    HistoryPanelWidget->hide();
    EXIFMemo->clear();
    clearProgress();
    if (session_) {
        session_->deleteCalendarFiles();
        // The session removes its own folders; then folders of copies that are no longer
        // running go too.
        session_.reset();
        SessionFolders::removeStaleSessions(data);
    }
    // These two folders in the user-data folder are deleted whether or not a session existed.
    for (const char* folder : {"sendmails/", "starschnitt/"})
        app::deleteFolder(data + QLatin1String(folder));
    // Settings are known only once the window was shown.
    if (shownOnce_)
        app::writeProgramSettings(data, settings_);
}

} // namespace editor
