// "Bild in Bild zeichnen" from the editor: a further photo placed and merged at half strength as
// one undo step, the question on closing without OK, nothing handed back without objects.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "composition/fPicInPic.h"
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

} // namespace
