#pragma once
// "RAW Image Loader": opens one camera RAW file, decodes it through the RAW library with
// progress, lets the user fine-tune it while the library waits (live adjustment), shows the
// input and output histograms and the gamma curves, and hands the picture to the editor.
// Its texts are English in every edition.
//
// Accepted: handOverFile() names the BMP written into the work folder. While a load runs the
// window's messages run inside the library call; "Open Raw File" is disabled then, so that no
// second decode starts inside the first, and "OK" or "Abort" take effect when the load is done.

#include "imaging/Picture.h"
#include "raw/RawImportTuning.h"
#include "widgets/ui/ToolWindowShell.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSlider;

namespace raw {

class RawHookHost;

// What the window keeps for the whole program run.
struct RawImportState {
    QString currentRawFile; // name without folder of the RAW file last opened
    int saveCount = 0;      // pictures handed to the editor
    QString lastFolder;     // of the previous choice
};

class TRAWImportForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TRAWImportForm(RawImportState& state, const QString& workFolder, const QString& startFolder,
                   const widgets::ToolLook& look, QWidget* parent = nullptr);
    ~TRAWImportForm() override;

    QString handOverFile() const { return handOverFile_; }
    const imaging::Picture& picture() const { return picture_; }
    bool loading() const { return loading_; }
    // True while the library waits for the user's adjustments.
    bool waitingForUser() const { return waiting_ != nullptr; }

    RawTuning tuning() const;
    void setTuning(const RawTuning& tuning);

    // Opens and decodes `path` as "Open Raw File" does after the file dialog.
    void openRawFile(const QString& path);

    void reject() override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

    void openClicked();
    void load(const QString& path);
    int liveAdjust(RawLiveParams& params);
    void endWait(bool retry);
    void progress(int phase, int total, int current, const char* text);
    void defaultsClicked();
    void sliderMoved();
    void balanceBoxClicked(QCheckBox* box);
    void refreshCustomEdits();
    void showPicture();
    void showHistograms(const std::vector<uint32_t>& rawHistogram);
    void showPreview();
    void showGammaChart();
    void finishClicked();
    void handOver();

    RawImportState& state_;
    QString workFolder_;
    QString startFolder_;
    imaging::Picture picture_;
    RawTuning savedTuning_;
    std::vector<uint32_t> rawHistogram_;
    const RawHookHost* host_ = nullptr; // of the load running
    QString handOverFile_;
    QEventLoop* waiting_ = nullptr;
    bool retryTag_ = false;
    bool okTag_ = false;
    bool loading_ = false;
    bool finishAfterLoad_ = false;
    bool abortAfterLoad_ = false;
    bool showingChart_ = false;
    bool whiteBalanceLocked_ = false;

    QPushButton* Button1;
    QProgressBar* ProgressBar1;
    QLabel* LStage;
    QLabel* TitleLabel;
    QGroupBox* EnhanceGroup;
    QSlider* CTBContrastx;
    QSlider* CTBBrightx;
    QSlider* CTBGammax;
    QSlider* CTBBright2x;
    QLabel* SliderLabels[4];
    QLabel* SliderValues[4];
    QCheckBox* CBAutoWBx;
    QCheckBox* CBCameraWBx;
    QComboBox* CBColorsx;
    QLabel* CustomLabel;
    QLineEdit* TScale[4];
    QGroupBox* OtherGroup;
    QComboBox* CBNRx;
    QComboBox* CBQualityx;
    QPushButton* BRetry;
    QPushButton* Button7;
    QPushButton* BRetryDef;
    QWidget* MainPanel;
    QScrollArea* PictureArea;
    QLabel* Image1;
    QLabel* LDim;
    QPushButton* BHist;
    QCheckBox* CBLinearSeg;
    QLabel* Image2;
    QLabel* IHistIn;
    QLabel* IHistOut;
    QLabel* LHistIn;
    QLabel* LHistOut;
    QPushButton* BFinish;
    QPushButton* AbortBitBtn;
};

} // namespace raw
