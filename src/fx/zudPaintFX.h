#pragma once
// The pixel effects of the manual effects window: point operations, noise, blur, relief,
// edge blending, mosaic, warps and tilings, all on 24-bit pictures (see Bitmap24.h).
//
// In-place operations read and write one view in the order rows top to bottom, pixels left to
// right; where a pass reads back values it wrote itself it runs on one thread. The warps compute
// every target pixel from unaltered source views, which must not share pixels with the target;
// they and the point operations split large pictures into row bands across threads
// (imaging::setWorkerThreads), with results identical to a single thread.
//
// Rounding is half to even; integer division truncates toward zero. Every operation accepts
// pictures of any size down to 1 x 1, and parameters outside their documented range are brought
// to the nearest value that keeps every index inside the picture.

#include "fx/Bitmap24.h"
#include "fx/PaintRandom.h"

#include <cstdint>
#include <functional>

namespace fx {

enum class PaintChannel { Blue = 0, Green = 1, Red = 2 };

class TjanPaintFX {
public:
    explicit TjanPaintFX(std::uint64_t seed = PaintRandom::defaultSeed) : random_(seed) {}

    // Called on the calling thread between groups of rows of the warps and between rows of tiles,
    // so a window can process its pending messages during long runs. Empty by default.
    void setMessagePump(std::function<void()> pump) { pump_ = std::move(pump); }

    // The generator the noise effects draw from, seeded at construction. A caller that keeps its
    // own generator between runs puts it in here and takes it back afterwards.
    PaintRandom& random() { return random_; }

    // Point operations, in place.
    void LightnessShift(Bitmap24 picture, int amount);       // amount -255..255
    void ContrastAdjust(Bitmap24 picture, int amount);       // amount -255..255
    void SaturationAdjust(Bitmap24 picture, int factor);     // factor 0..500, 255 neutral
    // LightnessShift, SaturationAdjust and ContrastAdjust in this order, in one pass.
    void AdjustColours(Bitmap24 picture, int lightness, int saturation, int contrast);
    void ColorNoise(Bitmap24 picture, int range);            // draws blue, green, red per pixel
    void MonoNoise(Bitmap24 picture, int range);             // one draw per pixel
    void SolarizeAbove(Bitmap24 picture, int threshold);     // inverts where channel mean > threshold
    void PosterizeStep(Bitmap24 picture, int step);          // step 1..255
    void ChannelBand(Bitmap24 picture, PaintChannel channel, int low, int high, bool clearOthers);

    // Neighbourhood operations, in place.
    void QuadBlur(Bitmap24 picture, int distance);
    void RepeatedBlur(Bitmap24 picture, int count);          // QuadBlur(3), count + 1 times
    void ReliefShade(Bitmap24 picture);
    void EdgeWrapBlend(Bitmap24 picture, int divisor);       // divisor >= 1
    void BlockMosaic(Bitmap24 picture, int blockSize);       // blockSize >= 1

    // Warps: target pixels computed from the source(s).
    void SwirlWarp(ConstBitmap24 source, Bitmap24 target, int amount);
    void FisheyeWarp(ConstBitmap24 source, Bitmap24 target, double factor);
    void PlasmaWarp(ConstBitmap24 colourSource, ConstBitmap24 indexSource, Bitmap24 target,
                    double amplitude, double divisor);

    // Tilings: the whole picture shrunk into square tiles drawn over it.
    void TileGrid(Bitmap24 picture, int size);
    void TileOverlap(Bitmap24 picture, int size);

private:
    PaintRandom random_;
    std::function<void()> pump_;
};

} // namespace fx
