#include "effects/LeadEffects.h"

#include "editor/EditorSession.h"
#include "editor/ToolHandOver.h"
#include "imaging/Filters.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <cmath>

namespace effects {

namespace {

// The imaging kernels write rows from several threads. A picture that still shares its pixels
// with a copy would be detached by each of them at once, so it gets its own pixels here first.
void ownPixels(imaging::Picture& picture)
{
    if (!picture.isNull())
        picture.scanLine(0);
}

} // namespace

void applyColourFactors(imaging::Picture& picture, ColourFactors percent)
{
    imaging::BalanceFactors factors;
    factors.red[0] = std::clamp(percent.red, 0, 100) / 100.0;
    factors.green[1] = std::clamp(percent.green, 0, 100) / 100.0;
    factors.blue[2] = std::clamp(percent.blue, 0, 100) / 100.0;
    ownPixels(picture);
    imaging::balanceColors(picture, factors);
}

int blurRadiusForSharpness(int position)
{
    return static_cast<int>(std::nearbyint(-position / 5.0));
}

int sharpnessLabelValue(int position)
{
    return static_cast<int>(std::nearbyint(position / 10.0));
}

void applySharpness(imaging::Picture& picture, int position)
{
    imaging::requirePicture(picture, "sharpness");
    const int p = std::clamp(position, kSharpenMinimum, kSharpenMaximum);
    ownPixels(picture);
    if (p < 0)
        imaging::gaussianBlur(picture, blurRadiusForSharpness(p));
    else
        imaging::sharpenPicture(picture, p);
}

QString percentLabel(const QString& prefix, int value)
{
    return prefix + QString::number(value) + QLatin1Char('%');
}

void LeadEffects::loadPicture(const imaging::Picture& workingPicture)
{
    original_ = workingPicture;
    preview_ = workingPicture;
}

void LeadEffects::setRedTrackBar(int position)
{
    trackBars_.red = std::clamp(position, kColourMinimum, kColourMaximum);
}

void LeadEffects::setGreenTrackBar(int position)
{
    trackBars_.green = std::clamp(position, kColourMinimum, kColourMaximum);
}

void LeadEffects::setBlueTrackBar(int position)
{
    trackBars_.blue = std::clamp(position, kColourMinimum, kColourMaximum);
}

void LeadEffects::setSharpenTrackBar(int position)
{
    trackBars_.sharpen = std::clamp(position, kSharpenMinimum, kSharpenMaximum);
}

void LeadEffects::FormActivate()
{
    FAborted = false;
    if (FMode == kColourMode) {
        trackBars_.red = trackBars_.green = trackBars_.blue = 100;
        labels_.red = labels_.green = labels_.blue = 100;
        FRedValue = FGreenValue = FBlueValue = 100;
    } else if (FMode == kSharpnessMode) {
        trackBars_.sharpen = 0;
        labels_.sharpen = 0;
        FSharpenValue = 0;
    }
}

void LeadEffects::previewFrom(const imaging::Picture& source)
{
    imaging::Picture result = source;
    switch (FMode) {
    case kColourMode:
        FRedValue = labels_.red = trackBars_.red;
        FGreenValue = labels_.green = trackBars_.green;
        FBlueValue = labels_.blue = trackBars_.blue;
        FPreviewStale = false;
        applyColourFactors(result, {FRedValue, FGreenValue, FBlueValue});
        break;
    case kSharpnessMode:
        FSharpenValue = trackBars_.sharpen;
        labels_.sharpen = sharpnessLabelValue(FSharpenValue);
        applySharpness(result, FSharpenValue);
        break;
    default:
        imaging::requirePicture(result, "grey scale");
        ownPixels(result);
        imaging::grayScale(result);
        break;
    }
    preview_ = std::move(result);
}

bool LeadEffects::UpdatePreview()
{
    if (!FPreviewStale)
        return false;
    previewFrom(original_);
    return true;
}

void LeadEffects::UpdatePresetPreview(const imaging::Picture& source)
{
    previewFrom(source);
}

void LeadEffects::ApplyColourFactors()
{
    imaging::Picture result = original_;
    applyColourFactors(result, {FRedValue, FGreenValue, FBlueValue});
    preview_ = std::move(result);
}

void LeadEffects::ApplySharpen()
{
    FSharpenValue = trackBars_.sharpen;
    imaging::Picture result = preview_;
    applySharpness(result, FSharpenValue);
    preview_ = std::move(result);
}

void LeadEffects::ButtonClick()
{
    FMode = kBlackWhiteMode;
    FPreviewStale = true;
    try {
        UpdatePreview();
    } catch (...) {
        FPreviewStale = false;
        throw;
    }
    FPreviewStale = false;
}

void LeadEffects::SepiaButtonClick()
{
    FRedValue = kSepiaFactors.red;
    FGreenValue = kSepiaFactors.green;
    FBlueValue = kSepiaFactors.blue;
    ApplyColourFactors();
}

void LeadEffects::Button1Click()
{
    trackBars_.sharpen = 0;
    labels_.sharpen = 0;
    FPreviewStale = true;
}

imaging::Picture LeadEffects::handBackPicture() const
{
    imaging::Picture picture = preview_;
    if (picture.bitsPerPixel() == 8)
        picture.convertTo(24);
    return picture;
}

void LeadEffects::ApplyToWorkingPicture(editor::EditorSession& session) const
{
    session.pushUndoStep();
    session.setWorkingPicture(handBackPicture());
}

void LeadEffects::ApplyToWorkingPicture(editor::BitmapCopyReturn& back) const
{
    back.recordUndoStep();
    back.setResult(handBackPicture());
}

LeadEffects& sharedLeadEffects()
{
    static LeadEffects effects;
    return effects;
}

} // namespace effects
