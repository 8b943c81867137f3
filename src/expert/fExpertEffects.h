#pragma once
// The expert window in its two modes.
//
// Masks (mode 0, "Masken Effekte"): selection tools, mask commands ("Weicher Rand", invert,
// remove), effects through the mask ("Weichzeichnen", "SW", "Löschen", "Füllfarbe",
// "ColorSplash", "ColorSplash2", "Invertieren", "Mehr Effekte") and objects: "Kopieren &&
// Einfügen" makes the selection a movable layer ("Objekt n" in the object box) that the mouse
// moves, resizes and turns, with transparency, stacking order and delete; "In ein neues Bild"
// loads another picture under the objects.
// Radial (mode 1, "Radial Effekte"): a radial effect chosen by radio button fades in from the
// edge of the selection over several steps (fx::runFocus).
//
// Every change is one step of the view's undo list (limit 20); "OK" merges the objects into the
// picture, writes it into the assign file and sets the expert-result flag. "Abbrechen" and
// Escape clear it.

#include "expert/ExpertHandOver.h"
#include "fx/MaskedEffects.h"
#include "widgets/ui/ToolWindowShell.h"

#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;

namespace widgets {
class ZoomBar;
class LayeredView;
}

namespace expert {

enum class ExpertMode { Masks = 0, Radial = 1 };
inline constexpr int kRadialEffectCount = 10;
inline constexpr int kModeLineInterval = 500; // ms
inline constexpr int kObjectInfoTime = 4000;  // ms

class TExpertFunctionsForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TExpertFunctionsForm(ExpertHandOver& handOver, ExpertMode mode, const widgets::ToolLook& look,
                         QWidget* parent = nullptr);

    ExpertMode mode() const { return FMode; }
    QString radialEffect() const { return FRadialEffect; }
    int lastSelectionTool() const { return FLastSelectionTool; }

    // What "Hilfe" runs with the help topic of the mode ("help-expert", "help-radial"); the
    // button shows only when one is set.
    void setHelpAction(std::function<void(const QString& topic)> action);
    QString helpTopic() const;

    void accept() override;
    void reject() override;

    widgets::LayeredView* View;
    widgets::ZoomBar* Zoom;
    QLabel* ModeLabel;
    QLabel* InfoLabel;
    QProgressBar* ProgressBar;
    QLabel* ProgressLabel;
    std::array<QToolButton*, 4> ToolButtons; // rectangle, ellipse, freehand, magic wand
    QLabel* IntensityLabel;
    QSlider* SelIntensity;
    QGroupBox* MaskGroup;
    QPushButton* FeatherButton;  // "Weicher Rand"
    QSpinBox* FeatherSpin;
    QPushButton* InvertSelectionButton;
    QPushButton* RemoveSelectionButton;
    QGroupBox* EffectsGroup;     // "Effekte"
    QPushButton* BlurButton;
    QPushButton* GreyButton;
    QPushButton* EraseButton;
    QPushButton* FillButton;
    QPushButton* SplashButton;
    QPushButton* Splash2Button;
    QPushButton* NegativeButton;
    QPushButton* MoreEffectsButton;
    QGroupBox* ObjectsGroup;     // "Objekte"
    QPushButton* CopyPasteButton;
    QComboBox* ObjectBox;
    QPushButton* ObjectUpButton;
    QPushButton* ObjectDownButton;
    QCheckBox* MoveResizeCheckBox;
    QCheckBox* RotateCheckBox;
    QLabel* TransparencyLabel;
    QSlider* TransparencySlider;
    QPushButton* DeleteObjectButton;
    QPushButton* NewBackgroundButton; // "In ein neues Bild"
    QGroupBox* RadialGroup;
    std::array<QRadioButton*, kRadialEffectCount> RadialButtons;
    QLabel* StepsLabel;
    QSlider* StepsSlider;
    QLabel* OpacityLabel;
    QSlider* OpacitySlider;
    QLabel* StrengthLabel;
    QSlider* StrengthSlider;
    QLabel* DurationLabel;
    QPushButton* FocusButton;    // "Fokus berechnen"
    QLabel* ExamplePicture;
    QPushButton* UndoButton;
    QPushButton* HelpButton;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

    QString toolHint(int tool) const;
    void chooseSelectionTool(int tool);
    void tickModeLine();
    bool requireSelection(const QString& message);
    void intensityTo255();
    void changed();
    void runMaskEffect(const fx::MaskEffectParameters& parameters);
    void FeatherClick();
    void InvertSelectionClick();
    void RemoveSelectionClick();
    void FillClick();
    void SplashClick(bool soft);
    void MoreEffectsClick();
    void CopyPasteClick();
    void rebuildObjectBox();
    void objectChosen(int index);
    void moveObject(int direction);
    void DeleteObjectClick();
    void backgroundClicked();
    void NewBackgroundClick();
    void showInfo(const QString& text, int milliseconds);
    void radialChosen(int index);
    void FocusClick();
    void showExample(int index);
    void UndoClick();

    ExpertHandOver& handOver_;
    ExpertMode FMode;
    QString FRadialEffect = QStringLiteral("BLUR");
    int FLastSelectionTool = -1;
    int currentTool_ = 1;
    bool modeLineHighlighted_ = false;
    QTimer* modeTimer_;
    QTimer* infoTimer_;
    std::vector<int> objectNumbers_; // the object box's numbers, in stacking order
    int nextObjectNumber_ = 1;
    std::function<void(const QString&)> help_;
    std::array<QAction*, 5> contextActions_{}; // the four selection tools, copy and paste
};

} // namespace expert
