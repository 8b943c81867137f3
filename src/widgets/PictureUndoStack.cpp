/*
 * A bounded undo stack on a deque: push appends and trims from the front, and pop takes from the
 * back. Past the limit the oldest step goes first.
 */
#include "widgets/PictureUndoStack.h"

namespace widgets {

void PictureUndoStack::setLimit(int limit)
{
    limit_ = limit < 0 ? 0 : limit;
    while (static_cast<int>(steps_.size()) > limit_)
        steps_.pop_front();
}

void PictureUndoStack::push(const imaging::Picture& picture)
{
    if (limit_ == 0 || picture.isNull())
        return;
    steps_.push_back(picture);
    while (static_cast<int>(steps_.size()) > limit_)
        steps_.pop_front();
}

imaging::Picture PictureUndoStack::pop()
{
    if (steps_.empty())
        return {};
    // Moving out of the back element avoids a copy just before it is removed.
    imaging::Picture top = std::move(steps_.back());
    steps_.pop_back();
    return top;
}

} // namespace widgets
