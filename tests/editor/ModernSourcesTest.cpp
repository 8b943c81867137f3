// HEIC, AVIF and WebP pictures in the editor: lossless working files with their own markers,
// saved in their own format again, damaged files refused, colours shown through the profile.
#include "EditorFixture.h"

#include "TestSupport.h"
#include "editor/DisplayProfile.h"
#include "editor/Thumbnails.h"
#include "imaging/ColourProfile.h"
#include "imaging/FileFormats.h"

#include <QFileInfo>

using namespace editortest;

namespace {

// Mean absolute difference per byte over the three colour channels. A real result is always
// between 0 and 255.
double meanDifference(const imaging::Picture& a, const imaging::Picture& b)
{
    // Pictures of different sizes or depths cannot be compared byte for byte. The value 256 is
    // above any real mean, so it fails every EXPECT_LE below.
    if (a.size() != b.size() || a.bitsPerPixel() != 24 || b.bitsPerPixel() != 24)
        return 256;
    double total = 0;
    // Only width * 3 bytes of each scanline are read, so any row padding never counts.
    for (int y = 0; y < a.height(); ++y)
        for (int i = 0; i < a.width() * 3; ++i)
            total += std::abs(int(a.scanLine(y)[i]) - int(b.scanLine(y)[i]));
    // For example, a 2x1 picture with one byte off by 6 gives 6 / (3 * 2 * 1) = 1.0.
    return total / (3.0 * a.width() * a.height());
}

} // namespace

class ModernSources : public EditorFixture {};

TEST_F(ModernSources, OpenedLosslesslyAndSavedInTheirOwnFormat)
{
    // Each line introduces the named variable (heic, avif, webp) that the cases below use as the
    // sample's path.
    KORVANI_REQUIRE_SAMPLE(heic, "libheif/examples/example.heic");
    KORVANI_REQUIRE_SAMPLE(avif, "libheif/examples/example.avif");
    KORVANI_REQUIRE_SAMPLE(webp, "metadata-extractor-images/webp/HTC Desire.webp");
    // The HEIC once more under the other name HEIF files go by.
    const QString heif = sourceFile("example.heif");
    // QFile::copy does not overwrite an existing file, so a failure here stops the test before the
    // copy is used.
    ASSERT_TRUE(QFile::copy(heic, heif));
    // marker is the suffix placed between the base name and ".jpg" in the working file. format is
    // what the saved file must be detected as.
    struct Case {
        QString source;
        const char* marker;
        imaging::FileFormat format;
    };
    const Case cases[] = {
        {heic, "_heic_ff", imaging::FileFormat::Heif},
        {heif, "_heif_ff", imaging::FileFormat::Heif},
        {avif, "_avif_ff", imaging::FileFormat::Avif},
        {webp, "_webp_ff", imaging::FileFormat::Webp},
    };
    QDir().mkpath(path("out"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // Each open in this session replaces the previous case's picture, so every case starts
        // from a single entry.
        ASSERT_TRUE(session().openSinglePicture(c.source).opened);
        const QFileInfo source(c.source);
        // For example, "example.heic" gives "example" + "_heic_ff" + ".jpg" =
        // "example_heic_ff.jpg".
        EXPECT_EQ(QFileInfo(session().workingFile()).fileName(), source.completeBaseName() + c.marker + ".jpg");
        // The bytes begin with the BMP signature, so the working copy is a bitmap in spite of its
        // .jpg name.
        EXPECT_TRUE(fileBytes(session().workingFile()).startsWith("BM"));
        // Opening keeps the decoded pixels exactly (no conversion, nothing lossy).
        EXPECT_EQ(meanDifference(session().workingPicture(), imaging::loadPicture(c.source)), 0.0);
        EXPECT_EQ(session().entries()[0].displayName, source.fileName());

        const QString proposed = session().proposedSaveName(path("out"));
        // The proposed name is the source's own name, such as "example.heic", not the working
        // file's name.
        EXPECT_EQ(QFileInfo(proposed).fileName(), source.fileName());
        const QString written = session().saveCurrentPicture(proposed);
        // The format is detected from the written file's content, so both the HEIC and the HEIF
        // case must come out as Heif.
        EXPECT_EQ(imaging::detectFileFormat(written), c.format);
        // Saving may be lossy, so a mean difference of up to 3 per byte is allowed.
        EXPECT_LE(meanDifference(imaging::loadPicture(written), session().workingPicture()), 3.0);
    }
}

TEST_F(ModernSources, DamagedHeifFilesAreRefusedAndTheListStays)
{
    KORVANI_REQUIRE_SAMPLE(damaged, "metadata-extractor-images/heic/NegativeArraySizeException.HeifReader.processBoxes.heif");
    KORVANI_REQUIRE_SAMPLE(hostile, "libheif/fuzzing/clap-overflow-divide-zero.heic");
    // A picture is already open, so each refusal can be shown to leave the list as it was.
    ASSERT_TRUE(session().openSinglePicture(makeSource("kept.png")).opened);
    for (const QString& file : {damaged, hostile}) {
        const editor::OpenResult result = session().openSinglePicture(file);
        EXPECT_FALSE(result.opened);
        EXPECT_EQ(result.skipped, 1);
        // An ASSERT is used so that entries()[0] on the next line is never read from an empty
        // list.
        ASSERT_EQ(session().entries().size(), 1u);
        EXPECT_EQ(session().entries()[0].displayName, "kept.png");
    }
}

// A Display P3 photo keeps its numbers; its thumbnail shows them in sRGB.
TEST_F(ModernSources, ThumbnailsShowTheProfilesColours)
{
    KORVANI_REQUIRE_SAMPLE(iphone, "metadata-extractor-images/heic/IMG_2927.HEIC");
    ASSERT_TRUE(session().openSinglePicture(iphone).opened);
    const editor::FileListEntry& entry = session().entries()[0];
    const QByteArray profile = editor::displayProfileOf(entry);
    ASSERT_TRUE(imaging::isUsableRgbProfile(profile));
    EXPECT_EQ(editor::displayProfileOfCurrentEntry(session()), profile);

    const QString plain = path("plain.jpg");
    // expected is this plain thumbnail converted to sRGB in memory through the entry's profile.
    editor::makeThumbnail(entry.workingFile, plain, true);
    imaging::Picture expected = imaging::loadPicture(plain);
    imaging::convertToSrgb(expected, profile);
    const imaging::Picture shown = imaging::loadPicture(entry.thumbnail);
    // Both went through JPEG once, before and after the conversion.
    const double converted = meanDifference(shown, expected);
    const double unconverted = meanDifference(shown, imaging::loadPicture(plain));
    EXPECT_LE(converted, 3.0);
    // The stored thumbnail must be at least twice as close to the converted copy as to the plain
    // one. For example, a converted difference of 1.5 needs the unconverted difference to be above
    // 3.0.
    EXPECT_GT(unconverted, 2 * converted) << converted << " " << unconverted;
}
