#pragma once
// "Text": writes one or more lines into the picture with a font, size, colour (also picked from
// the picture), one of twelve 3-D looks with light and shadow colours, a turn and an alignment,
// dragged into place with the mouse. Every change draws the text anew into a fresh copy of the
// picture; that copy is the result. The settings last used are kept in "text.ini".
//
// Typing draws once a second has passed without a key. A turned text must be a single line:
// the turn is then set back to 0 with a message. Closing after changes without "OK" asks
// "Änderungen speichern?"; closing without changes hands nothing back, also with "OK".

#include "composition/TextSettings.h"
#include "widgets/ui/ToolWindowShell.h"

class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace composition {

class PicturePad;

class TTextForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TTextForm(const imaging::Picture& picture, const QString& userDataFolder, const widgets::ToolLook& look,
              QWidget* parent = nullptr);

    // The picture with the text; the handed-over picture before the first drawing.
    const imaging::Picture& result() const { return result_; }
    bool changed() const { return changed_; }
    const TextSettings& settings() const { return settings_; }
    const imaging::Text3d& text() const { return text_; }

    void done(int result) override;

    // Draws the text anew (the typing timer and every change call it).
    void render();
    // "Farbe aus Bild ermitteln".
    void startPickingColour();
    bool pickingColour() const { return picking_; }

    PicturePad* ViewLEADImage;
    QPlainTextEdit* Memo1;
    QFontComboBox* NxFontComboBox1;
    QSlider* FontSizeTrackBar;
    QLineEdit* Edit2;
    QPushButton* BitBtn2;  // "Schriftfarbe"
    QLabel* ColorPanel;
    QPushButton* BitBtn22; // "Farbe aus Bild ermitteln"
    QLabel* PickHelpLabel;
    QLabel* AlignLabel;
    QComboBox* ComboBox2;  // alignment
    QComboBox* ComboBox1;  // style
    QPushButton* BitBtn3;  // "Lichtfarbe"
    QPushButton* BitBtn4;  // "Schattenfarbe"
    QLabel* ShadowLabel;
    QSlider* ShadowTrackBar;
    QLineEdit* Edit4;
    QLabel* RotLabel;
    QSlider* RotTrackBar;
    QLineEdit* Edit3;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void somethingChanged();
    void showColourPanel();
    void updateShadowControls();
    void chooseColour(QRgb& colour, const QString& title);
    void connectNumber(QSlider* slider, QLineEdit* field, int fallback);
    imaging::TextAlignment alignment() const;

    imaging::Picture picture_;
    imaging::Picture result_;
    QString userDataFolder_;
    TextSettings settings_;
    imaging::Text3d text_;
    bool rendering_ = true; // setting up: no drawing
    bool changed_ = false;
    bool dragging_ = false;
    bool picking_ = false;
    QTimer* typingTimer_;
    QTimer* blinkTimer_;
};

} // namespace composition
