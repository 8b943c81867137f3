#pragma once
// "Zuschneiden": cuts the picture of a hand-over file to a frame drawn with the mouse.
//
// The caller sets the hand-over path and runs the window modally. The window loads the file,
// fits it into the view and lets the user draw a frame: free, in a photo format (either
// orientation), square, 16:9, a typed ratio, or four free corners ("Perspektivisch").
// "Zuschneiden" (Enter) cuts, writes the cut picture back into the hand-over file in the
// format of its extension and closes with Accepted; when the file cannot be written the window
// says so and stays open with the cut shown ("Zuschneiden rückgängig" takes it back).
// "Abbrechen" (Escape) closes with Rejected and leaves the file alone. "Bild speichern"
// writes the shown picture to a file the user picks. Closing resets the frame.
// The choices (format, orientation, typed ratio, options) stay while the object lives; the
// caller may also carry them over with choices()/setChoices().

#include "editor/CropFormats.h"
#include "imaging/Picture.h"
#include "widgets/PictureUndoStack.h"
#include "widgets/ToolLook.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace widgets {
class Balloon;
class CropMouseTool;
class GradientPanel;
class PictureView;
}

namespace editor {

struct CropChoices {
    CropFormat format = CropFormat::Free;
    CropOrientation orientation = CropOrientation::Horizontal;
    QString typedText = QStringLiteral("0,5"); // the ratio field as the user left it
    double typedRatio = 0.5;                   // the last valid typed ratio
    bool guides = true;
    int gripSize = 8;
    bool rotationAllowed = true;
};

class TCropForm : public QDialog {
    Q_OBJECT
public:
    explicit TCropForm(const widgets::ToolLook& look, QWidget* parent = nullptr);
    ~TCropForm() override;
    void setLook(const widgets::ToolLook& look) { look_ = look; }

    void setHandOverPath(const QString& path) { handOverPath_ = path; }
    QString handOverPath() const { return handOverPath_; }
    // The name "Bild speichern" proposes: the picture's own ("chelsea.png").
    void setPictureName(const QString& name) { pictureName_ = name; }

    CropChoices choices() const { return choices_; }
    void setChoices(const CropChoices& choices);
    bool perspectiveChosen() const { return choices_.format == CropFormat::Perspective; }

    // The picture the view shows (cut after "Zuschneiden").
    const imaging::Picture& picture() const { return picture_; }
    widgets::PictureView* view() const { return ImageEnView1; }
    widgets::CropMouseTool* cropTool() const { return tool_; }
    // The instruction balloon at "Zuschneiden" is up.
    bool balloonShown() const;

    // The button of a format (in CropFormat order).
    QRadioButton* formatButton(CropFormat format) const { return formatButtons_[static_cast<int>(format)]; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslateUi();
    void loadHandOverFile();
    void formatChosen();
    void applyFormat(bool askAboutTypedText);
    void typedRatioEdited(const QString& text);
    void typedRatioFinished();
    // Bar and label show the view's zoom.
    void showViewZoom();
    // Sets the typed ratio when `text` is one; otherwise says so when `reportInvalid`.
    bool applyTypedText(const QString& text, bool reportInvalid);
    void cutClicked();
    void undoClicked();
    void saveClicked();
    void zoomMoved(int position);
    void fitClicked();
    void updateZoomLabel(int percent);
    void updateButtons();
    void hideBalloon();
    void showPicture();

    widgets::ToolLook look_;
    QString handOverPath_;
    QString pictureName_;
    CropChoices choices_;
    imaging::Picture picture_;
    widgets::PictureUndoStack undo_{1};
    bool ratioReported_ = false; // the typed text was reported as no ratio
    bool settingChoices_ = false;

    widgets::GradientPanel* gradient_;
    widgets::PictureView* ImageEnView1;
    widgets::CropMouseTool* tool_;
    QLabel* BeschreibungLabel;
    QGroupBox* FormatAnpassungGroupBox1;
    std::array<QRadioButton*, kCropFormatCount> formatButtons_{};
    QGroupBox* FormatAnpassungGroupBox2;
    QRadioButton* RadioButtonHor;
    QRadioButton* RadioButtonVer;
    QLabel* SeitenvhLabel;
    QLineEdit* SeitenvhEdit;
    QGroupBox* OptionsGroupBox;
    QCheckBox* chkDrawGuides;
    QLabel* GripSizeLabel;
    QSlider* trkGripSize;
    QCheckBox* chkRotate;
    QPushButton* AusfuehrenBitBtn;
    widgets::Balloon* Balloon = nullptr; // the instruction at "Zuschneiden"
    QPushButton* btnUndo;
    QPushButton* btnSave;
    QPushButton* AbortZuschneidenBitBtn;
    QLabel* ZoomLabel;
    QSlider* ZoomTrackBar;
    QPushButton* Zoom100Btn;
    QPushButton* FitBtn;
};

} // namespace editor
