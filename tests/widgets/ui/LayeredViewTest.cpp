// The layered view: selections drawn with the mouse, objects moved and resized by handles.
#include "widgets/ui/LayeredView.h"

#include "GuiTestApp.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LayeredViewTest : public ::testing::Test {
protected:
    LayeredViewTest() : app_(testsupport::guiApp())
    {
        view.resize(420, 320);
        view.loadBackground(imaging::Picture(400, 300, 24, qRgb(30, 90, 150)));
        view.setNaturalSize();
        view.show();
    }
    // Viewport position of a picture point.
    QPoint at(double x, double y) const { return view.pictureToViewport(QPointF(x, y)).toPoint(); }
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view.viewport(), (from + to) / 2);
        QTest::mouseMove(view.viewport(), to);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    }
    QApplication& app_;
    widgets::LayeredView view;
};

} // namespace

TEST_F(LayeredViewTest, SelectionToolsDrawTheMaskWithTheIntensity)
{
    QSignalSpy changed(&view, &widgets::LayeredView::selectionChanged);
    view.setMouseMode(widgets::LayeredMouseMode::SelectRectangle);
    view.setSelectionIntensity(180);
    drag(at(20, 30), at(120, 90));
    EXPECT_EQ(changed.size(), 1);
    const fx::SelectionMask& mask = view.picture().mask();
    EXPECT_EQ(mask.bounds(), QRect(20, 30, 100, 60));
    EXPECT_EQ(mask.valueAt(50, 50), 180);

    view.setMouseMode(widgets::LayeredMouseMode::SelectEllipse);
    drag(at(100, 100), at(200, 160));
    EXPECT_EQ(mask.bounds(), QRect(100, 100, 100, 60));
    EXPECT_EQ(mask.valueAt(101, 101), 0);

    // One undo step per selection.
    ASSERT_TRUE(view.undo());
    EXPECT_EQ(view.picture().mask().bounds(), QRect(20, 30, 100, 60));
}

TEST_F(LayeredViewTest, LayersMoveAndResizeByMouse)
{
    view.picture().mask().selectRectangle(QRect(10, 10, 40, 30), 255);
    ASSERT_EQ(view.picture().copySelectionToLayer(), 1);
    view.pictureChanged();
    view.setMouseMode(widgets::LayeredMouseMode::Layers);
    QSignalSpy background(&view, &widgets::LayeredView::backgroundClicked);

    // The copy lies at (110, 110); drag it 20 right and 10 down.
    drag(at(130, 125), at(150, 135));
    EXPECT_EQ(view.currentLayer(), 1);
    EXPECT_EQ(view.picture().layer(1).frame.topLeft(), QPointF(130, 120));

    // Its bottom-right handle makes it larger; the top-left corner stays.
    drag(at(170, 150), at(190, 170));
    EXPECT_EQ(view.picture().layer(1).frame, QRectF(130, 120, 60, 50));

    // A click beside it makes the background current.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(350, 250));
    EXPECT_EQ(view.currentLayer(), 0);
    EXPECT_EQ(background.size(), 1);
}
