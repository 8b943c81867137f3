#pragma once
// "Radialdehnung": bends the picture radially about its centre, one cubic polynomial per
// colour channel (fx/RadialStretch.h). Twelve sliders (red, green, blue; a..d in thousandths)
// with their fields, "R=G=B" and automatic d (RadialSliders). Every slider move shows the
// result on the 150-pixel preview in the panel "Vorschau"; "Anwenden" bends the full picture
// (one undo step, up to 5), "Rückgängig" takes the last one back. "Demo-Bild laden" loads the
// demonstration grid. "OK" writes the picture into the assign file and sets the expert-result
// flag; "Abbrechen" (Escape) clears it.

#include "app/ProgramData.h"
#include "expert/ExpertHandOver.h"
#include "expert/RadialSliders.h"
#include "widgets/ui/ToolWindowShell.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace widgets {
class ZoomBar;
class LayeredView;
class PictureView;
} // namespace widgets

namespace expert {

inline constexpr int kRadialPreviewWidth = 150;
inline constexpr int kRadialUndoLimit = 5;
// The demonstration grid below the program folder.
inline constexpr auto kRadialDemoFile = app::kRadialDemoFile;

class TRadialStretchForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TRadialStretchForm(ExpertHandOver& handOver, RadialSliders& sliders, const QString& programFolder,
                       const widgets::ToolLook& look, QWidget* parent = nullptr);

    void accept() override; // "OK"
    void reject() override; // "Abbrechen", Escape

    std::array<QSlider*, 12> TrackBars;
    std::array<QLabel*, 12> Fields;
    std::array<QGroupBox*, 3> ChannelGroups; // "Rot", "Grün", "Blau"
    QCheckBox* SameCheckBox;      // "R=G=B"
    QCheckBox* AutomaticDCheckBox;
    QGroupBox* HelpPanel;         // "Vorschau"
    widgets::PictureView* PreviewView;
    widgets::LayeredView* View;
    widgets::ZoomBar* Zoom;
    QPushButton* ApplyButton;     // "Anwenden"
    QPushButton* UndoButton;      // "Rückgängig"
    QPushButton* DemoButton;      // "Demo-Bild laden"
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

    const imaging::Picture& previewSource() const { return previewSource_; }

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

    void loadPicture(const imaging::Picture& picture);
    void sliderMoved(int index, int position);
    void optionsChanged();
    void showSliders();
    void updatePreview();
    void ApplyClick();
    void UndoClick();
    void DemoClick();

    ExpertHandOver& handOver_;
    RadialSliders& sliders_;
    QString programFolder_;
    imaging::Picture previewSource_;
};

} // namespace expert
