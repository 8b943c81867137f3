// The manual effects window on its own: a drag computes once, on release; keys compute at
// once; "Plasma" lifts the hidden extra value; Escape sets the editor's abort flag.

#include "GuiTestApp.h"

#include "manual/fBildModulZudEffects.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

class EffectsWindowTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so app_ exists before the host and the window, and
    // the window gets a host_ that is already built. The link is handed to the window in the body,
    // once it is filled in.
    EffectsWindowTest() : app_(testsupport::guiApp()), window_(host_)
    {
        imaging::Picture p(30, 20, 24, qRgb(200, 60, 30));
        host_.Picture() = p;
        // The window reports Escape through setAbort, and reads and writes the chosen list entry
        // through preselectedEffect.
        link_.setAbort = [this] { aborted_ = true; };
        link_.preselectedEffect = &preselected_;
        window_.setEditorLink(link_);
        host_.setPreviewChanged([this] { ++previews_; });
    }
    // Finds a child widget of the window by its object name, or gives null if there is none.
    template <class T> T* child(const char* name) { return window_.findChild<T*>(QLatin1String(name)); }

    QApplication& app_;
    manual::TjanDrawImage host_;
    manual::TBildModulZudEffects window_;
    manual::EffectsEditorLink link_;
    int preselected_ = 3; // "Plasma"
    bool aborted_ = false;
    int previews_ = 0;
};

TEST_F(EffectsWindowTest, DraggingTheEffectBarComputesOnceOnRelease)
{
    window_.showPanel(manual::EffectsPanel::Effect);
    window_.show();
    auto* extra = child<QScrollBar>("extrabar");
    // Selecting Plasma at the start raises the hidden extra bar to 10.
    EXPECT_EQ(extra->value(), 10) << "Plasma lifts the extra value to 10";
    EXPECT_FALSE(extra->isVisible());
    auto* bar = child<QScrollBar>("EBar");
    previews_ = 0;
    // While the slider is held down, position changes must not compute; the release computes once.
    bar->setSliderDown(true);
    for (int v = 5; v <= 40; v += 5)
        bar->setSliderPosition(v);
    EXPECT_EQ(previews_, 0) << "no preview while the thumb is held";
    bar->setSliderDown(false);
    // Processing events lets a computation queued on release run before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(previews_, 1);
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("40"));

    // A single-step action stands for a key press; it computes at once and moves the bar from 40
    // to 41.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCoreApplication::processEvents();
    EXPECT_EQ(previews_, 2) << "a key step computes at once";
    EXPECT_EQ(bar->value(), 41);

    // Text that is not a number is replaced by 1 and moves the bar there without computing.
    child<QLineEdit>("Edit1")->setText(QStringLiteral("abc"));
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("1"));
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(previews_, 2) << "a typed value waits for the next end of scrolling";
    window_.hide();
}

// The mouse wheel on the effect bar moves it, and the value field and the preview follow; OK
// would otherwise hand back an older value than the bar shows.
TEST_F(EffectsWindowTest, WheelOnTheEffectBarComputesAndShowsTheValue)
{
    window_.showPanel(manual::EffectsPanel::Effect);
    window_.show();
    auto* bar = child<QScrollBar>("EBar");
    const int before = bar->value();
    previews_ = 0;
    const QPoint centre = bar->rect().center();
    // An angle delta of -120 is one notch of the wheel downward.
    QWheelEvent wheel(centre, bar->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
    QCoreApplication::processEvents();
    ASSERT_NE(bar->value(), before);
    // The value field must follow the bar, or OK would hand back an older value.
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QString::number(bar->value()));
    EXPECT_EQ(previews_, 1);
    window_.hide();
}

TEST_F(EffectsWindowTest, AdjustmentSliderDragComputesOnRelease)
{
    window_.showPanel(manual::EffectsPanel::Adjust);
    window_.show();
    auto* colour = child<QSlider>("FarbeTrackBar");
    previews_ = 0;
    colour->setSliderDown(true);
    colour->setSliderPosition(300);
    colour->setSliderPosition(350);
    EXPECT_EQ(previews_, 0);
    colour->setSliderDown(false);
    // Here the preview count rises on release without any event processing, so the adjustment is
    // computed during setSliderDown(false).
    EXPECT_EQ(previews_, 1);
    EXPECT_EQ(child<QLabel>("FarbeLabel")->text(), QStringLiteral("Farbe: 100"));
    // The raw slider position 350 is kept as the colour adjustment while the label shows 100;
    // brightness and the third value stay 0.
    EXPECT_EQ(host_.lastAdjustments(), (fx::AdjustValues{0, 350, 0}));
    window_.hide();
}

TEST_F(EffectsWindowTest, AdjustmentSlidersStayInPlaceWhileTheirValuesChange)
{
    window_.showPanel(manual::EffectsPanel::Adjust);
    window_.show();
    auto* brightness = child<QSlider>("HelligkeitTrackBar");
    auto* colour = child<QSlider>("FarbeTrackBar");
    QApplication::processEvents();
    const QRect before = brightness->geometry();
    // The extremes and values of different widths change the label texts, and the brightness
    // slider's geometry must stay where it was.
    for (const int value : {-255, 7, 255, -40}) {
        SCOPED_TRACE(value);
        brightness->setSliderDown(true);
        brightness->setSliderPosition(value);
        brightness->setSliderDown(false);
        colour->setValue(value + 255);
        QApplication::processEvents();
        EXPECT_EQ(brightness->geometry(), before);
    }
    window_.hide();
}

TEST_F(EffectsWindowTest, EscapeSetsTheAbortFlagAndChoosingAnEntryIsRemembered)
{
    window_.showPanel(manual::EffectsPanel::Effect);
    window_.show();
    // Choosing row 10 writes back to preselected_ through the link and sets the effect bar to 15.
    child<QListWidget>("ListBox1")->setCurrentRow(10);
    EXPECT_EQ(preselected_, 10);
    EXPECT_EQ(child<QScrollBar>("EBar")->value(), 15);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape sent to the list sets the abort flag and hides the window.
    QCoreApplication::sendEvent(child<QListWidget>("ListBox1"), &escape);
    EXPECT_TRUE(aborted_);
    EXPECT_FALSE(window_.isVisible());
}

} // namespace
