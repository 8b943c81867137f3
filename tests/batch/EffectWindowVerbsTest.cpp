// korvani-cli effect, paint, underlay, preset and reflect: what the four effect windows compute,
// from the command line.
#include "TestSupport.h"

#include "effects/PaintingEffects.h"
#include "effects/PresetEffects.h"
#include "fx/LightBlend.h"
#include "fx/PhotoEffects.h"
#include "imaging/Codecs.h"
#include "imaging/PaintFilters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Standard output is dropped. err is required here, since every case checks the message.
int cli(const QStringList& args, QByteArray* err)
{
    QByteArray out;
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &out, err);
}

// Writes (byte index × 7 + row × 13 + seed × 50) modulo 256. A different seed shifts the pattern,
// so the texture differs from the input.
imaging::Picture gradient(int w = 40, int h = 30, int seed = 0)
{
    imaging::Picture picture(w, h);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int i = 0; i < picture.width() * 3; ++i)
            row[i] = uchar((i * 7 + y * 13 + seed * 50) % 256);
    }
    return picture;
}

class EffectWindowVerbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        in_ = dir_.filePath("in.bmp");
        imaging::savePicture(gradient(), in_, imaging::SaveBmp, 24, 4);
        texture_ = dir_.filePath("texture.bmp");
        imaging::savePicture(gradient(16, 12, 3), texture_, imaging::SaveBmp, 24, 4);
        preset_ = dir_.filePath("look.ini");
        QFile ini(preset_);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Writes a preset with a SETTINGS section, CRLF line endings and three values for the verb
        // to read.
        ini.write("[SETTINGS]\r\nHelligkeit=30\r\nKontrast=20\r\nRed=90\r\n");
    }
    QTemporaryDir dir_;
    QString in_;
    QString texture_;
    QString preset_;
};

} // namespace

TEST_F(EffectWindowVerbs, EachVerbWritesWhatItsWindowComputes)
{
    struct Case {
        QStringList args;
        std::function<void(imaging::Picture&)> expected;
    };
    // The verb's arguments map to the library calls as shown. In "HB,SO RL", commas and spaces
    // both separate codes. --stretch becomes fillWithPattern with true. For reflect, --variant 7
    // becomes 6, --mode 1 becomes Division, and --strength 90 stays 90.
    const Case cases[] = {
        {{"effect", "HB,SO RL"},
         [](imaging::Picture& p) {
             fx::applyPhotoEffects(p, {{fx::PhotoEffect::HigherExposure, fx::PhotoEffect::SoftFilter,
                                        fx::PhotoEffect::RedLight}});
         }},
        {{"paint", "posterize", "4"},
         [](imaging::Picture& p) {
             p = effects::paintAtWorkingSize(p, [](imaging::Picture& w) { imaging::posterizePicture(w, 4); });
         }},
        {{"underlay", "--stretch", texture_},
         [this](imaging::Picture& p) {
             const imaging::Picture paper = imaging::loadPicture(texture_);
             p = effects::paintAtWorkingSize(p, [&](imaging::Picture& w) { effects::fillWithPattern(w, paper, true); });
         }},
        {{"preset", preset_},
         [this](imaging::Picture& p) { p = effects::applyPreset(p, *effects::readPresetValues(preset_)); }},
        {{"reflect", texture_, "--variant", "7", "--mode", "1", "--strength", "90"},
         [this](imaging::Picture& p) {
             fx::applyLightReflection(p, imaging::loadPicture(texture_), {6, fx::LightBlendRule::Division, 90});
         }},
    };
    for (const Case& c : cases) {
        const QString out = dir_.filePath("out.bmp");
        QByteArray err;
        ASSERT_EQ(cli(c.args + QStringList{in_, "-o", out}, &err), 0) << c.args.join(' ').toStdString() << err.toStdString();
        // The expected picture starts from a fresh gradient(), the same pixels that were saved to
        // in.bmp as 24-bit BMP.
        imaging::Picture expected = gradient();
        c.expected(expected);
        EXPECT_EQ(imaging::loadPicture(out), expected) << c.args.join(' ').toStdString();
    }
}

TEST_F(EffectWindowVerbs, WrongCodesValuesAndFilesAreRefused)
{
    struct Case {
        QStringList args;
        int exit;
        const char* message;
    };
    // Unknown codes or values outside their ranges are usage errors (exit 2), and inputs that
    // cannot be read are failures (exit 1). A number given in reflect's texture place is checked
    // against 1..63. Messages about missing files name the file.
    const Case cases[] = {
        {{"effect", "HB,XX"}, 2, "'XX' is no effect code"},
        {{"effect", " , "}, 2, "no effect code given"},
        {{"paint", "SOLARIZE", "10"}, 2, "no painting effect"},
        {{"paint", "EMBOSS", "399"}, 2, "outside 400..1000"},
        {{"reflect", "64"}, 2, "1..63"},
        {{"reflect", "texture.bmp", "--mode", "3"}, 2, "--mode"},
        {{"reflect", "/no/such/texture.jpg"}, 1, "texture.jpg"},
        {{"preset", "/no/such/look.ini"}, 1, "look.ini"},
    };
    for (const Case& c : cases) {
        QByteArray err;
        EXPECT_EQ(cli(c.args + QStringList{in_, "-o", dir_.filePath("x.bmp")}, &err), c.exit)
            << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.message)) << c.args.join(' ').toStdString() << ": " << err.toStdString();
    }
}
