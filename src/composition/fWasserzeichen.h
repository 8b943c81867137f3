#pragma once
// "Wasserzeichen": sets up the watermark the batch run stamps into every picture of the list,
// and previews it on a picture of the list.
//
// "Wasserzeichen-Bild öffnen" chooses a JPEG (scaled to "Breite des Wasserzeichen-Bildes" on its
// longer side, copied opaquely) or a PNG (own size, with its transparency; the size field is then
// hidden). "Vorschau", Enter in the size or margin field and every position stamp the preview;
// numbers out of range are refused with "Keine gültige Zahl eingegeben!" and the last accepted
// settings stay. OK (enabled after the first preview) keeps the setup; Escape cancels.

#include "composition/WatermarkSetup.h"
#include "widgets/ui/ToolWindowShell.h"

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace composition {

class TWasserzeichenForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // The pictures of the editor's list the preview can be shown on: `count` of them, read by
    // `pictureAt` (0-based); the preview starts on `current`.
    using PictureAt = std::function<imaging::Picture(int index)>;
    TWasserzeichenForm(int count, PictureAt pictureAt, int current, const widgets::ToolLook& look,
                       QWidget* parent = nullptr);

    const WatermarkSetup& setup() const { return setup_; }
    // The previewed picture with the watermark; null before the first preview.
    const imaging::Picture& preview() const { return preview_; }

    void OpenButtonClick();
    // False when a number was refused (the message was shown).
    bool PreviewButtonClick();

    QPushButton* OpenButton;
    QLabel* InputImage;
    QLabel* SizeLabel;
    QLineEdit* Edit1;
    QLabel* MarginLabel;
    QLineEdit* MarginEdit;
    QGroupBox* PositionGroupBox;
    QRadioButton* PlaceButtons[fx::kWatermarkPlaces];
    QLabel* PictureLabel;
    QSpinBox* SpinEdit1;
    QPushButton* PreviewButton;
    QLabel* PreviewLabel;
    QLabel* DestImage;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPictureOfList(int index);
    void updateSizeField();

    WatermarkSetup setup_;
    int count_;
    PictureAt pictureAt_;
    int current_;
    imaging::Picture picture_; // the list's picture the preview is on
    imaging::Picture preview_;
    QButtonGroup* places_;
};

} // namespace composition
