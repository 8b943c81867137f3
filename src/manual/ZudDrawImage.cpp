#include "manual/ZudDrawImage.h"

namespace manual {
namespace {

EffectsWindowLink* gWindow = nullptr;

// Channel, whether the other two channels are cleared.
struct Band {
    PaintChannel channel;
    bool clearOthers;
};

Band bandOf(ManualEffect effect)
{
    switch (effect) {
    case ManualEffect::Red: return {PaintChannel::Red, true};
    case ManualEffect::Green: return {PaintChannel::Green, true};
    case ManualEffect::Blue: return {PaintChannel::Blue, true};
    case ManualEffect::XRed: return {PaintChannel::Red, false};
    case ManualEffect::XGreen: return {PaintChannel::Green, false};
    default: return {PaintChannel::Blue, false};
    }
}

} // namespace

TjanDrawImage::TjanDrawImage(std::uint64_t seed) : fx_(seed)
{
    surface_.picture = imaging::Picture(256, 256);
    surface_.result = surface_.picture;
}

EffectsWindowLink* TjanDrawImage::windowLink()
{
    return gWindow;
}

void TjanDrawImage::setWindowLink(EffectsWindowLink* window)
{
    gWindow = window;
}

void TjanDrawImage::LoadWorkBitmap()
{
    imaging::Picture copy = surface_.picture;
    if (copy.isNull())
        copy = imaging::Picture(1, 1);
    copy.convertTo(24);
    surface_.result = copy;
}

void TjanDrawImage::ApplyEffect(ManualEffect effect, int value, int extra)
{
    LoadWorkBitmap();
    effectOnWorkBitmap(effect, value, extra);
    if (previewChanged_)
        previewChanged_();
}

void TjanDrawImage::effectOnWorkBitmap(ManualEffect effect, int value, int extra)
{
    imaging::Picture& work = surface_.result;
    const Bitmap24 view(work);
    // The warps read an unaltered copy of the same size and write into the working bitmap.
    const auto warp = [&](const auto& run) {
        imaging::Picture source = work;
        source.convertTo(24);
        const Bitmap24 sourceView(source); // detaches the copy from the working bitmap
        run(ConstBitmap24(sourceView));
    };
    using E = ManualEffect;
    switch (effect) {
    case E::LightSplit: LightCurve(view, value, curve_); break;
    case E::Relief: fx_.ReliefShade(view); break;
    case E::Skew: SkewRows(work, value); break;
    case E::Plasma:
        warp([&](ConstBitmap24 source) { fx_.PlasmaWarp(source, source, view, value, extra); });
        break;
    case E::Solarize: fx_.SolarizeAbove(view, value); break;
    case E::Poster: fx_.PosterizeStep(view, value); break;
    case E::Blur: fx_.RepeatedBlur(view, value); break;
    case E::ColourNoise: fx_.ColorNoise(view, value); break;
    case E::MonoNoise: fx_.MonoNoise(view, value); break;
    case E::Motion: fx_.EdgeWrapBlend(view, value); break;
    case E::Mosaic: fx_.BlockMosaic(view, value); break;
    case E::Swirl: warp([&](ConstBitmap24 source) { fx_.SwirlWarp(source, view, value); }); break;
    case E::Fisheye:
        warp([&](ConstBitmap24 source) { fx_.FisheyeWarp(source, view, value / 100.0); });
        break;
    case E::Red:
    case E::Green:
    case E::Blue:
    case E::XRed:
    case E::XGreen:
    case E::XBlue: {
        const Band band = bandOf(effect);
        fx_.ChannelBand(view, band.channel, extra, value, band.clearOthers);
        break;
    }
    case E::TilesSplit: fx_.TileGrid(view, value); break;
    case E::TilesOverlap: fx_.TileOverlap(view, value); break;
    }
}

void TjanDrawImage::ApplyAdjustments(int brightness, int colour, int contrast)
{
    LoadWorkBitmap();
    fx_.AdjustColours(Bitmap24(surface_.result), brightness, colour, contrast);
    lastAdjustments_ = {brightness, colour, contrast};
    if (previewChanged_)
        previewChanged_();
}

editor::HandOverResult TjanDrawImage::HandBack(bool enlarged)
{
    if (!handOver_)
        return editor::HandOverResult::failed(QStringLiteral("There is no picture to take back."), false);
    const editor::HandOverResult result = handBackGuard_ && !handBackGuard_()
        ? editor::HandOverResult::failed(
              QStringLiteral("The picture has changed in the meantime; the result was not taken over."), false)
        : enlarged ? handOver_->TakeBackEnlarged()
                   : handOver_->TakeBackFromDrawingSurface();
    if (tookBack_)
        tookBack_(result);
    return result;
}

// ---- entry points ----------------------------------------------------------------------

void TjanDrawImage::PrepareEffectsWindow(bool adjust)
{
    if (gWindow)
        gWindow->showPanel(adjust ? EffectsPanel::Adjust : EffectsPanel::Effect);
}

bool TjanDrawImage::OpenEffectsWindow(bool adjust)
{
    if (!gWindow)
        return false;
    gWindow->showPanel(adjust ? EffectsPanel::Adjust : EffectsPanel::Effect);
    return gWindow->runModal();
}

void TjanDrawImage::ShowAutoImprove()
{
    if (!gWindow) {
        ApplyAdjustments(kAutoImproveValues.brightness, kAutoImproveValues.colour, kAutoImproveValues.contrast);
        return;
    }
    gWindow->showPanel(EffectsPanel::Automatic);
    gWindow->showNonModal();
    gWindow->AutoImprove();
}

void TjanDrawImage::RunAutoImprove()
{
    if (!gWindow) {
        ApplyAdjustments(kAutoImproveValues.brightness, kAutoImproveValues.colour, kAutoImproveValues.contrast);
        HandBack(false);
        return;
    }
    gWindow->showPanel(EffectsPanel::Automatic);
    gWindow->AutoImproveAndHandBack();
}

void TjanDrawImage::ApplyAdjustValues(int brightness, int colour, int contrast)
{
    if (!gWindow) {
        ApplyAdjustments(brightness, colour, contrast);
        return;
    }
    gWindow->showPanel(EffectsPanel::Automatic);
    gWindow->ApplyValues(brightness, colour, contrast);
}

void TjanDrawImage::ReapplyAdjustments()
{
    if (!gWindow) {
        ApplyAdjustments(lastAdjustments_.brightness, lastAdjustments_.colour, lastAdjustments_.contrast);
        HandBack(false);
        return;
    }
    gWindow->showPanel(EffectsPanel::Automatic);
    gWindow->ReapplyAndHandBack();
}

} // namespace manual
