// "Bild in Bild zeichnen" from the editor: a further photo placed and merged at half strength as
// one undo step, the question on closing without OK, nothing handed back without objects;
// "Cliparts einfügen": the gallery and its clip-art inserted with its mask; "Symbole und Linien":
// symbols with their colours, unfilled ones open inside, the line without the diagonal canvas;
// "Experten Modus" and "Collagen erstellen": every kind of object on a new picture, text objects
// with their kept settings; the user's own PNG clip-art after its notice.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "composition/fPicInPic.h"
#include "composition/fOwnClipartsInfo.h"
#include "composition/fPicInPicFont.h"
#include "composition/fPicInPicRGBALoader.h"
#include "composition/fSelectSymbol.h"
#include "composition/ui/GalleryRowPicker.h"
#include "composition/ui/PicInPicCommands.h"
#include "editor/fBildModul.h"
#include "widgets/ui/LayeredView.h"
#include "widgets/ui/ZoomBar.h"

#include "app/IniFile.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using composition::TPicInPicForm;

class PicInPicWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // Registers the commands behind the "BitBtnNew21" to "BitBtnNew25" actions used in these
        // tests.
        composition::registerPicInPicCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
        // A black 200 x 100 base under a white 30 x 40 object makes the merged red channel show
        // the transparency directly.
        editortest::writePicture(source_, imaging::Picture(200, 100, 24, qRgb(0, 0, 0)));
        object_ = dir_.filePath("object.bmp");
        editortest::writePicture(object_, imaging::Picture(30, 40, 24, qRgb(255, 255, 255)));
    }
    void openPicture()
    {
        dialogs().queueOpenFile(source_);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    void user(std::function<void(TPicInPicForm&)> act)
    {
        // Each queued handler drives the form once it is shown modally, and fails if another kind
        // of dialog appears.
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TPicInPicForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }

    QString source_;
    QString object_;
};

// A mouse drag over the window's view between two picture points, with `modifiers` held.
void dragInView(TPicInPicForm& form, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers)
{
    // Events go to the viewport, where the view takes its mouse input. Picture points are
    // converted to viewport points first.
    QWidget* target = form.ImgView->viewport();
    auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF at = form.ImgView->pictureToViewport(point);
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A move to the midpoint and one to the end, both with the left button held, come before the
    // release, which holds no buttons.
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void expectFrameNear(const QRectF& frame, const QRectF& expected)
{
    // Half a pixel of slack per edge allows for rounding between picture and viewport coordinates.
    EXPECT_NEAR(frame.left(), expected.left(), 0.5);
    EXPECT_NEAR(frame.top(), expected.top(), 0.5);
    EXPECT_NEAR(frame.right(), expected.right(), 0.5);
    EXPECT_NEAR(frame.bottom(), expected.bottom(), 0.5);
}

TEST_F(PicInPicWindowTest, InsertedPhotoIsMergedAtItsTransparencyAsOneUndoStep)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    user([](TPicInPicForm& form) {
        // The transparency bar is hidden until an object is selected.
        EXPECT_FALSE(form.TransparencyBar->isVisible());
        form.InsertPictureButton->click();
        ASSERT_EQ(form.scene().selected(), 1);
        // The new object is layer 1, and the view's current layer follows the selection.
        EXPECT_EQ(form.ImgView->currentLayer(), 1);
        // On this 200 x 100 base the canvas is (10, 10)-(50, 50). The merge check below at (30,
        // 30) falls inside it.
        EXPECT_EQ(form.scene().picture().layer(1).frame, QRectF(QPointF(10, 10), QPointF(50, 50)));
        EXPECT_TRUE(form.TransparencyBar->isVisible());
        EXPECT_EQ(form.TransparencySlider->value(), 255);
        // The only object is already on top, so it cannot be raised.
        EXPECT_FALSE(form.RaiseButton->isEnabled());
        form.TransparencySlider->setValue(128);
        form.RotationSlider->setValue(45);
        // Turning to 45 and back leaves the object as inserted, because turning starts from the
        // reference.
        form.RotationSlider->setValue(0);
        // Enter on the insert button still accepts the whole form.
        QTest::keyClick(form.InsertPictureButton, Qt::Key_Return); // Enter means OK
    });
    // The open-file answer is taken by InsertPictureButton inside the form.
    dialogs().queueOpenFile(object_);
    action("BitBtnNew21")->trigger();

    const imaging::Picture& merged = session().workingPicture();
    ASSERT_EQ(merged.size(), QSize(200, 100));
    // The red byte of pixel 30 in a blue, green, red row sits at offset 3 * 30 + 2. White at 128
    // over black gives about 128 there.
    EXPECT_NEAR(merged.scanLine(30)[3 * 30 + 2], 128, 1);
    EXPECT_EQ(merged.scanLine(80)[3 * 150 + 2], 0);
    ASSERT_TRUE(session().canUndo());
    // The merge is one undo step back to the exact base.
    session().undoLastStep();
    EXPECT_TRUE(session().workingPicture() == before);
}

TEST_F(PicInPicWindowTest, CtrlKeepsAnObjectSquareWhileACornerIsDragged)
{
    openPicture();
    user([](TPicInPicForm& form) {
        form.InsertPictureButton->click();
        ASSERT_EQ(form.scene().selected(), 1);
        // This is a reference to the layer's frame, so each drag below can be checked through it
        // without looking the frame up again.
        const QRectF& frame = form.scene().picture().layer(1).frame; // (10, 10)-(50, 50)

        // With Ctrl: square about the centre (30, 30), half the side the vertical distance.
        dragInView(form, {50, 50}, {70, 45}, Qt::ControlModifier);
        // Dragging the corner (50, 50) to (70, 45) gives a vertical distance of 45 - 30 = 15 from
        // the centre. The square becomes 30 wide: (15, 15)-(45, 45).
        expectFrameNear(frame, QRectF(QPointF(15, 15), QPointF(45, 45)));
        // From (15, 15) to (0, 5) the vertical distance is 30 - 5 = 25, so the side becomes 50:
        // (5, 5)-(55, 55).
        dragInView(form, {15, 15}, {0, 5}, Qt::ControlModifier);
        expectFrameNear(frame, QRectF(QPointF(5, 5), QPointF(55, 55)));

        // Without: the opposite corner stays and the sides follow the pointer.
        dragInView(form, {55, 55}, {90, 40}, Qt::NoModifier);
        // The corner (5, 5) stays put while (55, 55) follows the pointer to (90, 40); the box is
        // no longer square.
        expectFrameNear(frame, QRectF(QPointF(5, 5), QPointF(90, 40)));
        QTest::keyClick(&form, Qt::Key_Return);
    });
    dialogs().queueOpenFile(object_);
    action("BitBtnNew21")->trigger();
    EXPECT_TRUE(session().canUndo());
}

TEST_F(PicInPicWindowTest, OpensMaximisedWithZoomBarAndPlacementHint)
{
    openPicture();
    user([](TPicInPicForm& form) {
        // The form opens maximised, with the view fitting the picture.
        EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
        widgets::LayeredView* view = form.ImgView;
        EXPECT_EQ(view->mode(), widgets::PictureView::Mode::Fit);

        // The zoom bar and the zoom keys move together.
        form.Zoom->ZoomTrackBar->setValue(300);
        // The zoom bar's value is taken as the zoom factor itself: 300 gives 300.
        EXPECT_DOUBLE_EQ(view->zoomFactor(), 300);
        form.Zoom->FitButton->click();
        EXPECT_EQ(view->mode(), widgets::PictureView::Mode::Fit);
        // The form must be the active window for the Ctrl+1 shortcut to reach it.
        QApplication::setActiveWindow(&form);
        QTest::keyClick(&form, Qt::Key_1, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(view->zoomFactor(), 100);
        // Ctrl+1 sets 100, and the zoom bar and its label follow.
        EXPECT_EQ(form.Zoom->ZoomTrackBar->value(), 100);
        EXPECT_TRUE(form.Zoom->ZoomLabel->text().contains(QStringLiteral("100%")));

        // A new size fits the picture again.
        form.showNormal();
        form.resize(form.width() - 40, form.height() - 30);
        // The resize is handled after the event loop runs, so the fit mode is waited for, not
        // checked at once.
        EXPECT_TRUE(QTest::qWaitFor([view] { return view->mode() == widgets::PictureView::Mode::Fit; }));

        // Inserting shows the hint a quarter into the view; a click on the view closes it.
        auto* hint = form.findChild<QLabel*>(QStringLiteral("Balloon"));
        // The hint is a child label found by the object name "Balloon".
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->isVisible());
        // The view's place is recorded so the test can check that the slider bars appear without
        // moving it.
        const QRect place = view->geometry();
        form.InsertPictureButton->click();
        ASSERT_TRUE(hint->isVisible());
        EXPECT_EQ(view->geometry(), place); // the slider bars appear without moving the view
        EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Ziehen Sie das neue Bild")));
        const QPoint quarter = view->mapToGlobal(QPoint(view->width() / 4, view->height() / 4));
        // The hint's top-left corner sits a quarter of the view's width and height into it, in
        // global coordinates.
        EXPECT_EQ(hint->geometry().topLeft(), quarter);
        // A click at (150, 80), outside the object, closes the hint and also clears the selection.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->pictureToViewport({150, 80}).toPoint());
        EXPECT_FALSE(hint->isVisible());
        EXPECT_EQ(form.scene().selected(), 0);

        // It makes way for the windows of the insert commands.
        form.InsertPictureButton->click();
        EXPECT_TRUE(hint->isVisible());
        form.InsertTextButton->click();
        // Opening the text window hides the hint; the handler for that window checks it from the
        // dialog's parent.
        EXPECT_FALSE(hint->isVisible());
        form.InsertPictureButton->click();
        EXPECT_TRUE(hint->isVisible());
        QTest::keyClick(&form, Qt::Key_Return);
        // Closing the form takes the hint with it.
        EXPECT_FALSE(hint->isVisible()); // goes with the window
    });
    // The answers follow the order of use: two files for the first two picture inserts, then the
    // text window, then the file for the third insert.
    dialogs().queueOpenFile(object_);
    dialogs().queueOpenFile(object_);
    dialogs().queueModal([](QDialog* d) {
        auto* hint = d->parentWidget()->findChild<QLabel*>(QStringLiteral("Balloon"));
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->isVisible());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    dialogs().queueOpenFile(object_);
    action("BitBtnNew21")->trigger();
    // No answer is left over, so every queued dialog was actually shown.
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);
}

TEST_F(PicInPicWindowTest, ClosingWithoutOkAsksAndNoLeavesThePicture)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    user([](TPicInPicForm& form) {
        form.InsertPictureButton->click();
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    dialogs().queueOpenFile(object_);
    // Escape with an object placed asks a question. "No" leaves the picture and the undo history
    // untouched.
    dialogs().queueQuestion(false);
    action("BitBtnNew21")->trigger();
    EXPECT_TRUE(session().workingPicture() == before);
    EXPECT_FALSE(session().canUndo());

    // "Ja" keeps the object.
    user([](TPicInPicForm& form) {
        form.InsertPictureButton->click();
        // The Cancel button asks the same question. "Yes" merges the object as an undo step.
        form.CancelButton->click();
    });
    dialogs().queueOpenFile(object_);
    dialogs().queueQuestion(true);
    action("BitBtnNew21")->trigger();
    EXPECT_FALSE(session().workingPicture() == before);
    EXPECT_TRUE(session().canUndo());

    // Without objects OK hands nothing back and asks nothing.
    const imaging::Picture now = session().workingPicture();
    // With no objects, Return hands nothing back, and no question is queued because none is asked.
    user([](TPicInPicForm& form) { QTest::keyClick(&form, Qt::Key_Return); });
    action("BitBtnNew21")->trigger();
    EXPECT_TRUE(session().workingPicture() == now);
}

TEST_F(PicInPicWindowTest, PhotoWithEffectTakesTheMaskAsOpacity)
{
    // Left half white, right half black: the photo shows on the left of its rectangle only.
    imaging::Picture mask(20, 20, 24, qRgb(0, 0, 0));
    // Only the first 10 of 20 pixels in each row are set to 255, so the mask is white on the left
    // and black on the right.
    for (int y = 0; y < 20; ++y)
        std::fill_n(mask.scanLine(y), 3 * 10, uchar(255));
    editortest::writePicture(dir_.filePath("program/masks/half.jpg"), mask);
    editortest::writePicture(dir_.filePath("program/masks/half-thumb.jpg"), mask);
    openPicture();
    const QString photo = object_;
    user([](TPicInPicForm& form) {
        form.InsertEffectPictureButton->click();
        ASSERT_EQ(form.scene().selected(), 1);
        // The photo covers canvas columns 10 to 39. Column 12 lies in the mask's white half and
        // column 37 in its black half.
        const QImage& pixels = form.scene().picture().layer(1).pixels; // 30 x 40 at (10, 5) of 50 x 50
        EXPECT_GT(qAlpha(pixels.pixel(12, 25)), 200);
        EXPECT_LT(qAlpha(pixels.pixel(37, 25)), 50);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    dialogs().queueModal([photo](QDialog* d) {
        auto* loader = qobject_cast<composition::TPicInPicRGBALoaderForm*>(d);
        ASSERT_NE(loader, nullptr);
        EXPECT_TRUE(loader->maskFile().endsWith(QStringLiteral("half.jpg")));
        // The loader offers the first mask but allows OK only once a photo is opened.
        EXPECT_FALSE(loader->OKButton->isEnabled());
        loader->OpenPhotoButton->click();
        EXPECT_TRUE(loader->OKButton->isEnabled());
        QTest::keyClick(loader, Qt::Key_Return);
    });
    // This file answer is taken by the loader's OpenPhotoButton.
    dialogs().queueOpenFile(photo);
    action("BitBtnNew21")->trigger();
    EXPECT_TRUE(session().canUndo());
}

TEST_F(PicInPicWindowTest, EffectsDownloadOnlyWithAnAddressInProgramIni)
{
    editortest::writePicture(dir_.filePath("program/masks/oval.jpg"), imaging::Picture(20, 20, 24, qRgb(255, 255, 255)));
    editortest::writePicture(dir_.filePath("program/masks/oval-thumb.jpg"), imaging::Picture(20, 20, 24, qRgb(255, 255, 255)));
    openPicture();
    auto loaderDriver = [](std::function<void(composition::TPicInPicRGBALoaderForm&)> act) {
        return [act](QDialog* d) {
            auto* loader = qobject_cast<composition::TPicInPicRGBALoaderForm*>(d);
            ASSERT_NE(loader, nullptr);
            act(*loader);
        };
    };
    // program.ini lives in the user data folder, next to the other settings files.
    const QString ini = session().userDataFolder() + QStringLiteral("program.ini");
    user([ini](TPicInPicForm& form) {
        // The first loader opens before program.ini exists.
        form.InsertEffectPictureButton->click();
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The section and key are written with CRLF line ends; the loader opened next reads this
        // address.
        file.write("[SETTINGS]\r\nEffectsDownload=https://example.org/masks\r\n");
        file.close();
        form.InsertEffectPictureButton->click();
        // Both loaders are closed without inserting, so the scene stays empty.
        EXPECT_EQ(form.scene().picture().layerCount(), 0);
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // No address: no button.
    dialogs().queueModal(loaderDriver([](composition::TPicInPicRGBALoaderForm& loader) {
        // Without an address the download button stays hidden.
        EXPECT_FALSE(loader.DownloadButton->isVisible());
        QTest::keyClick(&loader, Qt::Key_Escape);
    }));
    // With one: the page opens and the window closes; a page that cannot be opened is reported.
    QStringList opened;
    dialogs().queueModal(loaderDriver([&opened](composition::TPicInPicRGBALoaderForm& loader) {
        ASSERT_TRUE(loader.DownloadButton->isVisible());
        EXPECT_EQ(loader.DownloadButton->text(), QStringLiteral("Download mehr Effekte"));
        // The opener records each address. It reports failure on the first call and success after
        // that.
        loader.setPageOpener([&opened](const QString& address) {
            opened << address;
            return opened.size() > 1;
        });
        loader.DownloadButton->click();
        // A failed opening is reported by the Warning queued below and keeps the loader open. The
        // next, successful click closes it.
        EXPECT_TRUE(loader.isVisible());
        loader.DownloadButton->click();
        EXPECT_FALSE(loader.isVisible());
    }));
    dialogs().queueMessage(widgets::DialogKind::Warning);
    action("BitBtnNew21")->trigger();
    // Both attempts were given the configured address unchanged.
    EXPECT_EQ(opened, QStringList({QStringLiteral("https://example.org/masks"), QStringLiteral("https://example.org/masks")}));
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);
}

TEST_F(PicInPicWindowTest, ClipartFromTheGalleryComesWithItsMask)
{
    // A 40 x 20 clip-art whose mask is white on the left half only: on its 45 x 45 canvas it
    // lies at (2, 12) and shows on the left.
    imaging::Picture colour(40, 20, 24, qRgb(0, 0, 255));
    imaging::Picture mask(40, 20, 24, qRgb(0, 0, 0));
    // The first 20 pixels of each row, 3 * 20 bytes, are set white, so only the left half of the
    // clip-art is opaque.
    for (int y = 0; y < 20; ++y)
        std::fill_n(mask.scanLine(y), 3 * 20, uchar(255));
    const QString folder = dir_.filePath("program/cliparts/hearts/");
    editortest::writePicture(folder + "heart.jpg", colour);
    editortest::writePicture(folder + "heart-thumb.jpg", colour);
    editortest::writePicture(folder + "heart-mask.jpg", mask);
    // A thumbnail with no picture beside it is still listed, and is reported only on insertion.
    editortest::writePicture(dir_.filePath("program/cliparts/stars/star-thumb.jpg"), colour); // no picture beside it
    openPicture();
    user([](TPicInPicForm& form) {
        EXPECT_TRUE(form.ClipartList->isVisible());
        // In the clip-art mode the gallery is shown and the picture insert button is not.
        EXPECT_FALSE(form.InsertPictureButton->isVisible());
        ASSERT_EQ(form.ClipartList->count(), 2);
        // Entries are named by folder and stem, without the -thumb suffix.
        EXPECT_EQ(form.ClipartList->item(0)->text(), QStringLiteral("hearts/heart"));
        // The button only explains how to insert, using the Information answer queued below, and
        // adds no layer.
        form.InsertClipartButton->click(); // only says how
        EXPECT_EQ(form.scene().picture().layerCount(), 0);

        form.ClipartList->scrollToItem(form.ClipartList->item(0));
        // A click on a row inserts that clip-art.
        QTest::mouseClick(form.ClipartList->viewport(), Qt::LeftButton, {},
                          form.ClipartList->visualItemRect(form.ClipartList->item(0)).center());
        ASSERT_EQ(form.scene().selected(), 1);
        const QImage& pixels = form.scene().picture().layer(1).pixels;
        ASSERT_EQ(pixels.size(), QSize(45, 45));
        EXPECT_GT(qAlpha(pixels.pixel(8, 22)), 200);
        EXPECT_LT(qAlpha(pixels.pixel(36, 22)), 50);
        // (20, 5) lies above the clip-art on its canvas, so it is fully transparent.
        EXPECT_EQ(qAlpha(pixels.pixel(20, 5)), 0);

        // A clip-art whose picture is missing is reported and inserts nothing.
        form.insertClipart(1);
        EXPECT_EQ(form.scene().picture().layerCount(), 1);
        // Escape in the gallery closes the form, and the queued "Yes" keeps the clip-art as an
        // undo step.
        QTest::keyClick(form.ClipartList, Qt::Key_Escape);
    });
    // The answers follow the order of use: the explanation, the missing picture warning, then the
    // closing question.
    dialogs().queueMessage(widgets::DialogKind::Information);
    dialogs().queueMessage(widgets::DialogKind::Warning);
    dialogs().queueQuestion(true);
    action("BitBtnNew22")->trigger();
    EXPECT_TRUE(session().canUndo());
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);
}

TEST_F(PicInPicWindowTest, GalleryRowsArePickedByAHeldDragAndByTheKeyboard)
{
    // Three clip-arts told apart by their colour; opaque masks.
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    const char* stems[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        const QString stem = dir_.filePath(QStringLiteral("program/cliparts/") + stems[i]);
        editortest::writePicture(stem + ".jpg", imaging::Picture(40, 20, 24, colours[i]));
        editortest::writePicture(stem + "-thumb.jpg", imaging::Picture(40, 20, 24, colours[i]));
        // All-white masks make every clip-art fully opaque, so its colour shows at the centre.
        editortest::writePicture(stem + "-mask.jpg", imaging::Picture(40, 20, 24, qRgb(255, 255, 255)));
    }
    openPicture();
    user([&colours](TPicInPicForm& form) {
        QListWidget* list = form.ClipartList;
        ASSERT_EQ(list->count(), 3);
        QWidget* rows = list->viewport();
        auto centre = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
        // The events are sent to the list's viewport, where its rows receive the mouse.
        auto send = [rows](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(at), rows->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
            QApplication::sendEvent(rows, &event);
        };
        // The colour of the last object at the middle of its canvas (45 x 45).
        auto lastColour = [&form] {
            // Objects are numbered from 1, so the index layerCount() is the top, most recently
            // inserted one. The mask drops the alpha channel.
            const auto& picture = form.scene().picture();
            return picture.layer(picture.layerCount()).pixels.pixel(22, 22) & 0xFFFFFF;
        };
        // A margin under 40 per channel tells the three colours apart while allowing the stored
        // pictures to drift slightly.
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
                   && std::abs(qBlue(a) - qBlue(b)) < 40;
        };

        // Dragged from the first row onto the third and held: the third, once.
        send(QEvent::MouseButtonPress, centre(0), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, centre(1), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, centre(2), Qt::NoButton, Qt::LeftButton);
        // The button is held on row 2 for twice the hold time before the release, so only the row
        // under the pointer is inserted, and only once.
        QTest::qWait(2 * composition::GalleryRowPicker::kHoldMs);
        send(QEvent::MouseButtonRelease, centre(2), Qt::LeftButton, Qt::NoButton);
        ASSERT_EQ(form.scene().picture().layerCount(), 1);
        EXPECT_TRUE(near(lastColour(), colours[2]));

        // Let go before it was held: nothing.
        send(QEvent::MouseButtonPress, centre(0), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, centre(1), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, centre(1), Qt::LeftButton, Qt::NoButton);
        // This release came before the hold time, and waiting afterwards still adds nothing.
        QTest::qWait(2 * composition::GalleryRowPicker::kHoldMs);
        EXPECT_EQ(form.scene().picture().layerCount(), 1);

        // The keys: Down to the second row, Enter inserts it without closing; Space too.
        QApplication::setActiveWindow(&form);
        // The form must be active and the list focused for the keys to reach it.
        list->setFocus();
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Down);
        // Enter on a row inserts it and keeps the form open, unlike Enter elsewhere.
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(form.isVisible());
        ASSERT_EQ(form.scene().picture().layerCount(), 2);
        EXPECT_TRUE(near(lastColour(), colours[1]));
        QTest::keyClick(list, Qt::Key_Up);
        // Space inserts the current row as well; Up moved it back to row 0.
        QTest::keyClick(list, Qt::Key_Space);
        ASSERT_EQ(form.scene().picture().layerCount(), 3);
        EXPECT_TRUE(near(lastColour(), colours[0]));

        // Enter away from the gallery is OK.
        QTest::keyClick(form.TransparencySlider, Qt::Key_Return);
        // Enter on the slider accepts and closes the form.
        EXPECT_FALSE(form.isVisible());
    });
    // Nothing is queued: the gallery needs no dialogs, and the final check confirms none were
    // asked for.
    action("BitBtnNew22")->trigger();
    EXPECT_TRUE(session().canUndo());
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);
}

TEST_F(PicInPicWindowTest, MissingClipartsAreReported)
{
    openPicture();
    user([](TPicInPicForm& form) {
        EXPECT_EQ(form.ClipartList->count(), 0);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    dialogs().queueMessage(widgets::DialogKind::Warning);
    // The log is cleared so the search below sees only this run's messages.
    dialogs().clearLog();
    action("BitBtnNew22")->trigger();
    bool reported = false;
    for (const widgets::DialogRecord& record : dialogs().log())
        reported |= record.kind == widgets::DialogKind::Warning && record.text.contains(QStringLiteral("cliparts/"));
    EXPECT_TRUE(reported);
}

TEST_F(PicInPicWindowTest, SymbolsTakeTheirShapeColoursAndFill)
{
    openPicture();
    user([](TPicInPicForm& form) {
        // In the symbol mode only the symbol insert is offered, without the gallery.
        EXPECT_TRUE(form.InsertSymbolButton->isVisible());
        EXPECT_FALSE(form.ClipartList->isVisible());
        form.InsertSymbolButton->click();
        ASSERT_EQ(form.scene().selected(), 1);
        // 500 x 500 on a 707 x 707 canvas at (103, 103).
        const QImage& star = form.scene().picture().layer(1).pixels;
        // 707 is about 500 * 1.414, the square's diagonal, and (707 - 500) / 2 gives the offset of
        // 103.
        ASSERT_EQ(star.size(), QSize(707, 707));
        // The star was drawn unfilled, so its centre stays transparent.
        EXPECT_EQ(qAlpha(star.pixel(353, 353)), 0);           // open inside
        const QRgb outline = star.pixel(405 + 103, 180 + 103); // between a spike's foot and its tip
        EXPECT_GT(qAlpha(outline), 200);
        // The outline takes the green answered to the line colour button.
        EXPECT_GT(qGreen(outline), 200);
        EXPECT_LT(qRed(outline), 50);

        form.InsertSymbolButton->click(); // the line goes in as it is drawn
        ASSERT_EQ(form.scene().selected(), 2);
        // The line keeps its 500 x 500 size without the larger canvas.
        EXPECT_EQ(form.scene().picture().layer(2).pixels.size(), QSize(500, 500));

        form.InsertSymbolButton->click(); // Abbrechen inserts nothing
        EXPECT_EQ(form.scene().picture().layerCount(), 2);

        // "Experten Modus" offers everything (and finds no clip-art here), unticked the symbols again.
        EXPECT_FALSE(form.InsertPictureButton->isVisible());
        // Ticking the box offers every insert under the general heading. Its gallery finds no
        // clip-art and takes the Warning queued below.
        form.ExpertBox->click();
        EXPECT_EQ(form.HeadingLabel->text(), QStringLiteral("Objekte einfügen"));
        EXPECT_TRUE(form.InsertPictureButton->isVisible());
        EXPECT_TRUE(form.ClipartList->isVisible());
        EXPECT_TRUE(form.InsertSymbolButton->isVisible());
        form.ExpertBox->click();
        EXPECT_EQ(form.HeadingLabel->text(), QStringLiteral("Symbole einfügen"));
        EXPECT_FALSE(form.InsertPictureButton->isVisible());
        QTest::keyClick(&form, Qt::Key_Return);
    });
    dialogs().queueModal([](QDialog* d) {
        auto* symbols = qobject_cast<composition::TSelectSymbolForm*>(d);
        ASSERT_NE(symbols, nullptr);
        symbols->selectShape(fx::SymbolShape::Star);
        // Only the slider that fits the chosen shape is shown.
        EXPECT_TRUE(symbols->SpikeSlider->isVisible());
        EXPECT_FALSE(symbols->CornerSlider->isVisible());
        symbols->FilledBox->setChecked(false);
        symbols->LineColourButton->click();
        // Enter on the colour button accepts the symbol window rather than pressing the button.
        QTest::keyClick(symbols->LineColourButton, Qt::Key_Return); // Enter means OK
    });
    dialogs().queueColour(QColor(0, 255, 0));
    dialogs().queueModal([](QDialog* d) {
        auto* symbols = qobject_cast<composition::TSelectSymbolForm*>(d);
        ASSERT_NE(symbols, nullptr);
        symbols->selectShape(fx::SymbolShape::Line);
        // A line cannot be filled, so the box is disabled.
        EXPECT_FALSE(symbols->FilledBox->isEnabled());
        QTest::keyClick(symbols, Qt::Key_Return);
    });
    // The third symbol window is cancelled and inserts nothing.
    dialogs().queueModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    dialogs().queueMessage(widgets::DialogKind::Warning);
    action("BitBtnNew23")->trigger();
    EXPECT_TRUE(session().canUndo());
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);
}

TEST_F(PicInPicWindowTest, CollageStartsOnANewPictureWithTextObjects)
{
    openPicture();
    const QString ini = session().userDataFolder() + QStringLiteral("text_picinpic.ini");

    // No new picture, no collage.
    dialogs().queueModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    // Escape in the new-picture window ends the command without opening the collage or adding an
    // entry.
    action("BitBtnNew24")->trigger();
    EXPECT_EQ(session().entries().size(), 1u);
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);

    // The answers are queued in the order the windows appear. Accepting keeps the new picture's
    // size of 1024 x 768.
    dialogs().queueModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }); // "Neues Bild" 1024 x 768
    dialogs().queueColour(QColor(255, 255, 255));
    user([](TPicInPicForm& form) {
        EXPECT_EQ(form.HeadingLabel->text(), QStringLiteral("Objekte einfügen"));
        // A collage offers every kind of object from the start, so the expert box is hidden.
        EXPECT_FALSE(form.ExpertBox->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{form.InsertClipartButton, form.InsertSymbolButton,
                                                          form.InsertTextButton, form.InsertPictureButton,
                                                          form.InsertEffectPictureButton, form.ClipartList})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        form.InsertTextButton->click();
        ASSERT_EQ(form.scene().selected(), 1);
        // The second font window is cancelled below, and nothing is added.
        form.InsertTextButton->click(); // Abbrechen inserts nothing
        EXPECT_EQ(form.scene().picture().layerCount(), 1);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    dialogs().queueMessage(widgets::DialogKind::Warning); // no clip-art installed here
    dialogs().queueModal([](QDialog* d) {
        auto* font = qobject_cast<composition::TPicInPicFontForm*>(d);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->TextEdit->text(), QStringLiteral("Ihr Text"));
        // The emptied text is replaced by "Ihr Text" in the parameters.
        font->TextEdit->clear(); // empty becomes "Ihr Text"
        font->ShadowEdit->setText(QStringLiteral("x"));
        font->ShadowEdit->editingFinished();
        // The shadow value "x" is not a number and is reset to 4 when editing finishes.
        EXPECT_EQ(font->ShadowEdit->text(), QStringLiteral("4"));
        EXPECT_EQ(font->parameters().text, QStringLiteral("Ihr Text"));
        font->FontColourButton->click();
        // Enter in the text field accepts the window, with the blue queued for the font colour.
        QTest::keyClick(font->TextEdit, Qt::Key_Return); // Enter means OK
    });
    dialogs().queueColour(QColor(0, 0, 255));
    dialogs().queueModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    action("BitBtnNew24")->trigger();
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);

    // The collage is a second session entry holding the new picture, not a change to the opened
    // one.
    ASSERT_EQ(session().entries().size(), 2u);
    EXPECT_EQ(session().workingPicture().size(), QSize(1024, 768));
    EXPECT_TRUE(session().canUndo());
    const app::IniFile kept(ini);
    EXPECT_EQ(kept.readInteger(QStringLiteral("Text"), QStringLiteral("Shadow"), -1), 4);
    // The accepted settings are kept in text_picinpic.ini: the shadow of 4 and the blue as
    // "0000FF".
    EXPECT_EQ(kept.readString(QStringLiteral("Text"), QStringLiteral("FontColor"), {}), QStringLiteral("0000FF"));
}

TEST_F(PicInPicWindowTest, OwnPngClipartKeepsItsTransparency)
{
    // Left half opaque red, right half transparent.
    imaging::Picture png(40, 20, 32, qRgba(0, 0, 0, 0));
    // The picture starts fully transparent, and the first 20 pixels of each row are set to opaque
    // red as 32-bit values.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            reinterpret_cast<QRgb*>(png.scanLine(y))[x] = qRgba(255, 0, 0, 255);
    const QString file = dir_.filePath("mine/heart.png");
    editortest::writePicture(file, png);
    openPicture();
    const QString userData = session().userDataFolder();
    user([](TPicInPicForm& form) {
        EXPECT_TRUE(form.InsertOwnClipartButton->isVisible());
        form.InsertOwnClipartButton->click();
        ASSERT_EQ(form.scene().selected(), 1);
        // The same 45 x 45 canvas layout as for gallery clip-art applies. Column 8 lies in the red
        // half and column 36 in the transparent half.
        const QImage& pixels = form.scene().picture().layer(1).pixels; // 45 x 45, the clip-art at (2, 12)
        EXPECT_GT(qAlpha(pixels.pixel(8, 22)), 200);
        EXPECT_GT(qRed(pixels.pixel(8, 22)), 200);
        EXPECT_LT(qAlpha(pixels.pixel(36, 22)), 50);
        // The notice is not shown a second time because its box was ticked. The empty file answer
        // cancels, and nothing is added.
        form.InsertOwnClipartButton->click(); // notice not shown again; the dialog cancelled
        EXPECT_EQ(form.scene().picture().layerCount(), 1);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    // The answers follow the order of use: the gallery warning, the notice, the file, then the
    // cancelled second choice.
    dialogs().queueMessage(widgets::DialogKind::Warning); // no clip-art installed here
    dialogs().queueModal([](QDialog* d) {
        auto* notice = qobject_cast<composition::TOwnClipartsInfoForm*>(d);
        ASSERT_NE(notice, nullptr);
        notice->DontShowBox->setChecked(true);
        QTest::keyClick(notice->DontShowBox, Qt::Key_Return); // Enter means "Weiter"
    });
    dialogs().queueOpenFile(file);
    dialogs().queueOpenFile(QString());
    action("BitBtnNew22")->trigger();
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);
    EXPECT_TRUE(session().canUndo());
    // Ticking the box writes NoOwnClipartsInfoForm.ini. The folder of the chosen file is kept as
    // the first line of OwnClipartsPath.ini.
    EXPECT_TRUE(QFile::exists(userData + "NoOwnClipartsInfoForm.ini"));
    QFile folder(userData + "OwnClipartsPath.ini");
    ASSERT_TRUE(folder.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(folder.readLine()).trimmed(), QFileInfo(file).absolutePath());
}

} // namespace
