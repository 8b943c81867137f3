// Preset files (defaults, missing files, the colour minimum) and the light-reflection window's
// state (variants wrap, strength 0, the full-size pass equals the kernel).

#include "effects/LightReflectionWork.h"
#include "effects/PresetEffects.h"
#include "effects/PresetWork.h"
#include "imaging/Codecs.h"
#include "TestPictures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An ASSERT failure here returns from this helper only; the test goes on with the file unwritten.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(PresetEffects, ValuesDefaultsAndMissingFiles)
{
    QTemporaryDir dir;
    const imaging::Picture sample = testsupport::patternPicture(17, 11);
    for (const char* stem : {"b_only_name", "a_full", "c_no_ini"})
        imaging::savePicture(sample, dir.filePath(QString::fromLatin1(stem) + ".jpg"), imaging::SaveJpeg, 24, 2);
    // Kontrast -9000 comes back as -255 and Green 5 as 10, the colour minimum; Red and Blue pass
    // through unchanged.
    writeText(dir.filePath("a_full.ini"),
              "[NAME]\r\nName=Warm\r\n[SETTINGS]\r\nHelligkeit=20\r\nFarbe=300\r\nKontrast=-9000\r\nRed=100\r\n"
              "Green=5\r\nBlue=50\r\n");
    writeText(dir.filePath("b_only_name.ini"), "[NAME]\nName=Nur Name\n");

    // Entries come back ordered by file name (a_full, b_only_name, c_no_ini), not in the order
    // they were written.
    const QList<effects::PresetEntry> entries = effects::presetEntries(dir.path());
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0).name, QStringLiteral("Warm"));
    EXPECT_EQ(entries.at(1).name, QStringLiteral("Nur Name"));
    EXPECT_EQ(entries.at(2).name, QString()) << "no ini, no name";

    const auto full = effects::readPresetValues(entries.at(0).iniPath);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->adjust, (fx::AdjustValues{20, 300, -255}));
    EXPECT_EQ(effects::presetColourFactors(*full), (fx::ColourFactors{100, 10, 50}));

    // Only a name: brightness 0, colour 250, contrast 0 and the colours at 10 %.
    const auto nameOnly = effects::readPresetValues(entries.at(1).iniPath);
    ASSERT_TRUE(nameOnly);
    EXPECT_EQ(nameOnly->adjust, fx::kNeutralAdjustValues);
    EXPECT_EQ(effects::presetColourFactors(*nameOnly), (fx::ColourFactors{10, 10, 10}));

    // Without an ini file there are no values at all, not even the defaults.
    EXPECT_FALSE(effects::readPresetValues(entries.at(2).iniPath));

    // Clicking the preset without values changes neither the preview nor what "OK" applies.
    effects::PresetWork work;
    work.loadPicture(testsupport::patternPicture(680, 400));
    // The work holds the 680x400 picture at 340x200.
    EXPECT_EQ(work.original().size(), QSize(340, 200));
    EXPECT_FALSE(work.okEnabled());
    // Choosing a preset without values returns false and changes nothing. OK stays off before a
    // choice, and after a_full is chosen the preview and values stay those of a_full.
    EXPECT_FALSE(work.choose(entries.at(2)));
    EXPECT_FALSE(work.okEnabled());
    ASSERT_TRUE(work.choose(entries.at(0)));
    const imaging::Picture preview = work.preview();
    EXPECT_FALSE(work.choose(entries.at(2)));
    EXPECT_EQ(work.preview(), preview);
    EXPECT_EQ(work.values(), full);
    EXPECT_EQ(work.applyTo(sample), effects::applyPreset(sample, *full));
}

TEST(LightReflectionWork, VariantsWrapStrengthZeroKeepsThePhotoAndOkRepeatsTheBlend)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    imaging::savePicture(testsupport::patternPicture(64, 48, 1), effects::lightTexturePath(folder, 1),
                         imaging::SaveJpeg, 24, 2);
    imaging::savePicture(testsupport::patternPicture(48, 64, 2), effects::lightTexturePath(folder, 2),
                         imaging::SaveJpeg, 24, 2);
    EXPECT_TRUE(effects::lightTexturePath(folder, 2).endsWith("/02.jpg"));

    const imaging::Picture photo = testsupport::patternPicture(200, 100);
    effects::LightReflectionWork work(folder, 0);
    // The photo is scaled to width 105, keeping the 2:1 aspect.
    work.loadPhoto(photo, 105);
    EXPECT_EQ(work.photo().size(), QSize(105, 52)); // round(52.5), half to even
    EXPECT_EQ(work.preview(), work.photo()) << "strength 0";
    EXPECT_EQ(work.parameters().rule, fx::LightBlendRule::Modulation);

    work.chooseTexture(2);
    // Twelve presses wrap the variant back to 0. One more press leaves it at 1, the variant the
    // expected blend below uses.
    for (int press = 1; press <= 12; ++press)
        work.nextVariant();
    EXPECT_EQ(work.parameters().variant, 0) << "twelve presses come back to \"Rotation 1\"";
    work.nextVariant();
    work.setRule(fx::LightBlendRule::Division);
    // Division at strength 180 on texture 2 must now differ from the photo.
    work.setStrength(180);
    EXPECT_NE(work.preview(), work.photo());

    imaging::Picture expected = photo;
    fx::applyLightReflection(expected, imaging::loadPicture(effects::lightTexturePath(folder, 2)),
                             {1, fx::LightBlendRule::Division, 180});
    // The full-size pass repeats the chosen texture, variant, rule and strength on the 200x100
    // photo, not on the 105-wide copy.
    EXPECT_EQ(work.fullSizeResult(photo), expected);

    // Texture 3 was never written, so choosing it throws.
    EXPECT_THROW(work.chooseTexture(3), imaging::ImagingError);
    EXPECT_EQ(work.textureNumber(), 2) << "a missing texture leaves the choice as it was";
}
