#pragma once
// A panel that paints a vertical gradient behind the content it holds. Tool windows put their
// content on one of these.
//
// Row y takes GradientColourAt(top, bottom, height, y). With blending on, every group box
// inside the panel, and every widget whose "blendWithGradient" property is true, is filled with
// the gradient's colour at its top edge so that it sits in the gradient without a seam.
// With the gradient switched off the panel shows the plain window colour and blends nothing.

#include "widgets/Colours.h"

#include <QWidget>

namespace widgets {

class GradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit GradientPanel(QWidget* parent = nullptr);

    void setColours(ColourRef top, ColourRef bottom);
    ColourRef topColour() const { return top_; }
    ColourRef bottomColour() const { return bottom_; }

    void setGradientShown(bool shown);
    bool gradientShown() const { return shown_; }

    // The colour the gradient has at a widget's top edge (inside this panel).
    QColor colourAt(const QWidget* inside) const;
    // Recolours group boxes and marked widgets; runs by itself after every resize.
    void blendChildren();

    // Marks a widget (check box, radio button, …) to take the gradient colour at its top.
    static void markBlended(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ColourRef top_;
    ColourRef bottom_;
    bool shown_ = true;
};

} // namespace widgets
