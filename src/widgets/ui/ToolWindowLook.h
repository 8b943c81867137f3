#pragma once
// What every tool window does when it is shown (and scaling when it is made).

#include "widgets/ToolLook.h"

class QWidget;

namespace widgets {

// With largeFont the window's font becomes 10-point bold and every instruction label (see
// markInstructionLabel) gets its own text as tool tip. Every GradientPanel of the window runs
// from the window colour to look.endColor and is shown only with xlStyle; with xlStyle its
// group boxes and marked widgets take the gradient colour at their top edge. The caption
// becomes look.windowTitle when that is not empty.
void applyToolWindowLook(QWidget* window, const ToolLook& look);

// Scales a window made at 100 percent: its font and its minimum and current size.
void scaleWindow(QWidget* window, int scalePercent);

// The program's hints (tool tips): with largeFont six points above the desktop's font and bold,
// otherwise the desktop's font.
void applyHintFont(bool largeFont);

// Marks a long instruction label, which gets its text as tool tip in large-font mode.
void markInstructionLabel(QWidget* label);

} // namespace widgets
