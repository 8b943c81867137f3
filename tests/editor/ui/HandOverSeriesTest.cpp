// Series runs over every entry, the resize run and the shadow run.

#include "HandOverFixture.h"
#include "editor/PictureTransfer.h"
#include "editor/SeriesRun.h"
#include "imaging/Geometry.h"

using namespace editortest;
using editor::EditorSession;
using editor::SeriesHooks;

namespace {

// Built on EditorFixture rather than HandOverFixture, so each test opens its own series.
class SeriesRunTest : public EditorFixture {
protected:
    // A series of pictures of the given sizes, named p0.jpg, p1.jpg, ...
    void openSeries(const std::vector<QSize>& sizes)
    {
        for (size_t i = 0; i < sizes.size(); ++i)
            makeSource(QString("p%1.jpg").arg(i), sizes[i].width(), sizes[i].height(), int(i));
        ASSERT_TRUE(session().readSeries(source_).opened);
        ASSERT_EQ(session().entries().size(), sizes.size());
        // Clears the modified flag so later checks see only what the run itself set.
        session().setModified(false);
    }
    QSize fileSize(const QString& file) const
    {
        const imaging::PictureInfo info = imaging::readPictureInfo(file);
        return {info.width, info.height};
    }
};

} // namespace

TEST_F(SeriesRunTest, VisitsEveryEntryInOrderFreshFromItsFileWithAnEmptyUndoRing)
{
    openSeries({{40, 30}, {30, 40}, {20, 20}});
    // An unsaved change in the view must not leak into the run: each entry is shown again.
    session().setWorkingPicture(solidPicture(5, 5, qRgb(0, 0, 0)));
    std::vector<int> busy;
    std::vector<int> visited;
    int events = 0;
    SeriesHooks hooks;
    // Called with true when the run starts and false when it ends, giving {1, 0}.
    hooks.busy = [&](bool on) { busy.push_back(on); };
    // Called once per picture: three pictures, three calls.
    hooks.processEvents = [&] { ++events; };

    const auto result = editor::runSeries(session(), [&](EditorSession& s, int index) {
        visited.push_back(index);
        EXPECT_EQ(s.currentIndex(), index);
        EXPECT_EQ(s.workingFile(), s.entries()[index].workingFile);
        EXPECT_EQ(s.workingPicture().size(), fileSize(s.entries()[index].workingFile));
        // The ring is empty at every visit although the previous visit pushed a step.
        EXPECT_EQ(s.undoRing().count(), 0);
        s.pushUndoStep(); // must not survive into the next picture
        return true;
    }, hooks);

    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(result.visited, 3);
    EXPECT_FALSE(result.aborted);
    EXPECT_TRUE(result.failed.isEmpty());
    EXPECT_EQ(events, 3);
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
}

TEST_F(SeriesRunTest, TheAbortFlagIsReadBetweenPictures)
{
    openSeries({{10, 10}, {11, 10}, {12, 10}, {13, 10}});
    std::vector<int> visited;
    bool abort = false;
    SeriesHooks hooks;
    // Polled between pictures: setting abort while index 1 is worked on lets that picture finish
    // and stops the run before index 2, so visited is 2.
    hooks.abortRequested = [&] { return abort; };
    const auto result = editor::runSeries(session(), [&](EditorSession&, int index) {
        visited.push_back(index);
        abort = index == 1; // the user presses abort while the second picture is worked on
        return true;
    }, hooks);
    EXPECT_EQ(visited, (std::vector<int>{0, 1}));
    EXPECT_TRUE(result.aborted);
    EXPECT_EQ(result.visited, 2);
}

TEST_F(SeriesRunTest, AnEntryThatCannotBeReadEndsTheRunThere)
{
    openSeries({{40, 30}, {30, 40}, {20, 20}});
    const QString broken = session().entries()[1].workingFile;
    // Entry 1's working file replaced by bytes that are not a picture.
    editor::writeFileAtomically(broken, QByteArray("not a picture"));
    // New width 10 with empty hooks.
    const auto result = editor::runResizeSeries(session(), 10, {});
    // The unreadable entry is named by its source file and reported apart from failed; visited
    // counts only entry 0, which became 10 x 8 (30 x 10 / 40 = 7.5, rounded to even 8).
    EXPECT_EQ(result.unreadable, QString("p1.jpg"));
    EXPECT_EQ(result.visited, 1);
    EXPECT_TRUE(result.failed.isEmpty());
    EXPECT_EQ(fileBytes(broken), QByteArray("not a picture"));
    EXPECT_EQ(fileSize(session().entries()[0].workingFile), QSize(10, 8)); // done before: stays changed
    EXPECT_EQ(fileSize(session().entries()[2].workingFile), QSize(20, 20)); // after: left alone
}

TEST_F(SeriesRunTest, ResizeRunWritesEveryWorkingFileAtTheNewWidth)
{
    // heights: 20/(40/30) = 15; 20/(30/40) = 26.67 -> 27; 20/(40/10) = 5; 10/(40/10) = 2.5 -> 2
    openSeries({{40, 30}, {30, 40}, {40, 10}});
    std::vector<QString> thumbs;
    for (const auto& entry : session().entries())
        thumbs.push_back(entry.thumbnail);
    // HighQuality on, yet every file the run writes is checked to be JPEG.
    session().setHighQuality(true); // the run writes JPEG whatever the setting

    const auto result = editor::runResizeSeries(session(), 20, {});
    EXPECT_EQ(result.visited, 3);
    const std::vector<QSize> expected{{20, 15}, {20, 27}, {20, 5}};
    for (int i = 0; i < 3; ++i) {
        const QString file = session().entries()[i].workingFile;
        EXPECT_FALSE(editor::holdsBmp(file));
        EXPECT_EQ(fileSize(file), expected[i]) << i;
        // The resize run leaves thumbnails as they were.
        EXPECT_EQ(session().entries()[i].thumbnail, thumbs[i]); // thumbnails are not renewed
    }
    EXPECT_TRUE(session().modified());
    // Afterwards the view shows the last entry, resized to 20 x 5.
    EXPECT_EQ(session().workingPicture().size(), QSize(20, 5));

    // 40 x 10 at width 10 gives height 2.5, rounded to even 2; at width 14, 3.5 gives 4; 4000 x 1
    // at width 10 gives 0.0025, kept at 1.
    EXPECT_EQ(editor::seriesResizeHeight({40, 10}, 10), 2); // half to even
    EXPECT_EQ(editor::seriesResizeHeight({40, 10}, 14), 4); // 3.5 -> 4
    EXPECT_EQ(editor::seriesResizeHeight({4000, 1}, 10), 1);
    EXPECT_FALSE(editor::resizeEntryForSeries(session(), 0));
}

TEST_F(SeriesRunTest, ShadowRunCommitsEveryPictureWithItsFramedShadow)
{
    openSeries({{40, 30}, {30, 40}});
    const QString firstThumb = session().entries()[0].thumbnail;
    // Shadow colour blue, empty hooks.
    const auto result = editor::runShadowSeries(session(), qRgb(0, 0, 255), {});
    EXPECT_EQ(result.visited, 2);
    EXPECT_TRUE(result.failed.isEmpty());
    EXPECT_EQ(fileSize(session().entries()[0].workingFile), QSize(40, 30)); // the size stays
    EXPECT_EQ(fileSize(session().entries()[1].workingFile), QSize(30, 40));
    // Unlike the resize run, each commit renews the entry's thumbnail.
    EXPECT_NE(session().entries()[0].thumbnail, firstThumb); // committed: a new thumbnail
    EXPECT_TRUE(session().modified());
    // No undo step survives the run, and the last entry stays current.
    EXPECT_EQ(session().undoRing().count(), 0);
    EXPECT_EQ(session().currentIndex(), 1);
    const imaging::Picture shown = session().workingPicture();
    ASSERT_EQ(shown.size(), QSize(30, 40));
    // On the 30 x 40 result: the top-right 4 x 4 corner is full blue, the strip below it at x
    // 26..29 darker blue, and a band at x 21..23 near full blue with a wider tolerance of 30.
    EXPECT_TRUE(allNear(imaging::copyRect(shown, QRect(26, 0, 4, 4)), qRgb(0, 0, 255), 12));  // corner
    EXPECT_TRUE(allNear(imaging::copyRect(shown, QRect(26, 10, 4, 20)), qRgb(0, 0, 230), 12)); // shadow
    EXPECT_TRUE(allNear(imaging::copyRect(shown, QRect(21, 12, 3, 12)), qRgb(0, 0, 255), 30)); // blue band
}
