#pragma once
// "Objekt einfügen": the painted cut-out as a layer over a background picture.
//
// Every pixel near the key colour becomes transparent (chroma key); a change of tolerance,
// saturation, soft edge or noise removal restarts a 125 ms timer, so a series of changes is
// computed once, always from the cut-out as it was loaded. The key colour comes from a click on
// the object or from an area dragged on it; "Zurücksetzen" estimates it again. The object can be
// moved, scaled and turned; backgrounds and example objects come from the user data folder.
// "OK" (Enter) asks whether to keep the cut-out in "foregrounds/", merges object and background
// (asking whether to cut parts beyond the background away) and writes the result into the
// assign file. "Zurück zum Freistellen" returns to the draw window (result kBackToDrawing);
// Abbrechen (Escape) clears the expert result.

#include "expert/ExpertHandOver.h"
#include "expert/PasteComposition.h"
#include "widgets/ui/ToolWindowShell.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimer;

namespace widgets {
class LayeredView;
class PictureView;
}

namespace expert {

class TFreistellen_PasteForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    static constexpr int kBackToDrawing = 2;

    // `paintedKey`: the colour the draw window painted the background with. It is the cut-out's
    // key colour from the start and for "Zurücksetzen" (the estimate would take any even area,
    // such as a white object); example objects get the estimate.
    TFreistellen_PasteForm(ExpertHandOver& handOver, PasteRun& run, const QString& cutOutFile, QRgb paintedKey,
                           const widgets::ToolLook& look, QWidget* parent = nullptr);

    QRgb keyColour() const { return FKeyColour; }
    const imaging::Picture& objectMaster() const { return FObjectMaster; }
    // How often the chroma key was computed (tests watch the timer with it).
    int keyRuns() const { return keyRuns_; }
    fx::ChromaKeyParameters keyParameters() const;
    QTimer* keyTimer() const { return tmrUpdateChromaKey; }

    void reject() override;

    widgets::LayeredView* View;
    QGroupBox* ListBox;
    QLabel* BackgroundsLabel;
    QListWidget* lstBackgrounds;
    QPushButton* btnOpenBackgrounds;
    QLabel* ObjectsLabel;
    QListWidget* lstObjects;
    QPushButton* btnOpenObjects;
    QPushButton* btnOwnBackground;
    QFrame* pnlPreview;
    QLabel* lblReplaceQuestion;
    widgets::PictureView* PreviewView;
    QPushButton* btnReplaceYes;
    QPushButton* btnReplaceNo;
    QGroupBox* KeyBox;
    QRadioButton* rdbSetBackground;
    QComboBox* cmbSetBackground;
    QLabel* pnlKeyColor;
    QRadioButton* rdbMoveForeground;
    QRadioButton* RotateRadioButton;
    QLabel* lblTolerance;
    QSlider* trkTolerance;
    QLabel* lblSaturation;
    QSlider* trkSaturation;
    QLabel* lblEdgeFeather;
    QSpinBox* edtEdgeFeather;
    QCheckBox* chkRemoveNoise;
    QPushButton* btnReset;
    QPushButton* btnAdjustHue;
    QPushButton* btnUndoAdjust;
    QPushButton* btnBackToDrawing;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadBackground(const imaging::Picture& background);
    void placeLayers();
    void restartKeyTimer();
    void updateChromaKey();
    void resetKey();
    void pickKeyAt(QPointF picturePoint);
    void areaSelected();
    void showKeyColour();
    void updateLabels();
    void updateMouseMode();
    void fitOrNatural();
    void backgroundClicked();
    void objectClicked();
    void replaceObject();
    void hidePreview();
    void ownBackground();
    void openFolder(const char* folder);
    void adjustHue();
    void undoAdjustment();
    void backToDrawing();
    void SaveBitBtnClick();
    QPointF objectPoint(QPointF picturePoint) const;

    ExpertHandOver& handOver_;
    PasteRun& run_;
    QString cutOutFile_;
    imaging::Picture FObjectMaster;
    QRgb FKeyColour = qRgb(0, 255, 0);
    QRgb paintedKey_;
    std::vector<ObjectAdjustment> adjustments_;
    QString FExampleObjectFile;
    bool FAskBeforeReplace = true;
    int FLastTolerance = -1;
    int keyRuns_ = 0;
    QTimer* tmrUpdateChromaKey;
    QTimer* previewBlink_;
};

} // namespace expert
