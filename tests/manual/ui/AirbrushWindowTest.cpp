// "Zeichnen / Retuschieren" from the editor: strokes painted with the mouse, undo inside the
// window, the brush remembered in "airbrush_new.ini", the painted picture back as one undo step,
// Escape leaving the picture alone.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "editor/fBildModul.h"
#include "manual/fAirbrush.h"
#include "manual/ui/AirbrushCommands.h"
#include "widgets/ui/BrushMouseTool.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/PictureDrag.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

using manual::TAirbrushForm;

// Steps by bytesPerPixel and reads blue, green, red, so it fits 24-bit and 32-bit pictures alike.
QRgb pixel(const imaging::Picture& picture, int x, int y)
{
    const uchar* p = picture.scanLine(y) + x * picture.bytesPerPixel();
    return qRgb(p[2], p[1], p[0]);
}

using widgetstest::dragOver;

class AirbrushWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // Registers the airbrush commands with the window's tools before any test triggers
        // "BitBtnNew20".
        manual::registerAirbrushCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
        // A 60 by 40 pattern is written as the file the open dialog will return.
        editortest::writePicture(source_, editortest::patternPicture(60, 40));
    }
    void openPicture()
    {
        // The file answer must be queued before the action runs, because the action asks for it at
        // once.
        dialogs().queueOpenFile(source_);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    // Queues the user's actions for the next modal dialog. That dialog must be a TAirbrushForm,
    // and pending events are processed first so the form is shown and laid out before the clicks.
    void user(std::function<void(TAirbrushForm&)> act)
    {
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TAirbrushForm*>(d);
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            act(*form);
        });
    }
    // The brush settings live in the user directory under airbrush_new.ini.
    QString settingsFile() const { return user_ + QStringLiteral("airbrush_new.ini"); }

    QString source_;
};

TEST_F(AirbrushWindowTest, PaintedStrokesComeBackAsOneUndoStepAndTheBrushIsRemembered)
{
    // Without an open picture the airbrush command is disabled.
    EXPECT_FALSE(action("BitBtnNew20")->isEnabled());
    openPicture();
    ASSERT_TRUE(action("BitBtnNew20")->isEnabled());
    const imaging::Picture before = session().workingPicture();

    user([&](TAirbrushForm& form) {
        // Without a settings file: the start values.
        EXPECT_EQ(form.SelSizeTrackBar->value(), 100);
        EXPECT_EQ(form.trkTransparency->value(), 255);
        EXPECT_EQ(form.RandTrackBar->value(), 10);
        EXPECT_TRUE(form.RoundSoftRadioButton->isChecked());
        EXPECT_EQ(form.ColorPanel->text(), QStringLiteral("  R:255  G:0  B:0"));
        EXPECT_EQ(form.EffektValLabel->text(), QStringLiteral("100%"));
        EXPECT_FALSE(form.OkBtn->isEnabled());
        EXPECT_FALSE(form.UndoBtn->isEnabled());
        // Return with nothing painted leaves the form open, since OK is still disabled.
        QTest::keyClick(&form, Qt::Key_Return); // nothing painted: nothing to accept
        EXPECT_TRUE(form.isVisible());

        form.SquareRadioButton->click();
        // Choosing Square drops the soft edge to 0.
        EXPECT_EQ(form.RandTrackBar->value(), 0) << "a hard shape has no soft edge";
        form.SelSizeTrackBar->setValue(4);
        // The colour button opens the colour dialog, which is answered by the blue queued before
        // the action runs.
        form.ColorBtn->click();
        EXPECT_EQ(form.ColorPanel->text(), QStringLiteral("  R:0  G:0  B:255"));

        // A drag along row 10 with a size-4 brush paints (25, 10) blue and leaves row 20 as it
        // was.
        dragOver(form.ImageEnView, {{10, 10}, {20, 10}, {40, 10}});
        EXPECT_EQ(pixel(form.result(), 25, 10), qRgb(0, 0, 255));
        EXPECT_EQ(pixel(form.result(), 25, 20), pixel(before, 25, 20));
        EXPECT_TRUE(form.UndoBtn->isEnabled());
        EXPECT_TRUE(form.OkBtn->isEnabled());

        // Undo in the window takes back the whole drag and, with nothing left to undo, disables
        // itself.
        form.UndoBtn->click();
        EXPECT_TRUE(form.result() == before);
        EXPECT_FALSE(form.UndoBtn->isEnabled());

        dragOver(form.ImageEnView, {{10, 30}, {50, 30}});
        // A second stroke along row 30, then Return accepts the painted picture.
        QTest::keyClick(&form, Qt::Key_Return);
    });
    dialogs().queueColour(QColor(0, 0, 255));
    action("BitBtnNew20")->trigger();

    const imaging::Picture& painted = session().workingPicture();
    EXPECT_EQ(pixel(painted, 30, 30), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(painted, 25, 10), pixel(before, 25, 10)) << "the stroke taken back stays away";
    ASSERT_TRUE(session().canUndo());
    // A single undo restores the picture from before the window opened, so all the strokes came
    // back as one step.
    session().undoLastStep();
    EXPECT_TRUE(session().workingPicture() == before);

    QFile ini(settingsFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("Color=#0000FF")) << text.constData();
    EXPECT_TRUE(text.contains("Size=4")) << text.constData();
    // Pinselform 2 is what the square shape stores, and Rand 0 goes with it.
    EXPECT_TRUE(text.contains("Pinselform=2")) << text.constData();
    EXPECT_TRUE(text.contains("Rand=0")) << text.constData();
}

TEST_F(AirbrushWindowTest, StoredBrushAndPickedColourThenEscapeLeavesThePicture)
{
    QDir().mkpath(user_);
    {
        QFile ini(settingsFile());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // A stored brush: size 30, opacity 128, edge 40, green, and Pinselform 1, which this test
        // expects to show as Rund.
        ini.write("[SETTINGS]\r\nSize=30\r\nDeckkraft=128\r\nRand=40\r\nColor=#00FF00\r\nPinselform=1\r\n");
    }
    openPicture();
    const imaging::Picture before = session().workingPicture();
    user([&](TAirbrushForm& form) {
        EXPECT_EQ(form.SelSizeTrackBar->value(), 30);
        EXPECT_EQ(form.trkTransparency->value(), 128);
        // Opacity 128 of 255 shows as 50%.
        EXPECT_EQ(form.EffektValLabel->text(), QStringLiteral("50%"));
        EXPECT_EQ(form.RandTrackBar->value(), 0) << "a stored Rand counts only with Rund (weich)";
        EXPECT_TRUE(form.RoundRadioButton->isChecked());
        EXPECT_EQ(form.ColorPanel->text(), QStringLiteral("  R:0  G:255  B:0"));

        // Picking mode shows the help label and hides OK and the brush group until a point is
        // clicked.
        form.PickColorBtn->click();
        EXPECT_TRUE(form.PickerHelpLabel->isVisible());
        EXPECT_FALSE(form.OkBtn->isVisible());
        EXPECT_FALSE(form.BrushGroupBox->isVisible());
        // A single click at (7, 5) picks that pixel's colour, leaves picking mode and paints
        // nothing.
        dragOver(form.ImageEnView, {{7, 5}});
        EXPECT_FALSE(form.pickingColour());
        EXPECT_FALSE(form.PickerHelpLabel->isVisible());
        EXPECT_TRUE(form.OkBtn->isVisible());
        EXPECT_TRUE(form.result() == before) << "picking paints nothing";
        const QRgb picked = pixel(before, 7, 5);
        EXPECT_EQ(form.ColorPanel->text(), QStringLiteral("  R:%1  G:%2  B:%3")
                                               .arg(qRed(picked))
                                               .arg(qGreen(picked))
                                               .arg(qBlue(picked)));
        // The picked colour goes straight into the brush tool as well as the colour panel.
        EXPECT_EQ(form.brushTool()->brush().colour, picked);

        dragOver(form.ImageEnView, {{10, 10}, {40, 30}});
        EXPECT_FALSE(form.result() == before);
        // Escape closes the window after painting; the picture comes back unchanged and no undo
        // step is added.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    action("BitBtnNew20")->trigger();
    EXPECT_TRUE(session().workingPicture() == before);
    EXPECT_FALSE(session().canUndo());
    QFile ini(settingsFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Cancelling does not rewrite the file, so the stored size 30 is still there.
    EXPECT_TRUE(ini.readAll().contains("Size=30")) << "Abbrechen keeps the stored brush";
}

} // namespace
