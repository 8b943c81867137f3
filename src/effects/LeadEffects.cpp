/*
 * Keeps an original picture and a preview picture for the effects dialog, with slider setters that
 * clamp, per-mode resets, and preview computations that copy a source, apply the mode's effect and
 * only then replace the preview. The stored values live in the caller's LeadEffectsValues, so
 * every setter and every preview writes through to what the next use of the dialog reads.
 */
#include "effects/LeadEffects.h"

#include "editor/EditorSession.h"
#include "editor/ToolHandOver.h"
#include "fx/BlackAndWhite.h"

#include <algorithm>
#include <cmath>

namespace effects {

int sharpnessLabelValue(int position)
{
    // nearbyint in the default rounding mode rounds to the nearest integer, ties to even: 150 ->
    // 15, 245 -> 24, 255 -> 26.
    return static_cast<int>(std::nearbyint(position / 10.0));
}

QString percentLabel(const QString& prefix, int value)
{
    return prefix + QString::number(value) + QLatin1Char('%');
}

void toEditorDepth(imaging::Picture& picture)
{
    if (picture.bitsPerPixel() == 8)
        picture.convertTo(24);
}

void LeadEffects::loadPicture(const imaging::Picture& workingPicture)
{
    original_ = workingPicture;
    preview_ = workingPicture;
}

void LeadEffects::setRedTrackBar(int position)
{
    values_.trackBars.red = std::clamp(position, fx::kColourMinimum, fx::kColourMaximum);
}

void LeadEffects::setGreenTrackBar(int position)
{
    values_.trackBars.green = std::clamp(position, fx::kColourMinimum, fx::kColourMaximum);
}

void LeadEffects::setBlueTrackBar(int position)
{
    values_.trackBars.blue = std::clamp(position, fx::kColourMinimum, fx::kColourMaximum);
}

void LeadEffects::setSharpenTrackBar(int position)
{
    values_.trackBars.sharpen = std::clamp(position, fx::kSharpenMinimum, fx::kSharpenMaximum);
}

void LeadEffects::FormActivate()
{
    LeadTrackBars& bars = values_.trackBars;
    values_.FAborted = false;
    if (FMode == kColourMode) {
        bars.red = bars.green = bars.blue = 100;
        // Any other mode leaves everything except FAborted as it was.
        labels_.red = labels_.green = labels_.blue = 100;
        values_.FRedValue = values_.FGreenValue = values_.FBlueValue = 100;
    } else if (FMode == kSharpnessMode) {
        bars.sharpen = 0;
        labels_.sharpen = 0;
        values_.FSharpenValue = 0;
    }
}

void LeadEffects::previewFrom(const imaging::Picture& source)
{
    const LeadTrackBars& bars = values_.trackBars;
    // Because the effect works on a copy, a throw leaves preview_ unchanged, although in colour
    // mode the values and labels have already been updated.
    imaging::Picture result = source;
    switch (FMode) {
    case kColourMode:
        values_.FRedValue = labels_.red = bars.red;
        values_.FGreenValue = labels_.green = bars.green;
        values_.FBlueValue = labels_.blue = bars.blue;
        values_.FPreviewStale = false;
        fx::applyColourFactors(result, values_.colourFactors());
        break;
    case kSharpnessMode:
        values_.FSharpenValue = bars.sharpen;
        labels_.sharpen = sharpnessLabelValue(values_.FSharpenValue);
        fx::applySharpness(result, {values_.FSharpenValue});
        break;
    // Mode 2, and any mode value not handled above, produce the black-and-white preview.
    default:
        fx::applyBlackAndWhite(result);
        break;
    }
    preview_ = std::move(result);
}

bool LeadEffects::UpdatePreview()
{
    if (!values_.FPreviewStale)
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
    // Reads the stored factors, not the sliders, and starts from the original, so pressing again
    // gives the same preview.
    fx::applyColourFactors(result, values_.colourFactors());
    preview_ = std::move(result);
}

void LeadEffects::ApplySharpen()
{
    values_.FSharpenValue = values_.trackBars.sharpen;
    // Unlike the other paths this starts from the current preview, so each call sharpens on top of
    // the previous result.
    imaging::Picture result = preview_;
    fx::applySharpness(result, {values_.FSharpenValue});
    preview_ = std::move(result);
}

void LeadEffects::ButtonClick()
{
    FMode = kBlackWhiteMode;
    // The flag is set first so that UpdatePreview does not return early. It is cleared on success
    // and on failure alike, and any exception still reaches the caller.
    values_.FPreviewStale = true;
    try {
        UpdatePreview();
    } catch (...) {
        values_.FPreviewStale = false;
        throw;
    }
    values_.FPreviewStale = false;
}

void LeadEffects::SepiaButtonClick()
{
    values_.FRedValue = fx::kSepiaFactors.red;
    values_.FGreenValue = fx::kSepiaFactors.green;
    values_.FBlueValue = fx::kSepiaFactors.blue;
    // The track bars keep their positions, so a later colour-mode UpdatePreview replaces the sepia
    // factors with the slider values.
    ApplyColourFactors();
}

void LeadEffects::Button1Click()
{
    values_.trackBars.sharpen = 0;
    labels_.sharpen = 0;
    values_.FPreviewStale = true;
}

imaging::Picture LeadEffects::handBackPicture() const
{
    imaging::Picture picture = preview_;
    toEditorDepth(picture);
    return picture;
}

void LeadEffects::ApplyToWorkingPicture(editor::EditorSession& session) const
{
    // The undo step is pushed before the new picture goes in, so it holds the picture from before
    // the dialog.
    session.pushUndoStep();
    session.setWorkingPicture(handBackPicture());
}

void LeadEffects::ApplyToWorkingPicture(editor::BitmapCopyReturn& back) const
{
    back.recordUndoStep();
    back.setResult(handBackPicture());
}

} // namespace effects
