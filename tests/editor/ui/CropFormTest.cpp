// The crop window driven as a user would: format buttons, typed ratios, drawing and cutting,
// and the editor's side of it (one undo step after OK, none after Cancel).

#include "EditorFixture.h"
#include "WindowTestFixture.h"

#include "editor/EditorSession.h"
#include "editor/fCrop.h"
#include "editor/ui/CropTool.h"
#include "imaging/CropCut.h"
#include "widgets/ui/CropMouseTool.h"
#include "widgets/ui/PictureView.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using editor::CropFormat;
using editor::TCropForm;

namespace {

// Looks up a child of type T by object name anywhere below the widget. A miss becomes a failed
// expectation that carries the name, and the null pointer is still returned, so the calling test
// goes on.
template <class T>
T* child(const QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Drags with the left button from one picture point to another.
void drag(TCropForm& form, QPointF from, QPointF to)
{
    // Each picture point is mapped to viewport pixels through the view's own mapping, so a drag
    // lands on the same picture spot at any zoom. toPoint rounds to whole pixels. The move to the
    // midpoint gives the tool motion between press and release, as a real drag has.
    widgets::PictureView* view = form.view();
    const QPoint a = view->pictureToViewport(from).toPoint();
    const QPoint b = view->pictureToViewport(to).toPoint();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(view->viewport(), (a + b) / 2);
    QTest::mouseMove(view->viewport(), b);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, b);
}

// Width over height of the current frame. For an empty frame the height is zero, so the result is
// infinite or NaN; callers draw a frame first.
double frameRatio(const TCropForm& form)
{
    const QSizeF s = form.cropTool()->frame().size();
    return s.width() / s.height();
}

class CropFormTest : public WindowTest {
protected:
    // Writes a 400×300 pattern as a 24-bit BMP into the temporary folder and points the form at it
    // before any test shows the form. The fixed window size gives every test the same fitted view.
    CropFormTest()
    {
        path = dir.filePath("Assign.bmp");
        imaging::savePicture(editortest::patternPicture(400, 300), path, imaging::SaveBmp, 24, 0);
        form.resize(1000, 700);
        form.setHandOverPath(path);
    }
    // Clicks the format's button as a user would, so the form's own click handling runs.
    void choose(CropFormat f) { form.formatButton(f)->click(); }

    // dir is declared first, so it is destroyed last: the folder and the hand-over file outlive
    // the form.
    QTemporaryDir dir;
    QString path;
    // Declared last, so it is built after path is set in the constructor body's order of use and
    // destroyed before the temporary folder is removed.
    TCropForm form{look()};
};

TEST_F(CropFormTest, FormatButtonsAndOrientationSetTheFrame)
{
    form.show();
    auto* orientation = child<QGroupBox>(form, "FormatAnpassungGroupBox2");
    // Free is the starting format, and the orientation box is hidden for it.
    EXPECT_TRUE(form.formatButton(CropFormat::Free)->isChecked());
    EXPECT_FALSE(orientation->isVisible());

    choose(CropFormat::Format10x15);
    EXPECT_TRUE(orientation->isVisible());
    // With the vertical radio chosen for 10x15, the drawn frame must be 1.5 times as high as it is
    // wide, whatever shape the drag had.
    child<QRadioButton>(form, "RadioButtonVer")->click();
    drag(form, {50, 50}, {250, 120});
    ASSERT_FALSE(form.cropTool()->frame().isEmpty());
    EXPECT_NEAR(form.cropTool()->frame().size().height(), 1.5 * form.cropTool()->frame().size().width(), 1e-9);

    choose(CropFormat::Wide16x9);
    EXPECT_TRUE(form.cropTool()->frame().isEmpty()); // a new format resets the frame
    // The vertical choice is still set, so the drag from (100,20) to (160,200) gives a 9:16 frame,
    // width over height 0.5625.
    drag(form, {100, 20}, {160, 200});
    EXPECT_NEAR(frameRatio(form), 9.0 / 16.0, 1e-9);
    // Switching to horizontal turns the ratio over: the next frame is 16:9, about 1.78.
    child<QRadioButton>(form, "RadioButtonHor")->click();
    drag(form, {10, 10}, {200, 50});
    EXPECT_NEAR(frameRatio(form), 16.0 / 9.0, 1e-9);

    choose(CropFormat::Free);
    EXPECT_FALSE(orientation->isVisible());
    // In Free the frame follows the drag: 200 by 20 picture units gives a ratio of 10. The 0.3
    // tolerance absorbs the rounding of both ends to screen pixels.
    drag(form, {10, 10}, {210, 30});
    EXPECT_NEAR(frameRatio(form), 10.0, 0.3);
    EXPECT_FALSE(child<QLineEdit>(form, "SeitenvhEdit")->isVisible());
}

TEST_F(CropFormTest, TypedRatioTakesCommaOrPointAndReportsAnythingElse)
{
    form.show();
    auto* edit = child<QLineEdit>(form, "SeitenvhEdit");
    // Choosing Other shows the field with "0,5" and applies that ratio at once, before anything is
    // drawn.
    choose(CropFormat::Other);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("0,5"));
    EXPECT_DOUBLE_EQ(form.cropTool()->frame().aspectRatio(), 0.5);

    // The same drag with "1,25" and then "1.25" must give exactly the same frame size, so comma
    // and point are read alike.
    edit->setText(QStringLiteral("1,25"));
    drag(form, {20, 20}, {220, 60});
    const QSizeF withComma = form.cropTool()->frame().size();
    edit->setText(QStringLiteral("1.25"));
    drag(form, {20, 20}, {220, 60});
    EXPECT_EQ(form.cropTool()->frame().size(), withComma);
    EXPECT_NEAR(withComma.width() / withComma.height(), 1.25, 1e-9);

    dialogs().clearLog();
    // One warning reply is queued before the bad input, so the fixture answers the form's message
    // box and logs it instead of blocking.
    dialogs().queueMessage(widgets::DialogKind::Warning);
    edit->setText(QStringLiteral("4:3"));
    EXPECT_TRUE(dialogs().log().empty()) << "no message while the user types";
    // Only Return validates. The rejected "4:3" leaves the last valid ratio, 1.25, in force.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].text, QStringLiteral("Bitte geben Sie eine gültige Zahl für das Seitenverhältnis ein!"));
    EXPECT_DOUBLE_EQ(form.cropTool()->frame().aspectRatio(), 1.25);
    EXPECT_FALSE(form.cropTool()->frame().isEmpty()); // the frame stays too
}

// Typing "0,75" passes through "0" and "0,", which are no ratios; nothing is said on the way,
// and Enter in the field finishes the typing without cutting.
TEST_F(CropFormTest, TypingARatioBelowOneRaisesNoMessageOnTheWay)
{
    form.show();
    choose(CropFormat::Other);
    auto* edit = child<QLineEdit>(form, "SeitenvhEdit");
    // The field gets focus so that the typed keys and the Return go to it rather than to the
    // form's default button.
    edit->setFocus();
    edit->clear();
    dialogs().clearLog();
    // Key-by-key typing passes through "0" and "0,"; the log was cleared just before, so any
    // warning raised on the way would show here.
    QTest::keyClicks(edit, QStringLiteral("0,75"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dialogs().log().empty());
    EXPECT_DOUBLE_EQ(form.cropTool()->frame().aspectRatio(), 0.75);
    // Return in the field does not start the cut, so the form is still open.
    EXPECT_TRUE(form.isVisible());
}

// The instruction is on screen once the window is up and active, below "Zuschneiden".
TEST_F(CropFormTest, InstructionBalloonIsOnScreenAfterTheWindowIsUp)
{
    form.show();
    form.activateWindow();
    // The window is made active and a short wait lets queued events run, because the balloon only
    // has to be on screen once the window is up and active.
    QApplication::setActiveWindow(&form);
    QTest::qWait(50);
    auto* balloon = form.findChild<QLabel*>("Balloon");
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->text(), child<QLabel>(form, "BeschreibungLabel")->text());
    auto* cut = child<QPushButton>(form, "AusfuehrenBitBtn");
    // The middle of the cut button's lower edge, in global coordinates. The balloon's top must be
    // within 2 pixels of it, and its horizontal span must contain it.
    const QPoint below = cut->mapToGlobal(QPoint(cut->width() / 2, cut->height()));
    EXPECT_NEAR(balloon->geometry().top(), below.y(), 2);
    EXPECT_TRUE(balloon->geometry().left() <= below.x() && below.x() <= balloon->geometry().right());
    EXPECT_TRUE(form.balloonShown());
}

// "Zuschneiden" before a frame is drawn hands nothing back: the window stays with its
// instruction, and the hand-over file is as it was.
TEST_F(CropFormTest, CutWithoutAFrameHandsNothingBack)
{
    // A byte copy of the hand-over file is taken before showing, so the final comparison proves
    // the file was not rewritten.
    const QByteArray before = editortest::fileBytes(path);
    form.show();
    ASSERT_TRUE(form.cropTool()->frame().isEmpty());
    // With an empty frame the cut neither accepts the dialog nor hides the instruction.
    child<QPushButton>(form, "AusfuehrenBitBtn")->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.balloonShown());
    EXPECT_EQ(editortest::fileBytes(path), before);
}

TEST_F(CropFormTest, CutWritesTheHandOverFileAndCloses)
{
    form.show();
    EXPECT_TRUE(form.balloonShown());
    // At 100% a drag from (100,60) to (300,200) yields exactly the rectangle at (100,60), 200×140.
    form.view()->setZoomPercent(100); // whole screen pixels are whole picture pixels
    drag(form, {100, 60}, {300, 200});
    EXPECT_FALSE(form.balloonShown()); // the first press in the view hides it
    EXPECT_EQ(form.cropTool()->frame().rect(), QRectF(100, 60, 200, 140));
    // Return on the form acts as the cut button: it accepts, closes and writes the file.
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    const imaging::Picture written = imaging::loadPicture(path);
    EXPECT_EQ(written.size(), QSize(200, 140));
    // The written picture's top-left pixel equals the source pattern's pixel at (100,60), so the
    // cut was taken at the frame's origin without rescaling.
    EXPECT_EQ(editortest::pixelAt(written, 0, 0), editortest::pixelAt(editortest::patternPicture(400, 300), 100, 60));
    EXPECT_TRUE(form.cropTool()->frame().isEmpty()); // closing resets the frame
}

TEST_F(CropFormTest, CutThatCannotBeWrittenStaysOpenAndCanBeTakenBack)
{
    // The first path is the one loaded when the form is shown. Changing it afterwards leaves only
    // the write target in a folder that does not exist.
    form.setHandOverPath(path); // loaded from here...
    form.show();
    form.setHandOverPath(dir.filePath("missing/folder/Assign.bmp")); // ...but cannot be written back
    auto* undo = child<QPushButton>(form, "btnUndo");
    EXPECT_FALSE(undo->isEnabled());
    drag(form, {10, 10}, {110, 60});
    // One warning reply is queued for the failed write.
    dialogs().queueMessage(widgets::DialogKind::Warning);
    child<QPushButton>(form, "AusfuehrenBitBtn")->click();
    EXPECT_TRUE(form.isVisible());
    // The cut is still applied inside the window: 100×50 from the drag (10,10) to (110,60). It
    // becomes one undo step, and undoing it restores 400×300 and disables undo again.
    EXPECT_EQ(form.picture().size(), QSize(100, 50));
    ASSERT_TRUE(undo->isEnabled());
    undo->click();
    EXPECT_EQ(form.picture().size(), QSize(400, 300));
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(CropFormTest, PerspectiveCornersAreDraggedAndTheResultFitted)
{
    form.show();
    choose(CropFormat::Perspective);
    // In Perspective a drag that starts on a corner moves that corner. The top-left goes from
    // (0,0) to (60,40) and the bottom-right from (400,300) to (350,280). They are read back as
    // quad indices 0 and 2, with 2 units of slack for pixel rounding.
    drag(form, {0, 0}, {60, 40});
    drag(form, {400, 300}, {350, 280});
    const imaging::Quad quad = form.cropTool()->quad().corners();
    EXPECT_NEAR(quad[0].x(), 60, 2.0);
    EXPECT_NEAR(quad[2].y(), 280, 2.0);
    // The zoom is set to 300 before cutting, so the last check proves the view goes back to Fit
    // after a perspective cut.
    form.view()->setZoomPercent(300);
    child<QPushButton>(form, "AusfuehrenBitBtn")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.perspectiveChosen());
    // The written file's size is whatever perspectiveCutSize computes for the dragged quad.
    EXPECT_EQ(imaging::loadPicture(path).size(), imaging::perspectiveCutSize(quad));
    EXPECT_EQ(form.view()->mode(), widgets::PictureView::Mode::Fit);
}

TEST_F(CropFormTest, EscapeLeavesTheFileAsItWas)
{
    const QByteArray before = editortest::fileBytes(path);
    form.show();
    drag(form, {10, 10}, {110, 60});
    // Escape after a frame is drawn rejects the dialog, and the hand-over file's bytes stay as
    // they were.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(editortest::fileBytes(path), before);
}

TEST_F(CropFormTest, ZoomBarAndOptions)
{
    form.show();
    auto* zoom = child<QSlider>(form, "ZoomTrackBar");
    EXPECT_EQ(form.view()->mode(), widgets::PictureView::Mode::Fit);
    // In Fit the slider shows the view's zoom rounded and capped at 100.
    EXPECT_EQ(zoom->value(), std::min(100, int(std::lround(form.view()->zoomFactor()))));
    // Moving the slider to 50 sets the view to exactly 50%, and the label follows.
    zoom->setValue(50);
    EXPECT_EQ(form.view()->zoomFactor(), 50.0);
    EXPECT_EQ(child<QLabel>(form, "ZoomLabel")->text(), QStringLiteral("Zoom: 50%"));
    child<QPushButton>(form, "Zoom100Btn")->click();
    EXPECT_EQ(form.view()->zoomFactor(), 100.0);
    child<QPushButton>(form, "FitBtn")->click();
    EXPECT_EQ(form.view()->mode(), widgets::PictureView::Mode::Fit);

    // The grip slider and both check boxes feed the crop tool directly. Guides and rotation start
    // on, so one click turns each off.
    child<QSlider>(form, "trkGripSize")->setValue(14);
    EXPECT_EQ(form.cropTool()->gripSize(), 14);
    child<QCheckBox>(form, "chkDrawGuides")->click();
    EXPECT_FALSE(form.cropTool()->guidesShown());
    child<QCheckBox>(form, "chkRotate")->click();
    EXPECT_FALSE(form.cropTool()->rotationAllowed());
    // Back to 100% so picture coordinates map to whole screen pixels for the exact rectangle
    // check.
    child<QPushButton>(form, "Zoom100Btn")->click();
    // Without rotation a drag outside the frame draws a new one.
    drag(form, {100, 100}, {200, 200});
    // This drag starts outside the first frame. With rotation off it draws a fresh, unrotated
    // 50×40 frame at (300,20) instead of turning the old one.
    drag(form, {300, 20}, {350, 60});
    EXPECT_EQ(form.cropTool()->frame().angle(), 0.0);
    EXPECT_EQ(form.cropTool()->frame().rect(), QRectF(300, 20, 50, 40));
}

// The bar and its label follow the view's real zoom: at the bar's end, after "Einpassen" and
// when a fitted view grows with its window.
TEST_F(CropFormTest, ZoomLabelTellsTheViewsRealZoom)
{
    form.show();
    auto* zoom = child<QSlider>(form, "ZoomTrackBar");
    auto* label = child<QLabel>(form, "ZoomLabel");
    // Builds the label text the form should show for the view's current zoom, rounded to a whole
    // percent.
    const auto shown = [&] { return QStringLiteral("Zoom: %1%").arg(std::lround(form.view()->zoomFactor())); };
    // Slider value 0 gives the view's lowest zoom, 2%. The label reports that zoom, not the
    // slider's 0.
    zoom->setValue(0);
    EXPECT_EQ(form.view()->zoomFactor(), 2.0);
    EXPECT_EQ(label->text(), QStringLiteral("Zoom: 2%"));

    child<QPushButton>(form, "FitBtn")->click();
    EXPECT_EQ(label->text(), shown());
    const double fitted = form.view()->zoomFactor();
    // Growing the window by 400×300 makes the fitted view choose another zoom. The label and
    // slider must follow without any button being pressed.
    form.resize(form.width() + 400, form.height() + 300);
    QTest::qWait(50);
    ASSERT_NE(form.view()->zoomFactor(), fitted);
    EXPECT_EQ(label->text(), shown());
    // std::lround returns long, so the cap is written 100L for std::min to get matching types.
    EXPECT_EQ(zoom->value(), std::min(100L, std::lround(form.view()->zoomFactor())));
}

// ---- through the editor ---------------------------------------------------------------------

class CropToolTest : public WindowTest {
protected:
    CropToolTest()
    {
        // Opens a JPEG from a source folder in a fresh session and keeps the working file's bytes,
        // so later checks can tell whether a run rewrote it.
        const QString source = dir.filePath("source/a.jpg");
        editortest::writePicture(source, editortest::patternPicture(400, 300));
        session = std::make_unique<editor::EditorSession>(dir.filePath("user") + '/', dir.filePath("program"));
        EXPECT_TRUE(session->openSinglePicture(source).opened);
        before = editortest::fileBytes(session->workingFile());
    }
    // Queues a handler for the next modal dialog. The handler checks that the dialog is the crop
    // form, sizes it and runs the user's steps on it. runCropTool then opens the form modally and
    // returns once those steps close it. A failing ASSERT inside the handler only leaves the
    // handler.
    editor::CropToolResult run(std::function<void(TCropForm&)> user)
    {
        dialogs().queueModal([user](QDialog* d) {
            auto* form = qobject_cast<TCropForm*>(d);
            ASSERT_NE(form, nullptr);
            form->resize(1000, 700);
            user(*form);
        });
        return editor::runCropTool(nullptr, *session, look());
    }
    static void press(TCropForm& form, const char* button) { child<QPushButton>(form, button)->click(); }

    QTemporaryDir dir;
    std::unique_ptr<editor::EditorSession> session;
    QByteArray before;
};

TEST_F(CropToolTest, OkRecordsOneUndoStepCancelNone)
{
    // Cancel leaves no undo step, and the working file is byte for byte unchanged.
    editor::CropToolResult r = run([](TCropForm& form) {
        form.formatButton(CropFormat::Free)->click();
        press(form, "AbortZuschneidenBitBtn");
    });
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(session->undoRing().count(), 0);
    EXPECT_EQ(editortest::fileBytes(session->workingFile()), before);

    r = run([](TCropForm& form) {
        // The drag from (50,40) to (250,190) gives a 200×150 frame. OK records exactly one undo
        // step, and undoing it restores 400×300.
        drag(form, {50, 40}, {250, 190});
        press(form, "AusfuehrenBitBtn");
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_FALSE(r.perspectiveUsed);
    EXPECT_EQ(session->undoRing().count(), 1);
    EXPECT_EQ(session->workingPicture().size(), QSize(200, 150));
    EXPECT_TRUE(QFile::exists(session->userDataFolder() + "Assign.jpg")); // not deleted
    ASSERT_TRUE(session->undoLastStep().written());
    EXPECT_EQ(session->workingPicture().size(), QSize(400, 300));
}

// "Bild speichern" proposes the picture's own name, not the hand-over file's.
TEST_F(CropToolTest, SaveProposesThePicturesOwnName)
{
    run([this](TCropForm& form) {
        // The save dialog is answered with cancel. Its logged text is the proposed name, which
        // must be the source's "a.jpg".
        dialogs().queueSaveCancel();
        press(form, "btnSave");
        press(form, "AbortZuschneidenBitBtn");
    });
    ASSERT_FALSE(dialogs().log().empty());
    const auto& asked = dialogs().log().back();
    EXPECT_EQ(asked.kind, widgets::DialogKind::SaveFile);
    EXPECT_EQ(asked.text, QStringLiteral("a.jpg"));
}

TEST_F(CropToolTest, SecondOpeningKeepsTheFormatAndPerspectiveIsReported)
{
    // The first run only chooses 16:9 vertical and cancels. The second run must find both still
    // chosen and a 9:16 frame without drawing, so the choice survives even a cancelled opening.
    run([](TCropForm& form) {
        form.formatButton(CropFormat::Wide16x9)->click();
        child<QRadioButton>(form, "RadioButtonVer")->click();
        press(form, "AbortZuschneidenBitBtn");
    });
    const editor::CropToolResult r = run([](TCropForm& form) {
        EXPECT_TRUE(form.formatButton(CropFormat::Wide16x9)->isChecked());
        EXPECT_TRUE(child<QRadioButton>(form, "RadioButtonVer")->isChecked());
        EXPECT_NEAR(form.cropTool()->frame().aspectRatio(), 9.0 / 16.0, 1e-12);
        // Dragging the perspective corner from (0,0) and cutting makes the result report
        // perspectiveUsed, with one undo step.
        form.formatButton(CropFormat::Perspective)->click();
        drag(form, {0, 0}, {40, 30});
        press(form, "AusfuehrenBitBtn");
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_TRUE(r.perspectiveUsed);
    EXPECT_EQ(session->undoRing().count(), 1);
    // Leave the default behind for other tests in this process.
    run([](TCropForm& form) {
        form.formatButton(CropFormat::Free)->click();
        child<QRadioButton>(form, "RadioButtonHor")->click();
        press(form, "AbortZuschneidenBitBtn");
    });
}

} // namespace
