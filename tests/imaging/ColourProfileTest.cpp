// Embedded ICC profiles: found in every format that carries one, and shown in sRGB as
// ImageMagick converts the same pixels with the same profile.
#include "imaging/ColourProfile.h"

#include "CodecTestHelpers.h"

#include <QColorSpace>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <lcms2.h>

using namespace codectest;

namespace {

// The mean absolute difference of each channel (blue, green, red) of two 24-bit pictures.
std::array<double, 3> channelMeans(const Picture& a, const Picture& b)
{
    std::array<double, 3> total{};
    if (a.size() != b.size())
        return {256, 256, 256};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < 3; ++c)
                total[c] += std::abs(int(a.scanLine(y)[3 * x + c]) - int(b.scanLine(y)[3 * x + c]));
    for (double& t : total)
        t /= double(a.width()) * a.height();
    return total;
}

// ImageMagick's conversion of the file's pixels from `sourceProfile` (as exiftool extracts it)
// into lcms2's sRGB.
Picture convertedByImageMagick(const QString& path, const QString& sourceProfile, const QString& srgbProfile,
                               QSize size)
{
    QByteArray rgb;
    const QStringList args{"-quiet", path + "[0]", "-strip", "-profile", sourceProfile, "-profile", srgbProfile,
                           "-background", "white", "-flatten", "-depth", "8", "rgb:-"};
    if (testsupport::runProgram("convert", args, &rgb, nullptr, 120000) != 0
        || rgb.size() != qsizetype(size.width()) * size.height() * 3)
        return Picture();
    QImage image(reinterpret_cast<const uchar*>(rgb.constData()), size.width(), size.height(), size.width() * 3,
                 QImage::Format_RGB888);
    return Picture::fromImage(image.copy());
}

QString writeSrgbProfile(const QString& path)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsUInt32Number bytes = 0;
    cmsSaveProfileToMem(srgb, nullptr, &bytes);
    QByteArray data(qsizetype(bytes), '\0');
    cmsSaveProfileToMem(srgb, data.data(), &bytes);
    cmsCloseProfile(srgb);
    return writeFile(path, data);
}

} // namespace

TEST(ColourProfile, ShownInSrgbAsImageMagickConvertsIt)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    KORVANI_REQUIRE_JUDGE("convert");
    KORVANI_REQUIRE_JUDGE("exiftool");
    QTemporaryDir dir;
    const QString srgb = writeSrgbProfile(dir.filePath("srgb.icc"));
    ASSERT_FALSE(srgb.isEmpty());
    const char* files[] = {
        "metadata-extractor-images/heic/IMG_2927.HEIC",                 // Display P3
        "digicam_corpus/Apple/iPhone 13 Pro/IMG_8566.JPG",              // Display P3 in a JPEG
        "metadata-extractor-images/png/Issue 280 (dotnet).png",         // a monitor's profile
        "exif-samples/tiff/DudleyLeavittUtah.tiff",                      // a laptop screen's
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const QString path = testsupport::sampleOrFailure(QString::fromUtf8(file));
        if (path.isEmpty())
            continue;
        const QByteArray profile = imaging::readIccProfile(path);
        QByteArray extracted;
        ASSERT_EQ(testsupport::runProgram("exiftool", {"-b", "-ICC_Profile", path}, &extracted), 0);
        EXPECT_EQ(profile, extracted);
        const QString profileFile = writeFile(dir.filePath("source.icc"), extracted);

        const Picture picture = imaging::loadPicture(path);
        const Picture before = picture;
        const Picture shown = Picture::fromImage(imaging::toSrgbDisplayImage(picture, profile));
        EXPECT_TRUE(picture == before) << "showing changed the picture";
        const Picture reference = convertedByImageMagick(path, profileFile, srgb, picture.size());
        ASSERT_FALSE(reference.isNull()) << "ImageMagick did not convert the sample";
        for (double mean : channelMeans(shown, reference))
            EXPECT_LE(mean, 2.0);
        // The colours did move: the profile is not sRGB.
        EXPECT_GT(compare(shown, Picture::fromImage(picture.toDisplayImage())).mean, 0.5);

        // A thumbnail converted in place agrees with the display image.
        Picture converted = picture;
        ASSERT_TRUE(imaging::convertToSrgb(converted, profile));
        EXPECT_TRUE(converted == shown);
    }
}

// What cannot be used leaves the colours alone: a CMYK profile (the loader made the pixels RGB
// already), no profile, or bytes that are no profile.
TEST(ColourProfile, ProfilesThatDoNotFitLeaveTheColours)
{
    KORVANI_REQUIRE_SAMPLE(cmyk, "metadata-extractor-images/jpg/Multiple ICC segments.jpg");
    const QByteArray profile = imaging::readIccProfile(cmyk);
    ASSERT_FALSE(profile.isEmpty()); // spread over several APP2 segments
    EXPECT_FALSE(imaging::isUsableRgbProfile(profile));
    const Picture photo = photoLike(30, 20);
    const QImage plain = photo.toDisplayImage();
    for (const QByteArray& bad : {profile, QByteArray(), QByteArray(500, 'x'), profile.left(200)}) {
        EXPECT_EQ(imaging::toSrgbDisplayImage(photo, bad), plain);
        Picture copy = photo;
        EXPECT_FALSE(imaging::convertToSrgb(copy, bad));
        EXPECT_TRUE(copy == photo);
    }
    EXPECT_TRUE(imaging::readIccProfile(QStringLiteral("/no/such/file.jpg")).isEmpty());
}

// An sRGB profile changes nothing, so nothing is converted (the common case costs nothing).
TEST(ColourProfile, SrgbProfilesShowThePixelsAsTheyAre)
{
    QTemporaryDir dir;
    const QByteArray lcmsSrgb = readFile(writeSrgbProfile(dir.filePath("srgb.icc")));
    const QByteArray qtSrgb = QColorSpace(QColorSpace::SRgb).iccProfile();
    const Picture photo = photoLike(64, 48);
    for (const QByteArray& profile : {lcmsSrgb, qtSrgb}) {
        ASSERT_TRUE(imaging::isUsableRgbProfile(profile));
        EXPECT_EQ(imaging::toSrgbDisplayImage(photo, profile), photo.toDisplayImage());
    }
}

// Pictures with alpha keep it; the colour moves as in the 24-bit case.
TEST(ColourProfile, AlphaIsKept)
{
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    ASSERT_TRUE(imaging::isUsableRgbProfile(p3));
    Picture picture(8, 4, 32, qRgba(200, 40, 30, 255));
    picture.scanLine(0)[3] = 77;
    const QImage shown = imaging::toSrgbDisplayImage(picture, p3);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 77);
    EXPECT_EQ(qAlpha(shown.pixel(1, 0)), 255);
    Picture flat(8, 4, 24, qRgb(200, 40, 30));
    const QRgb flatShown = imaging::toSrgbDisplayImage(flat, p3).pixel(1, 0);
    EXPECT_EQ(shown.pixel(1, 0), flatShown);
    EXPECT_GT(qRed(flatShown), 200); // P3's red lies outside sRGB's
}
