#pragma once
// "Rahmen": a decorative frame around the working picture.
//
// The user chooses a frame file (a BMP from the program's "frames/" folder whose magenta pixels
// are holes), scales the photo behind it ("Zoom") and moves the frame over it ("von oben",
// "von rechts"); "Rahmen drehen" turns the frame a quarter. "Original" shows the scaled photo
// with the frame on it, "Vorschau" the result, which has the frame's size. OK (Enter) stays
// disabled while there is no result; Abbrechen (Escape) leaves the picture as it was.
//
// A slider dragged with the mouse composes once, when it is let go; keys compose at once.

#include "composition/FrameSession.h"
#include "widgets/ui/ToolWindowShell.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace composition {

class TRahmenForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `photo` is the picture handed over; frames are offered from `framesFolder`.
    TRahmenForm(const imaging::Picture& photo, const QString& framesFolder, const widgets::ToolLook& look,
                QWidget* parent = nullptr);

    // The framed picture; null while there is none.
    const imaging::Picture& result() const { return result_; }

    // "Rahmen auswählen": asks for the frame file and composes with the zoom in the middle.
    void BitBtn1Click();
    // "Rahmen drehen".
    void RotateBitBtnClick();

    QPushButton* BitBtn1;
    QPushButton* RotateBitBtn;
    QLabel* OriginalLabel;
    QLabel* PreviewLabel;
    QLabel* BildImage;
    QLabel* ErgebnisImage;
    QGroupBox* PositionGroupBox;
    QSlider* ZoomTrackBar;
    QSlider* HeightTrackBar;
    QSlider* WidthTrackBar;
    QLabel* ZoomLabel;
    QLabel* VOLabel;
    QLabel* VRLabel;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void compose();
    void showResultControls(bool shown);
    void updateLabels();

    FrameSession session_;
    QString framesFolder_;
    imaging::Picture result_;
};

} // namespace composition
