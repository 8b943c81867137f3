#pragma once
// The zoom bar of the tool windows: a slider 2..1000 % with its label ("Zoom" and the value
// with "%"), "100%" and "Einpassen" (fit; the slider then shows the fitted zoom minus one half,
// rounded half to even). Moving the slider zooms the view; the wheel zooms too.

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace widgets {

class PictureView;

// round(fitted - 0.5), half to even: what the slider shows after fitting.
int fittedZoomPosition(double fittedPercent);

class ZoomBar : public QWidget {
    Q_OBJECT
public:
    ZoomBar(PictureView* view, QWidget* parent, int startPosition = 100);

    void fit();
    void naturalSize();
    void retranslate();

    QSlider* ZoomTrackBar;
    QLabel* ZoomLabel;
    QPushButton* NormalButton; // "100%"
    QPushButton* FitButton;    // "Einpassen"

private:
    void showValue(int percent);
    PictureView* view_;
};

} // namespace widgets
