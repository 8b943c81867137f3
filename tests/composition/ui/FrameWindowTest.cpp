// "Rahmen hinzufügen" from the editor: choosing a frame, OK only with a result, the framed
// picture back as one undo step, Escape leaving the picture alone.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "composition/fRahmen.h"
#include "composition/ui/FrameCommands.h"
#include "editor/fBildModul.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using composition::TRahmenForm;

class FrameWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // The frame command must be registered on the tools before the editor can trigger
        // "BitBtnNew14".
        composition::registerFrameCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
        editortest::writePicture(source_, editortest::patternPicture(60, 40));
        // A black frame of 30 x 20 with a magenta hole inside a 2-pixel border.
        imaging::Picture frame(30, 20, 24, qRgb(0, 0, 0));
        // Rows 2 to 17 and columns 2 to 27 become magenta. Written as blue, green, red bytes, that
        // is 255, 0, 255, which leaves a 2-pixel black border all round.
        for (int y = 2; y < 18; ++y)
            for (int x = 2; x < 28; ++x) {
                uchar* p = frame.scanLine(y) + 3 * x;
                p[0] = 255;
                p[1] = 0;
                p[2] = 255;
            }
        frame_ = dir_.filePath("program/frames/schwarz.bmp");
        editortest::writePicture(frame_, frame);
    }
    void openPicture()
    {
        // The answer is queued before the trigger, because the open dialog takes its answer from
        // the queue when it appears.
        dialogs().queueOpenFile(source_);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    void user(std::function<void(TRahmenForm&)> act)
    {
        // The handler runs when the next modal dialog is shown. The test fails if that dialog is
        // not a TRahmenForm.
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TRahmenForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }

    QString source_;
    QString frame_;
};

TEST_F(FrameWindowTest, ChosenFrameComesBackAroundThePictureAsOneUndoStep)
{
    // The command stays disabled until a picture is open.
    EXPECT_FALSE(action("BitBtnNew14")->isEnabled());
    openPicture();
    ASSERT_TRUE(action("BitBtnNew14")->isEnabled());
    const imaging::Picture before = session().workingPicture();

    user([](TRahmenForm& form) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_FALSE(form.SaveBitBtn->isVisible());
        EXPECT_FALSE(form.PositionGroupBox->isVisible());
        // Return is ignored while there is no result yet, so the form stays open.
        QTest::keyClick(&form, Qt::Key_Return); // nothing to accept yet
        EXPECT_TRUE(form.isVisible());

        // This first activation takes the empty open-file answer queued first, so no frame is
        // loaded.
        QTest::keyClick(form.BitBtn1, Qt::Key_Space); // cancelled: nothing changes
        EXPECT_FALSE(form.PositionGroupBox->isVisible());

        // The second activation takes the frame file, and the composed result appears.
        form.BitBtn1->click();
        EXPECT_TRUE(form.SaveBitBtn->isVisible());
        EXPECT_TRUE(form.SaveBitBtn->isEnabled());
        // 60 x 40 behind 30 x 20: the same shape, so the zoom runs from the frame's width.
        EXPECT_EQ(form.ZoomTrackBar->minimum(), 30);
        EXPECT_EQ(form.ZoomTrackBar->maximum(), 3000);
        // The slider starts at the middle of its range: 30 + 2970 / 2 = 1515, which the label
        // repeats.
        EXPECT_EQ(form.ZoomTrackBar->value(), 30 + (3000 - 30) / 2);
        EXPECT_EQ(form.ZoomLabel->text(), QStringLiteral("Zoom: 1515"));
        EXPECT_FALSE(form.ErgebnisImage->pixmap().isNull());

        // Setting the value directly must compose at once, as a key would. Home then keeps the
        // slider at the minimum.
        form.ZoomTrackBar->setValue(30); // as a key would: composed at once
        QTest::keyClick(form.ZoomTrackBar, Qt::Key_Home);
        EXPECT_EQ(form.HeightTrackBar->maximum(), 0);
        // At the minimum zoom the result is exactly the frame's 30 x 20, with no height left to
        // move.
        EXPECT_EQ(form.result().size(), QSize(30, 20));
        QTest::keyClick(&form, Qt::Key_Return);
    });
    // The answers are consumed in the order queued: first the empty one for the cancelled
    // activation, then the frame.
    dialogs().queueOpenFile({});
    dialogs().queueOpenFile(frame_);
    action("BitBtnNew14")->trigger();

    const imaging::Picture& framed = session().workingPicture();
    ASSERT_EQ(framed.size(), QSize(30, 20));
    const uchar* corner = framed.scanLine(0);
    // The top-left pixel lies in the black border, so its three bytes sum to 0.
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0) << "the frame is drawn";
    ASSERT_TRUE(session().canUndo());
    // The whole framing is undone in one step, back to the exact earlier picture.
    session().undoLastStep();
    EXPECT_TRUE(session().workingPicture() == before);
}

TEST_F(FrameWindowTest, EscapeLeavesThePictureAsItWas)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    user([](TRahmenForm& form) {
        form.BitBtn1->click();
        // Escape after a frame was chosen must hand nothing back and leave no undo step.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    dialogs().queueOpenFile(frame_);
    action("BitBtnNew14")->trigger();
    EXPECT_TRUE(session().workingPicture() == before);
    EXPECT_FALSE(session().canUndo());
}

} // namespace
