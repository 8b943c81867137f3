/*
 * Builds and runs the RAW import dialog. The user opens a RAW file, adjusts tone, white-balance,
 * colour-space, noise and quality settings, and hands the decoded picture over as a BMP in the
 * work folder. load runs decodeRawFile with a RawHookHost whose callbacks report progress and,
 * through liveAdjust, pause the decode in a nested event loop until the user picks new settings,
 * default settings, OK or Abort. The flags loading_, finishAfterLoad_ and abortAfterLoad_ let OK
 * and Abort pressed during a decode end the wait and take effect once decodeRawFile returns.
 * Moving a tone slider writes into the shared rawToneValues().
 */
#include "raw/fRawImport.h"

#include "imaging/Codecs.h"
#include "raw/RawCharts.h"
#include "raw/RawDecodeJob.h"
#include "raw/RawHookHost.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QAbstractItemView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace raw {

namespace {

constexpr int kHistogramHeight = 100;
const char* const kTitle = "RAW Image Loader";

// A tick of 0 or less leaves the slider without tick marks.
QSlider* slider(QWidget* parent, const char* name, int minimum, int maximum, int tick)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(minimum, maximum);
    if (tick > 0) {
        s->setTickInterval(tick);
        s->setTickPosition(QSlider::TicksBelow);
    }
    return s;
}

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TRAWImportForm::TRAWImportForm(RawImportState& state, const QString& workFolder, const QString& startFolder,
                               const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent), state_(state), workFolder_(workFolder), startFolder_(startFolder)
{
    setObjectName(QStringLiteral("RAWImportForm"));
    QWidget* p = panel();

    Button1 = addButton("Button1", EnterKey::LeftToDefault);
    ProgressBar1 = named(new QProgressBar(p), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    LStage = named(new QLabel(p), "LStage");
    TitleLabel = addHeading("TitleLabel", 1.3);

    EnhanceGroup = named(new QGroupBox(p), "EnhanceGroup");
    // Slider values are hundredths, because sliderMoved and showGammaChart divide them by 100.
    // Contrast runs 0..4, the brightness offset -1..1, gamma 0.06..1 and brightness 0.01..4.
    CTBContrastx = slider(EnhanceGroup, "CTBContrastx", 0, 400, 10);
    CTBBrightx = slider(EnhanceGroup, "CTBBrightx", -100, 100, 0);
    CTBGammax = slider(EnhanceGroup, "CTBGammax", 6, 100, 5);
    CTBBright2x = slider(EnhanceGroup, "CTBBright2x", 1, 400, 15);
    auto* enhance = new QGridLayout(EnhanceGroup);
    // Each grid row holds a label, a slider and its value label, and every slider reports to
    // sliderMoved.
    QSlider* sliders[4] = {CTBContrastx, CTBBrightx, CTBGammax, CTBBright2x};
    for (int i = 0; i < 4; ++i) {
        SliderLabels[i] = new QLabel(EnhanceGroup);
        SliderValues[i] = new QLabel(EnhanceGroup);
        SliderValues[i]->setMinimumWidth(40);
        enhance->addWidget(SliderLabels[i], i, 0);
        enhance->addWidget(sliders[i], i, 1);
        enhance->addWidget(SliderValues[i], i, 2);
        connect(sliders[i], &QSlider::valueChanged, this, &TRAWImportForm::sliderMoved);
    }
    CBAutoWBx = named(new QCheckBox(EnhanceGroup), "CBAutoWBx");
    CBCameraWBx = named(new QCheckBox(EnhanceGroup), "CBCameraWBx");
    CBColorsx = named(new QComboBox(EnhanceGroup), "CBColorsx");
    CBColorsx->addItems({"RAW Colors", "sRGB Colors", "Adobe RGB (1998) Colors", "Wide Gamut D65 Colors",
                         "ProPhoto  D65 Colors", "XYZ Colors"});
    CustomLabel = new QLabel(EnhanceGroup);
    enhance->addWidget(CBAutoWBx, 4, 0, 1, 3);
    enhance->addWidget(CBCameraWBx, 5, 0, 1, 3);
    enhance->addWidget(CBColorsx, 6, 0, 1, 3);
    enhance->addWidget(CustomLabel, 7, 0, 1, 3);
    auto* customRow = new QHBoxLayout;
    const char* customNames[4] = {"TScale1x", "TScale2x", "TScale3x", "TScale4x"};
    for (int i = 0; i < 4; ++i) {
        TScale[i] = named(new QLineEdit(EnhanceGroup), customNames[i]);
        TScale[i]->setMaximumWidth(60);
        customRow->addWidget(TScale[i]);
    }
    enhance->addLayout(customRow, 8, 0, 1, 3);
    // Both boxes go through balanceBoxClicked, which informs the user when a box is checked and
    // then updates the custom edits.
    connect(CBAutoWBx, &QCheckBox::clicked, this, [this] { balanceBoxClicked(CBAutoWBx); });
    connect(CBCameraWBx, &QCheckBox::clicked, this, [this] { balanceBoxClicked(CBCameraWBx); });

    OtherGroup = named(new QGroupBox(p), "OtherGroup");
    CBNRx = named(new QComboBox(OtherGroup), "CBNRx");
    const char* noise[6] = {"No Noise Reduction <0>", "Little Noise Reduction <100:>", "Little more Noise Reduction <250>",
                            "Medium Noise Reduction <500>", "Higher Noise Reduction <750>",
                            "Highest Noise Reduction <1000>"};
    // Each noise entry carries its threshold from kRawNoiseThresholds as item data, while tuning()
    // stores only the list index.
    for (int i = 0; i < 6; ++i)
        CBNRx->addItem(QString::fromLatin1(noise[i]), kRawNoiseThresholds[i]);
    CBQualityx = named(new QComboBox(OtherGroup), "CBQualityx");
    CBQualityx->addItems({"Low Quality", "Medium Quality", "Good Quality", "High Quality"});
    auto* other = new QVBoxLayout(OtherGroup);
    other->addWidget(CBNRx);
    other->addWidget(CBQualityx);
    BRetry = addButton("BRetry", EnterKey::LeftToDefault);
    Button7 = addButton("Button7", EnterKey::LeftToDefault);
    BRetryDef = addButton("BRetryDef", EnterKey::LeftToDefault);

    MainPanel = named(new QWidget(p), "MainPanel");
    PictureArea = named(new QScrollArea(MainPanel), "PictureArea");
    Image1 = named(new QLabel, "Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureArea->setWidget(Image1);
    // Not resizable, so Image1 keeps the picture's own pixel size and the area scrolls over it.
    PictureArea->setWidgetResizable(false);
    PictureArea->setMinimumSize(520, 420);
    LDim = named(new QLabel(MainPanel), "LDim");
    BHist = named(new QPushButton(MainPanel), "BHist");
    BHist->setAutoDefault(false);
    CBLinearSeg = named(new QCheckBox(MainPanel), "CBLinearSeg");
    Image2 = named(new QLabel(MainPanel), "Image2");
    Image2->setFixedSize(192, 130);
    Image2->setAlignment(Qt::AlignCenter);
    IHistIn = named(new QLabel(MainPanel), "IHistIn");
    IHistOut = named(new QLabel(MainPanel), "IHistOut");
    // Both histogram images are fixed at kHistogramColumns by 100 pixels, the height drawHistogram
    // is given in showHistograms.
    for (QLabel* h : {IHistIn, IHistOut})
        h->setFixedSize(kHistogramColumns, kHistogramHeight);
    LHistIn = named(new QLabel(MainPanel), "LHistIn");
    LHistOut = named(new QLabel(MainPanel), "LHistOut");
    auto* side = new QVBoxLayout;
    side->addWidget(LDim);
    side->addWidget(BHist);
    side->addWidget(CBLinearSeg);
    side->addWidget(Image2);
    side->addWidget(LHistIn);
    side->addWidget(IHistIn);
    side->addWidget(LHistOut);
    side->addWidget(IHistOut);
    side->addStretch(1);
    auto* mainLayout = new QHBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(PictureArea, 1);
    mainLayout->addLayout(side);

    BFinish = addButton("BFinish", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::PressesWhenFocused);

    auto* top = new QHBoxLayout;
    top->addWidget(Button1);
    top->addWidget(ProgressBar1, 1);
    top->addWidget(LStage, 1);
    top->addWidget(TitleLabel);
    auto* left = new QVBoxLayout;
    left->addWidget(EnhanceGroup);
    left->addWidget(OtherGroup);
    left->addWidget(BRetry);
    left->addWidget(Button7);
    left->addWidget(BRetryDef);
    left->addStretch(1);
    auto* leftColumn = new QWidget(p);
    leftColumn->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftColumn->setFixedWidth(280);
    auto* middle = new QHBoxLayout;
    middle->addWidget(leftColumn);
    middle->addWidget(MainPanel, 1);
    QVBoxLayout* content = addContentLayout();
    content->addLayout(top);
    content->addLayout(middle, 1);
    content->addLayout(buttonRow({BFinish, AbortBitBtn}));

    connect(Button1, &QPushButton::clicked, this, &TRAWImportForm::openClicked);
    connect(Button7, &QPushButton::clicked, this, &TRAWImportForm::defaultsClicked);
    // Acts only while liveAdjust is waiting. setTuning(tuning()) refreshes the value labels and
    // tone values from the controls, the same settings become savedTuning_, and the wait ends as a
    // retry.
    connect(BRetry, &QPushButton::clicked, this, [this] {
        if (waiting_ != nullptr) {
            setTuning(tuning());
            savedTuning_ = tuning();
            endWait(true);
        }
    });
    // The user's current settings are kept in savedTuning_ before the defaults are loaded. This
    // pass therefore continues with the defaults, and the next liveAdjust puts the user's settings
    // back into the controls.
    connect(BRetryDef, &QPushButton::clicked, this, [this] {
        if (waiting_ != nullptr) {
            savedTuning_ = tuning();
            setTuning(defaultRawTuning());
            endWait(true);
        }
    });
    connect(BHist, &QPushButton::clicked, this, &TRAWImportForm::showGammaChart);
    // Toggling the linear segment redraws only when the gamma chart is the one on screen.
    connect(CBLinearSeg, &QCheckBox::toggled, this, [this] {
        if (showingChart_)
            showGammaChart();
    });
    connect(BFinish, &QPushButton::clicked, this, &TRAWImportForm::finishClicked);
    // Abort goes through the overridden reject, which defers closing while a decode runs.
    connect(AbortBitBtn, &QPushButton::clicked, this, &TRAWImportForm::reject);

    // Each list's drop-down is as wide as its longest entry.
    for (QComboBox* list : {CBColorsx, CBNRx, CBQualityx}) {
        // The drop-down width is the widest item text, plus a scroll bar's width when the list has
        // more items than it shows, plus 8 pixels and two frame widths.
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        if (list->count() > list->maxVisibleItems())
            widest += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        list->view()->setMinimumWidth(widest + 8 + 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    }
    setTabOrder(Button1, CTBContrastx);
    finishBuilding();
}

TRAWImportForm::~TRAWImportForm() = default;

QString TRAWImportForm::ownTitle() const
{
    return QString::fromLatin1(kTitle);
}

void TRAWImportForm::retranslateUi()
{
    // English in every edition.
    Button1->setText("Open Raw File");
    TitleLabel->setText(QString::fromLatin1(kTitle));
    EnhanceGroup->setTitle("Fine Tuning Enhancements");
    const char* labels[4] = {"C", "B+", "G", "B *"};
    for (int i = 0; i < 4; ++i)
        SliderLabels[i]->setText(QString::fromLatin1(labels[i]));
    CBAutoWBx->setText("Auto White Balance");
    CBCameraWBx->setText("Camera White Balance");
    CustomLabel->setText("Custom White Balance (R, G, B, G2)");
    OtherGroup->setTitle("Fine Tuning Other");
    BRetry->setText("Use New Settings");
    Button7->setText("Defaults");
    BRetryDef->setText("Use Default Settings");
    BHist->setText("Gamma Curves");
    CBLinearSeg->setText("Linear Segment");
    BFinish->setText("OK");
    AbortBitBtn->setText("Abort");
}

// Resets the dialog to its state before any file is chosen: the picture panel is hidden, OK is
// disabled and the default tuning is loaded.
void TRAWImportForm::prepareShowing()
{
    MainPanel->hide();
    BFinish->setEnabled(false);
    LStage->clear();
    setTuning(defaultRawTuning());
    showingChart_ = false;
    Button1->setFocus();
}

RawTuning TRAWImportForm::tuning() const
{
    // A snapshot of the controls: raw slider integers, the custom white-balance texts unparsed,
    // and list indexes.
    RawTuning t;
    t.contrast = CTBContrastx->value();
    t.brightOffset = CTBBrightx->value();
    t.gamma = CTBGammax->value();
    t.brightness = CTBBright2x->value();
    for (int i = 0; i < 4; ++i)
        t.custom[i] = TScale[i]->text();
    t.colourSpace = CBColorsx->currentIndex();
    t.noise = CBNRx->currentIndex();
    t.quality = CBQualityx->currentIndex();
    t.autoWhiteBalance = CBAutoWBx->isChecked();
    t.cameraWhiteBalance = CBCameraWBx->isChecked();
    return t;
}

void TRAWImportForm::setTuning(const RawTuning& t)
{
    CTBContrastx->setValue(t.contrast);
    CTBBrightx->setValue(t.brightOffset);
    CTBGammax->setValue(t.gamma);
    CTBBright2x->setValue(t.brightness);
    for (int i = 0; i < 4; ++i)
        TScale[i]->setText(t.custom[i]);
    CBColorsx->setCurrentIndex(t.colourSpace);
    CBNRx->setCurrentIndex(t.noise);
    CBQualityx->setCurrentIndex(t.quality);
    CBAutoWBx->setChecked(t.autoWhiteBalance);
    CBCameraWBx->setChecked(t.cameraWhiteBalance);
    // QSlider::setValue emits valueChanged only when the value actually changes, so sliderMoved is
    // called directly to refresh the labels and tone values in every case.
    sliderMoved();
    refreshCustomEdits();
}

void TRAWImportForm::sliderMoved()
{
    QSlider* sliders[4] = {CTBContrastx, CTBBrightx, CTBGammax, CTBBright2x};
    // A slider value of 150 is shown as "1.50".
    for (int i = 0; i < 4; ++i)
        SliderValues[i]->setText(QString::number(sliders[i]->value() / 100.0, 'f', 2));
    // Writes contrast, offset and gamma into the shared tone values; the brightness slider is not
    // written here.
    RawToneValues& tone = rawToneValues();
    tone.contrast = CTBContrastx->value() / 100.0f;
    tone.offset = CTBBrightx->value() / 100.0f;
    tone.gamma = CTBGammax->value() / 100.0f;
    if (showingChart_)
        showGammaChart();
}

void TRAWImportForm::defaultsClicked()
{
    setTuning(defaultRawTuning());
}

void TRAWImportForm::balanceBoxClicked(QCheckBox* box)
{
    // The notice appears only when a box becomes checked; unchecking just updates the edits.
    if (box->isChecked()) {
        const QString text = box == CBAutoWBx
            ? QStringLiteral("When Auto White balance is checked, the custom white balance values for RED GREEN BLUE GREEN will be ignored.")
            : QStringLiteral("When Camera white balance is checked, the custom white balance values for RED GREEN BLUE GREEN will be ignored.");
        widgets::DialogService::instance().information(this, windowTitle(), text);
    }
    refreshCustomEdits();
}

void TRAWImportForm::refreshCustomEdits()
{
    // The custom edits are enabled only when neither balance box is checked and the last load did
    // not lock white balance.
    const bool enabled = !CBAutoWBx->isChecked() && !CBCameraWBx->isChecked() && !whiteBalanceLocked_;
    for (QLineEdit* edit : TScale)
        edit->setEnabled(enabled);
}

void TRAWImportForm::openClicked()
{
    // Ignored while a decode is running, because load does not return until the decode and any
    // live waits finish.
    if (loading_)
        return;
    // The last folder used, or the start folder when no file has been opened yet.
    const QString folder = state_.lastFolder.isEmpty() ? startFolder_ : state_.lastFolder;
    const std::optional<QString> chosen =
        widgets::DialogService::instance().openFile(this, QStringLiteral("Open Raw File"), folder, {});
    if (!chosen || chosen->isEmpty())
        return;
    openRawFile(*chosen);
}

void TRAWImportForm::openRawFile(const QString& path)
{
    if (loading_ || !QFileInfo(path).isFile())
        return;
    const QFileInfo info(path);
    state_.lastFolder = info.absolutePath();
    // The process's current directory moves to the RAW file's folder as well.
    QDir::setCurrent(info.absolutePath());
    state_.currentRawFile = info.fileName();
    MainPanel->show();
    BFinish->setEnabled(true);
    load(path);
}

void TRAWImportForm::load(const QString& path)
{
    widgets::DialogService& dialogs = widgets::DialogService::instance();
    try {
        // If the library is missing or the wrong version, the user is warned before anything else
        // changes.
        RequireRawLibrary();
    } catch (const RawLibraryError& e) {
        dialogs.warning(this, windowTitle(), QString::fromStdString(e.what()));
        return;
    }
    const RawTuning current = tuning();
    // A NotLogical white balance stops the load, while WillNotBeUsed only informs the user and
    // continues.
    const WhiteBalanceCheck check = checkWhiteBalance(current);
    if (check == WhiteBalanceCheck::NotLogical) {
        dialogs.warning(this, windowTitle(), whiteBalanceMessage(check));
        return;
    }
    if (check == WhiteBalanceCheck::WillNotBeUsed)
        dialogs.information(this, windowTitle(), whiteBalanceMessage(check));
    sliderMoved(); // the tone values of the first rendering
    // savedTuning_ holds what liveAdjust puts back into the controls at every pause.
    savedTuning_ = current;

    RawHookHost host;
    // The host lives on this stack frame; host_ points to it only while loading and is set back to
    // null once the decode returns.
    host.progress = [this](int phase, int total, int current, const char* text) { progress(phase, total, current, text); };
    host.liveAdjust = [this](RawLiveParams& params) { return liveAdjust(params); };
    loading_ = true;
    host_ = &host;
    // Clears any OK or Abort left over from an earlier load.
    finishAfterLoad_ = abortAfterLoad_ = false;
    Button1->setEnabled(false);
    showingChart_ = false;
    RawDecodeResult result;
    {
        widgets::WaitCursor wait;
        // The wait cursor covers only the decode; liveAdjust lays an arrow cursor over it while
        // the user adjusts.
        result = decodeRawFile(path, decodeOptionsOf(current), host, &picture_);
    }
    loading_ = false;
    host_ = nullptr;
    Button1->setEnabled(true);
    // A white balance locked by the shot information keeps the custom edits disabled until the
    // next load.
    whiteBalanceLocked_ = result.info.shot.lockWhiteBalance != 0;
    refreshCustomEdits();
    rawHistogram_ = host.displayHistogram();
    // picture_ is replaced by the result only on success; the display below still shows whatever
    // picture_ holds.
    if (result.result == 0)
        picture_ = result.picture;
    showPicture();
    showPreview();
    showHistograms(rawHistogram_);
    LDim->setText(QStringLiteral("Resolution: %1x%2").arg(picture_.width()).arg(picture_.height()));
    if (result.result != 0)
        dialogs.warning(this, windowTitle(), result.error);
    // A pending Abort wins over a pending OK. The base reject is called because loading_ is
    // already false here.
    if (abortAfterLoad_)
        ToolWindowShell::reject();
    else if (finishAfterLoad_)
        handOver();
}

void TRAWImportForm::progress(int phase, int total, int current, const char* text)
{
    // The percentage is rounded, so 3 of 8 gives 38 (37.5 rounds away from zero). A total of 0
    // gives 0, and phase -1 forces 100.
    int position = total == 0 ? 0 : int(std::lround(double(current) / total * 100.0));
    if (phase == -1)
        position = 100;
    ProgressBar1->setValue(qBound(0, position, 100));
    LStage->setText(QString::fromLatin1(text));
    // repaint paints straight away rather than waiting for a later paint event.
    ProgressBar1->repaint();
    LStage->repaint();
}

int TRAWImportForm::liveAdjust(RawLiveParams& params)
{
    // Puts the saved settings back into the controls, then processEvents lets pending updates
    // through before the picture and histograms are redrawn.
    setTuning(savedTuning_);
    QCoreApplication::processEvents();
    showPicture();
    if (host_ != nullptr)
        rawHistogram_ = host_->displayHistogram();
    showHistograms(rawHistogram_);
    refreshCustomEdits();
    showPreview();
    LDim->setText(QStringLiteral("Resolution: %1x%2").arg(picture_.width()).arg(picture_.height()));
    ProgressBar1->setValue(100);
    LStage->setText(QStringLiteral("Waiting for your adjustments"));

    retryTag_ = okTag_ = false;
    // If OK or Abort was already pressed, there is no wait and the call returns at once with the
    // current settings.
    if (!finishAfterLoad_ && !abortAfterLoad_) {
        // The user works while the library waits: the ordinary cursor over the load's wait cursor.
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        QEventLoop loop;
        waiting_ = &loop;
        // The nested loop runs until endWait quits it, which happens from Use New Settings, Use
        // Default Settings, and from OK or Abort pressed while loading.
        loop.exec();
        waiting_ = nullptr;
        QGuiApplication::restoreOverrideCursor();
    }
    // The result is 1 after a retry button and 0 after OK or Abort; params are filled from the
    // controls in both cases.
    const int verdict = retryTag_ ? 1 : 0;
    params = liveParamsOf(tuning());
    LStage->clear();
    return verdict;
}

void TRAWImportForm::endWait(bool retry)
{
    if (retry)
        retryTag_ = true;
    else
        okTag_ = true;
    // Outside liveAdjust waiting_ is null, so only the flag is set.
    if (waiting_ != nullptr)
        waiting_->quit();
}

void TRAWImportForm::showPicture()
{
    // Image1 now shows the picture, so later slider moves no longer redraw the chart over it.
    showingChart_ = false;
    if (picture_.isNull()) {
        Image1->clear();
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(picture_.toDisplayImage()));
    Image1->resize(picture_.size());
}

void TRAWImportForm::showHistograms(const std::vector<uint32_t>& rawHistogram)
{
    // The RAW histogram is redrawn only when it has all 4 × RAWDECODE_HISTOGRAM_BINS counts;
    // otherwise the previous image stays.
    if (rawHistogram.size() == 4 * RAWDECODE_HISTOGRAM_BINS) {
        const HistogramChart in = drawHistogram(rawHistogram, kHistogramHeight, QStringLiteral("(RAW)"));
        IHistIn->setPixmap(QPixmap::fromImage(in.image));
        LHistIn->setText(in.caption);
    }
    if (!picture_.isNull()) {
        const HistogramChart out = drawHistogram(outputHistogram(picture_.image(), importDecodeOptions().autoBrightMode),
                                                 kHistogramHeight, QStringLiteral("(BMP)"));
        IHistOut->setPixmap(QPixmap::fromImage(out.image));
        LHistOut->setText(out.caption);
    }
}

void TRAWImportForm::showPreview()
{
    if (picture_.isNull()) {
        Image2->clear();
        return;
    }
    QImage small = picture_.toDisplayImage();
    // Pictures wider than 1000 pixels are first cut to a tenth, then fitted to 192 × 130 keeping
    // their aspect: 4000 × 3000 becomes 400 × 300 and then 173 × 130.
    if (small.width() > 1000)
        small = small.scaled(small.width() / 10, small.height() / 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Image2->setPixmap(QPixmap::fromImage(small.scaled(Image2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TRAWImportForm::showGammaChart()
{
    // Uses the same hundredths scale as sliderMoved, so the chart matches the values the labels
    // show.
    GammaChartValues v;
    v.gamma = CTBGammax->value() / 100.0;
    v.contrast = CTBContrastx->value() / 100.0;
    v.offset = CTBBrightx->value() / 100.0;
    v.brightness = CTBBright2x->value() / 100.0;
    v.linearSegment = CBLinearSeg->isChecked();
    Image1->setPixmap(QPixmap::fromImage(drawGammaChart(v)));
    // Image1 takes the chart's size, and showingChart_ makes later slider and checkbox changes
    // redraw it.
    Image1->resize(kGammaChartSize, kGammaChartSize);
    showingChart_ = true;
}

void TRAWImportForm::finishClicked()
{
    // During a decode, OK only sets the flag and ends any wait; load calls handOver after
    // decodeRawFile returns.
    if (loading_) {
        finishAfterLoad_ = true;
        endWait(false);
        return;
    }
    handOver();
}

void TRAWImportForm::handOver()
{
    // Without a picture nothing is saved and the dialog stays open.
    if (picture_.isNull())
        return;
    // The count rises before the file is named, so each hand-over gets a new name, and the count
    // stays raised even when the save then fails.
    ++state_.saveCount;
    const QString file = rawHandOverFile(workFolder_, state_.currentRawFile, state_.saveCount);
    try {
        imaging::savePicture(picture_, file, imaging::SaveBmp, 24, 4);
    } catch (const std::exception& e) {
        widgets::DialogService::instance().warning(this, windowTitle(), QString::fromStdString(e.what()));
        return;
    }
    // The saved path is kept in handOverFile_ before the dialog is accepted.
    handOverFile_ = file;
    accept();
}

void TRAWImportForm::reject()
{
    // During a decode, Abort is deferred like OK: the flag is set, any wait ends, and load closes
    // the dialog afterwards.
    if (loading_) {
        abortAfterLoad_ = true;
        endWait(false);
        return;
    }
    ToolWindowShell::reject();
}

} // namespace raw
