// "Bild verformen (Morphing)" from the editor: the tools chosen in the window, strokes with
// either button, the repeat timer, strength, undo and reset; the morphed picture back as one
// undo step, Escape leaving the picture alone.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "editor/fBildModul.h"
#include "manual/MorphSession.h"
#include "manual/fMorph.h"
#include "manual/ui/MorphCommands.h"
#include "widgets/ui/PictureDrag.h"
#include "widgets/ui/PictureView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

using manual::TMorphForm;
using widgetstest::sendMouse;

// Registers the morph commands and opens a 120 x 90 BMP pattern in SetUp, so every test starts
// with a working picture and an empty undo history.
class MorphWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        manual::registerMorphCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
        editortest::writePicture(source_, editortest::patternPicture(120, 90));
        dialogs().queueOpenFile(source_);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    // Queues act to run on the modal morph window. processEvents lets pending events be handled
    // first, so the form is fully shown before the test acts on it.
    void user(std::function<void(TMorphForm&)> act)
    {
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TMorphForm*>(d);
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            act(*form);
        });
    }
    // Presses `button` over `from`, moves over `to` and lets go there.
    static void drag(widgets::PictureView* view, Qt::MouseButton button, QPoint from, QPoint to)
    {
        // Maps a picture pixel to viewport coordinates at its centre; for example, {60, 45}
        // becomes picture point (60.5, 45.5) before the view's conversion.
        auto at = [view](QPoint p) { return view->pictureToViewport(QPointF(p) + QPointF(0.5, 0.5)); };
        // The press carries the button as both the changed and the held button. The move carries
        // NoButton as changed but keeps it held, and the release leaves no button held.
        sendMouse(view->viewport(), QEvent::MouseButtonPress, at(from), button, button);
        sendMouse(view->viewport(), QEvent::MouseMove, at(to), Qt::NoButton, button);
        sendMouse(view->viewport(), QEvent::MouseButtonRelease, at(to), button, Qt::NoButton);
    }

    QString source_;
};

TEST_F(MorphWindowTest, ToolsStrokesUndoAndResetThenOkGivesOneUndoStep)
{
    // The window works on the picture as handed over, so start, and not before, is the reference
    // for strokes inside the window.
    const imaging::Picture before = session().workingPicture();
    user([&](TMorphForm& form) {
        const imaging::Picture start = form.result(); // the picture as handed over (a JPEG)
        EXPECT_TRUE(form.WarpRadio->isChecked());
        EXPECT_FALSE(form.ParamBar->isEnabled());
        EXPECT_FALSE(form.RateBar->isEnabled());
        EXPECT_FALSE(form.repeatTimer()->isActive()) << "no repeat for Warp";
        EXPECT_FALSE(form.UndoBtn->isEnabled());
        EXPECT_FALSE(form.BrushMeshPreview->pixmap().isNull());

        // setValue alone is followed by a click on the slider's centre, which, per its comment,
        // lets go of the size; the pressure value must reach the brush straight away.
        form.SizeBar->setValue(40);
        QTest::mouseClick(form.SizeBar, Qt::LeftButton, {}, form.SizeBar->rect().center()); // let go of the size
        form.PressureBar->setValue(100);
        EXPECT_EQ(form.session().brush().pressure, 100) << "brush sliders act at once";

        // Warp: pressing and letting go on one spot changes nothing.
        drag(form.DstImg, Qt::LeftButton, {60, 45}, {60, 45});
        EXPECT_TRUE(form.result() == start);
        // An 8-pixel drag to the right warps the picture and enables Undo; one Undo returns to
        // start and disables the button again.
        drag(form.DstImg, Qt::LeftButton, {50, 45}, {58, 45});
        EXPECT_FALSE(form.result() == start);
        EXPECT_TRUE(form.UndoBtn->isEnabled());
        form.UndoBtn->click();
        EXPECT_TRUE(form.result() == start);
        EXPECT_FALSE(form.UndoBtn->isEnabled());

        // Zoom enables the parameter slider as Weichheit and starts the repeat timer. Its interval
        // is 400 minus the rate, so rate 350 gives 50 ms; Home sets the rate to 0, which stops the
        // timer.
        form.ZoomRadio->click();
        EXPECT_TRUE(form.ParamBar->isEnabled());
        EXPECT_TRUE(form.ParamLabel->text().contains(QStringLiteral("Weichheit")));
        EXPECT_TRUE(form.repeatTimer()->isActive());
        EXPECT_EQ(form.repeatTimer()->interval(), 50) << "400 - rate 350";
        QTest::keyClick(form.RateBar, Qt::Key_Home);
        EXPECT_FALSE(form.repeatTimer()->isActive()) << "rate 0 stops repeating";

        drag(form.DstImg, Qt::RightButton, {30, 30}, {31, 30});
        const imaging::Picture zoomed = form.result();
        EXPECT_FALSE(zoomed == start) << "the right button zooms where the mouse moves";

        // The strength goes from 1 to 0 by a key step, and at 0 the result equals the handed-over
        // picture.
        form.ScaleBar->setValue(1);
        QTest::keyClick(form.ScaleBar, Qt::Key_Left); // a key step acts at once
        EXPECT_EQ(form.session().scalePercent(), 0);
        EXPECT_TRUE(form.result() == start) << "strength 0 shows the picture";

        // Reset sets the strength back to 100 and clears the strokes. The zero-length Warp drag
        // changes nothing, and Return accepts.
        form.ResetBtn->click();
        EXPECT_EQ(form.ScaleBar->value(), 100);
        EXPECT_TRUE(form.result() == start);
        drag(form.DstImg, Qt::LeftButton, {60, 45}, {60, 45});
        QTest::keyClick(&form, Qt::Key_Return);
    });
    action("BitBtnNew16")->trigger();
    // The picture taken back is the handed-over one, which is a JPEG per the comment above, so it
    // differs from before even with no strokes left. Undoing the single step brings before back.
    EXPECT_FALSE(session().workingPicture() == before);
    ASSERT_TRUE(session().canUndo());
    session().undoLastStep();
    EXPECT_TRUE(session().workingPicture() == before);
}

TEST_F(MorphWindowTest, HoldingAZoomStillRepeatsAndEscapeLeavesThePicture)
{
    const imaging::Picture before = session().workingPicture();
    user([&](TMorphForm& form) {
        // Choosing Petal relabels the parameter slider as Blütenzahl before the test switches back
        // to Zoom.
        form.PetalRadio->click();
        EXPECT_TRUE(form.ParamLabel->text().contains(QStringLiteral("Blütenzahl")));
        form.ZoomRadio->click();
        const QPointF at = form.DstImg->pictureToViewport(QPointF(60.5, 45.5));
        sendMouse(form.DstImg->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // Map point (70, 45) lies 10 pixels right of the press at (60, 45). Its vector is sampled
        // right after the press, and again after 200 ms with the button still held.
        const fx::FixedVector once = form.session().map().at(70, 45);
        QTest::qWait(200);
        EXPECT_NE(form.session().map().at(70, 45), once) << "the timer zooms on while the button is held";
        sendMouse(form.DstImg->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        const fx::FixedVector held = form.session().map().at(70, 45);
        // After release, 120 ms of waiting must leave the vector unchanged, which shows the timer
        // stopped with the button.
        QTest::qWait(120);
        EXPECT_EQ(form.session().map().at(70, 45), held) << "and stops when it is let go";
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    action("BitBtnNew16")->trigger();
    // Escape returns no result: the picture stays as it was and there is nothing to undo.
    EXPECT_TRUE(session().workingPicture() == before);
    EXPECT_FALSE(session().canUndo());
}

} // namespace
