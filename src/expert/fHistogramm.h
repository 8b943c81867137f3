#pragma once
// "Histogramm": the grey, red, green, blue and hue histograms of the picture of the assign
// file, or of the area selected in it (rectangle, ellipse or freehand). Every change of the
// selection recomputes all five. "Werte anzeigen" lists the counts (TShowValuesForm). The
// window never changes the picture: "OK" leaves it with the expert-result flag cleared.

#include "expert/ExpertHandOver.h"
#include "fx/Histogram.h"
#include "widgets/ui/ToolWindowShell.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace widgets {
class ZoomBar;
class LayeredView;
}

namespace expert {

class HistogramBox;

inline constexpr int kHistogramZoomStart = 2;

class THistogrammForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `selectionTool` (0 rectangle, 1 ellipse, 2 freehand) is kept between showings.
    THistogrammForm(ExpertHandOver& handOver, int& selectionTool, const widgets::ToolLook& look,
                    QWidget* parent = nullptr);

    // The counts of the selection, or of the whole picture without one.
    fx::Histogram histogram() const;

    void accept() override;
    void reject() override;

    widgets::LayeredView* View;
    widgets::ZoomBar* Zoom;
    QGroupBox* SelectionGroup; // "Auswahl (Maske)"
    std::array<QToolButton*, 3> SelectionButtons;
    std::array<HistogramBox*, 5> Boxes; // grey, red, green, blue, hue
    std::array<QLabel*, 5> BoxLabels;
    QPushButton* ValuesButton; // "Werte anzeigen"
    QPushButton* SaveBitBtn;   // "OK"

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void chooseTool(int tool);
    void recompute();
    void ValuesClick();

    ExpertHandOver& handOver_;
    int& selectionTool_;
};

} // namespace expert
