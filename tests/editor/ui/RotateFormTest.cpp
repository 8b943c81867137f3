/*
 * Checks the rotate dialog: the angle edit and the track bar keep each other in step, angles above
 * 180 are clamped, and non-integer text is refused. The preview turns and grows with white
 * corners. The fixture gives the form a 400 x 300 picture before each test. Results are read
 * through the dialog result and the angleApplied signal.
 */
#include "WindowTestFixture.h"

#include "editor/fRotate.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

class RotateFormTest : public WindowTest {
protected:
    RotateFormTest()
    {
        // The preview needs a picture before the form is shown, so the picture is set in the
        // constructor.
        form.setPicture(imaging::Picture(400, 300, 24, qRgb(0, 0, 200)));
    }
    QLineEdit* edit() { return form.findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    QSlider* trackBar() { return form.findChild<QSlider*>(QStringLiteral("TrackBar1")); }
    // Selecting all first makes the typed text replace the current angle instead of being appended
    // to it.
    void type(const QString& text)
    {
        edit()->selectAll();
        QTest::keyClicks(edit(), text);
    }
    editor::TRotateForm form{look()};
};

TEST_F(RotateFormTest, AngleAbove180ShowsAndAppliesOneHundredEighty)
{
    form.show();
    EXPECT_EQ(edit()->text(), QStringLiteral("0"));
    // The preview is made half as tall as the panel that holds it.
    EXPECT_EQ(form.preview().height(), form.findChild<QLabel*>(QStringLiteral("LeadPanel"))->height() / 2);
    QSignalSpy applied(&form, &editor::TRotateForm::angleApplied);

    // The digits arrive one by one, so the edit passes through 20 to 200 and is then clamped to
    // 180. The track bar follows the clamped value.
    type(QStringLiteral("200"));
    EXPECT_EQ(edit()->text(), QStringLiteral("180"));
    EXPECT_EQ(trackBar()->value(), 180);

    // Return accepts the dialog and emits angleApplied exactly once, carrying the clamped angle.
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toInt(), 180);
}

TEST_F(RotateFormTest, NonIntegerIsIgnoredAndTheWindowStaysOpen)
{
    form.show();
    type(QStringLiteral("30"));
    ASSERT_EQ(trackBar()->value(), 30);
    QSignalSpy applied(&form, &editor::TRotateForm::angleApplied);

    // Appending ".5" gives "30.5", which the edit keeps as text but does not accept as an angle.
    QTest::keyClicks(edit(), QStringLiteral(".5"));
    EXPECT_EQ(edit()->text(), QStringLiteral("30.5"));
    EXPECT_EQ(trackBar()->value(), 30);  // the track bar keeps the last integer
    // Return with a non-integer angle neither closes the form nor emits anything.
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(applied.count(), 0);

    // Escape rejects without ever sending an angle.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(applied.count(), 0);
}

TEST_F(RotateFormTest, TrackBarTurnsThePreviewBothWaysWithWhiteCorners)
{
    // The direction has to be set before show, and it changes the caption at the top.
    form.setRotateLeft(true);
    form.show();
    EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("TopLabel"))->text().endsWith(QStringLiteral("nach links")));
    const QSize flat = form.preview().size();
    // A 45-degree turn needs a wider bounding box. The corners outside the turned picture are
    // filled with white.
    trackBar()->setValue(45);
    EXPECT_EQ(edit()->text(), QStringLiteral("45"));
    EXPECT_GT(form.preview().width(), flat.width());
    EXPECT_EQ(form.preview().toDisplayImage().pixel(0, 0), qRgb(255, 255, 255));
    trackBar()->setValue(90);
    // At 90 degrees the preview is the flat preview's size with width and height swapped.
    EXPECT_EQ(form.preview().size(), flat.transposed());
}

} // namespace
