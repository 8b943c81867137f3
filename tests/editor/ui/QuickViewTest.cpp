/*
 * Checks the quick-view window: how it scales and centres a picture to a given screen size, how it
 * converts a picture with an embedded colour profile for display, and when it closes. Each test
 * builds its own TQuickViewForm. File-based tests write their inputs into the fixture's temporary
 * folder. Tests that run the window modally queue the user's answer with the fixture's dialog
 * service before calling showFile.
 */
#include "WindowTestFixture.h"

#include "editor/fQuickView.h"
#include "imaging/Codecs.h"
#include "imaging/ColourProfile.h"

#include <QColorSpace>
#include <QLabel>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class QuickViewTest : public WindowTest {
protected:
    // Scratch folder for the files each test writes; it is removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(QuickViewTest, WorkingFileHoldingABitmapFillsTheScreenCentred)
{
    // Working files may hold a BMP under their ".jpg" name.
    const QString path = dir.filePath(QStringLiteral("photo_png_ff.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A 400 x 100 picture in one flat colour, encoded as a 24-bit BMP but stored under a ".jpg"
    // name, so the loader must go by the file's content rather than its suffix.
    file.write(imaging::encodeBmp(imaging::Picture(400, 100, 24, qRgb(10, 20, 30)), 24));
    file.close();

    editor::TQuickViewForm view;
    // Fitting 400 x 100 into 1000 x 800 keeps the 4:1 ratio, so the width limits the size to 1000
    // x 250. The free height (800 - 250) / 2 = 275 becomes the top offset.
    ASSERT_TRUE(view.loadFile(path, QSize(1000, 800)));
    EXPECT_EQ(view.pictureSize(), QSize(1000, 250));
    EXPECT_EQ(view.pictureGeometry(), QRect(0, 275, 1000, 250));
}

TEST_F(QuickViewTest, APictureWithAProfileIsShownInSrgb)
{
    // Display P3 is a wide-gamut profile, so a strong red comes out as different sRGB numbers than
    // it went in.
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    const imaging::Picture picture(400, 300, 24, qRgb(220, 40, 30));
    editor::TQuickViewForm view;
    // A 400 x 300 picture shown at 800 x 600 is scaled by 2, so view pixel (400, 300) comes from
    // picture pixel (200, 150).
    ASSERT_TRUE(view.showPicture(picture, QSize(800, 600), p3));
    const QImage shown = view.findChild<QLabel*>(QStringLiteral("ImagePanel"))->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(800, 600));
    // The expected colour is computed with the same sRGB conversion, so the window must actually
    // apply the profile, not just copy the pixels.
    EXPECT_EQ(shown.pixel(400, 300), imaging::toSrgbDisplayImage(picture, p3).pixel(200, 150));
}

TEST_F(QuickViewTest, AnyKeyOrClickCloses)
{
    const QString path = dir.filePath(QStringLiteral("a.jpg"));
    imaging::savePicture(imaging::Picture(64, 48), path, imaging::SaveJpeg, 24, 4);
    editor::TQuickViewForm view;
    // The queued callback runs once the window goes modal. Pressing an arbitrary letter key must
    // end the window with Accepted.
    dialogs().queueModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_A); });
    EXPECT_EQ(view.showFile(path), QDialog::Accepted);
    // A fresh answer is queued for the second showFile, because each queued answer serves one
    // modal run.
    dialogs().queueModal([](QDialog* d) { QTest::mouseClick(d, Qt::LeftButton); });
    EXPECT_EQ(view.showFile(path), QDialog::Accepted);
}

TEST_F(QuickViewTest, UnreadableFileClosesAtOnce)
{
    const QString path = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content is not a decodable picture, so loading must fail.
    file.write("\xFF\xD8\xFF\xE0 not really a picture");
    file.close();
    editor::TQuickViewForm view;
    // No modal answer is queued: the window must not even try to run.
    EXPECT_EQ(view.showFile(path), QDialog::Rejected);
    // A path that does not exist takes the same route as unreadable content.
    EXPECT_EQ(view.showFile(dir.filePath(QStringLiteral("missing.jpg"))), QDialog::Rejected);
    EXPECT_FALSE(view.isVisible());
}

} // namespace
