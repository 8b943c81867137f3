/*
 * Wires a RawHookHost into the library's RawHooks table. Each default hook either calls the
 * override installed in the table or falls back to the program's own histogram, white point, tone
 * curve and image-store code. Callbacks get their host back from the hooks pointer or from
 * `userData`. The host must not move while the library holds its hooks, which is why copying is
 * deleted. The live adjustment writes into one tone-value record shared by the whole run, and a
 * render-again verdict is raised to a full decode when a non-brightness setting changed.
 */
#include "raw/RawHookHost.h"

#include "raw/AreaShrink.h"
#include "raw/GreenEqualisation.h"
#include "raw/RawHistogram.h"
#include "raw/RawImageStore.h"
#include "raw/RawToneCurve.h"
#include "raw/RawWhitePoint.h"

#include <cmath>
#include <cstring>

namespace raw {

RawToneValues& rawToneValues()
{
    // A function-local static, so every host and every decode in the run reads and writes the same
    // gamma, contrast and offset.
    static RawToneValues values;
    return values;
}

namespace {

template <typename Fn>
Fn methodCode(const RawMethod& method)
{
    // The stored code pointer is cast to whatever signature the caller names, so each call site
    // must use the signature the override was installed with.
    return reinterpret_cast<Fn>(method.code);
}

} // namespace

RawHookHost::RawHookHost() : slot_{}, displayHistogram_(4 * RAWDECODE_HISTOGRAM_BINS, 0)
{
    // The back-pointer lets of() recover the host, because `hooks` is the first member of Slot and
    // shares its address.
    slot_.host = this;
    RawHooks& hooks_ = slot_.hooks;
    hooks_.size = sizeof(RawHooks);
    hooks_.progress = progressHook;
    hooks_.userData = this;
    hooks_.copyHistogram = copyHistogramHook;
    hooks_.buildHistogram = buildHistogramHook;
    hooks_.findWhitePoint = whitePointHook;
    hooks_.buildToneCurve = toneCurveHook;
    hooks_.liveAdjust = liveAdjustHook;
    hooks_.postInterpolation = postInterpolationHook;
    // Capture-less lambdas convert to plain function pointers, so the image-store hooks can be set
    // inline.
    hooks_.parkImage = [](RawHooks*, RawImageStore* s, const void* image, size_t bytes) {
        return parkRawImage(s, image, bytes);
    };
    hooks_.restoreImage = [](RawHooks*, RawImageStore* s, void* image, size_t bytes) {
        return restoreRawImage(s, image, bytes);
    };
    hooks_.releaseImage = [](RawHooks*, RawImageStore* s) { releaseRawImage(s); };
    hooks_.initImageStore = [](RawHooks*, RawImageStore* s) { initialiseRawImageStore(s); };
    // The tone-curve and live-adjustment overrides are installed from the start, so those hooks
    // take the override path unless a caller clears them.
    hooks_.toneCurveOverride = {reinterpret_cast<void*>(&standardToneCurveOverride), this};
    hooks_.liveAdjustOverride = {reinterpret_cast<void*>(&liveAdjustOverrideCall), this};
    hooks_.greenEqualisationVeto = {reinterpret_cast<void*>(&greenVetoOverride), this};
}

void RawHookHost::progressHook(int phase, int total, int current, void* userData, const char* text)
{
    auto* host = static_cast<RawHookHost*>(userData);
    // A null text becomes "" so the std::function never receives a null C string.
    if (host != nullptr && host->progress)
        host->progress(phase, total, current, text != nullptr ? text : "");
}

void RawHookHost::copyHistogramHook(RawHooks* hooks, const uint32_t* histogram)
{
    // Copies the full 4 × 8192 histogram into the host's display copy; `histogram` must hold that
    // many values.
    std::memcpy(of(hooks)->displayHistogram_.data(), histogram,
                4 * RAWDECODE_HISTOGRAM_BINS * sizeof(uint32_t));
}

void RawHookHost::buildHistogramHook(RawHooks* hooks, uint32_t* histogram, const RawPixel* image,
                                     int rows, int columns, int colours, int flip, int mode)
{
    if (hooks->histogramOverride.code != nullptr) {
        using Fn = void (*)(void*, uint32_t*, const RawPixel*, int, int, int, int, int);
        methodCode<Fn>(hooks->histogramOverride)(hooks->histogramOverride.data, histogram, image,
                                                 rows, columns, colours, flip, mode);
        return;
    }
    // The progress callback is forwarded as phase 1 with a fixed label, once every eighth row.
    buildRawHistogram(histogram, image, rows, columns, colours, flip, mode, [hooks](int total, int row) {
        if (hooks->progress != nullptr)
            hooks->progress(1, total, row, hooks->userData, "Making Histogram");
    });
}

int RawHookHost::whitePointHook(RawHooks* hooks, const uint32_t* histogram, int mode, float clip)
{
    if (hooks->whitePointOverride.code != nullptr) {
        using Fn = int (*)(void*, const uint32_t*, int, float);
        return methodCode<Fn>(hooks->whitePointOverride)(hooks->whitePointOverride.data, histogram,
                                                         mode, clip);
    }
    return findRawWhitePoint(histogram, mode, clip);
}

void RawHookHost::toneCurveHook(RawHooks* hooks, uint16_t* curve, int white, float brightness)
{
    if (hooks->toneCurveOverride.code != nullptr) {
        using Fn = void (*)(void*, uint16_t*, int, float);
        methodCode<Fn>(hooks->toneCurveOverride)(hooks->toneCurveOverride.data, curve, white,
                                                 brightness);
        return;
    }
    buildStandardToneCurve(curve, white, brightness);
}

// Ends in the same standard curve as the fallback; `data` is ignored.
void RawHookHost::standardToneCurveOverride(void* data, uint16_t* curve, int white, float brightness)
{
    buildStandardToneCurve(curve, white, brightness);
}

int RawHookHost::escalate(int verdict, const RawLiveParams& before, const RawLiveParams& after)
{
    // Only a render-again request (1) can be raised; 0 and 2 pass through unchanged.
    if (verdict != 1)
        return verdict;
    bool changed = before.autoWhiteBalance != after.autoWhiteBalance
        || before.cameraWhiteBalance != after.cameraWhiteBalance
        || before.colourSpace != after.colourSpace || before.quality != after.quality
        || before.noiseThreshold != after.noiseThreshold;
    // Multipliers count as changed only beyond 0.001. For example, 2.0 → 2.0005 keeps 1, while 2.0
    // → 2.1 gives 2.
    for (int c = 0; c < 4; ++c)
        changed = changed || std::fabs(before.customMultipliers[c] - after.customMultipliers[c]) > 0.001f;
    return changed ? 2 : 1;
}

int RawHookHost::liveAdjustHook(RawHooks* hooks, RawLiveParams* params, float* gamma,
                                float* contrast, float* offset)
{
    RawToneValues& tone = rawToneValues();
    // Asked without parameters, the library only wants the tone values of its first rendering.
    if (params == nullptr || hooks->liveAdjustOverride.code == nullptr) {
        if (gamma != nullptr)
            *gamma = tone.gamma;
        if (contrast != nullptr)
            *contrast = tone.contrast;
        if (offset != nullptr)
            *offset = tone.offset;
        return 0;
    }
    const RawLiveParams before = *params;
    using Fn = int (*)(void*, RawLiveParams*, float*, float*, float*);
    // The override writes straight into the shared tone values, so later renderings and later
    // decodes start from whatever it left there.
    const int verdict = methodCode<Fn>(hooks->liveAdjustOverride)(
        hooks->liveAdjustOverride.data, params, &tone.gamma, &tone.contrast, &tone.offset);
    *gamma = tone.gamma;
    *contrast = tone.contrast;
    *offset = tone.offset;
    // With verdict 1, a quality change from 1 to 2 returns 2, while a brightness-only change stays
    // 1.
    return escalate(verdict, before, *params);
}

int RawHookHost::liveAdjustOverrideCall(void* data, RawLiveParams* params, float*, float*, float*)
{
    auto* host = static_cast<RawHookHost*>(data);
    // With no live-adjust function set, the verdict is 0, which finishes at once.
    if (!host->liveAdjust)
        return 0;
    return host->liveAdjust(*params);
}

void RawHookHost::greenVetoOverride(void* data, uint8_t* equalise)
{
    // Only ever clears the flag; it never turns equalisation on.
    if (static_cast<RawHookHost*>(data)->vetoGreenEqualisation)
        *equalise = 0;
}

int RawHookHost::postInterpolationHook(RawHooks* hooks, RawPixel** image, int /*phase*/,
                                       int width, int height)
{
    const RawDecoderState* state = hooks->decoderState;
    // Returns -1 without touching the picture when the decoder state or the picture is absent.
    if (state == nullptr || image == nullptr || *image == nullptr)
        return -1;
    uint8_t equalise = greenEqualisationDue(*state) ? 1 : 0;
    if (equalise && hooks->greenEqualisationVeto.code != nullptr) {
        using Fn = void (*)(void*, uint8_t*);
        methodCode<Fn>(hooks->greenEqualisationVeto)(hooks->greenEqualisationVeto.data, &equalise);
    }
    if (equalise)
        equaliseGreens(*image, int64_t(width) * height);
    if (state->options.shrink && state->options.shrinkPower > 0) {
        // Any exception from the shrink, such as a failed allocation, becomes -1 instead of
        // crossing back into the library.
        try {
            if (!shrinkByAreaAverage(*image, width, height, state->options.shrinkPower))
                return -1;
        } catch (...) {
            return -1;
        }
    }
    // The caller's after-hook sees the picture after equalisation and shrinking.
    if (hooks->afterPostInterpolation.code != nullptr) {
        using Fn = void (*)(void*, RawPixel**, int, int);
        methodCode<Fn>(hooks->afterPostInterpolation)(hooks->afterPostInterpolation.data, image,
                                                      width, height);
    }
    return 0;
}

} // namespace raw
