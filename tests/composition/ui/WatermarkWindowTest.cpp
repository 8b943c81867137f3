// The watermark window on its own: opening JPEG and PNG watermarks, the preview on a picture of
// the list, refused numbers, places, Enter in the fields.

#include "editor/ui/WindowTestFixture.h"

#include "composition/fWasserzeichen.h"
#include "imaging/Codecs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

using composition::TWasserzeichenForm;

// Rows hold 3 bytes per pixel in blue, green, red order; they are swapped into a QRgb.
QRgb pixel(const imaging::Picture& p, int x, int y)
{
    const uchar* bgr = p.scanLine(y) + 3 * x;
    return qRgb(bgr[2], bgr[1], bgr[0]);
}

class WatermarkWindowTest : public WindowTest {
protected:
    // The window works over a list of two 200 x 150 pictures, index 0 black and index 1 dark blue;
    // the body writes a yellow 40 x 20 BMP and a red 10 x 10 PNG to choose from.
    WatermarkWindowTest()
        : window_(2, [](int index) { return imaging::Picture(200, 150, 24, index == 0 ? qRgb(0, 0, 0) : qRgb(0, 0, 90)); },
                  0, look())
    {
        imaging::savePicture(imaging::Picture(40, 20, 24, qRgb(255, 255, 0)), dir_.filePath("mark.bmp"),
                             imaging::SaveBmp, 24, 4);
        // A ".png" in the name decides the mode; the content is a PNG with half-transparent red.
        imaging::savePng(imaging::Picture(10, 10, 32, qRgba(255, 0, 0, 255)), dir_.filePath("mark.png"));
        window_.show();
    }
    ~WatermarkWindowTest() override { window_.hide(); }

    QTemporaryDir dir_;
    TWasserzeichenForm window_;
};

TEST_F(WatermarkWindowTest, JpegWatermarkPreviewsAndRefusesBadNumbers)
{
    // Before any watermark is opened, saving and previewing are off, and the picture selector is
    // shown but disabled.
    EXPECT_FALSE(window_.SaveBitBtn->isEnabled());
    EXPECT_FALSE(window_.PreviewButton->isEnabled());
    EXPECT_TRUE(window_.SpinEdit1->isVisible());
    EXPECT_FALSE(window_.SpinEdit1->isEnabled());

    dialogs().queueOpenFile(dir_.filePath("mark.bmp"));
    window_.OpenButton->click();
    ASSERT_TRUE(window_.SaveBitBtn->isEnabled());
    EXPECT_FALSE(window_.DestImage->pixmap().isNull());
    // Longer side 100 at the top left, 10 from the edges.
    EXPECT_EQ(pixel(window_.preview(), 10, 10), qRgb(255, 255, 0));
    // 40 x 20 scaled to a longer side of 100 gives 100 x 50 at margin 10, covering x 10 to 109 and
    // y 10 to 59, so x 110 is already background.
    EXPECT_EQ(pixel(window_.preview(), 109, 59), qRgb(255, 255, 0));
    EXPECT_EQ(pixel(window_.preview(), 110, 10), qRgb(0, 0, 0));

    struct Typed {
        const char* size;
        const char* margin;
        bool accepted;
    };
    // Each pair is typed and confirmed with Enter; a refused pair expects one warning. The cases
    // show sizes 1 to 3600 and margins 0 to 500 are accepted, both ends included.
    for (const Typed t : {Typed{"0", "10", false}, Typed{"3601", "10", false}, Typed{"abc", "10", false},
                          Typed{"20", "-1", false}, Typed{"20", "501", false}, Typed{"3600", "500", true},
                          Typed{"20", "0", true}}) {
        SCOPED_TRACE(std::string(t.size) + " / " + t.margin);
        window_.Edit1->setText(QString::fromLatin1(t.size));
        window_.MarginEdit->setText(QString::fromLatin1(t.margin));
        if (!t.accepted)
            dialogs().queueMessage(widgets::DialogKind::Warning);
        QTest::keyClick(window_.MarginEdit, Qt::Key_Return); // previews, the window stays
        EXPECT_TRUE(window_.isVisible());
    }
    // Only the last accepted pair, 20 and 0, is kept by the setup.
    EXPECT_EQ(window_.setup().parameters().size, 20);
    EXPECT_EQ(window_.setup().parameters().margin, 0);

    window_.PlaceButtons[3]->click(); // "Rechts unten"
    // 20 x 10 at the bottom right with no margin covers x 180 to 199 and y 140 to 149.
    EXPECT_EQ(pixel(window_.preview(), 199, 149), qRgb(255, 255, 0)); // 20 x 10, no margin
    EXPECT_EQ(pixel(window_.preview(), 180, 140), qRgb(255, 255, 0));
    EXPECT_EQ(pixel(window_.preview(), 179, 140), qRgb(0, 0, 0));

    // Choosing the other picture redraws the preview on dark blue with the watermark in the same
    // place.
    window_.SpinEdit1->setValue(1); // the second picture of the list
    EXPECT_EQ(pixel(window_.preview(), 0, 0), qRgb(0, 0, 90));
    EXPECT_EQ(pixel(window_.preview(), 199, 149), qRgb(255, 255, 0));
}

TEST_F(WatermarkWindowTest, PngWatermarkHidesTheSizeAndKeepsItsOwn)
{
    dialogs().queueOpenFile(dir_.filePath("mark.png"));
    window_.OpenButton->click();
    EXPECT_FALSE(window_.Edit1->isVisible());
    EXPECT_EQ(window_.SizeLabel->text(), QStringLiteral("PNG Size"));
    window_.Edit1->setText(QStringLiteral("0")); // not looked at
    EXPECT_TRUE(window_.PreviewButtonClick());
    // The PNG keeps its own 10 x 10 at the margin of 10, covering 10 to 19, so the typed 0 is
    // ignored rather than refused.
    EXPECT_EQ(pixel(window_.preview(), 19, 19), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(window_.preview(), 20, 20), qRgb(0, 0, 0));

    window_.Edit1->setText(QStringLiteral("100"));
    dialogs().queueOpenFile(dir_.filePath("mark.bmp"));
    window_.OpenButton->click();
    // Opening a BMP again brings back the size field and its label.
    EXPECT_TRUE(window_.Edit1->isVisible());
    EXPECT_EQ(window_.SizeLabel->text(), QStringLiteral("Breite des Wasserzeichen-Bildes"));
    // Escape closes the window as rejected.
    QTest::keyClick(&window_, Qt::Key_Escape);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(window_.result(), QDialog::Rejected);
}

} // namespace
