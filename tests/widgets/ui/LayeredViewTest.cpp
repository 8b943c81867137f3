// The layered view: selections drawn with the mouse, objects moved and resized by handles.
#include "widgets/ui/LayeredView.h"

#include "GuiTestApp.h"

#include <QMouseEvent>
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
    // A drag whose every event carries `modifiers`, as when a key is held throughout.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
    {
        QWidget* target = view.viewport();
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, modifiers);
            QApplication::sendEvent(target, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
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

TEST_F(LayeredViewTest, CtrlKeepsALayerSquareAboutItsCentreWhereAsked)
{
    QImage pixels(60, 60, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    view.picture().addLayer({pixels, QRectF(100, 100, 60, 60)}); // centre (130, 130)
    view.pictureChanged();
    view.setMouseMode(widgets::LayeredMouseMode::Layers);
    view.setCurrentLayer(1);
    const QRectF& frame = view.picture().layer(1).frame;

    // Not asked for: Ctrl changes nothing, the opposite corner stays.
    drag(at(160, 160), at(200, 180), Qt::ControlModifier);
    EXPECT_EQ(frame, QRectF(100, 100, 100, 80));

    view.setCtrlSquares(true);
    view.picture().layer(1).frame = QRectF(100, 100, 60, 60);
    view.pictureChanged();
    struct Case {
        QPointF corner;
        QPointF to;
        QRectF square; // half side: the vertical distance from the centre, at least 2
    };
    const Case cases[] = {{{160, 160}, {220, 150}, {110, 110, 40, 40}},
                          {{100, 100}, {90, 80}, {80, 80, 100, 100}},
                          {{160, 100}, {135, 131}, {128, 128, 4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x());
        drag(at(c.corner.x(), c.corner.y()), at(c.to.x(), c.to.y()), Qt::ControlModifier);
        EXPECT_EQ(frame, c.square);
        view.picture().layer(1).frame = QRectF(100, 100, 60, 60);
        view.pictureChanged();
    }

    // Without Ctrl the same view resizes from the opposite corner as before.
    drag(at(160, 160), at(200, 180));
    EXPECT_EQ(frame, QRectF(100, 100, 100, 80));
}
