#pragma once
// "Bild drehen": free rotation of the working picture with a preview.
//
// The caller sets the direction and the working picture, then runs the window modally.
// "Anwenden" (Enter) emits angleApplied with the angle of the field and closes with Accepted;
// the caller then turns the working picture (kind 0 with that angle). A field that holds no
// integer keeps the window open. "Abbrechen" (Escape) closes with Rejected.
// The preview works on a small copy kept in memory.

#include "imaging/Picture.h"
#include "widgets/ui/ToolWindowShell.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace editor {

class TRotateForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    explicit TRotateForm(const widgets::ToolLook& look, QWidget* parent = nullptr);

    void setRotateLeft(bool left);
    bool rotateLeft() const { return rotateLeft_; }
    // The working picture; the small preview copy is made from it when the window is shown.
    void setPicture(const imaging::Picture& picture);

    // The angle that "Anwenden" applied (valid after Accepted).
    int appliedAngle() const { return appliedAngle_; }
    // The preview as it is shown now (turned small copy).
    const imaging::Picture& preview() const { return preview_; }

signals:
    void angleApplied(int degrees);

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void trackBarMoved(int position);
    void angleEdited(const QString& text);
    void applyClicked();
    void showPreview();

    bool rotateLeft_ = false;
    int appliedAngle_ = 0;
    imaging::Picture picture_;
    imaging::Picture small_;
    imaging::Picture preview_;

    QLabel* TopLabel;
    QLabel* LeadPanel;
    QSlider* TrackBar1;
    QLineEdit* Edit1;
    QLabel* GradLabel;
    QPushButton* AnwendenBitBtn;
    QPushButton* AbbrechenBitBtn;
};

} // namespace editor
