/*
 * Builds a dialog the way the program's tool windows are built and checks the look functions on
 * it. The window holds a gradient panel with an instruction label, a plain label, a group box and
 * a check box marked as blended; applyToolWindowLook is then given looks made by lookWith that
 * differ only in large font and xlStyle. The tests cover the enlarged bold font and instruction
 * tooltips and their undoing, the larger bold hint font, the gradient's end colours and the
 * blended widgets' backgrounds, and scaling by percent.
 */
#include "widgets/ui/GradientPanel.h"
#include "widgets/ui/ToolWindowLook.h"

#include "GuiTestApp.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A tool window as the program builds them: content on a gradient panel.
struct ToolWindow {
    // Every widget is parented into window, which owns them all.
    ToolWindow()
    {
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        panel = new widgets::GradientPanel(&window);
        outer->addWidget(panel);
        auto* content = new QVBoxLayout(panel);
        instruction = new QLabel(QStringLiteral("Wählen Sie den Bereich, der erhalten bleiben soll."), panel);
        // Marks the label as an instruction; with the large font its tooltip becomes its own text.
        widgets::markInstructionLabel(instruction);
        plain = new QLabel(QStringLiteral("Grad"), panel);
        box = new QGroupBox(QStringLiteral("Größe"), panel);
        check = new QCheckBox(QStringLiteral("Seitenverhältnis beibehalten"), panel);
        widgets::GradientPanel::markBlended(check);
        content->addWidget(instruction);
        content->addWidget(plain);
        // The 120-pixel spacing puts the group box and check box below y 100 on the panel, which
        // the gradient test asserts before sampling colours.
        content->addSpacing(120);
        content->addWidget(box);
        content->addWidget(check);
        window.resize(300, 400);
    }
    // Declared first so the application exists before the dialog is constructed.
    QApplication& app = testsupport::guiApp();
    QDialog window;
    widgets::GradientPanel* panel;
    QLabel* instruction;
    QLabel* plain;
    QGroupBox* box;
    QCheckBox* check;
};

// A fixed end colour of (0, 100, 200) and a fixed title, so the tests can compare the gradient's
// bottom row and the caption against known values.
widgets::ToolLook lookWith(bool largeFont, bool xlStyle)
{
    widgets::ToolLook look;
    look.largeFont = largeFont;
    look.xlStyle = xlStyle;
    look.endColor = widgets::makeColourRef(0, 100, 200);
    look.windowTitle = QStringLiteral("Korvani 2018");
    return look;
}

// Large font is two points above the desktop but at least 10: 11 gives 13, 6 gives 10.
TEST(ToolWindowLook, LargeFontOnADesktopOfElevenPoints)
{
    ToolWindow tool;
    QFont desktop = tool.window.font();
    desktop.setPointSizeF(11);
    tool.window.setFont(desktop);
    widgets::applyToolWindowLook(&tool.window, lookWith(true, true));
    EXPECT_DOUBLE_EQ(tool.plain->font().pointSizeF(), 13.0);
    desktop.setPointSizeF(6);
    ToolWindow small;
    small.window.setFont(desktop);
    widgets::applyToolWindowLook(&small.window, lookWith(true, true));
    EXPECT_DOUBLE_EQ(small.plain->font().pointSizeF(), 10.0);
}

TEST(ToolWindowLook, LargeFontBoldWithInstructionTipsAndBack)
{
    ToolWindow tool;
    const QFont normal = tool.window.font();
    widgets::applyToolWindowLook(&tool.window, lookWith(true, true));
    // Two points above the desktop's font, never below 10: on a desktop of 10 or 11 points the
    // large font is really larger, not only bold.
    EXPECT_DOUBLE_EQ(tool.plain->font().pointSizeF(), std::max(10.0, normal.pointSizeF() + 2));
    EXPECT_GT(tool.plain->font().pointSizeF(), normal.pointSizeF());
    EXPECT_TRUE(tool.plain->font().bold());
    EXPECT_EQ(tool.instruction->toolTip(), tool.instruction->text());
    EXPECT_TRUE(tool.plain->toolTip().isEmpty());
    EXPECT_EQ(tool.window.windowTitle(), QStringLiteral("Korvani 2018"));

    // A look without large font puts back the window's original font and clears the instruction's
    // tooltip.
    widgets::applyToolWindowLook(&tool.window, lookWith(false, true));
    EXPECT_EQ(tool.plain->font(), normal);
    EXPECT_TRUE(tool.instruction->toolTip().isEmpty());
}

// The hint the user sees grows with the large fonts: six points above the desktop's, bold.
TEST(ToolWindowLook, LargeFontHintsAreShownLargerAndBold)
{
    ToolWindow tool;
    tool.window.show();
    const QFont desktop = QApplication::font();
    // Shows a real tooltip, reads the font of the visible tip label among the top-level widgets,
    // then hides it.
    const auto shownHintFont = [&] {
        QToolTip::showText(tool.window.mapToGlobal(QPoint(10, 10)), QStringLiteral("Zuschneiden"), &tool.window);
        QFont font;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible())
                font = widget->font();
        QToolTip::hideText();
        // The next hint is a new one once this one has faded out.
        const auto tipLabels = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::count_if(windows.cbegin(), windows.cend(), [](QWidget* w) { return w->inherits("QTipLabel"); });
        };
        // Waits up to 100 × 10 ms for the tip label to disappear, so the next call creates a new
        // label that carries the new hint font.
        for (int i = 0; i < 100 && tipLabels() > 0; ++i)
            QTest::qWait(10);
        return font;
    };
    widgets::applyHintFont(true);
    const QFont large = shownHintFont();
    // Large hints are six points above the application font and bold.
    EXPECT_DOUBLE_EQ(large.pointSizeF(), desktop.pointSizeF() + 6);
    EXPECT_TRUE(large.bold());
    widgets::applyHintFont(false);
    const QFont normal = shownHintFont();
    EXPECT_DOUBLE_EQ(normal.pointSizeF(), desktop.pointSizeF());
    EXPECT_FALSE(normal.bold());
}

TEST(ToolWindowLook, GradientRunsFromWindowColourAndBoxesBlendAtTheirTop)
{
    ToolWindow tool;
    tool.window.show();
    // The window colour is captured before the look is applied; the gradient must start from it.
    const widgets::ColourRef windowColour = widgets::fromQColor(tool.window.palette().color(QPalette::Window));
    widgets::applyToolWindowLook(&tool.window, lookWith(false, true));
    EXPECT_TRUE(tool.panel->gradientShown());
    EXPECT_EQ(tool.panel->topColour(), windowColour);

    const QImage painted = tool.panel->grab().toImage();
    const int h = tool.panel->height();
    // The panel's top row is the window colour, its bottom row the look's end colour.
    EXPECT_EQ(QColor(painted.pixel(1, 0)), widgets::toQColor(windowColour));
    EXPECT_EQ(QColor(painted.pixel(1, h - 1)), QColor(0, 100, 200));

    // Each blended widget fills its background with the gradient colour at its own top y within
    // the panel, so its fill matches the panel just behind its top edge.
    for (QWidget* blended : {static_cast<QWidget*>(tool.box), static_cast<QWidget*>(tool.check)}) {
        const int y = blended->mapTo(tool.panel, QPoint(0, 0)).y();
        ASSERT_GT(y, 100);
        EXPECT_TRUE(blended->autoFillBackground());
        EXPECT_EQ(blended->palette().color(QPalette::Window),
                  widgets::toQColor(
                      widgets::GradientColourAt(windowColour, widgets::makeColourRef(0, 100, 200), h, y)));
    }
    // The plain label gets no background fill.
    EXPECT_FALSE(tool.plain->autoFillBackground());

    // Without xlStyle the gradient and the blended fills are turned off, while the panel and its
    // content stay.
    widgets::applyToolWindowLook(&tool.window, lookWith(false, false));
    EXPECT_FALSE(tool.panel->gradientShown());
    EXPECT_FALSE(tool.box->autoFillBackground());
    EXPECT_TRUE(tool.panel->isVisible());  // the content stays
}

TEST(ToolWindowLook, ScalingGrowsFontAndSize)
{
    ToolWindow tool;
    tool.window.setMinimumSize(200, 100);
    const qreal points = tool.window.font().pointSizeF();
    // At 150% the font grows by 1.5, the minimum 200×100 becomes 300×150 and the size 300×400
    // becomes 450×600.
    widgets::scaleWindow(&tool.window, 150);
    EXPECT_DOUBLE_EQ(tool.window.font().pointSizeF(), points * 1.5);
    EXPECT_EQ(tool.window.minimumSize(), QSize(300, 150));
    EXPECT_EQ(tool.window.size(), QSize(450, 600));
}

} // namespace
