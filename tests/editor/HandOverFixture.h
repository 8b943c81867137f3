#pragma once
// A session with one opened picture, for the hand-over tests.

#include "EditorFixture.h"

#include <QFile>
#include <cstdlib>

namespace editortest {

inline imaging::Picture solidPicture(int width, int height, QRgb colour)
{
    return imaging::Picture(width, height, 24, colour);
}

// Every pixel within `tolerance` of `colour` (JPEG round trips are not exact).
inline bool allNear(const imaging::Picture& picture, QRgb colour, int tolerance = 6)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto [b, g, r] = pixelAt(picture, x, y);
            if (std::abs(b - qBlue(colour)) > tolerance || std::abs(g - qGreen(colour)) > tolerance
                || std::abs(r - qRed(colour)) > tolerance)
                return false;
        }
    }
    return true;
}

class HandOverFixture : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(session().openSinglePicture(makeSource("a.jpg", 40, 30)).opened);
        ASSERT_FALSE(session().modified());
        before_ = fileBytes(session().workingFile());
        ASSERT_FALSE(before_.isEmpty());
    }

    // The working file as it was after opening.
    const QByteArray& openedBytes() const { return before_; }
    bool workingFileUnchanged() { return fileBytes(session().workingFile()) == before_; }
    int undoSteps() { return session().undoRing().count(); }
    QString userFile(const QString& name) const { return userData_ + name; }

private:
    QByteArray before_;
};

} // namespace editortest
