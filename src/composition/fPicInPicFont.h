#pragma once
// "Text" of the picture in picture: the text, its font, font and shadow colours and the shadow
// distance (slider with a number field; what is not a number there becomes 4). The settings
// come from and go back to "text_picinpic.ini"; an empty text becomes "Ihr Text". OK (Enter)
// takes it, Abbrechen (Escape) inserts nothing.

#include "fx/PicInPicText.h"
#include "widgets/ui/ToolWindowShell.h"

class QFontComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace composition {

class TPicInPicFontForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TPicInPicFontForm(const QString& userDataFolder, const widgets::ToolLook& look, QWidget* parent = nullptr);

    // The text object as the controls say.
    fx::TextObjectParameters parameters() const;

    QLabel* TextLabel;
    QLineEdit* TextEdit;
    QLabel* FontLabel;
    QFontComboBox* FontBox;
    QPushButton* FontColourButton;
    QPushButton* ShadowColourButton;
    QLabel* ShadowLabel;
    QSlider* ShadowSlider;
    QLineEdit* ShadowEdit;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void accept() override;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void pickColour(QRgb& colour, const QString& title);
    void shadowTyped();

    QString userDataFolder_;
    fx::TextObjectParameters settings_;
};

} // namespace composition
