// "Text hinzufügen" from the editor: first start without "text.ini", typing and dragging, the
// question on closing after changes, the turn refused for several lines, colours from the file.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "composition/TextSettings.h"
#include "composition/fText.h"
#include "composition/ui/PicturePad.h"
#include "composition/ui/TextCommands.h"
#include "editor/fBildModul.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using composition::TTextForm;

// Fixture for the text window opened from the editor: after the base setup it registers the text
// commands into tools_ and writes a 300 x 200 picture of one colour to open.
class TextWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        composition::registerTextCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
        editortest::writePicture(source_, imaging::Picture(300, 200, 24, qRgb(40, 80, 160)));
    }
    // Opens the source through the queued file dialog, so each test starts with a working picture;
    // an ASSERT inside this void helper only leaves the helper, not the calling test.
    void openPicture()
    {
        dialogs().queueOpenFile(source_);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    // Queues act for the next modal dialog, which must be the text form; the dialog only opens
    // when the test later triggers BitBtnNew15, so user must come before the trigger.
    void user(std::function<void(TTextForm&)> act)
    {
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TTextForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }
    // The settings file the form reads when it opens and writes when it closes; the first test
    // relies on it being absent.
    QString textIni() { return session().userDataFolder() + "text.ini"; }

    QString source_;
};

// With no text.ini the form shows its built-in values, and closing it writes those values even
// though the picture is left alone.
TEST_F(TextWindowTest, FirstStartUsesTheDefaultsAndClosingUnchangedHandsNothingBack)
{
    openPicture();
    ASSERT_FALSE(QFile::exists(textIni()));
    const imaging::Picture before = session().workingPicture();
    user([](TTextForm& form) {
        EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("Ihr Text"));
        EXPECT_EQ(form.FontSizeTrackBar->value(), 32);
        EXPECT_EQ(form.Edit2->text(), QStringLiteral("32"));
        EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("Schatten fallend"));
        EXPECT_EQ(form.ShadowTrackBar->value(), 2);
        EXPECT_TRUE(form.ShadowTrackBar->isVisible());
        EXPECT_EQ(form.RotTrackBar->value(), 0);
        EXPECT_EQ(form.ColorPanel->text(), QStringLiteral("  R:200  G:0  B:0"));
        // The form draws its preview from the same picture it hands back, so what is shown is what
        // is applied.
        EXPECT_TRUE(form.result() == form.ViewLEADImage->picture()) << "the preview is the result";
        QTest::keyClick(&form, Qt::Key_Return); // nothing changed: nothing to hand back, no question
    });
    action("BitBtnNew15")->trigger();
    EXPECT_TRUE(session().workingPicture() == before);
    // No undo step proves that nothing was handed back to the session.
    EXPECT_FALSE(session().canUndo());
    // Reading the file back shows the defaults were saved on closing: red font and effect 9.
    const composition::TextSettings written = composition::readTextSettings(session().userDataFolder());
    EXPECT_EQ(written.fontColour, qRgb(200, 0, 0));
    EXPECT_EQ(written.effect, 9);
}

TEST_F(TextWindowTest, TypedAndDraggedTextComesBackAsOneUndoStep)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    user([](TTextForm& form) {
        form.Memo1->setPlainText(QStringLiteral("A & B"));
        form.render(); // as the typing pause would
        form.ComboBox2->setCurrentIndex(1); // left-aligned: the text starts at the point
        // A press and release at the same view point place the text there; the check below maps
        // the view point through toPicture, so it holds at any zoom.
        QTest::mousePress(form.ViewLEADImage, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(form.ViewLEADImage, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(form.text().rect.topLeft(), form.ViewLEADImage->toPicture(QPointF(5, 5)));
        EXPECT_EQ(form.text().text, QStringLiteral("A & B"));
        QTest::keyClick(form.SaveBitBtn, Qt::Key_Return);
    });
    action("BitBtnNew15")->trigger();
    // A single undo brings back exactly the picture from before, so typing, placing and saving
    // form one step.
    EXPECT_FALSE(session().workingPicture() == before);
    ASSERT_TRUE(session().canUndo());
    session().undoLastStep();
    EXPECT_TRUE(session().workingPicture() == before);
}

TEST_F(TextWindowTest, CancelAfterChangesAsksAndYesKeepsTheText)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    user([](TTextForm& form) {
        form.FontSizeTrackBar->setValue(40);
        // Escape after a change does not simply close: a question follows, and its queued answer
        // true keeps the text.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // The answer is queued before the trigger because the question comes while the action is still
    // running.
    dialogs().queueQuestion(true);
    action("BitBtnNew15")->trigger();
    EXPECT_FALSE(session().workingPicture() == before);
    EXPECT_TRUE(session().canUndo());

    user([](TTextForm& form) {
        form.FontSizeTrackBar->setValue(20);
        form.AbortBitBtn->click();
    });
    // In the second round the answer false throws the change away, so the picture stays as the
    // first round left it.
    dialogs().queueQuestion(false);
    const imaging::Picture kept = session().workingPicture();
    action("BitBtnNew15")->trigger();
    EXPECT_TRUE(session().workingPicture() == kept);
}

TEST_F(TextWindowTest, TurnIsRefusedForSeveralLinesAndColoursComeFromTheFile)
{
    openPicture();
    QFile ini(textIni());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Written after the picture is open but before the form opens, so the form reads green, effect
    // 0 and size 40 from it.
    ini.write("[Text]\r\nFontColor=00FF00\r\nEffect=0\r\nSize=40\r\n");
    ini.close();
    user([](TTextForm& form) {
        EXPECT_EQ(form.ColorPanel->text(), QStringLiteral("  R:0  G:255  B:0"));
        // Effect 0 hides the shadow slider that effect 9 showed.
        EXPECT_FALSE(form.ShadowTrackBar->isVisible());
        bool green = false;
        const imaging::Picture& shown = form.result();
        // Scans 3-byte pixels until a pure green one is found; green sits in the middle byte, so
        // the order of the other two does not matter.
        for (int y = 0; y < shown.height() && !green; ++y)
            for (int x = 0; x < shown.width() && !green; ++x) {
                const uchar* p = shown.scanLine(y) + 3 * x;
                green = p[0] == 0 && p[1] == 255 && p[2] == 0;
            }
        EXPECT_TRUE(green) << "pure green text";

        form.Memo1->setPlainText(QStringLiteral("eins\nzwei"));
        // With two lines the turn is refused: 45 is put back to 0 on the slider and in the field.
        form.RotTrackBar->setValue(45);
        EXPECT_EQ(form.RotTrackBar->value(), 0);
        EXPECT_EQ(form.Edit3->text(), QStringLiteral("0"));
        // A size that is not a number, confirmed with editingFinished, sets the slider to 12
        // rather than keeping 40.
        form.Edit2->setText(QStringLiteral("viel"));
        emit form.Edit2->editingFinished();
        EXPECT_EQ(form.FontSizeTrackBar->value(), 12);
        QTest::keyClick(form.SaveBitBtn, Qt::Key_Return);
    });
    // One message box is expected during this round before the step is handed back.
    dialogs().queueMessage();
    action("BitBtnNew15")->trigger();
    EXPECT_TRUE(session().canUndo());
}

} // namespace
