#pragma once
// The size window: "Größe verändern" for the working picture and "Neues Bild" for the size of a
// new picture. All values are worked out by SizeCalculator; the window shows them and passes
// the user's input on. Accepted with the size in newWidth() x newHeight(); Enter is "OK",
// Escape "Abbrechen". A size above 25,000,000 pixels is refused with a message (through the
// DialogService) and the window stays open.

#include "editor/SizeCalculator.h"
#include "widgets/ui/ToolWindowShell.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace editor {

class TSizeForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    explicit TSizeForm(const widgets::ToolLook& look, QWidget* parent = nullptr);

    // What the caller sets before showing.
    void setStartSize(int width, int height);
    void setHeading(const QString& text);
    void setProportionBox(bool visible, bool checked);
    void setFixedFormatsVisible(bool visible);
    // "Größe verändern": caption "Größe", heading "Größe verändern", the picture's size, the
    // proportion box shown and ticked, no fixed formats.
    void prepareForResize(int width, int height);
    // "Neues Bild": caption "Neues Bild", heading "Bild Größe", 1024 x 768, the proportion box
    // hidden and unticked, the fixed formats shown.
    void prepareForNewPicture();

    int startWidth() const { return startWidth_; }
    int startHeight() const { return startHeight_; }
    // The result, valid after "OK".
    int newWidth() const { return newWidth_; }
    int newHeight() const { return newHeight_; }
    const SizeCalculator& calculator() const { return calc_; }

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void showValues();
    void pixelWidthChanged(int value);
    void pixelHeightChanged(int value);
    void lengthWidthEdited(const QString& text);
    void lengthHeightEdited(const QString& text);
    void unitChanged(int index);
    void dpiChanged(int index);
    void fixedFormatChosen();
    void okClicked();
    QString formatLength(double value) const;

    SizeCalculator calc_;
    bool newPicture_ = false;
    int startWidth_ = 1024;
    int startHeight_ = 768;
    int newWidth_ = 0;
    int newHeight_ = 0;
    bool fixedFormatsVisible_ = false;

    QLabel* TopLabel;
    QLabel* Image1;
    QComboBox* EinheitComboBox;
    QGroupBox* PixelGroupBox;
    QLabel* WidthPixelLabel;
    QLabel* HeightPixelLabel;
    QSpinBox* SpinEditW;
    QSpinBox* SpinEditH;
    QGroupBox* cmGroupBox;
    QLabel* BreitLabel;
    QLabel* HochLabel;
    QLabel* DpiLabel;
    QLineEdit* BreitEdit;
    QLineEdit* HochEdit;
    QComboBox* DPIComboBox;
    QCheckBox* SeitenCheckBox;
    QLabel* FesteFormateLabel;
    QComboBox* AngepasstComboBox;
    QRadioButton* HochRadioButton;
    QRadioButton* QuerRadioButton;
    QPushButton* OKBitBtn;
    QPushButton* AbbrechenBitBtn;
};

} // namespace editor
