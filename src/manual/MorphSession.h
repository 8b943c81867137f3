#pragma once
// What the morphing window does with the picture: the source, the displacement map, the two
// meshes of the brush, the rendered destination and the undo of brush strokes.
//
// A press starts a stroke at the brush square's top-left P (the pointer minus half the size)
// without changing anything, every move applies the brush at the new P, repeat() applies it again at the last P (the
// window's repeat timer; nothing for "Warp", whose mesh is scaled by the running average of the
// mouse motion). Only the brush square is re-rendered; a strength change re-renders the whole.
// Each stroke is one undo step (the map cells it changed, in tiles), up to undoLimit().

#include "fx/MorphMap.h"

#include <deque>
#include <map>

namespace manual {

class MorphSession {
public:
    static constexpr int kUndoLimit = 20;
    static constexpr int kMinScale = -300; // strength in percent
    static constexpr int kMaxScale = 300;

    explicit MorphSession(const imaging::Picture& picture);

    const imaging::Picture& destination() const { return destination_; }
    // The rendered picture at 24 bits (transparent parts black).
    imaging::Picture result() const { return fx::morphResult(destination_); }
    const fx::DisplacementMap& map() const { return map_; }
    bool changed() const { return changed_; }

    const fx::MorphBrushParameters& brush() const { return brush_; }
    // Rebuilds both meshes.
    void setBrush(const fx::MorphBrushParameters& brush);
    const fx::MorphMesh& mesh(fx::MorphButton button) const;

    // Strength in percent (-300..300); re-renders the whole picture.
    void setScalePercent(int percent);
    int scalePercent() const { return scalePercent_; }

    // The brush square centred on `pointer` (picture coordinates). A press only starts the
    // stroke; moves and repeats apply the brush and return the rectangle re-rendered (empty when
    // nothing changed).
    void press(fx::MorphButton button, QPoint pointer);
    QRect move(QPoint pointer);
    QRect repeat();
    void release();
    bool buttonHeld() const { return held_; }

    bool canUndo() const { return !undo_.empty(); }
    // Takes back the last stroke; the rectangle re-rendered.
    QRect undo();
    // Map back to zero, strength 100, undo steps dropped.
    void reset();

private:
    static constexpr int kTile = 64;
    struct Step {
        std::map<int, std::vector<fx::FixedVector>> tiles; // tile number -> old cells, row by row
    };

    QPoint squareAt(QPoint pointer) const;
    QRect applyAt(QPoint topLeft);
    void keepTiles(const QRect& area);
    QRect tileRect(int tile) const;

    imaging::Picture source_;
    imaging::Picture destination_;
    fx::DisplacementMap map_;
    fx::MorphBrushParameters brush_;
    fx::MorphMesh meshes_[2];
    int scalePercent_ = 100;

    bool held_ = false;
    fx::MorphButton button_ = fx::MorphButton::Left;
    QPoint last_;
    fx::FixedVector drag_;
    bool changed_ = false;
    std::deque<Step> undo_;
};

} // namespace manual
