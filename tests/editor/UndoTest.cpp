#include "EditorFixture.h"

#include "editor/UndoRing.h"

using namespace editortest;

namespace {
// A small picture standing for the state after change `n`.
imaging::Picture state(int n)
{
    return imaging::Picture(6, 4, 24, qRgb(n * 7 % 256, n * 13 % 256, n));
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
    EXPECT_EQ(session().undoLastStep().status, editor::ChangeStatus::Nothing);
    // The undo is itself written to the working file.
    EXPECT_EQ(imaging::loadPicture(session().workingFile()).size(), opened_.size());
    EXPECT_TRUE(session().modified());
}

TEST_F(Undo, ThirtyChangesKeepTheLastTwentyFive)
{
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
        EXPECT_TRUE(session().workingPicture() == states[30 - k]);
    }
    EXPECT_FALSE(session().canUndo());
    EXPECT_TRUE(session().workingPicture() == states[5]);
}

TEST_F(Undo, SelectingAnotherEntryEmptiesTheRingAndReselectingKeepsIt)
{
    session().applyChange(state(1));
    EXPECT_FALSE(session().selectEntry(0).shown) << "the entry shown is not reloaded";
    EXPECT_TRUE(session().canUndo());
    EXPECT_TRUE(session().selectEntry(1).shown);
    EXPECT_TRUE(session().selectEntry(0).shown);
    EXPECT_FALSE(session().canUndo());
    EXPECT_TRUE(session().modified()) << "selection keeps the unsaved mark";
}

TEST_F(Undo, SuppressedStepsMakeOneStepOfSeveralChanges)
{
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
    EXPECT_EQ(ring.memoryBytes(), 25 * one);
    ring.reset();
    EXPECT_EQ(ring.memoryBytes(), 0);
    EXPECT_FALSE(ring.canUndo());
    EXPECT_FALSE(ring.undo());
    EXPECT_EQ(ring.slot(), 0);
}
