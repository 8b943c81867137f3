// "Bild in Bild zeichnen" from the editor: a further photo placed and merged at half strength as
// one undo step, the question on closing without OK, nothing handed back without objects.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "composition/fPicInPic.h"
#include "composition/fPicInPicRGBALoader.h"
#include "composition/ui/PicInPicCommands.h"
#include "editor/fBildModul.h"
#include "widgets/ui/LayeredView.h"

#include <QAction>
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
        composition::registerPicInPicCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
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
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TPicInPicForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }

    QString source_;
    QString object_;
};

TEST_F(PicInPicWindowTest, InsertedPhotoIsMergedAtItsTransparencyAsOneUndoStep)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    user([](TPicInPicForm& form) {
        EXPECT_FALSE(form.TransparencyBar->isVisible());
        form.InsertPictureButton->click();
        ASSERT_EQ(form.scene().selected(), 1);
        EXPECT_EQ(form.ImgView->currentLayer(), 1);
        EXPECT_EQ(form.scene().picture().layer(1).frame, QRectF(QPointF(10, 10), QPointF(50, 50)));
        EXPECT_TRUE(form.TransparencyBar->isVisible());
        EXPECT_EQ(form.TransparencySlider->value(), 255);
        EXPECT_FALSE(form.RaiseButton->isEnabled());
        form.TransparencySlider->setValue(128);
        form.RotationSlider->setValue(45);
        form.RotationSlider->setValue(0);
        QTest::keyClick(form.InsertPictureButton, Qt::Key_Return); // Enter means OK
    });
    dialogs().queueOpenFile(object_);
    action("BitBtnNew21")->trigger();

    const imaging::Picture& merged = session().workingPicture();
    ASSERT_EQ(merged.size(), QSize(200, 100));
    EXPECT_NEAR(merged.scanLine(30)[3 * 30 + 2], 128, 1);
    EXPECT_EQ(merged.scanLine(80)[3 * 150 + 2], 0);
    ASSERT_TRUE(session().canUndo());
    session().undoLastStep();
    EXPECT_TRUE(session().workingPicture() == before);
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
    dialogs().queueQuestion(false);
    action("BitBtnNew21")->trigger();
    EXPECT_TRUE(session().workingPicture() == before);
    EXPECT_FALSE(session().canUndo());

    // "Ja" keeps the object.
    user([](TPicInPicForm& form) {
        form.InsertPictureButton->click();
        form.CancelButton->click();
    });
    dialogs().queueOpenFile(object_);
    dialogs().queueQuestion(true);
    action("BitBtnNew21")->trigger();
    EXPECT_FALSE(session().workingPicture() == before);
    EXPECT_TRUE(session().canUndo());

    // Without objects OK hands nothing back and asks nothing.
    const imaging::Picture now = session().workingPicture();
    user([](TPicInPicForm& form) { QTest::keyClick(&form, Qt::Key_Return); });
    action("BitBtnNew21")->trigger();
    EXPECT_TRUE(session().workingPicture() == now);
}

TEST_F(PicInPicWindowTest, PhotoWithEffectTakesTheMaskAsOpacity)
{
    // Left half white, right half black: the photo shows on the left of its rectangle only.
    imaging::Picture mask(20, 20, 24, qRgb(0, 0, 0));
    for (int y = 0; y < 20; ++y)
        std::fill_n(mask.scanLine(y), 3 * 10, uchar(255));
    editortest::writePicture(dir_.filePath("program/masks/half.jpg"), mask);
    editortest::writePicture(dir_.filePath("program/masks/half-thumb.jpg"), mask);
    openPicture();
    const QString photo = object_;
    user([](TPicInPicForm& form) {
        form.InsertEffectPictureButton->click();
        ASSERT_EQ(form.scene().selected(), 1);
        const QImage& pixels = form.scene().picture().layer(1).pixels; // 30 x 40 at (10, 5) of 50 x 50
        EXPECT_GT(qAlpha(pixels.pixel(12, 25)), 200);
        EXPECT_LT(qAlpha(pixels.pixel(37, 25)), 50);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    dialogs().queueModal([photo](QDialog* d) {
        auto* loader = qobject_cast<composition::TPicInPicRGBALoaderForm*>(d);
        ASSERT_NE(loader, nullptr);
        EXPECT_TRUE(loader->maskFile().endsWith(QStringLiteral("half.jpg")));
        EXPECT_FALSE(loader->OKButton->isEnabled());
        loader->OpenPhotoButton->click();
        EXPECT_TRUE(loader->OKButton->isEnabled());
        QTest::keyClick(loader, Qt::Key_Return);
    });
    dialogs().queueOpenFile(photo);
    action("BitBtnNew21")->trigger();
    EXPECT_TRUE(session().canUndo());
}

} // namespace
