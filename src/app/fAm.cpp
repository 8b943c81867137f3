/*
 * The start window. It builds a start panel and an About panel from six overlaid panels, scales
 * every position and font, and then, one timer tick after creation, hands control to the editor
 * callback. It ends the run once the editor is gone. Later, the same dialog serves as the modal
 * About box through showAboutBox, with StartWindowMode making showEvent switch to the About panel.
 * A function-local static pointer tracks the live instance, so ShowAboutBox can reuse it.
 * closeEvent and OpenEditor share editorFinished_, aboutRunning_ and editor_ to decide whether a
 * close ends the program, returns to the editor or reopens it.
 */
#include "app/fAm.h"

#include "app/ProgramPlaces.h"
#include "app/ShellOpen.h"
#include "app/Translator.h"
#include "widgets/Colours.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace app {

namespace {

// Design size of the About box's client area at 100 percent.
constexpr int kAboutWidth = 399;
constexpr int kAboutHeight = 417;
// Half the width of the About box's banner pictures.
constexpr int kBannerHalfWidth = 199;

// The constructor overwrites this pointer, and the destructor clears it only when it still points
// to the window being destroyed.
TAm*& currentStartWindow()
{
    static TAm* window = nullptr;
    return window;
}

// A positive height in the options overrides the primary screen. With no screen at all, 0 is
// passed on to the scaling lookup.
int screenHeightOf(const TAm::Options& options)
{
    if (options.screenHeight > 0)
        return options.screenHeight;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

QString programFileOf(const TAm::Options& options)
{
    // An empty path in the options falls back to the running executable.
    return options.programFilePath.isEmpty() ? programFilePath() : options.programFilePath;
}

// Pictures of the start window are decoration: one that cannot be read stays empty.
bool loadPicture(QLabel* label, const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    label->setPixmap(QPixmap::fromImage(image));
    return true;
}

// QLabel has no click signal, so these labels only look like links. The clicks themselves arrive
// through eventFilter.
void makeLink(QLabel* label)
{
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    label->setPalette(p);
}

} // namespace

// texts_ is built from the program folder, language and product title in values_, so values_ must
// already be initialised when texts_ is constructed.
TAm::TAm(OpenEditorHandler openEditor, const Options& options, QWidget* parent)
    : QDialog(parent)
    , openEditor_(std::move(openEditor))
    , linkOpener_([](const QString& text) { return openWithShell(text); })
    , values_(startUpValuesFor(programFileOf(options), screenHeightOf(options)))
    , texts_(values_.places.programFolder, values_.programLanguage, values_.edition.productTitle)
{
    setObjectName(QStringLiteral("Am"));
    currentStartWindow() = this;
    // The translator is installed before any control or message exists, so tr() texts and Qt's
    // dialog buttons appear in the chosen language.
    if (options.installTranslator)
        installTranslatorFor(values_.languageIndex, values_.places.programFolder);

    createControls();
    // Step 1: status line cleared, window off-screen.
    Label17->clear();
    // Moving the window far to the left keeps it off screen, even if it is shown for a moment
    // before it is hidden.
    move(-1000, y());

    // Step 4: every position and font by the program's scaling.
    if (values_.scalePercent != 100) {
        QFont f = font();
        // Scales the dialog's base font: 9 pt at 125 percent gives 11.25 pt.
        f.setPointSizeF(f.pointSizeF() * values_.scalePercent / 100.0);
        setFont(f);
    }
    placeControls();

    // Step 5: hidden, and the editor opens one tick later.
    resize(0, 0);
    setVisible(false);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &TAm::Timer1Timer);
    // Without a handler, as for the temporary window in ShowAboutBox, the timer never starts and
    // the window simply stays hidden.
    if (openEditor_)
        Timer1->start();

    loadPictures();   // step 6
    setCaptions();    // step 7
    setColours();     // step 8

    if (!texts_.error().isEmpty())
        reportMissingTextFile();
}

TAm::~TAm()
{
    if (currentStartWindow() == this)
        currentStartWindow() = nullptr;
}

TAm* TAm::instance() { return currentStartWindow(); }

// Rounded to the nearest integer: 399 at 125 percent gives 498.75, which becomes 499.
int TAm::scaled(int value) const
{
    return int(std::nearbyint(double(value) * values_.scalePercent / 100.0));
}

void TAm::createControls()
{
    // Panels[0] is Panel1, the start panel, and Panels[5] is Panel6, the About panel. Each panel
    // owns a gradient and a picture label.
    for (int i = 0; i < 6; ++i) {
        Panels[i] = new QWidget(this);
        Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        Gradients[i] = new widgets::GradientPanel(Panels[i]);
        Gradients[i]->setObjectName(QStringLiteral("JvGradient%1").arg(i + 1));
        Images[i] = new QLabel(Panels[i]);
        Images[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    }
    // The About box's banners lie on Panel6 and Panel2, each over its background picture.
    Image2BKG = new QLabel(Panels[5]);
    Image2BKG->setObjectName(QStringLiteral("Image2BKG"));
    Image2BKG->setScaledContents(true);
    // Images[1] and Images[2] are moved onto Panel6 and Panel2, so each lies over the background
    // label created just before it.
    Images[1]->setParent(Panels[5]);
    Image3BKG = new QLabel(Panels[1]);
    Image3BKG->setObjectName(QStringLiteral("Image3BKG"));
    Image3BKG->setScaledContents(true);
    Images[2]->setParent(Panels[1]);

    // Panel1: the start panel.
    QWidget* start = Panels[0];
    WelcomeLabel = new QLabel(start);
    WelcomeLabel->setObjectName(QStringLiteral("WelcomeLabel"));
    BitBtn6 = new QPushButton(start);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    connect(BitBtn6, &QPushButton::clicked, this, &TAm::BitBtn6Click);
    InfoBitBtn = new QPushButton(start);
    InfoBitBtn->setObjectName(QStringLiteral("InfoBitBtn"));
    connect(InfoBitBtn, &QPushButton::clicked, this, [this] {
        StartWindowMode = kStartWindowModeAbout;
        showAboutPanel();
    });
    Label17 = new QLabel(start);
    Label17->setObjectName(QStringLiteral("Label17"));

    // Panel6: the About box.
    QWidget* about = Panels[5];
    GroupBox1 = new QGroupBox(about);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto label = [this](const char* name) {
        auto* l = new QLabel(GroupBox1);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    TitleLabel = label("TitleLabel");
    QFont titleFont = TitleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    TitleLabel->setFont(titleFont);
    VersionLabel = label("VersionLabel");
    CopyrightLabel = label("CopyrightLabel");
    RightsLabel = label("RightsLabel");
    WebPageLabel = label("WebPageLabel");
    Label15 = label("Label15");
    SupportMailLabel = label("SupportMailLabel");
    Label16 = label("Label16");
    makeLink(Label15);
    makeLink(Label16);
    Label15->installEventFilter(this);
    Label16->installEventFilter(this);
    BitBtn14 = new QPushButton(about);
    BitBtn14->setObjectName(QStringLiteral("BitBtn14"));
    BitBtn14->setDefault(true);
    connect(BitBtn14, &QPushButton::clicked, this, &TAm::BitBtn14Click);
    BitBtn15 = new QPushButton(about);
    BitBtn15->setObjectName(QStringLiteral("BitBtn15"));
    // Shares BitBtn6's handler, so starting the program from the About panel works exactly like
    // starting it from the start panel.
    connect(BitBtn15, &QPushButton::clicked, this, &TAm::BitBtn6Click);

    for (QWidget* panel : Panels)
        panel->setVisible(false);
    // Only the start panel is visible at first; showAboutPanel later switches to Panel6.
    Panels[0]->setVisible(true);
}

void TAm::placeControls()
{
    const QRect client(0, 0, scaled(kAboutWidth), scaled(kAboutHeight));
    for (int i = 0; i < 6; ++i) {
        Panels[i]->setGeometry(client);
        Gradients[i]->setGeometry(client);
        // The gradients are lowered, so they paint behind the pictures and labels of their panel.
        Gradients[i]->lower();
    }
    Images[0]->setGeometry(0, 0, client.width(), scaled(150));
    Images[0]->setAlignment(Qt::AlignCenter);
    WelcomeLabel->setGeometry(scaled(12), scaled(165), client.width() - scaled(24), scaled(30));
    WelcomeLabel->setAlignment(Qt::AlignCenter);
    BitBtn6->setGeometry(scaled(100), scaled(220), scaled(199), scaled(34));
    InfoBitBtn->setGeometry(scaled(150), scaled(266), scaled(99), scaled(28));
    Label17->setGeometry(scaled(12), scaled(380), client.width() - scaled(24), scaled(20));
    for (int i = 3; i < 6; ++i)
        Images[i]->setGeometry(0, 0, client.width(), scaled(110));

    GroupBox1->setGeometry(scaled(12), scaled(122), client.width() - scaled(24), scaled(240));
    const int left = scaled(14);
    const int value = scaled(140);
    const int width = GroupBox1->width() - left - scaled(8);
    TitleLabel->setGeometry(left, scaled(26), width, scaled(30));
    VersionLabel->setGeometry(left, scaled(64), width, scaled(22));
    CopyrightLabel->setGeometry(left, scaled(92), width, scaled(22));
    RightsLabel->setGeometry(left, scaled(120), width, scaled(22));
    WebPageLabel->setGeometry(left, scaled(160), value - left, scaled(22));
    // The value column starts at a scaled 140. At 100 percent the group box is 399 - 24 = 375
    // wide, so Label15 is 375 - 140 - 8 = 227 wide.
    Label15->setGeometry(value, scaled(160), GroupBox1->width() - value - scaled(8), scaled(22));
    SupportMailLabel->setGeometry(left, scaled(190), value - left, scaled(22));
    Label16->setGeometry(value, scaled(190), GroupBox1->width() - value - scaled(8), scaled(22));
    BitBtn14->setGeometry(scaled(150), scaled(375), scaled(99), scaled(30));
    BitBtn15->setGeometry(scaled(260), scaled(375), scaled(99), scaled(30));
}

void TAm::loadPictures()
{
    const QString folder = values_.edition.recomFolder;
    // Each failure returns at once, so later pictures are skipped too; without the splash picture
    // every banner stays empty.
    if (!loadPicture(Images[0], folder + QLatin1String(kSplashPicture)))
        return;
    const QString banner = folder + QLatin1String(kInfoRegPicture);
    for (int i = 1; i < 6; ++i) {
        if (!loadPicture(Images[i], banner))
            return;
        // Banners keep the picture's own, unscaled size; showAboutPanel centres them with the
        // unscaled half width.
        Images[i]->resize(Images[i]->pixmap().size());
    }
    const QString background = folder + QLatin1String(kInfoRegBackgroundPicture);
    for (QLabel* bkg : {Image2BKG, Image3BKG}) {
        if (!loadPicture(bkg, background))
            return;
        const QSize size = bkg->pixmap().size();
        // Only the width is scaled, and setScaledContents stretches the picture to fit: a
        // 400-pixel-wide background at 125 percent becomes 500 wide.
        bkg->setGeometry(0, 0, scaled(size.width()), size.height());
        bkg->lower();
        // The gradient is lowered after the background, so from the bottom up the order is
        // gradient, background, banner.
        Gradients[bkg == Image2BKG ? 5 : 1]->lower();
    }
}

void TAm::setCaptions()
{
    const QString title = values_.edition.productTitle;
    setWindowTitle(title);
    WelcomeLabel->setText(caption(StartWindowText::Welcome));
    BitBtn6->setText(caption(StartWindowText::StartProgram));
    InfoBitBtn->setText(caption(StartWindowText::Info));
    GroupBox1->setTitle(caption(StartWindowText::AboutGroup));
    TitleLabel->setText(title);
    const QString version = caption(StartWindowText::VersionLabel);
    VersionLabel->setText(version.isEmpty() ? values_.productVersion
                                            : version + QLatin1Char(' ') + values_.productVersion);
    const QString copyright = caption(StartWindowText::CopyrightLabel);
    const QString company = values_.edition.edition.companyName;
    CopyrightLabel->setText(copyright.isEmpty() ? company : copyright + QLatin1Char(' ') + company);
    RightsLabel->setText(caption(StartWindowText::RightsReserved));
    WebPageLabel->setText(caption(StartWindowText::WebPageLabel));
    Label15->setText(values_.edition.edition.webAddressText);
    SupportMailLabel->setText(caption(StartWindowText::SupportMailLabel));
    Label16->setText(values_.edition.edition.supportMail);
    BitBtn14->setText(caption(StartWindowText::CloseButton));
    BitBtn15->setText(caption(StartWindowText::StartProgram));
}

void TAm::setColours()
{
    // Every gradient runs from the application palette's window colour to the colour scheme's end
    // colour.
    const widgets::ColourRef window = widgets::fromQColor(QApplication::palette().color(QPalette::Window));
    for (widgets::GradientPanel* gradient : Gradients)
        gradient->setColours(window, values_.colours.endColor);
}

void TAm::reportMissingTextFile()
{
    const QString path = values_.places.programFolder + QLatin1String(kStartWindowTextFile);
    const QString text =
        tr("Die Installationsdatei \"%1\" fehlt oder kann nicht gelesen werden. "
           "Das Programm startet ohne die Texte des Startfensters; bitte installieren Sie das Programm neu.")
            .arg(QDir::toNativeSeparators(path));
    // Passed no parent, because at this point the start window is hidden.
    widgets::DialogService::instance().warning(nullptr, values_.edition.productTitle, text);
}

void TAm::Timer1Timer()
{
    Timer1->stop();
    BitBtn6Click();
}

void TAm::BitBtn6Click()
{
    setVisible(false);
    resize(0, 0);
    // The start timer and the start buttons both lead here.
    OpenEditor();
}

void TAm::OpenEditor()
{
    setVisible(false);
    resize(0, 0);
    if (!openEditor_)
        return;
    openEditor_(*this);
    // The editor has closed itself: that ends the run. The start window is hidden by now; once
    // the About box had been shown and closed, close() on it delivered no close event and the
    // program went on without a window, so a hidden start window announces the end itself.
    if (!editor_ || !editor_->isVisible()) {
        // Makes closeEvent accept the next close instead of reopening the editor.
        editorFinished_ = true;
        if (isVisible())
            close();
        else
            emit startWindowClosed();
    }
}

void TAm::showAboutBox(QWidget* over)
{
    StartWindowMode = kStartWindowModeAbout;
    aboutOver_ = over;
    aboutRunning_ = true;
    // runModal blocks until the box closes. While aboutRunning_ is set, closeEvent treats a close
    // as a return to the editor and not as the end of the program.
    widgets::DialogService::instance().runModal(this);
    aboutRunning_ = false;
    setVisible(false);
}

void TAm::showAboutPanel()
{
    // Step 1: panels to the top-left corner, client area by the scaling, banners centred.
    const QSize client(scaled(kAboutWidth), scaled(kAboutHeight));
    for (int i = 0; i < 6; ++i) {
        Panels[i]->setGeometry(QRect(QPoint(0, 0), client));
        Gradients[i]->setGeometry(QRect(QPoint(0, 0), client));
    }
    // The half width is not scaled, to match the unscaled banners: at 100 percent 399 / 2 - 199 =
    // 0, and at 125 percent 499 / 2 - 199 = 50.
    const int bannerLeft = client.width() / 2 - kBannerHalfWidth;
    Images[1]->move(bannerLeft, 0);
    Images[2]->move(bannerLeft, 0);
    Image2BKG->move(0, 0);
    Image3BKG->move(0, 0);
    // Gives back the size that the earlier resize(0, 0) took away, and keeps the box from being
    // resized.
    setFixedSize(client);

    // Steps 2 and 3: only Panel6, the product title, no second button.
    for (int i = 0; i < 6; ++i)
        Panels[i]->setVisible(i == 5);
    setWindowTitle(values_.edition.productTitle);
    BitBtn15->setVisible(false);

    // Step 4: the group box takes the gradient's colour at its top.
    widgets::GradientPanel* gradient = Gradients[1];
    // setColours gives every gradient the same colours and placeControls the same geometry, so
    // Gradients[1] stands for all of them. Taking the colour at the group box's top edge makes the
    // box blend into the gradient.
    const QColor colour = widgets::toQColor(widgets::GradientColourAt(gradient->topColour(), gradient->bottomColour(),
                                                    gradient->height(), GroupBox1->y()));
    QPalette p = GroupBox1->palette();
    p.setColor(QPalette::Window, colour);
    GroupBox1->setPalette(p);
    GroupBox1->setAutoFillBackground(true);
}

void TAm::showEvent(QShowEvent* event)
{
    if (StartWindowMode == kStartWindowModeAbout) {
        showAboutPanel();
        // The box is centred on the screen of the window that asked for it, or on the primary
        // screen when there is no such window.
        const QScreen* screen = aboutOver_ ? aboutOver_->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QDialog::showEvent(event);
}

void TAm::closeEvent(QCloseEvent* event)
{
    if (aboutRunning_) {
        // Closing the About box goes back to the editor.
        QDialog::closeEvent(event);
        return;
    }
    // The editor still exists but is hidden and has not finished, so the close is refused. The
    // editor is reopened by a zero-delay timer, which runs only after this close handling has
    // returned.
    if (!editorFinished_ && editor_ && !editor_->isVisible()) {
        event->ignore();
        setVisible(false);
        resize(0, 0);
        QTimer::singleShot(0, this, &TAm::OpenEditor);
        return;
    }
    QDialog::closeEvent(event);
    // startWindowClosed is emitted only when the close was accepted.
    if (event->isAccepted())
        emit startWindowClosed();
}

bool TAm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true after a left-button release stops the link label itself from handling it.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label15) {
            Label15Click();
            return true;
        }
        if (watched == Label16) {
            Label16Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAm::BitBtn14Click() { close(); }

void TAm::Label15Click()
{
    if (linkOpener_)
        linkOpener_(values_.edition.edition.productPage);
}

void TAm::Label16Click()
{
    if (linkOpener_)
        linkOpener_(QStringLiteral("mailto:") + values_.edition.edition.supportMail);
}

void ShowAboutBox(QWidget* parent)
{
    if (TAm* startWindow = TAm::instance()) {
        startWindow->showAboutBox(parent);
        return;
    }
    // Builds a temporary window on the stack with no editor handler, so its start timer never
    // runs. It lives only until the modal About box returns.
    TAm passing(TAm::OpenEditorHandler(), TAm::Options{}, nullptr);
    passing.showAboutBox(parent);
}

} // namespace app
