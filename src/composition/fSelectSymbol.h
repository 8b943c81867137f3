#pragma once
// "Symbole": the user picks a shape (rectangle, ellipse, star, polygon, triangle, arrow, line),
// its parameters, the line and fill colours and the line width, and sees the symbol drawn in a
// white box; the preview follows every change after a short pause. OK (Enter) takes it,
// Abbrechen (Escape) inserts nothing.

#include "fx/PicInPicSymbol.h"
#include "widgets/ui/ToolWindowShell.h"

#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace composition {

class TSelectSymbolForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    explicit TSelectSymbolForm(const widgets::ToolLook& look, QWidget* parent = nullptr);

    // The symbol as the controls say.
    fx::SymbolParameters parameters() const;
    void selectShape(fx::SymbolShape shape);
    // Draws the preview now.
    void redrawPreview();

    std::vector<QToolButton*> ShapeButtons; // in the order of fx::SymbolShape
    QLabel* CornerLabel;
    QSlider* CornerSlider;
    QLabel* AspectLabel;
    QSlider* AspectSlider;
    QLabel* CornersLabel;
    QSlider* CornersSlider;
    QLabel* SpikeLabel;
    QSlider* SpikeSlider;
    QLabel* ArrowWidthLabel;
    QSlider* ArrowWidthSlider;
    QLabel* ArrowTipLabel;
    QSlider* ArrowTipSlider;
    QLabel* LineWidthLabel;
    QSlider* LineWidthSlider;
    QPushButton* LineColourButton;
    QPushButton* FillColourButton;
    QCheckBox* FilledBox;
    QLabel* Preview;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void changed();
    void showRows();
    void pickColour(QRgb& colour, const QString& title);

    QButtonGroup* shapes_;
    QTimer* previewTimer_;
    QRgb lineColour_ = 0xff000000;
    QRgb fillColour_ = 0xffff0000;
};

} // namespace composition
