// The preview of a slider is computed once per finished change: drags and presses held on the
// track only mark it stale until they are let go; keys and the wheel compute at once; values the
// program sets do neither.

#include "widgets/ui/PreviewOnRelease.h"

#include "GuiTestApp.h"

#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The slider runs 0 to 100 with a page step of 10 and starts at 50; the two callbacks log "stale
// N" and "compute N" with the value at the moment they run, so each test compares plain string
// sequences.
class PreviewOnReleaseTest : public ::testing::Test {
protected:
    PreviewOnReleaseTest()
    {
        slider_ = new QSlider(Qt::Horizontal, &window_);
        slider_->setRange(0, 100);
        slider_->setPageStep(10);
        slider_->setValue(50);
        slider_->setGeometry(0, 0, 300, 30);
        // The preview takes window_ as parent, so the window's destruction ends it; the first
        // callback marks the preview stale, the second computes it.
        auto* preview = new widgets::PreviewOnRelease(
            &window_, [this] { log_.push_back("stale " + std::to_string(slider_->value())); },
            [this] { log_.push_back("compute " + std::to_string(slider_->value())); });
        preview->watch(slider_);
        window_.resize(300, 30);
        window_.show();
        // Lets the window be laid out and shown before any test sends events to the slider.
        QCoreApplication::processEvents();
    }

    // Fills the style option with the same fields QSlider uses and asks the style where the handle
    // lies, so the press lands on the handle under any style.
    QPoint handleCentre() const
    {
        QStyleOptionSlider option;
        option.initFrom(slider_);
        option.orientation = slider_->orientation();
        option.minimum = slider_->minimum();
        option.maximum = slider_->maximum();
        option.sliderPosition = slider_->sliderPosition();
        option.sliderValue = slider_->value();
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        return slider_->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider_).center();
    }

    using Log = std::vector<std::string>;
    // Declared before window_, so the application exists before any widget is built.
    QApplication& app_ = testsupport::guiApp();
    QWidget window_;
    QSlider* slider_;
    Log log_;
};

TEST_F(PreviewOnReleaseTest, ADragMarksStaleAndComputesOnceWhenLetGo)
{
    const QPoint grip = handleCentre();
    QTest::mousePress(slider_, Qt::LeftButton, {}, grip);
    QTest::mouseMove(slider_, grip + QPoint(30, 0));
    QTest::mouseMove(slider_, grip + QPoint(60, 0));
    const int dragged = slider_->value();
    ASSERT_GT(dragged, 50);
    ASSERT_FALSE(log_.empty());
    for (const std::string& entry : log_)
        EXPECT_EQ(entry.rfind("stale", 0), 0u) << entry;
    log_.clear();

    QTest::mouseRelease(slider_, Qt::LeftButton, {}, grip + QPoint(60, 0));
    // Letting go yields exactly one compute, at the value reached by the drag.
    EXPECT_EQ(log_, Log{"compute " + std::to_string(dragged)});
    EXPECT_FALSE(slider_->isSliderDown());
}

TEST_F(PreviewOnReleaseTest, APressHeldOnTheTrackComputesOnceWhenLetGo)
{
    // A press at x 4 lies on the track left of the handle: the value steps one page from 50 to 40
    // at once, which only marks the preview stale.
    QTest::mousePress(slider_, Qt::LeftButton, {}, QPoint(4, slider_->height() / 2));
    EXPECT_EQ(log_, Log{"stale 40"});
    // While held, the press repeats its page step after a delay; 700 ms lets at least one repeat
    // happen, taking the value below 40.
    QTest::qWait(700); // the held press repeats its page step
    const int reached = slider_->value();
    EXPECT_LT(reached, 40);
    EXPECT_EQ(log_.back(), "stale " + std::to_string(reached));
    log_.clear();

    QTest::mouseRelease(slider_, Qt::LeftButton, {}, QPoint(4, slider_->height() / 2));
    EXPECT_EQ(log_, Log{"compute " + std::to_string(reached)});
    QTest::qWait(100);
    // Waiting after the release shows the value no longer moves.
    EXPECT_EQ(slider_->value(), reached) << "the release stopped the repeating";
}

TEST_F(PreviewOnReleaseTest, KeysAndTheWheelComputeAtOnceTheProgramsValuesNever)
{
    struct Case {
        const char* name;
        std::function<void(QSlider*)> act;
        Log expected;
    };
    // The cases share one slider and run in order, each starting where the last stopped: Right
    // 50→51, PageUp 51→61, End 61→100, End again still computes 100 though the value is unchanged,
    // one wheel notch down 100→97, and setValue(20) logs nothing.
    const Case cases[] = {
        {"Right", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Right); }, {"compute 51"}},
        {"PageUp", [](QSlider* s) { QTest::keyClick(s, Qt::Key_PageUp); }, {"compute 61"}},
        {"End", [](QSlider* s) { QTest::keyClick(s, Qt::Key_End); }, {"compute 100"}},
        {"End at the end", [](QSlider* s) { QTest::keyClick(s, Qt::Key_End); }, {"compute 100"}},
        {"wheel", [](QSlider* s) {
             const QPointF at(s->width() / 2.0, s->height() / 2.0);
             QWheelEvent wheel(at, s->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(s, &wheel);
         }, {"compute 97"}},
        {"setValue", [](QSlider* s) { s->setValue(20); }, {}},
    };
    // Keys go to the focused widget, so the slider needs focus for the key cases.
    slider_->setFocus();
    for (const Case& c : cases) {
        log_.clear();
        c.act(slider_);
        EXPECT_EQ(log_, c.expected) << c.name;
    }
}

// Hiding the window while the track is pressed loses the release; the next key must compute at
// once (40 after the press, then Left to 39) with no stale entry, showing the hold was ended.
TEST_F(PreviewOnReleaseTest, AReleaseLostWhileHiddenEndsTheHold)
{
    QTest::mousePress(slider_, Qt::LeftButton, {}, QPoint(4, slider_->height() / 2));
    window_.hide();
    window_.show();
    QCoreApplication::processEvents();
    log_.clear();
    slider_->setFocus();
    QTest::keyClick(slider_, Qt::Key_Left);
    EXPECT_EQ(log_, Log{"compute 39"});
}

TEST_F(PreviewOnReleaseTest, AScrollBarThumbHeldByTheProgramComputesWhenLetGo)
{
    // A parentless scroll bar driven only by program calls, with an empty stale callback.
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(1, 50);
    Log log;
    widgets::PreviewOnRelease preview(
        nullptr, {}, [&] { log.push_back("compute " + std::to_string(bar.value())); });
    preview.watch(&bar);
    bar.setSliderDown(true);
    // Positions 5, 10, … 40 set while the thumb is held produce nothing; only the release
    // computes, once, with the last value.
    for (int v = 5; v <= 40; v += 5)
        bar.setSliderPosition(v);
    EXPECT_TRUE(log.empty());
    bar.setSliderDown(false);
    EXPECT_EQ(log, Log{"compute 40"});
}

} // namespace
