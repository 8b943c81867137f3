/*
 * Tests how a PictureView hands the mouse and painting to an installed tool. RecordingTool claims
 * only the left button, logs every press, move and release in picture coordinates, paints a small
 * red marker and sets a size-all cursor; the fixture installs it with setTool on a 1000×800 blue
 * picture in a 300×200 view. The tests check that left drags go to the tool without panning while
 * right drags pan, that the wheel zooms about the pointer only after setWheelZooms, and that the
 * area around a small picture shows kBackground.
 */
#include "widgets/ui/PictureView.h"

#include "GuiTestApp.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Takes the left button, records what it gets, paints a marker.
struct RecordingTool : widgets::PictureTool {
    // Positions already converted to picture coordinates, kept in the order the events arrived.
    std::vector<QPointF> presses, moves, releases;
    bool mousePress(widgets::PictureView& view, QMouseEvent* e) override
    {
        // Returning false leaves other buttons to the view, which the right-button pan in the
        // first test depends on.
        if (e->button() != Qt::LeftButton)
            return false;
        presses.push_back(view.viewportToPictureF(e->position()));
        return true;
    }
    bool mouseMove(widgets::PictureView& view, QMouseEvent* e) override
    {
        moves.push_back(view.viewportToPictureF(e->position()));
        return true;
    }
    bool mouseRelease(widgets::PictureView& view, QMouseEvent* e) override
    {
        releases.push_back(view.viewportToPictureF(e->position()));
        return true;
    }
    void paint(widgets::PictureView& view, QPainter& painter) override
    {
        // The marker covers 4×4 viewport pixels starting at picture point (10, 10); the test
        // samples the viewport point of picture (11, 11).
        painter.fillRect(QRectF(view.pictureToViewport({10, 10}), QSizeF(4, 4)), Qt::red);
    }
    QCursor cursorAt(widgets::PictureView&, QPoint) override { return Qt::SizeAllCursor; }
};

class PictureViewTool : public ::testing::Test {
protected:
    PictureViewTool() : app_(testsupport::guiApp())
    {
        view.resize(300, 200);
        // The picture is larger than the viewport, so the scroll bars have range and a pan can
        // move them.
        view.setPicture(imaging::Picture(1000, 800, 24, qRgb(0, 0, 255)));
        view.setTool(&tool);
        view.show();
    }
    void wheel(QPoint at, int delta, Qt::KeyboardModifiers mods = {})
    {
        // A vertical angle delta of 120 is one wheel notch; negative values turn the other way.
        QWheelEvent e(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &e);
    }
    QApplication& app_;
    widgets::PictureView view;
    RecordingTool tool;
};

TEST_F(PictureViewTool, ToolTakesTheLeftButtonOtherButtonsPan)
{
    view.setZoomPercent(100);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(50, 40));
    QTest::mouseMove(view.viewport(), QPoint(20, 10));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(tool.presses.size(), 1u);
    // At 100% with the view still at its origin, viewport (50, 40) is picture point (50, 40).
    EXPECT_EQ(tool.presses[0], QPointF(50, 40));
    EXPECT_FALSE(tool.releases.empty());
    // The tool took the drag, so the view must not have scrolled.
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0); // no panning while the tool drags
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::SizeAllCursor);

    // The tool paints over the picture (checked before panning moves its marker out of sight).
    const QImage shown = view.viewport()->grab().toImage();
    const QPoint marker = view.pictureToViewport({11, 11}).toPoint();
    ASSERT_TRUE(view.viewport()->rect().contains(marker));
    EXPECT_EQ(shown.pixel(marker), qRgb(255, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(0, 0)).blue(), 255); // the picture itself

    QTest::mousePress(view.viewport(), Qt::RightButton, {}, QPoint(50, 40));
    QTest::mouseMove(view.viewport(), QPoint(20, 10));
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, QPoint(20, 10));
    // The right drag went 30 pixels left (from x 50 to 20), so the picture follows the pointer and
    // the horizontal scroll value rises from 0 to 30.
    EXPECT_EQ(view.horizontalScrollBar()->value(), 30);
    EXPECT_EQ(tool.presses.size(), 1u);
}

TEST_F(PictureViewTool, WheelZoomsAboutThePointerWhenAsked)
{
    view.setZoomPercent(100);
    const QPoint at(120, 80);
    wheel(at, 120);
    // Wheel zoom is off by default, so this notch scrolls and leaves the zoom at 100.
    EXPECT_EQ(view.zoomFactor(), 100.0); // plain wheel scrolls by default
    view.setWheelZooms(true);
    const QPointF before = view.viewportToPictureF(at);
    wheel(at, 120);
    // One notch multiplies the zoom by 1.1: 100 becomes 110.
    EXPECT_EQ(view.zoomFactor(), 110.0);
    const QPointF after = view.viewportToPictureF(at);
    // Zooming about the pointer keeps the picture point under it within one pixel.
    EXPECT_NEAR(after.x(), before.x(), 1.0);
    EXPECT_NEAR(after.y(), before.y(), 1.0);
    // Two notches back from 110 end below 100.
    wheel(at, -240);
    EXPECT_LT(view.zoomFactor(), 100.0);
}

TEST_F(PictureViewTool, BackgroundIsGrey)
{
    view.setPicture(imaging::Picture(20, 20, 24, qRgb(0, 0, 255)));
    view.setZoomPercent(100);
    // The 20×20 picture does not reach viewport pixel (2, 2), which therefore shows kBackground.
    EXPECT_EQ(view.viewport()->grab().toImage().pixel(2, 2), widgets::PictureView::kBackground);
}

} // namespace
