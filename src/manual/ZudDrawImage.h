#pragma once
// TjanDrawImage, the effect host of the manual effects window: the picture the editor hands over
// (`Picture`), the working bitmap every effect writes (`WorkBitmap`), the take-back through the
// drawing-surface hand-over, and what lasts from one use of the window to the next: the noise
// generator and the adjustment values last applied. The pixel work is done by the functions of
// src/fx. Each effect and each adjustment starts again from `Picture`, so moving a slider back
// never accumulates earlier results.
//
// The editor's ManualEffectsTool owns one host; the window works on it by reference.
// `Picture` and `WorkBitmap` are the two pictures of an editor::DrawingSurface, 24 bits, in
// the layout of imaging/Picture.h. User-interface thread only.

#include "editor/DrawingSurface.h"
#include "fx/Adjustments.h"
#include "fx/ManualEffect.h"
#include "fx/PaintRandom.h"

#include <cstdint>
#include <functional>

namespace manual {

class TjanDrawImage {
public:
    // `seed` starts the generator of the two noise effects.
    explicit TjanDrawImage(std::uint64_t seed = fx::PaintRandom::defaultSeed);
    TjanDrawImage(const TjanDrawImage&) = delete;
    TjanDrawImage& operator=(const TjanDrawImage&) = delete;

    editor::DrawingSurface& surface() { return surface_; }
    imaging::Picture& Picture() { return surface_.picture; }
    const imaging::Picture& WorkBitmap() const { return surface_.result; }

    // WorkBitmap := fx::applyManualEffect on Picture; the noise effects draw on from the host's
    // generator, so every call shows new noise. Then the preview is told.
    void ApplyEffect(fx::ManualEffect effect, int value, int extra);
    // WorkBitmap := fx::applyAdjustments on Picture; the values are kept as the last ones. Then
    // the preview is told.
    void ApplyAdjustments(int brightness, int colour, int contrast);
    fx::AdjustValues lastAdjustments() const { return lastAdjustments_; }

    // Called after every effect and adjustment (the window shows WorkBitmap).
    void setPreviewChanged(std::function<void()> changed) { previewChanged_ = std::move(changed); }

    // The drawing-surface hand-over in progress (set by whoever loaded the surface, cleared
    // afterwards) and the take-back through it. Without one the take-back fails.
    void setHandOver(editor::DrawingSurfaceHandOver* handOver) { handOver_ = handOver; }
    editor::DrawingSurfaceHandOver* handOver() const { return handOver_; }
    editor::HandOverResult HandBack(bool enlarged);
    // Asked before a take-back; false refuses it (the editor's picture has changed meanwhile).
    void setHandBackGuard(std::function<bool()> guard) { handBackGuard_ = std::move(guard); }
    // Told after every take-back, with its result (the editor refreshes its view).
    void setTookBack(std::function<void(const editor::HandOverResult&)> told) { tookBack_ = std::move(told); }

private:
    void releaseWorkBitmap();

    editor::DrawingSurface surface_;
    fx::PaintRandom random_;
    fx::AdjustValues lastAdjustments_ = fx::kNeutralAdjustValues;
    std::function<void()> previewChanged_;
    editor::DrawingSurfaceHandOver* handOver_ = nullptr;
    std::function<bool()> handBackGuard_;
    std::function<void(const editor::HandOverResult&)> tookBack_;
};

// Sets the host's hand-over for its lifetime and clears it again.
class HandOverScope {
public:
    HandOverScope(TjanDrawImage& host, editor::DrawingSurfaceHandOver& handOver) : host_(host)
    {
        host_.setHandOver(&handOver);
    }
    ~HandOverScope() { host_.setHandOver(nullptr); }
    HandOverScope(const HandOverScope&) = delete;
    HandOverScope& operator=(const HandOverScope&) = delete;

private:
    TjanDrawImage& host_;
};

} // namespace manual
