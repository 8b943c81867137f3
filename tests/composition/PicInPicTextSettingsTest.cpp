// The text objects' settings file: defaults without it, a round trip, a shadow distance out of
// range kept within it.

#include "composition/PicInPicTextSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PicInPicTextSettings, DefaultsRoundTripAndRange)
{
    QTemporaryDir dir;
    // The trailing slash is needed because the settings file's path is built below by plain string
    // concatenation.
    const QString folder = dir.path() + QStringLiteral("/");
    // The temporary folder is still empty, so every field comes from the defaults.
    const fx::TextObjectParameters defaults = composition::readPicInPicTextSettings(folder);
    EXPECT_EQ(defaults.fontFamily, QStringLiteral("Arial Black"));
    EXPECT_EQ(defaults.fontColour, qRgb(255, 0, 0));
    EXPECT_EQ(defaults.shadowColour, qRgb(0, 0, 0));
    EXPECT_EQ(defaults.shadow, 8);

    fx::TextObjectParameters kept;
    kept.fontFamily = QStringLiteral("DejaVu Sans");
    kept.fontColour = qRgb(1, 2, 3);
    kept.shadowColour = qRgb(250, 128, 0);
    kept.shadow = 25;
    // The write must report success before the read-back is compared.
    ASSERT_TRUE(composition::writePicInPicTextSettings(folder, kept));
    const fx::TextObjectParameters read = composition::readPicInPicTextSettings(folder);
    EXPECT_EQ(read.fontFamily, kept.fontFamily);
    EXPECT_EQ(read.fontColour, kept.fontColour);
    EXPECT_EQ(read.shadowColour, kept.shadowColour);
    EXPECT_EQ(read.shadow, 25);

    QFile file(folder + QStringLiteral("text_picinpic.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is written by hand: the [Text] section, a Shadow of 900 out of range, and a
    // FontColor as RRGGBB hex.
    file.write("[Text]\nShadow=900\nFontColor=00FF00\n");
    file.close();
    const fx::TextObjectParameters clamped = composition::readPicInPicTextSettings(folder);
    // The 900 is cut down to kTextObjectShadowMaximum rather than rejected, and the colour in the
    // same file is still read.
    EXPECT_EQ(clamped.shadow, fx::kTextObjectShadowMaximum);
    EXPECT_EQ(clamped.fontColour, qRgb(0, 255, 0));
}

} // namespace
