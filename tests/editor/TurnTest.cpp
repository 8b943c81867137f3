/*
 * Checks each turn kind on a tiny picture whose grey levels tell where every pixel came from. It
 * then checks free rotation, resizing and the undo steps they leave, driven through the editor
 * session.
 */
#include "EditorFixture.h"

#include "editor/TurnPicture.h"

using namespace editortest;

namespace {
// 3 x 2 pixels, each its own grey level: row 0 = 10 20 30, row 1 = 40 50 60.
imaging::Picture numbered()
{
    imaging::Picture picture(3, 2, 24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            std::fill_n(picture.scanLine(y) + 3 * x, 3, uchar(10 * (1 + x + 3 * y)));
    return picture;
}

std::vector<std::vector<int>> levels(const imaging::Picture& picture)
{
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < picture.height(); ++y) {
        rows.emplace_back();
        // Only the first channel of each pixel is read, since all three are equal.
        for (int x = 0; x < picture.width(); ++x)
            rows.back().push_back(picture.scanLine(y)[3 * x]);
    }
    return rows;
}
} // namespace

TEST(TurnPicture, KindsMoveThePixelsAsNamed)
{
    using Rows = std::vector<std::vector<int>>;
    struct Case {
        int kind;
        int angle;
        bool left;
        Rows expected;
    };
    // Expected rows after each turn. A right turn makes the 3x2 picture 2x3, with the old left
    // column, read bottom to top, as the new top row. A free turn of 90 matches the right turn, 90
    // with left set matches the left turn, and 450 wraps round to 90.
    const Case cases[] = {
        {editor::TurnRight, 0, false, Rows{{40, 10}, {50, 20}, {60, 30}}},
        {editor::TurnLeft, 0, false, Rows{{30, 60}, {20, 50}, {10, 40}}},
        {editor::Turn180, 0, false, Rows{{60, 50, 40}, {30, 20, 10}}},
        {editor::TurnFlipVertical, 0, false, Rows{{40, 50, 60}, {10, 20, 30}}},
        {editor::TurnMirrorHorizontal, 0, false, Rows{{30, 20, 10}, {60, 50, 40}}},
        {editor::TurnFree, 90, false, Rows{{40, 10}, {50, 20}, {60, 30}}},
        {editor::TurnFree, 90, true, Rows{{30, 60}, {20, 50}, {10, 40}}},
        {editor::TurnFree, 450, false, Rows{{40, 10}, {50, 20}, {60, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " angle " << c.angle << " left " << c.left);
        imaging::Picture picture = numbered();
        editor::turnPicture(picture, c.kind, c.angle, c.left);
        EXPECT_EQ(levels(picture), c.expected);
    }
    imaging::Picture picture = numbered();
    EXPECT_THROW(editor::turnPicture(picture, 6), std::invalid_argument);
    // Turns are counted in hundredths of a degree. A left free turn of 30 is negative, and a left
    // turn counts as 270 degrees, so 27000.
    EXPECT_EQ(editor::turnHundredths(editor::TurnFree, 30, true), -3000);
    EXPECT_EQ(editor::turnHundredths(editor::TurnLeft, 0, false), 27000);
}

class Turning : public EditorFixture {};

TEST_F(Turning, FreeRotationGrowsTheCanvasWithWhiteCornersAndRecordsOneStepEach)
{
    writePicture(sourceFile("dark.bmp"), imaging::Picture(40, 20, 24, qRgb(0, 0, 0)));
    ASSERT_TRUE(session().openSinglePicture(sourceFile("dark.bmp")).opened);
    EXPECT_TRUE(session().rotateWorkingPicture(editor::TurnFree, 45).written());
    const imaging::Picture& turned = session().workingPicture();
    EXPECT_EQ(turned.size(), QSize(42, 42)); // round(40 cos 45 + 20 sin 45) both ways
    // The corners grown by the turn are filled white. Pixel 21,21 lies inside the turned black
    // picture.
    EXPECT_EQ(pixelAt(turned, 0, 0), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(pixelAt(turned, 21, 21), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(session().undoRing().count(), 1);

    // Kind 9 with no angle is reported as Nothing and records no step.
    EXPECT_EQ(session().rotateWorkingPicture(9).status, editor::ChangeStatus::Nothing);
    EXPECT_EQ(session().undoRing().count(), 1);

    EXPECT_TRUE(session().resizeWorkingPicture(21, 21).written());
    EXPECT_EQ(session().workingPicture().size(), QSize(21, 21));
    EXPECT_EQ(imaging::readPictureInfo(session().workingFile()).width, 21);
    // A size the imaging layer refuses changes nothing and says so: no step, no commit.
    session().setModified(false);
    const editor::ChangeResult refused = session().resizeWorkingPicture(0, 10);
    EXPECT_EQ(refused.status, editor::ChangeStatus::Failed);
    EXPECT_TRUE(refused.message.startsWith("Die Größe des Bildes konnte nicht verändert werden ("))
        << refused.message.toStdString();
    EXPECT_EQ(session().workingPicture().size(), QSize(21, 21));
    // Two steps are kept: the turn and the successful resize. The refused resize added none.
    EXPECT_EQ(session().undoRing().count(), 2);
    EXPECT_FALSE(session().modified());
    // Undoing the resize brings back the turned 42x42 picture.
    EXPECT_TRUE(session().undoLastStep().written());
    EXPECT_EQ(session().workingPicture().size(), QSize(42, 42));
}
