#pragma once
// The picture view's own undo: copies of earlier pictures, newest on top, at most limit() of
// them (the oldest is dropped first). A limit of 0 keeps nothing. Pictures share their pixels
// until written, so a step costs memory only once the shown picture changes.

#include "imaging/Picture.h"

#include <deque>

namespace widgets {

class PictureUndoStack {
public:
    explicit PictureUndoStack(int limit = 1) : limit_(limit < 0 ? 0 : limit) {}

    void setLimit(int limit);
    int limit() const { return limit_; }

    void push(const imaging::Picture& picture);
    bool canUndo() const { return !steps_.empty(); }
    int size() const { return static_cast<int>(steps_.size()); }
    // The newest step, removed from the stack; a null picture when there is none.
    imaging::Picture pop();
    void clear() { steps_.clear(); }

private:
    int limit_;
    std::deque<imaging::Picture> steps_;
};

} // namespace widgets
