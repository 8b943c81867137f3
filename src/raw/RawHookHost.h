#pragma once
// The host's side of RawHooks: the default hooks the library calls, the display histogram they
// fill, and the overrides a caller (the import window) installs.

#include "rawdecode/RawDecodeApi.h"

#include <functional>
#include <vector>

namespace raw {

// The tone values handed to the live adjustment: gamma, contrast and brightness offset. Shared by
// the whole program run; 0.45, 1 and 0 at start.
struct RawToneValues {
    float gamma = 0.45f;
    float contrast = 1.0f;
    float offset = 0.0f;
};
RawToneValues& rawToneValues();

class RawHookHost {
public:
    RawHookHost();
    RawHookHost(const RawHookHost&) = delete;
    RawHookHost& operator=(const RawHookHost&) = delete;

    // What the library is handed.
    RawHooks* hooks() { return &slot_.hooks; }

    // Progress: (phase, total, current, text); phase -1 means done.
    std::function<void(int, int, int, const char*)> progress;
    // Live adjustment: fills the parameters and returns 0 (finish), 1 (render again) or 2.
    std::function<int(RawLiveParams&)> liveAdjust;
    // Cancels the green equalisation.
    bool vetoGreenEqualisation = false;

    // The library's last histogram (4 × 8192).
    const std::vector<uint32_t>& displayHistogram() const { return displayHistogram_; }

    // The 1 → 2 rule: a request to render again becomes a new decode when any setting beyond the
    // brightness changed.
    static int escalate(int verdict, const RawLiveParams& before, const RawLiveParams& after);

private:
    // The hooks record with the host behind it, so that every callback finds its host.
    struct Slot {
        RawHooks hooks;
        RawHookHost* host;
    };
    static RawHookHost* of(RawHooks* hooks) { return reinterpret_cast<Slot*>(hooks)->host; }
    static void progressHook(int phase, int total, int current, void* userData, const char* text);
    static void copyHistogramHook(RawHooks* hooks, const uint32_t* histogram);
    static void buildHistogramHook(RawHooks* hooks, uint32_t* histogram, const RawPixel* image,
                                   int rows, int columns, int colours, int flip, int mode);
    static int whitePointHook(RawHooks* hooks, const uint32_t* histogram, int mode, float clip);
    static void toneCurveHook(RawHooks* hooks, uint16_t* curve, int white, float brightness);
    static int liveAdjustHook(RawHooks* hooks, RawLiveParams* params, float* gamma,
                              float* contrast, float* offset);
    static int postInterpolationHook(RawHooks* hooks, RawPixel** image, int phase, int width,
                                     int height);
    static void standardToneCurveOverride(void* data, uint16_t* curve, int white, float brightness);
    static int liveAdjustOverrideCall(void* data, RawLiveParams* params, float* gamma,
                                      float* contrast, float* offset);
    static void greenVetoOverride(void* data, uint8_t* equalise);

    Slot slot_;
    std::vector<uint32_t> displayHistogram_;
};

} // namespace raw
