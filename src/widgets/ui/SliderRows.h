#pragma once
// Named sliders and labels, and the tool windows' layout of a slider with its caption above it
// and its value beside it.

#include <initializer_list>

class QGridLayout;
class QLabel;
class QSlider;
class QWidget;

namespace widgets {

QSlider* namedSlider(QWidget* parent, const char* name, int minimum, int maximum, int value);
QLabel* namedLabel(QWidget* parent, const char* name);

struct SliderRow {
    QLabel* caption;
    QSlider* slider;
    QLabel* value;
};
// Two grid rows per slider from `firstRow`: the caption across both columns, then the slider and
// its value. Returns the next free row.
int addSliderRows(QGridLayout* grid, std::initializer_list<SliderRow> rows, int firstRow = 0);

} // namespace widgets
