/*
 * Keeps one painting session. loadPicture records the original size and builds the 24-bit working
 * copy. chooseEffect and setValue recompute the preview from that copy with the chosen filter,
 * fill puts a pattern fill in its place, and handBack scales the preview back to the original
 * size. Each step starts from working_, so effects and fills replace each other rather than stack.
 */
#include "effects/PaintingWork.h"

#include "imaging/Geometry.h"

#include <algorithm>

namespace effects {

void PaintingWork::loadPicture(const imaging::Picture& picture)
{
    originalSize_ = picture.size();
    working_ = picture;
    working_.convertTo(24);
    const QSize size = paintingWorkingSize(originalSize_);
    if (size != working_.size())
        imaging::sizePicture(working_, size.width(), size.height(), imaging::SizeResample);
    preview_ = working_;
    effect_.reset();
    okEnabled_ = false;
}

void PaintingWork::chooseEffect(PaintingEffect effect)
{
    effect_ = effect;
    value_ = paintingEffectRange(effect).start;
    recompute();
}

void PaintingWork::setValue(int value)
{
    // Without an effect the value is ignored; recompute dereferences effect_.
    if (!effect_)
        return;
    const PaintingEffectRange& range = paintingEffectRange(*effect_);
    // Out-of-range values are pulled to the range's edges: 70 for Oilify becomes 60.
    value_ = std::clamp(value, range.minimum, range.maximum);
    recompute();
}

void PaintingWork::recompute()
{
    imaging::Picture next = working_;
    applyPaintingEffect(next, *effect_, value_);
    preview_ = next;
    okEnabled_ = true;
}

void PaintingWork::fill(const imaging::Picture& pattern, bool own)
{
    imaging::Picture next = working_;
    fillWithPattern(next, pattern, own);
    preview_ = next;
    okEnabled_ = true;
}

imaging::Picture PaintingWork::handBack() const
{
    imaging::Picture back = preview_;
    // A picture already at the working size comes back without resampling.
    if (back.size() != originalSize_)
        imaging::sizePicture(back, originalSize_.width(), originalSize_.height(), imaging::SizeResample);
    return back;
}

} // namespace effects
