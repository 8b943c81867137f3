// "Gemälde erzeugen" without its window: the working size and the size handed back, the pattern
// square, the effects' ranges and the working copy every preview starts from.

#include "effects/PaintingEffects.h"
#include "effects/PaintingWork.h"
#include "imaging/Codecs.h"
#include "imaging/PaintFilters.h"
#include "TestPictures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using effects::PaintingEffect;

// The longer side is scaled to 1500 with the aspect kept, up or down. For example, 600x800 gives
// 1500 * 600 / 800 = 1125 by 1500, 7x3 gives 1500 by 642.9 rounded to 643, and 1x1 grows to
// 1500x1500.
TEST(PaintingEffects, WorkingSizeHasALongerSideOf1500AndOkReturnsTheOriginalSize)
{
    struct Case {
        QSize original;
        QSize working;
    };
    const Case cases[] = {
        {{3000, 2000}, {1500, 1000}}, {{600, 800}, {1125, 1500}}, {{1500, 10}, {1500, 10}},
        {{7, 3}, {1500, 643}},       {{1, 1}, {1500, 1500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(effects::paintingWorkingSize(c.original), c.working) << c.original.width() << "x" << c.original.height();

    effects::PaintingWork work;
    work.loadPicture(testsupport::patternPicture(600, 800));
    EXPECT_EQ(work.working().size(), QSize(1125, 1500));
    // OK stays disabled until an effect is chosen; choosing Posterize puts the value at its start
    // of 10.
    EXPECT_FALSE(work.okEnabled());
    work.chooseEffect(PaintingEffect::Posterize);
    EXPECT_EQ(work.value(), 10);
    EXPECT_TRUE(work.okEnabled());
    EXPECT_EQ(work.handBack().size(), QSize(600, 800));

    // Every preview starts from the working copy: posterize 10 then 3 equals posterize 3 alone.
    work.setValue(3);
    imaging::Picture expected = work.working();
    imaging::posterizePicture(expected, 3);
    EXPECT_EQ(work.preview(), expected);
    work.setValue(1000);
    EXPECT_EQ(work.value(), 19) << "clamped to the slider's range";

    // The callback sees the 300x200 picture at 1500x1000, and the result comes back at 300x200.
    EXPECT_EQ(effects::paintAtWorkingSize(testsupport::patternPicture(300, 200), [](imaging::Picture& p) {
                  EXPECT_EQ(p.size(), QSize(1500, 1000));
              }).size(),
              QSize(300, 200));
}

TEST(PaintingEffects, RangesNamesAndPatternSquare)
{
    struct Case {
        const char* name;
        int minimum, maximum, start;
    };
    // These are each effect's slider minimum, maximum and start value; Posterize's maximum of 19
    // is the clamp seen in the test above.
    const Case cases[] = {{"POSTERIZE", 2, 19, 10}, {"OILIFY", 2, 60, 10}, {"MEDIAN", 2, 64, 10},
                          {"EMBOSS", 400, 1000, 500}, {"GRADIENT", 2, 64, 10}};
    for (const Case& c : cases) {
        const effects::PaintingEffectRange* range = effects::findPaintingEffect(QString::fromLatin1(c.name));
        ASSERT_NE(range, nullptr) << c.name;
        EXPECT_EQ(range->minimum, c.minimum) << c.name;
        EXPECT_EQ(range->maximum, c.maximum) << c.name;
        EXPECT_EQ(range->start, c.start) << c.name;
    }
    // The lookup ignores case, and a name missing from the table gives nullptr.
    EXPECT_NE(effects::findPaintingEffect(u"oilify"), nullptr);
    EXPECT_EQ(effects::findPaintingEffect(u"SOLARIZE"), nullptr);

    // On the working size the square is always 150; the lower bound of 128 never counts there.
    EXPECT_EQ(effects::tiledPatternSide(effects::paintingWorkingSize({3000, 2000})), 150);
    EXPECT_EQ(effects::tiledPatternSide(effects::paintingWorkingSize({20, 90})), 150);
    // Away from the working size the side can be 128, as it is for 900x600.
    EXPECT_EQ(effects::tiledPatternSide({900, 600}), 128);

    QTemporaryDir dir;
    EXPECT_TRUE(effects::patternFiles(dir.path()).isEmpty());
    // c.png is written with the JPEG saver yet left out, so the list goes by the file extension.
    // a.jpg comes first although b.jpg was written first.
    for (const char* name : {"b.jpg", "a.jpg", "c.png"})
        imaging::savePicture(testsupport::patternPicture(8, 8), dir.filePath(name),
                             imaging::SaveJpeg, 24, 2);
    const QStringList files = effects::patternFiles(dir.path());
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files.at(0).endsWith("/a.jpg"));
    EXPECT_TRUE(files.at(1).endsWith("/b.jpg"));
}
