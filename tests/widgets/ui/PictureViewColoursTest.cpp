// What reaches the screen for a picture with a colour profile: the part the view paints is
// turned into sRGB, at every zoom, with the picture's alpha kept; the picture is not changed.
#include "widgets/ui/PictureView.h"

#include "GuiTestApp.h"
#include "imaging/ColourProfile.h"

#include <QColorSpace>
#include <gtest/gtest.h>

namespace {

// Largest absolute difference among the red, green and blue channels, with alpha ignored; for
// example (220, 40, 30) against (215, 44, 30) gives 5, and the checks below accept at most 1.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The name becomes the test's suffix through the name generator passed to the instantiation below;
// a zoomPercent of 0 selects fitToView instead of setZoomPercent.
struct ZoomCase {
    const char* name;
    int zoomPercent; // 0: fitted
};

class PictureViewColours : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(PictureViewColours, PaintedPixelsAreTheProfilesColoursInSrgb)
{
    testsupport::guiApp();
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    const QRgb fileColour = qRgb(220, 40, 30);
    const imaging::Picture picture(640, 480, 24, fileColour);
    // The expected colour comes from converting a 1×1 picture of the same colour with the same
    // profile, so it does not depend on how the view paints.
    const QRgb srgb = imaging::toSrgbDisplayImage(imaging::Picture(1, 1, 24, fileColour), p3).pixel(0, 0);
    // If the profile barely moved this colour, the later checks could not tell converted output
    // from the file's own numbers.
    ASSERT_GT(channelDistance(srgb, fileColour), 10) << "the profile must move this colour";

    widgets::PictureView view;
    view.resize(300, 200);
    view.setPicture(picture, p3);
    if (GetParam().zoomPercent == 0)
        view.fitToView();
    else
        view.setZoomPercent(GetParam().zoomPercent);
    view.show();
    // The grab renders the viewport as it is shown, and its middle pixel is sampled at each of the
    // three zooms.
    const QImage shown = view.viewport()->grab().toImage();
    const QPoint middle(shown.width() / 2, shown.height() / 2);
    // A tolerance of 1 leaves room for rounding while painting and scaling; on failure the pixel
    // is printed in hex.
    EXPECT_LE(channelDistance(shown.pixel(middle), srgb), 1) << std::hex << shown.pixel(middle);
    // The view's converted image must match the reference exactly, with no tolerance.
    EXPECT_EQ(view.displayedImage().pixel(3, 3), srgb);

    // Another picture of the same size is not taken for the one converted before.
    const QRgb otherColour = qRgb(30, 200, 40);
    // Same size, new colour: the grab must show the new picture's conversion and not the one made
    // for the previous picture.
    view.setPicture(imaging::Picture(640, 480, 24, otherColour), p3);
    const QRgb otherSrgb = imaging::toSrgbDisplayImage(imaging::Picture(1, 1, 24, otherColour), p3).pixel(0, 0);
    EXPECT_LE(channelDistance(view.viewport()->grab().toImage().pixel(middle), otherSrgb), 1);

    // Without the profile the same picture shows the file's numbers.
    view.setPicture(picture, {});
    // An empty profile means no conversion, so the pixel equals the file colour exactly.
    EXPECT_EQ(view.viewport()->grab().toImage().pixel(middle), fileColour);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PictureViewColours,
                         ::testing::Values(ZoomCase{"fitted", 0}, ZoomCase{"natural", 100}, ZoomCase{"enlarged", 350}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureViewColoursAlpha, TransparentPartsShowTheBackgroundAndOpaquePartsAreConverted)
{
    testsupport::guiApp();
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    // Left half opaque, right half (x 20 to 39) fully transparent, same colour in both.
    QImage halfClear(40, 20, QImage::Format_ARGB32);
    halfClear.fill(qRgba(30, 200, 40, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            halfClear.setPixel(x, y, qRgba(30, 200, 40, 0));
    // 32 bits per pixel so the alpha channel is kept in the picture.
    const imaging::Picture picture = imaging::Picture::fromImage(halfClear, 32);
    const QRgb srgb = imaging::toSrgbDisplayImage(imaging::Picture(1, 1, 24, qRgb(30, 200, 40)), p3).pixel(0, 0);

    widgets::PictureView view;
    view.resize(100, 60);
    view.setPicture(picture, p3);
    view.setZoomPercent(100);
    view.show();
    const QImage shown = view.viewport()->grab().toImage();
    // At 100% one picture pixel covers one viewport pixel, so offset (5, 5) lies in the opaque
    // half and (30, 5) in the clear half.
    const QRect at = view.pictureRect();
    EXPECT_LE(channelDistance(shown.pixel(at.topLeft() + QPoint(5, 5)), srgb), 1);
    // The transparent part shows kBackground exactly, with no trace of the converted green.
    EXPECT_EQ(shown.pixel(at.topLeft() + QPoint(30, 5)), widgets::PictureView::kBackground);
}

} // namespace
