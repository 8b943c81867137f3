/*
 * Implements the effect host: each effect or adjustment empties the work bitmap, recomputes it
 * from the untouched picture and tells the preview. HandBack routes the take-back through the
 * current hand-over once the guard allows it and reports each result it produces to the tookBack
 * listener.
 */
#include "manual/ZudDrawImage.h"

namespace manual {

TjanDrawImage::TjanDrawImage(std::uint64_t seed) : random_(seed)
{
    // Starts with a 256 x 256 picture, and the result starts as the same picture.
    surface_.picture = imaging::Picture(256, 256);
    surface_.result = surface_.picture;
}

void TjanDrawImage::ApplyEffect(fx::ManualEffect effect, int value, int extra)
{
    releaseWorkBitmap();
    // The host's generator is handed in, so the noise effects continue its sequence from call to
    // call.
    surface_.result = fx::applyManualEffect(surface_.picture, {effect, value, extra}, random_);
    if (previewChanged_)
        previewChanged_();
}

void TjanDrawImage::ApplyAdjustments(int brightness, int colour, int contrast)
{
    lastAdjustments_ = {brightness, colour, contrast};
    releaseWorkBitmap();
    surface_.result = fx::applyAdjustments(surface_.picture, lastAdjustments_);
    if (previewChanged_)
        previewChanged_();
}

void TjanDrawImage::releaseWorkBitmap()
{
    // The last result goes before the next is made: a full-size picture is not held twice.
    surface_.result = imaging::Picture();
}

editor::HandOverResult TjanDrawImage::HandBack(bool enlarged)
{
    // Without a hand-over the failure returns at once, and tookBack_ is not called.
    if (!handOver_)
        return editor::HandOverResult::failed(QStringLiteral("There is no picture to take back."), false);
    // A missing guard counts as consent; a refusal is still reported to tookBack_, and `enlarged`
    // picks the enlarged take-back.
    const editor::HandOverResult result = handBackGuard_ && !handBackGuard_()
        ? editor::HandOverResult::failed(
              QStringLiteral("The picture has changed in the meantime; the result was not taken over."), false)
        : enlarged ? handOver_->TakeBackEnlarged()
                   : handOver_->TakeBackFromDrawingSurface();
    if (tookBack_)
        tookBack_(result);
    return result;
}

} // namespace manual
