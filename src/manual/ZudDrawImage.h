#pragma once
// TjanDrawImage, the effect host: the picture the editor hands over (`Picture`), the working
// bitmap every effect writes (`WorkBitmap`) and the pixel effect library that does the work.
// Each effect and each adjustment starts again from `Picture`, so moving a slider back never
// accumulates earlier results.
//
// The host also drives the program's one manual effects window through EffectsWindowLink: the
// window registers itself when it is made (by the first host's owner) and unregisters when it
// is destroyed. Without a window the entry points that need none still work (series runs and
// the command-line tool): the automatic improvement and the adjustments are applied with the
// last values and handed back directly.
//
// `Picture` and `WorkBitmap` are the two pictures of an editor::DrawingSurface, 24 bits, in
// the layout of imaging/Picture.h. User-interface thread only.

#include "editor/DrawingSurface.h"
#include "manual/DrawImageOperations.h"
#include "manual/ManualEffectEntries.h"
#include "manual/zudPaintFX.h"

#include <cstdint>
#include <functional>

namespace manual {

enum class EffectsPanel { Adjust, Effect, Automatic };

// Brightness and contrast -255..255; colour is the slider position 0..500, 250 the neutral
// position of the window (the factor 250/255 desaturates very slightly, 255 changes nothing).
struct AdjustValues {
    int brightness = 0;
    int colour = 250;
    int contrast = 0;
    bool operator==(const AdjustValues&) const = default;
};
inline constexpr int kBrightnessMinimum = -255;
inline constexpr int kBrightnessMaximum = 255;
inline constexpr int kContrastMinimum = -255;
inline constexpr int kContrastMaximum = 255;
inline constexpr int kColourSliderMinimum = 0;
inline constexpr int kColourSliderMaximum = 500;
inline constexpr AdjustValues kNeutralAdjustValues{0, 250, 0};
// The automatic improvement: a colour boost shown as +100.
inline constexpr AdjustValues kAutoImproveValues{0, 350, 0};

// What the host asks of the manual effects window (see fBildModulZudEffects.h).
class EffectsWindowLink {
public:
    virtual ~EffectsWindowLink() = default;
    virtual void showPanel(EffectsPanel panel) = 0;
    // True when the window was left with OK.
    virtual bool runModal() = 0;
    virtual void showNonModal() = 0;
    virtual void AutoImprove() = 0;
    virtual void AutoImproveAndHandBack() = 0;
    virtual void ApplyValues(int brightness, int colour, int contrast) = 0;
    virtual void ReapplyAndHandBack() = 0;
};

class TjanDrawImage {
public:
    // `seed` starts the generator of the two noise effects.
    explicit TjanDrawImage(std::uint64_t seed = PaintRandom::defaultSeed);
    TjanDrawImage(const TjanDrawImage&) = delete;
    TjanDrawImage& operator=(const TjanDrawImage&) = delete;

    editor::DrawingSurface& surface() { return surface_; }
    imaging::Picture& Picture() { return surface_.picture; }
    const imaging::Picture& WorkBitmap() const { return surface_.result; }
    const CurveTable& curveTable() const { return curve_; }
    TjanPaintFX& paintFx() { return fx_; }

    // WorkBitmap := a 24-bit copy of Picture.
    void LoadWorkBitmap();
    // The entry's operation on a fresh copy of Picture, with the effect value and the hidden
    // extra value as the entry's row of the effect table says; then the preview is told.
    void ApplyEffect(ManualEffect effect, int value, int extra);
    // LightnessShift(brightness), SaturationAdjust(colour), ContrastAdjust(contrast) in this
    // order on a fresh copy of Picture; then the preview is told.
    void ApplyAdjustments(int brightness, int colour, int contrast);
    AdjustValues lastAdjustments() const { return lastAdjustments_; }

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

    // The program's manual effects window; nullptr until one is made.
    static EffectsWindowLink* windowLink();
    static void setWindowLink(EffectsWindowLink* window);

    // ---- entry points ------------------------------------------------------------------
    void PrepareEffectsWindow(bool adjust);
    // Shows the window modally; true when it was left with OK. False without a window.
    bool OpenEffectsWindow(bool adjust);
    void ShowAutoImprove();
    void RunAutoImprove();
    void ApplyAdjustValues(int brightness, int colour, int contrast);
    void ReapplyAdjustments();

private:
    void effectOnWorkBitmap(ManualEffect effect, int value, int extra);

    editor::DrawingSurface surface_;
    TjanPaintFX fx_;
    CurveTable curve_;
    AdjustValues lastAdjustments_ = kNeutralAdjustValues;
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
