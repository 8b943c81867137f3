/*
 * Checks the editor's undo ring through the session: changes, undo, redo, selecting entries and
 * suppressed steps. It also checks the ring on its own: slot numbering, pixel memory shared
 * between copies, and older steps spilled to compressed files. Session tests start from a series
 * of two entries, so that switching entries can be tried. Ring tests push pictures directly and
 * read its counters.
 */
#include "EditorFixture.h"

#include "editor/UndoRing.h"

#include <QTemporaryDir>

using namespace editortest;

namespace {
// A small picture standing for the state after change `n`.
imaging::Picture state(int n)
{
    // Each n gives its own fill colour, so comparing with state(n) tells which change is shown.
    return imaging::Picture(6, 4, 24, qRgb(n * 7 % 256, n * 13 % 256, n));
}

// Every byte of the pixel buffer, row padding included.
QByteArray allBytes(const imaging::Picture& picture)
{
    // Comparing raw bytes, padding included, checks that a step comes back with the same memory
    // layout, not only the same pixel values.
    return QByteArray(reinterpret_cast<const char*>(picture.image().constBits()), picture.image().sizeInBytes());
}
} // namespace

class Undo : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        makeSource("first.jpg", 6, 4, 1);
        makeSource("second.jpg", 6, 4, 2);
        session().readSeries(source_);
        ASSERT_EQ(session().entries().size(), 2u);
        // The picture as opened is kept, to compare against once every change is undone.
        opened_ = session().workingPicture();
    }
    imaging::Picture opened_;
};

TEST_F(Undo, ThreeChangesAndThreeUndosGiveThePictureAsOpened)
{
    for (int n = 1; n <= 3; ++n)
        session().applyChange(state(n));
    EXPECT_TRUE(session().workingPicture() == state(3));
    EXPECT_TRUE(session().undoLastStep().written());
    EXPECT_TRUE(session().workingPicture() == state(2));
    EXPECT_TRUE(session().undoLastStep().written());
    EXPECT_TRUE(session().canUndo());
    EXPECT_TRUE(session().undoLastStep().written());
    EXPECT_TRUE(session().workingPicture() == opened_);
    EXPECT_FALSE(session().canUndo());
    // With no step left, another undo reports Nothing rather than a failure.
    EXPECT_EQ(session().undoLastStep().status, editor::ChangeStatus::Nothing);
    // The undo is itself written to the working file.
    EXPECT_EQ(imaging::loadPicture(session().workingFile()).size(), opened_.size());
    // Undoing back to the opened picture still leaves the session marked as modified.
    EXPECT_TRUE(session().modified());
}

TEST_F(Undo, ThirtyChangesKeepTheLastTwentyFive)
{
    // states[k] is the picture after change k, and states[0] is the one opened.
    std::vector<imaging::Picture> states{opened_};
    for (int n = 1; n <= 30; ++n) {
        states.push_back(state(n));
        session().applyChange(states.back());
    }
    // Undo number k restores the state before change 31 - k: 30, 29, ... 6.
    for (int k = 1; k <= 25; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(session().canUndo());
        ASSERT_TRUE(session().undoLastStep().written());
        // The ring keeps 25 steps, so the 25th undo reaches the picture after change 5. The states
        // before it were dropped.
        EXPECT_TRUE(session().workingPicture() == states[30 - k]);
    }
    EXPECT_FALSE(session().canUndo());
    EXPECT_TRUE(session().workingPicture() == states[5]);
}

TEST_F(Undo, SelectingAnotherEntryEmptiesTheRingAndReselectingKeepsIt)
{
    session().applyChange(state(1));
    // Selecting the entry already shown reports shown as false and leaves the ring as it was.
    EXPECT_FALSE(session().selectEntry(0).shown) << "the entry shown is not reloaded";
    EXPECT_TRUE(session().canUndo());
    EXPECT_TRUE(session().selectEntry(1).shown);
    EXPECT_TRUE(session().selectEntry(0).shown);
    EXPECT_FALSE(session().canUndo());
    EXPECT_TRUE(session().modified()) << "selection keeps the unsaved mark";
}

TEST_F(Undo, SuppressedStepsMakeOneStepOfSeveralChanges)
{
    // The step pushed here holds the picture as opened. While steps are suppressed, neither the
    // commit nor applyChange adds one, so a single undo goes back over both changes.
    session().pushUndoStep();
    session().setSuppressUndo(true);
    session().setWorkingPicture(state(1));
    session().commitWorkingPicture();
    session().applyChange(state(2));
    session().setSuppressUndo(false);
    EXPECT_EQ(session().undoRing().count(), 1);
    EXPECT_TRUE(session().undoLastStep().written());
    EXPECT_TRUE(session().workingPicture() == opened_);
    EXPECT_FALSE(session().canUndo());
}

TEST(UndoRing, SlotArithmeticAndSharedMemory)
{
    editor::UndoRing ring;
    imaging::Picture picture(100, 100, 24);
    const qint64 one = picture.image().sizeInBytes();
    // Slots count from 1 to 25 and then wrap. Push 26 lands in slot 1 and push 27 in slot 2, while
    // the count stays at 25.
    for (int n = 1; n <= 27; ++n) {
        ring.push(picture);
        EXPECT_EQ(ring.slot(), n > 25 ? n - 25 : n);
        EXPECT_EQ(ring.count(), std::min(n, 25));
    }
    // Unchanged copies share their pixels.
    EXPECT_EQ(ring.memoryBytes(), one);
    for (int n = 0; n < 25; ++n) {
        picture.scanLine(0)[0] = uchar(n); // writing detaches: a new buffer per change
        ring.push(picture);
    }
    // The 25 new buffers have pushed out every step that shared the first buffer, so the total is
    // exactly 25 buffers.
    EXPECT_EQ(ring.memoryBytes(), 25 * one);
    ring.reset();
    EXPECT_EQ(ring.memoryBytes(), 0);
    EXPECT_FALSE(ring.canUndo());
    EXPECT_FALSE(ring.undo());
    // After reset the slot goes back to 0, the value before any push.
    EXPECT_EQ(ring.slot(), 0);
}

TEST_F(Undo, RedoTakesUndoneStepsAgainUntilTheNextChange)
{
    for (int n = 1; n <= 3; ++n)
        session().applyChange(state(n));
    EXPECT_FALSE(session().canRedo());
    session().undoLastStep();
    session().undoLastStep();
    EXPECT_TRUE(session().workingPicture() == state(1));
    ASSERT_TRUE(session().canRedo());
    EXPECT_TRUE(session().redoLastStep().written());
    EXPECT_TRUE(session().workingPicture() == state(2));
    EXPECT_TRUE(session().redoLastStep().written());
    EXPECT_TRUE(session().workingPicture() == state(3));
    EXPECT_FALSE(session().canRedo());
    EXPECT_EQ(session().redoLastStep().status, editor::ChangeStatus::Nothing);
    // Redo moves each step back to the undo side, so three steps are there again.
    EXPECT_EQ(session().undoRing().count(), 3) << "redone steps can be undone again";
    // The working file is a JPEG, so the written pixel may differ from the wanted one by up to 3
    // levels per channel.
    const auto written = pixelAt(imaging::loadPicture(session().workingFile(), 24), 2, 2); // a JPEG
    const auto wanted = pixelAt(state(3), 2, 2);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(written[std::size_t(c)], wanted[std::size_t(c)], 3) << "the redo is written";

    session().undoLastStep();
    session().applyChange(state(9));
    EXPECT_FALSE(session().canRedo()) << "a new change clears what could be redone";
    session().undoLastStep();
    // Change 9 replaced state 3, which had been undone, so undoing it shows state 2.
    EXPECT_TRUE(session().workingPicture() == state(2));

    EXPECT_TRUE(session().selectEntry(1).shown);
    EXPECT_FALSE(session().canUndo());
    EXPECT_FALSE(session().canRedo()) << "another picture starts without steps either way";
}

// Older steps go into compressed files; each comes back byte for byte, region included, at
// every depth, and the files go with the steps.
TEST(UndoRing, OlderStepsAreStoredInFilesAndComeBackExactly)
{
    QTemporaryDir folder;
    editor::UndoRing ring;
    ring.setStoreFolder(folder.filePath("undo"));
    std::vector<imaging::Picture> recorded;
    for (int n = 0; n < 25; ++n) {
        // Each seed gives a different picture. The width of 301 makes rows that need padding at 24
        // and at 8 bits.
        imaging::Picture picture = editortest::noisePicture(301, 53, quint32(n + 1)); // odd width: row padding
        // Depths cycle through 32, 24 and 8, so each depth is stored and read back.
        picture.convertTo(n % 3 == 0 ? 32 : n % 3 == 1 ? 24 : 8);
        // One picture carries a region, so the test also checks that regions survive storage.
        if (n == 4)
            picture.setRegionRect(QRect(3, 4, 50, 20));
        recorded.push_back(picture);
        ring.push(picture);
    }
    // Storing runs in the background, and waiting lets the counts below settle.
    ring.waitUntilStored();
    qint64 largest = 0;
    for (const imaging::Picture& p : recorded)
        largest = std::max(largest, qint64(p.image().sizeInBytes()));
    // At most kUndoStepsInMemory steps stay in memory, and all the others are in files.
    EXPECT_LE(ring.memoryBytes(), editor::UndoRing::kUndoStepsInMemory * largest);
    EXPECT_EQ(ring.storedSteps(), 25 - editor::UndoRing::kUndoStepsInMemory);

    imaging::Picture current = editortest::noisePicture(301, 53, 99);
    for (int n = 24; n >= 0; --n) {
        SCOPED_TRACE(n);
        // Undo is given the current picture, which the ring keeps for redo. Steps come back newest
        // first, from 24 down to 0.
        const std::optional<imaging::Picture> back = ring.undo(current);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->bitsPerPixel(), recorded[std::size_t(n)].bitsPerPixel());
        EXPECT_EQ(allBytes(*back), allBytes(recorded[std::size_t(n)]));
        EXPECT_EQ(back->region(), recorded[std::size_t(n)].region());
        current = *back;
    }
    ring.waitUntilStored();
    // After every step is undone, memory holds the redo side, bounded by kRedoStepsInMemory.
    EXPECT_LE(ring.memoryBytes(), editor::UndoRing::kRedoStepsInMemory * largest);
    for (int n = 1; n < 25; ++n) {
        const std::optional<imaging::Picture> again = ring.redo(current);
        ASSERT_TRUE(again);
        EXPECT_EQ(allBytes(*again), allBytes(recorded[std::size_t(n)])) << n;
        current = *again;
    }
    ring.reset();
    // reset deletes every file the ring stored.
    EXPECT_TRUE(QDir(folder.filePath("undo")).entryList(QDir::Files).isEmpty());
}

// Files that cannot be written (a full disk) leave the steps in memory: none is lost.
TEST(UndoRing, StepsThatCannotBeStoredStayInMemory)
{
    QTemporaryDir folder;
    // A folder with the name of each step file makes creating that file fail, as a full disk
    // would.
    for (int n = 1; n <= 30; ++n) // folders in the way of every file the ring would write
        ASSERT_TRUE(QDir().mkpath(folder.filePath(QString("undo/step-%1.zst").arg(n))));
    editor::UndoRing ring;
    ring.setStoreFolder(folder.filePath("undo"));
    for (int n = 1; n <= 5; ++n)
        ring.push(state(n));
    ring.waitUntilStored();
    // No file could be written, so all five steps stay in memory and come back newest first.
    EXPECT_EQ(ring.storedSteps(), 0);
    for (int n = 5; n >= 1; --n)
        EXPECT_TRUE(ring.undo(state(0)) == state(n)) << n;
}
