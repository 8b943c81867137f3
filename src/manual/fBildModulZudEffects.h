#pragma once
// "Manuelle Effekte": the window of the effect host with three panels in one place: the
// brightness/contrast/colour adjustment, the list of the 21 manual effects with one strength
// slider, and the automatic improvement. It shows the handed-over picture as "Original" and
// the host's working bitmap as "Vorschau"; on OK the host's working bitmap is taken back by the
// editor through the host's drawing-surface hand-over.
//
// Each editor's ManualEffectsTool makes one window and owns it; the window works on the tool's
// host.
//
// Previews are computed so that a drag of a slider or of the effect bar, or a press held on its
// track, computes once, when it is let go; keys and the mouse wheel compute at once
// (widgets::PreviewOnRelease).

#include "fx/Adjustments.h"
#include "manual/ZudDrawImage.h"
#include "widgets/ToolLook.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSlider;
class QWidget;

namespace widgets {
class GradientPanel;
}

namespace manual {

class PicturePreview;

enum class EffectsPanel { Adjust, Effect, Automatic };

// What the window needs of the editor; set before each use.
struct EffectsEditorLink {
    widgets::ToolLook look;
    QString supportCaption;              // the editor's support button; empty: hidden
    std::function<void()> support;       // the editor's support command
    std::function<void()> setAbort;      // stops a series run of the editor
    std::function<void()> setModified;
    int* preselectedEffect = nullptr;    // the editor's preselected effect (list index)
};

class TBildModulZudEffects : public QDialog {
    Q_OBJECT
public:
    explicit TBildModulZudEffects(TjanDrawImage& host, QWidget* parent = nullptr);
    ~TBildModulZudEffects() override;

    void setEditorLink(EffectsEditorLink link) { link_ = std::move(link); }
    TjanDrawImage& host() { return host_; }

    void showPanel(EffectsPanel panel);
    // True when the window was left with OK.
    bool runModal();
    void showNonModal();
    // The sliders set to the automatic improvement's values and its preview computed.
    void AutoImprove();

    EffectsPanel panel() const { return panel_; }
    fx::AdjustValues sliderValues() const;
    bool adjustDue() const { return FAdjustDue; }
    bool effectArmed() const { return FEffectArmed; }
    // The result of the last take-back this window asked for.
    const editor::HandOverResult& lastTakeBack() const { return lastTakeBack_; }

    // ---- handlers (the names of the program) ------------------------------------------
    void SaveBitBtnClick();
    void AbortBitBtnClick();
    void ZuruecksetzenButtonClick();
    void ListBox1Click();

signals:
    // A take-back this window asked for has run (also after the non-modal automatic panel).
    void tookBack(const editor::HandOverResult& result);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void retranslateUi();
    void FormShow();
    void FormActivate();
    void adjustmentPreview();
    void setSliders(const fx::AdjustValues& values);
    void updateLabels();
    void EBarChange();
    void EBarScroll();
    void endScroll();
    void Edit1Change(const QString& text);
    void showHandOverPicture();
    void handBack(bool enlarged);

    TjanDrawImage& host_;
    EffectsEditorLink link_;
    EffectsPanel panel_ = EffectsPanel::Effect;
    int FBrightness = 0;
    int FColour = 250;
    int FContrast = 0;
    bool FAdjustDue = false;
    bool FEffectArmed = false;
    bool editing_ = false;
    bool selecting_ = false;
    editor::HandOverResult lastTakeBack_;

    widgets::GradientPanel* JvGradient1 = nullptr;
    QWidget* HelligkeitPanel = nullptr;
    QLabel* Label8 = nullptr;
    QSlider* HelligkeitTrackBar = nullptr;
    QSlider* KontrastTrackBar = nullptr;
    QSlider* FarbeTrackBar = nullptr;
    QLabel* HelligkeitLabel = nullptr;
    QLabel* KontrastLabel = nullptr;
    QLabel* FarbeLabel = nullptr;
    QPushButton* ZuruecksetzenButton = nullptr;
    QWidget* EffectPanel = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QScrollBar* EBar = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QScrollBar* extrabar = nullptr;
    QWidget* AutomaticPanel = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label11 = nullptr;
    PicturePreview* OriginalImage = nullptr;
    PicturePreview* PreImage = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* SaveBitBtn = nullptr;
    QPushButton* AbortBitBtn = nullptr;
    QPushButton* CDROMBitBtn = nullptr;
};

} // namespace manual
