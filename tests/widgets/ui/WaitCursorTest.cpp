/*
 * Checks that a WaitCursor shows the wait cursor while it lives, removes only its own entry from
 * Qt's override-cursor stack when destroyed, even with other overrides pushed between, and leaves
 * no override behind when its scope ends by an exception.
 */
#include "widgets/ui/WaitCursor.h"

#include "GuiTestApp.h"

#include <QCursor>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

Qt::CursorShape shownCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // With no override active, this reports the arrow so tests can compare shapes.
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

TEST(WaitCursor, ShowsTheHourGlassWhileItLivesAndGivesBackTheCursorItFound)
{
    testsupport::guiApp();
    // The stack must start empty, or the final null checks prove nothing.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const widgets::WaitCursor outer;
        EXPECT_EQ(shownCursor(), Qt::WaitCursor);
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            const widgets::WaitCursor inner;
            EXPECT_EQ(shownCursor(), Qt::WaitCursor);
        }
        // Destroying the inner guard popped just its own entry, exposing the cross cursor pushed
        // after the outer one.
        EXPECT_EQ(shownCursor(), Qt::CrossCursor);
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(shownCursor(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Work that fails leaves no hour-glass behind.
    EXPECT_THROW(
        {
            const widgets::WaitCursor wait;
            throw std::runtime_error("cannot decode");
        },
        std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
