#pragma once
// "Automatisch gerade richten": the user marks the area with the straight edge in the left view
// (at first the picture less one per cent at each side); "Start" measures its skew
// (fx/Skew.h), shows the picture turned level with its empty corners cut away in the right view
// and the angle in the label, and enables "OK". The left picture never changes, so "Start" can
// measure again. "OK" writes the right picture into the assign file and sets the expert-result
// flag; "Abbrechen", Escape and the close box clear it.

#include "expert/ExpertHandOver.h"
#include "widgets/ui/ToolWindowShell.h"

class QLabel;
class QPushButton;

namespace widgets {
class PictureView;
class RegionMouseTool;
} // namespace widgets

namespace expert {

inline constexpr int kStraightenViewSide = 440;

class TAutoGeraderichtenForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TAutoGeraderichtenForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent = nullptr);

    double measuredAngle() const { return angle_; }
    const imaging::Picture& result() const { return result_; }
    widgets::RegionMouseTool* selection() const { return selection_; }

    void accept() override;
    void reject() override;

    QLabel* HintLabel;
    widgets::PictureView* LeftView;
    widgets::PictureView* RightView;
    QLabel* RotationLabel;
    QPushButton* StartButton;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void StartClick();

    ExpertHandOver& handOver_;
    widgets::RegionMouseTool* selection_;
    imaging::Picture source_;
    imaging::Picture result_;
    double angle_ = 0;
};

} // namespace expert
