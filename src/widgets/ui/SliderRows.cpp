/*
 * Creates named horizontal sliders and labels, and places them in a grid as a caption row above a
 * row of slider and value label, two grid rows per slider.
 */
#include "widgets/ui/SliderRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace widgets {

namespace {
constexpr int kSliderMinimumWidth = 160;
}

QSlider* namedSlider(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    // The range is set before the value, so a value outside QSlider's default range of 0 to 99 is
    // not clamped.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setMinimumWidth(kSliderMinimumWidth);
    return slider;
}

QLabel* namedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

int addSliderRows(QGridLayout* grid, std::initializer_list<SliderRow> rows, int firstRow)
{
    int row = firstRow;
    for (const SliderRow& r : rows) {
        // With firstRow 0 and two rows, the captions go to rows 0 and 2, sliders and values to
        // rows 1 and 3, and 4 is returned.
        grid->addWidget(r.caption, row, 0, 1, 2);
        grid->addWidget(r.slider, row + 1, 0);
        grid->addWidget(r.value, row + 1, 1);
        row += 2;
    }
    return row;
}

} // namespace widgets
