// The effect list of "Fotografische Effekte": entry format, replay in another language, the
// file's round trip, and when "OK" may be pressed.

#include "effects/PhotoEffectList.h"
#include "effects/PhotoEffectsWork.h"
#include "TestPictures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using effects::PhotoEffectsWork;

namespace {

// Returns the list entry for a code. The tests pass only codes the lookup knows, since the result
// is dereferenced.
const fx::PhotoEffectEntry& entry(const char* code)
{
    return *fx::findPhotoEffect(QString::fromLatin1(code));
}

} // namespace

TEST(PhotoEffectList, EntriesHideTheirCodeAndReplayWhateverTheCaption)
{
    const QString line = effects::effectListEntry(QStringLiteral("Rotes Licht"), QStringLiteral("RL"));
    // For "Rotes Licht" the caption is followed by 82 spaces, a bar and the code. The code is what
    // is read back, and a line without a bar gives an empty code.
    EXPECT_EQ(line, QStringLiteral("Rotes Licht") + QString(82, QLatin1Char(' ')) + QStringLiteral("|RL"));
    EXPECT_EQ(effects::effectListCode(line), QStringLiteral("RL"));
    EXPECT_EQ(effects::effectListCode(QStringLiteral("no bar")), QString());

    // Recorded in German and in English, the same effects come back; unknown codes are skipped.
    const QStringList german{effects::effectListEntry(QStringLiteral("Softfilter"), QStringLiteral("SO")),
                             effects::effectListEntry(QStringLiteral("Farbfilter 1"), QStringLiteral("FF1"))};
    const QStringList english{effects::effectListEntry(QStringLiteral("Soft filter"), QStringLiteral("SO")),
                              QStringLiteral("Something|XX"),
                              effects::effectListEntry(QStringLiteral("Colour filter 1"), QStringLiteral("FF1"))};
    // Replay goes by the code alone, so German and English captions give the same effects, and the
    // unknown code XX is dropped.
    EXPECT_EQ(effects::effectsOfList(german).effects, effects::effectsOfList(english).effects);
    EXPECT_EQ(effects::effectsOfList(english).effects,
              (std::vector{fx::PhotoEffect::SoftFilter, fx::PhotoEffect::ColourFilter1}));

    QTemporaryDir dir;
    const QString path = dir.filePath("effectlist.ini");
    EXPECT_TRUE(effects::readEffectList(path).isEmpty()) << "a missing file is an empty list";
    QString reason;
    ASSERT_TRUE(effects::writeEffectList(path, german, &reason)) << reason.toStdString();
    EXPECT_EQ(effects::readEffectList(path), german);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file ends each line with CR LF, the last line included.
    EXPECT_TRUE(file.readAll().endsWith("|FF1\r\n"));
    // A folder that does not exist makes the write fail with a reason.
    EXPECT_FALSE(effects::writeEffectList(dir.filePath("missing/effectlist.ini"), german, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(PhotoEffectsWork, ClicksStrengthenReplayStartsFromTheOriginalAndOkFollowsTheRules)
{
    const imaging::Picture original = testsupport::patternPicture(30, 20);
    PhotoEffectsWork work;
    work.loadPicture(original);
    EXPECT_FALSE(work.okEnabled());
    EXPECT_FALSE(work.listButtonsEnabled());

    // Each click applies the effect again to the current result, so two clicks of HB give higher
    // exposure twice and two list entries.
    work.click(entry("HB"), QStringLiteral("Höhere Belichtung"));
    work.click(entry("HB"), QStringLiteral("Höhere Belichtung"));
    imaging::Picture twice = original;
    fx::applyPhotoEffect(twice, fx::PhotoEffect::HigherExposure);
    fx::applyPhotoEffect(twice, fx::PhotoEffect::HigherExposure);
    EXPECT_EQ(work.result(), twice);
    EXPECT_TRUE(work.okEnabled());
    EXPECT_EQ(work.entries().size(), 2);
    EXPECT_EQ(work.original(), original);

    // Replaying the two entries from the original gives the same picture, not four exposures.
    work.replayList();
    EXPECT_EQ(work.result(), twice) << "the replay starts again from the original";

    work.reset();
    EXPECT_EQ(work.result(), original);
    EXPECT_FALSE(work.okEnabled());
    EXPECT_TRUE(work.entries().isEmpty());

    // A list loaded from the file and replayed enables "OK"; deleting the list does too.
    work.setEntries({effects::effectListEntry(QStringLiteral("Red light"), QStringLiteral("RL"))});
    EXPECT_TRUE(work.listButtonsEnabled());
    EXPECT_FALSE(work.okEnabled());
    work.replayList();
    EXPECT_TRUE(work.okEnabled());
    work.reset();
    work.clearList();
    EXPECT_TRUE(work.okEnabled());
    EXPECT_FALSE(work.listButtonsEnabled());
}
