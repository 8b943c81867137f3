/*
 * Implements the library's two entry points on LibRaw, reading the file only through the host's
 * callback table: readInfo reports shot data, texts and output size, and decode unpacks,
 * interpolates and renders into the caller's 8-bit rows. Rendering takes histogram, white point
 * and tone curve from the host's hooks where set and from its own fallbacks otherwise. With both
 * liveAdjust and liveAdjustOverride set, decode loops, letting the host stop, render again or
 * decode again.
 */
#include "rawdecode/library/DecodePipeline.h"

#include "rawdecode/library/CallbackDataStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace rawdecode {

namespace {

// A size word other than this build's sizeof, or a null stream, makes either entry point return
// RAWDECODE_BAD_RECORD.
bool recordOk(const RawFileAccessTable* table, RawStream* stream)
{
    return table != nullptr && table->size == int32_t(sizeof(RawFileAccessTable))
        && stream != nullptr;
}

void copyText(char* target, const char* text)
{
    if (target == nullptr)
        return;
    // strncpy leaves no terminator for texts of 63 bytes or more, so the last byte is set on the
    // next line.
    std::strncpy(target, text, RAWDECODE_TEXT_SIZE - 1);
    target[RAWDECODE_TEXT_SIZE - 1] = 0;
}

// Codes 3, 5 and 6 give 180, 270 and 90; all others, mirrored ones included, report 0.
int degreesOfFlip(int flip)
{
    switch (flip) {
    case 3: return 180;
    case 5: return 270;
    case 6: return 90;
    default: return 0;
    }
}

// The inverse for user_flip; any other angle, -1 included, gives -1, which LibRaw takes as the
// file's own orientation.
int flipOfDegrees(int degrees)
{
    switch (degrees) {
    case 0: return 0;
    case 90: return 6;
    case 180: return 3;
    case 270: return 5;
    default: return -1;
    }
}

struct ProgressTarget {
    RawHooks* hooks = nullptr;
    uint8_t* abortFlag = nullptr;
};

// The abort byte is polled on every progress step; returning 1 makes LibRaw stop with
// LIBRAW_CANCELLED_BY_CALLBACK.
int libRawProgress(void* data, LibRaw_progress stage, int iteration, int expected)
{
    auto* target = static_cast<ProgressTarget*>(data);
    if (target->hooks != nullptr && target->hooks->progress != nullptr)
        target->hooks->progress(int(stage), expected, iteration, target->hooks->userData,
                                libraw_strprogress(stage));
    return target->abortFlag != nullptr && *target->abortFlag != 0 ? 1 : 0;
}

// Opens the file through the callbacks and fills the shot information and the three texts.
int openRaw(LibRaw& raw, CallbackDataStream& input, RawShotInfo* shot, char* make, char* model,
            char* dateTime)
{
    const int result = raw.open_datastream(&input);
    if (result != LIBRAW_SUCCESS)
        return result;
    if (shot != nullptr) {
        shot->iso = int32_t(std::lround(raw.imgdata.other.iso_speed));
        shot->shutter = raw.imgdata.other.shutter;
        shot->aperture = raw.imgdata.other.aperture;
        shot->focalLength = raw.imgdata.other.focal_len;
        // Pictures without a colour filter (scanners, linear DNGs) take no custom balance.
        shot->lockWhiteBalance = raw.imgdata.idata.filters == 0 ? 1 : 0;
        shot->cameraRotation = degreesOfFlip(raw.imgdata.sizes.flip);
    }
    copyText(make, raw.imgdata.idata.make);
    copyText(model, raw.imgdata.idata.model);
    if (dateTime != nullptr) {
        dateTime[0] = 0;
        // A zero or negative timestamp leaves the date text empty.
        const time_t stamp = raw.imgdata.other.timestamp;
        struct tm local {};
        if (stamp > 0 && localtime_r(&stamp, &local) != nullptr)
            std::strftime(dateTime, RAWDECODE_TEXT_SIZE, "%Y:%m:%d %H:%M:%S", &local);
    }
    return LIBRAW_SUCCESS;
}

// Brightness is not passed to LibRaw; render applies it through the tone curve.
void applyOptions(libraw_output_params_t& p, const RawDecodeOptions& o)
{
    p.user_black = o.blackLevel;
    p.user_sat = o.saturation;
    for (int c = 0; c < 4; ++c)
        p.user_mul[c] = o.customMultipliers[c];
    // noColourBalance wins over custom multipliers: {2, 1, 1.5, 1} becomes all 1.0.
    if (o.noColourBalance)
        for (float& m : p.user_mul)
            m = 1.0f;
    p.four_color_rgb = o.fourColours;
    p.user_qual = std::clamp<int>(o.quality, 0, 3);
    p.half_size = o.halfSize;
    p.use_auto_wb = o.autoWhiteBalance;
    p.use_camera_wb = o.cameraWhiteBalance;
    p.output_color = std::clamp<int>(o.colourSpace, 0, 5);
    p.highlight = std::clamp(o.highlightMode, 0, 9);
    p.med_passes = std::clamp(o.medianPasses, 0, 255);
    p.user_flip = flipOfDegrees(o.userRotation);
    p.threshold = float(std::max(0, o.noiseThreshold));
    p.output_bps = 16;
    p.no_auto_bright = 1; // the white point and the tone curve are ours
}

// Live values go into the kept options and all options are reapplied, so the next dcraw_process
// uses them; a threshold of 99.6 becomes 100.
void applyLiveParams(libraw_output_params_t& p, const RawLiveParams& live, RawDecodeOptions& o)
{
    o.brightness = live.brightness;
    o.autoWhiteBalance = uint8_t(live.autoWhiteBalance != 0);
    o.cameraWhiteBalance = uint8_t(live.cameraWhiteBalance != 0);
    for (int c = 0; c < 4; ++c)
        o.customMultipliers[c] = live.customMultipliers[c];
    o.colourSpace = uint8_t(std::clamp(live.colourSpace, 0, 5));
    o.noiseThreshold = int32_t(std::lround(live.noiseThreshold));
    o.quality = uint8_t(std::clamp(live.quality, 0, 3));
    applyOptions(p, o);
}

// The white point when the host's finder gives none: the level below which all but one percent
// of every colour's values lie.
int ownWhitePoint(const uint32_t* histogram, int colours, int64_t pixels)
{
    // One percent of the pixel count is the clip limit: with 1,000,000 pixels the limit is 10,000,
    // and top bins 8191, 8190, 8189 holding 4000, 3000 and 5000 pass it at 8189, which becomes
    // that colour's level.
    const int64_t limit = pixels / 100;
    int white = 0;
    for (int c = 0; c < std::min(colours, 4); ++c) {
        const uint32_t* h = histogram + c * RAWDECODE_HISTOGRAM_BINS;
        int value = RAWDECODE_HISTOGRAM_BINS;
        int64_t total = 0;
        // The last bin summed is 33, so a colour that never passes the limit, as with an all-zero
        // histogram, yields 32; the largest level over at most four colours wins.
        while (--value > 32)
            if ((total += h[value]) > limit)
                break;
        white = std::max(white, value);
    }
    return white;
}

void ownToneCurve(uint16_t* curve, int white, float brightness)
{
    const double w = std::max(double(white), 0.00001);
    const double b = std::max(double(brightness), 0.00001);
    for (int i = 0; i < 65536; ++i) {
        // 8 * white is the 16-bit input that reaches full output: with white 4096 and brightness
        // 1, input 32768 gives r = 1, stored clamped as 65535, and brighter inputs saturate.
        const double r = i * b / (8.0 * w);
        const double y = r <= 0.018 ? 4.5 * r : 1.099 * std::pow(r, 0.45) - 0.099;
        curve[i] = uint16_t(std::clamp(std::lround(65536.0 * y), 0L, 65535L));
    }
}

struct ToneValues {
    float gamma = 0.45f;
    float contrast = 1.0f;
    float offset = 0.0f;
};

// The 16-bit to 8-bit table: the tone curve, then the user's gamma, contrast and offset.
std::vector<uint8_t> outputTable(const std::vector<uint16_t>& curve, const ToneValues& tone)
{
    std::vector<uint8_t> table(65536);
    const bool neutral = std::fabs(tone.gamma - 0.45f) < 1e-6f && std::fabs(tone.contrast - 1.0f) < 1e-6f
        && std::fabs(tone.offset) < 1e-6f;
    // Gamma is relative to 0.45: gamma 0.9 gives exponent 2, turning a curve value of 0.5 into
    // 0.25. Contrast scales around 0.5 and offset shifts: with contrast 1.2 and offset 0.1, 0.5
    // becomes 0.6 and the entry floor(153.6) = 153.
    const double exponent = std::max(double(tone.gamma), 0.01) / 0.45;
    for (int v = 0; v < 65536; ++v) {
        if (neutral) {
            table[v] = uint8_t(curve[v] >> 8);
            continue;
        }
        double y = curve[v] / 65536.0;
        y = std::pow(y, exponent);
        y = 0.5 + (y - 0.5) * tone.contrast + tone.offset;
        table[v] = uint8_t(std::clamp(int(std::floor(y * 256.0)), 0, 255));
    }
    return table;
}

struct Frame {
    RawPixel* image = nullptr;
    int width = 0;
    int height = 0;
    int colours = 3;
    int flip = 0;
    // Flip bit 4 transposes: 6000 x 4000 with flip 6 is written as 4000 x 6000.
    int outWidth() const { return (flip & 4) ? height : width; }
    int outHeight() const { return (flip & 4) ? width : height; }
};

// Each output position maps back to the source: transpose for bit 4 first, then bit 2 mirrors the
// row and bit 1 the column. Every row needs 3 * outWidth bytes, written in blue, green, red order.
void writeRows(const Frame& f, const std::vector<uint8_t>& table, uint8_t** rows)
{
    const int ow = f.outWidth();
    const int oh = f.outHeight();
    for (int r = 0; r < oh; ++r) {
        uint8_t* out = rows[r];
        for (int c = 0; c < ow; ++c) {
            int row = r;
            int col = c;
            if (f.flip & 4)
                std::swap(row, col);
            if (f.flip & 2)
                row = f.height - 1 - row;
            if (f.flip & 1)
                col = f.width - 1 - col;
            const uint16_t* p = f.image[size_t(row) * f.width + col];
            out[3 * c + 0] = table[p[2]];
            out[3 * c + 1] = table[p[1]];
            out[3 * c + 2] = table[p[0]];
        }
    }
}

void render(RawHooks* hooks, const RawDecodeOptions& options, const Frame& f,
            const ToneValues& tone, uint8_t** rows)
{
    // Without a buildHistogram hook the bins stay zero.
    std::vector<uint32_t> histogram(4 * RAWDECODE_HISTOGRAM_BINS, 0);
    if (hooks->buildHistogram != nullptr)
        hooks->buildHistogram(hooks, histogram.data(), f.image, f.height, f.width, f.colours,
                              f.flip, options.autoBrightMode);
    if (hooks->copyHistogram != nullptr)
        hooks->copyHistogram(hooks, histogram.data());

    int white = 0;
    // noAutoBrighten fixes white at 8192, the full 16-bit range; a zero or negative white from the
    // host's finder falls back to ownWhitePoint.
    if (options.noAutoBrighten)
        white = RAWDECODE_HISTOGRAM_BINS;
    else if (hooks->findWhitePoint != nullptr)
        white = hooks->findWhitePoint(hooks, histogram.data(), options.autoBrightMode,
                                      options.clipFraction);
    if (white <= 0)
        white = ownWhitePoint(histogram.data(), f.colours, int64_t(f.width) * f.height);

    std::vector<uint16_t> curve(65536);
    if (hooks->buildToneCurve != nullptr)
        hooks->buildToneCurve(hooks, curve.data(), white, options.brightness);
    else
        ownToneCurve(curve.data(), white, options.brightness);
    writeRows(f, outputTable(curve, tone), rows);
}

} // namespace

// half_size is set before adjust_sizes_info_only so the reported iwidth and iheight are already
// halved. No progress handler is set; the abort byte is read only at the end, turning a finished
// read into RAWDECODE_ABORTED.
int readInfo(const RawFileAccessTable* table, RawStream* stream, RawShotInfo* shot,
             int halfSize, int32_t* width, int32_t* height, int32_t* sensorWidth,
             int32_t* sensorHeight, char* make, char* model, char* dateTime, uint8_t* abortFlag)
{
    if (!recordOk(table, stream))
        return RAWDECODE_BAD_RECORD;
    auto raw = std::make_unique<LibRaw>();
    CallbackDataStream input(*table, stream);
    int result = openRaw(*raw, input, shot, make, model, dateTime);
    if (result != LIBRAW_SUCCESS)
        return result;
    raw->imgdata.params.half_size = halfSize != 0;
    result = raw->adjust_sizes_info_only();
    if (result != LIBRAW_SUCCESS)
        return result;
    const libraw_image_sizes_t& s = raw->imgdata.sizes;
    if (width != nullptr)
        *width = s.iwidth;
    if (height != nullptr)
        *height = s.iheight;
    if (sensorWidth != nullptr)
        *sensorWidth = s.raw_width;
    if (sensorHeight != nullptr)
        *sensorHeight = s.raw_height;
    return abortFlag != nullptr && *abortFlag ? RAWDECODE_ABORTED : RAWDECODE_OK;
}

int decode(const RawFileAccessTable* table, RawStream* stream, RawShotInfo* shot,
           RawHooks* hooks, RawDecodeOptions* options, uint8_t** rows, int32_t* width,
           int32_t* height, char* make, char* model, char* dateTime, uint8_t* abortFlag)
{
    // *width and *height come in as the capacity of rows.
    if (!recordOk(table, stream) || hooks == nullptr || hooks->size != int32_t(sizeof(RawHooks))
        || options == nullptr || options->size != int32_t(sizeof(RawDecodeOptions))
        || rows == nullptr || width == nullptr || height == nullptr)
        return RAWDECODE_BAD_RECORD;

    // The hooks read this copy of the options; live changes never go back to *options. ClearState
    // nulls decoderState on every return, before state is destroyed.
    RawDecoderState state{};
    state.options = *options;
    hooks->decoderState = &state;
    struct ClearState {
        RawHooks* hooks;
        ~ClearState() { hooks->decoderState = nullptr; }
    } clearState{hooks};

    auto raw = std::make_unique<LibRaw>();
    ProgressTarget progress{hooks, abortFlag};
    raw->set_progress_handler(libRawProgress, &progress);
    CallbackDataStream input(*table, stream);
    int result = openRaw(*raw, input, shot, make, model, dateTime);
    if (result != LIBRAW_SUCCESS)
        return result;
    applyOptions(raw->imgdata.params, state.options);
    // A cancel from the progress handler becomes RAWDECODE_ABORTED; other LibRaw codes pass
    // through.
    result = raw->unpack();
    if (result != LIBRAW_SUCCESS)
        return result == LIBRAW_CANCELLED_BY_CALLBACK ? RAWDECODE_ABORTED : result;

    // The tone values of the first rendering: a live adjustment asked without parameters only
    // reports them.
    ToneValues tone;
    // With null params the hook only reports the first tone values; without the hook the neutral
    // defaults stay.
    if (hooks->liveAdjust != nullptr)
        hooks->liveAdjust(hooks, nullptr, &tone.gamma, &tone.contrast, &tone.offset);

    RawImageStore store{};
    if (hooks->initImageStore != nullptr)
        hooks->initImageStore(hooks, &store);
    struct ReleaseStore {
        RawHooks* hooks;
        RawImageStore* store;
        ~ReleaseStore()
        {
            if (hooks->releaseImage != nullptr)
                hooks->releaseImage(hooks, store);
        }
    } releaseStore{hooks, &store};
    // Without both hooks the first rendering ends the call with RAWDECODE_OK.
    const bool live = hooks->liveAdjust != nullptr && hooks->liveAdjustOverride.code != nullptr;

    for (;;) {
        result = raw->dcraw_process();
        if (result != LIBRAW_SUCCESS)
            return result == LIBRAW_CANCELLED_BY_CALLBACK ? RAWDECODE_ABORTED : result;

        Frame frame;
        frame.image = reinterpret_cast<RawPixel*>(raw->imgdata.image);
        frame.width = raw->imgdata.sizes.iwidth;
        frame.height = raw->imgdata.sizes.iheight;
        frame.colours = raw->imgdata.idata.colors;
        frame.flip = raw->imgdata.sizes.flip;
        state.colours = frame.colours;
        std::memcpy(state.colourFilter, raw->imgdata.idata.cdesc, 4);
        state.colourFilter[4] = 0;
        state.resampleWidth = frame.width;
        state.resampleHeight = uint16_t(std::min(frame.height, 65535));
        state.width = uint16_t(std::min(frame.width, 65535));

        // A three-colour picture keeps leftovers of the second green in the fourth channel (LibRaw
        // folds it into the first green before interpolating); cleared, it cannot mislead the
        // green equalisation into darkening the interpolated green.
        if (frame.colours == 3) {
            const size_t pixels = size_t(frame.width) * frame.height;
            for (size_t i = 0; i < pixels; ++i)
                frame.image[i][3] = 0;
        }
        // The hook gets the image pointer by address and may replace it.
        if (hooks->postInterpolation != nullptr
            && hooks->postInterpolation(hooks, &frame.image, 1, frame.width, frame.height) != 0)
            return RAWDECODE_ABORTED;
        // For example, 6000 x 4000 with shrinkPower 1 renders as 3000 x 2000.
        if (state.options.shrink && state.options.shrinkPower > 0) {
            frame.width >>= state.options.shrinkPower;
            frame.height >>= state.options.shrinkPower;
        }

        const int outWidth = frame.outWidth();
        const int outHeight = frame.outHeight();
        // When the row array is too small, the needed size is written back with
        // RAWDECODE_TOO_FEW_ROWS: a capacity of 4000 x 3000 against an output of 6000 x 4000
        // returns 6000 and 4000.
        if (outHeight > RAWDECODE_MAX_ROWS || outWidth > *width || outHeight > *height) {
            *width = outWidth;
            *height = outHeight;
            return RAWDECODE_TOO_FEW_ROWS;
        }
        *width = outWidth;
        *height = outHeight;

        const size_t bytes = size_t(frame.width) * frame.height * sizeof(RawPixel);
        bool parked = false;
        // Only a successful park (0) lets a later render restore the image.
        if (live && hooks->parkImage != nullptr)
            parked = hooks->parkImage(hooks, &store, frame.image, bytes) == 0;

        int verdict = 1;
        while (verdict == 1) {
            // Checked before every rendering, repeated renders included.
            if (abortFlag != nullptr && *abortFlag)
                return RAWDECODE_ABORTED;
            render(hooks, state.options, frame, tone, rows);
            if (hooks->progress != nullptr)
                hooks->progress(-1, 0, 0, hooks->userData, "Done");
            if (!live)
                return RAWDECODE_OK;
            RawLiveParams params{};
            params.brightness = state.options.brightness;
            params.autoWhiteBalance = state.options.autoWhiteBalance;
            params.cameraWhiteBalance = state.options.cameraWhiteBalance;
            for (int c = 0; c < 4; ++c)
                params.customMultipliers[c] = state.options.customMultipliers[c];
            params.colourSpace = state.options.colourSpace;
            params.noiseThreshold = float(state.options.noiseThreshold);
            params.quality = state.options.quality;
            verdict = hooks->liveAdjust(hooks, &params, &tone.gamma, &tone.contrast, &tone.offset);
            // Rendering again takes only the brightness from params; the other fields wait for a
            // verdict of 2.
            if (verdict == 1) {
                state.options.brightness = params.brightness;
                if (parked && hooks->restoreImage != nullptr)
                    hooks->restoreImage(hooks, &store, frame.image, bytes);
            } else if (verdict == 2) {
                // Verdict 2 leaves the inner loop, and the outer loop runs dcraw_process again.
                applyLiveParams(raw->imgdata.params, params, state.options);
            }
        }
        if (hooks->releaseImage != nullptr)
            hooks->releaseImage(hooks, &store);
        if (hooks->initImageStore != nullptr)
            hooks->initImageStore(hooks, &store);
        // Any verdict other than 1 or 2, not just 0, ends with RAWDECODE_OK.
        if (verdict != 2)
            return RAWDECODE_OK;
    }
}

} // namespace rawdecode
