/*
 * Gives tool windows their look from a ToolLook: the font, tooltips on labels marked as
 * instructions, the colours and visibility of each GradientPanel inside, and the title.
 * applyHintFont sets the application-wide tooltip font, and scaleWindow multiplies a window's
 * font, minimum size and size by a percentage.
 */
#include "widgets/ui/ToolWindowLook.h"

#include "widgets/ui/GradientPanel.h"

#include <QApplication>
#include <QLabel>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {
constexpr double kLargeFontExtraPoints = 2.0;
constexpr double kLeastLargeFontPoints = 10.0;
constexpr double kLargeHintExtraPoints = 6.0;
constexpr auto kInstructionProperty = "instructionLabel";
constexpr auto kNormalFontProperty = "fontBeforeLargeFont";
}

void markInstructionLabel(QWidget* label)
{
    // applyToolWindowLook reads this property to find the labels whose text also becomes their
    // tooltip.
    label->setProperty(kInstructionProperty, true);
}

void applyToolWindowLook(QWidget* window, const ToolLook& look)
{
    // Remember the font the window had so that a later showing without the large font
    // returns to it.
    if (!window->property(kNormalFontProperty).isValid())
        window->setProperty(kNormalFontProperty, window->font());
    // Every call starts from the font stored at the first call, so repeated large-font calls do
    // not grow it further. A 9-point font becomes max(10, 11) = 11 points bold; a 7-point font
    // becomes max(10, 9) = 10.
    QFont font = window->property(kNormalFontProperty).value<QFont>();
    // Large fonts: two points above the window's own (the desktop's) font, bold, never below
    // 10 points, so that the mode is larger on any desktop, not only bold.
    if (look.largeFont) {
        // A font sized in pixels reports no point size and gets 10 points.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(std::max(kLeastLargeFontPoints, font.pointSizeF() + kLargeFontExtraPoints));
        else
            font.setPointSizeF(kLeastLargeFontPoints);
        font.setBold(true);
    }
    window->setFont(font);

    const auto labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // The tooltip copies the label's text as it is now; a label text changed later keeps the
        // old tooltip until the next call.
        if (label->property(kInstructionProperty).toBool())
            label->setToolTip(look.largeFont ? label->text() : QString());
    }

    const ColourRef windowColour = fromQColor(window->palette().color(QPalette::Window));
    const auto panels = window->findChildren<GradientPanel*>();
    for (GradientPanel* panel : panels) {
        // The gradient runs from the window's own background colour to endColor and is drawn only
        // in the xlStyle look.
        panel->setColours(windowColour, look.endColor);
        panel->setGradientShown(look.xlStyle);
    }

    // An empty title leaves the window's current title.
    if (!look.windowTitle.isEmpty())
        window->setWindowTitle(look.windowTitle);
}

void applyHintFont(bool largeFont)
{
    // The hint font starts from the application font, not a window's, and is six points larger and
    // bold; a pixel-sized font gets 16 points.
    QFont font = QApplication::font();
    if (largeFont) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() + kLargeHintExtraPoints);
        else
            font.setPointSizeF(kLeastLargeFontPoints + kLargeHintExtraPoints);
        font.setBold(true);
    }
    QToolTip::setFont(font);
}

void scaleWindow(QWidget* window, int scalePercent)
{
    // 100% and non-positive percentages change nothing; any other value multiplies again on each
    // call, so two calls at 150% give 225%.
    if (scalePercent == 100 || scalePercent <= 0)
        return;
    const double factor = scalePercent / 100.0;
    // At 150% a 9-point font becomes 13.5 points and a 400x300 window 600x450; pixel values are
    // rounded to the nearest integer.
    const auto scaled = [factor](int v) { return int(std::nearbyint(v * factor)); };
    QFont font = window->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(scaled(font.pixelSize()));
    window->setFont(font);
    const QSize minimum = window->minimumSize();
    // The minimum size is scaled only when both its width and height are positive.
    if (!minimum.isEmpty())
        window->setMinimumSize(scaled(minimum.width()), scaled(minimum.height()));
    window->resize(scaled(window->width()), scaled(window->height()));
}

} // namespace widgets
