#pragma once
// The red-eye panel that takes the place of the tool buttons in red-eye mode: eye colour list,
// threshold and lightness sliders with their value labels, "Rote Augen entfernen",
// "Bearbeitung rückgängig", "Fertig - Zurück" and the help and video links.
//
// The panel only gathers the settings and reports the user's wishes; the editor window does
// the work. Enter applies, Escape is "Fertig - Zurück".

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace editor {

class RedeyePanel : public QWidget {
    Q_OBJECT
public:
    explicit RedeyePanel(QWidget* parent = nullptr);

    // The index into eyeColours(), -1 when none is chosen.
    int eyeIndex() const;
    int threshold() const;
    int lightness() const;
    // The training video link belongs to the German interface only.
    void setVideoLinkShown(bool on);
    void setUndoEnabled(bool on);
    void retranslate();

signals:
    void applyRequested();
    void undoRequested();
    void doneRequested();
    void helpRequested();
    void videoRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateValueLabels();

    QLabel* HeadingLabel = nullptr;
    QLabel* InstructionLabel = nullptr;
    QLabel* EyeColorLabel = nullptr;
    QComboBox* EyeColorComboBox = nullptr;
    QLabel* LightnessCaption = nullptr;
    QSlider* LighnessTrackBar = nullptr;
    QLabel* LightnessLabel = nullptr;
    QLabel* ThresholdCaption = nullptr;
    QSlider* ThersholdTrackBar = nullptr;
    QLabel* TresholdLabel = nullptr;
    QPushButton* DoBitBtn = nullptr;
    QPushButton* RedeyeUndoBitBtn = nullptr;
    QPushButton* RoteAugenZurueckBitBtn = nullptr;
    QLabel* RoteAugenHelpLabel = nullptr;
    QLabel* RoteAugenVideoLabel = nullptr;
};

} // namespace editor
