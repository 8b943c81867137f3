#pragma once
// The adjustment dialog "Effekte" without its window: colour correction (mode 0), sharpness
// (mode 1) and black-and-white (mode 2) of the working picture.
//
// A LeadEffects serves one use of the dialog and holds its two pictures: the original
// (LEADImage2, the working picture as handed over) and the preview (LEADImage1), which is what
// "OK" hands back. Every preview is computed again from the original, so adjustments never pile
// up. What the dialog keeps from one use to the next (LeadEffectsValues) belongs to whoever
// opens it; each use reads and writes it directly.
//
// The pixel work is fx::applyColourFactors, fx::applySharpness and fx::applyBlackAndWhite. All
// picture work throws imaging::ImagingError on failure (e.g. no picture loaded); the original
// is never changed. User-interface thread only.

#include "fx/ColourFactors.h"
#include "fx/Sharpness.h"
#include "imaging/Picture.h"

#include <QString>
#include <cstdint>

namespace editor {
class BitmapCopyReturn;
class EditorSession;
} // namespace editor

namespace effects {

// FMode
inline constexpr std::uint8_t kColourMode = 0;
inline constexpr std::uint8_t kSharpnessMode = 1;
inline constexpr std::uint8_t kBlackWhiteMode = 2;

// Tick marks of the colour sliders and of the sharpness slider.
inline constexpr int kColourTickStep = 5;
inline constexpr int kSharpenTickStep = 50;

// The number the sharpness label shows: round(p / 10), half to even (25 -> 2, 35 -> 4).
int sharpnessLabelValue(int position);

// A label as shown: prefix, number and "%" with no spaces ("Rot: 100%").
QString percentLabel(const QString& prefix, int value);

// A grey picture goes back to the editor as a 24-bit picture of the same grey levels, the
// depth every tool of the editor works on; other pictures stay as they are.
void toEditorDepth(imaging::Picture& picture);

// The positions of RedTrackBar, GreenTrackBar, BlueTrackBar and SharpenTrackBar.
struct LeadTrackBars {
    int red = 100;
    int green = 100;
    int blue = 100;
    int sharpen = 0;
};

// The numbers RedLabel, GreenLabel, BlueLabel and SharpenLabel show.
struct LeadLabels {
    int red = 100;
    int green = 100;
    int blue = 100;
    int sharpen = 0;
};

// What the dialog keeps from one use to the next, slider positions included. The series runs
// take their parameters from it (LeadEffectsSeries.h).
struct LeadEffectsValues {
    bool FAborted = false;      // the last use was left with "Abbrechen"
    bool FPreviewStale = false; // a slider moved while the mouse button was held
    int FRedValue = 100;        // the colour factors last used
    int FGreenValue = 100;
    int FBlueValue = 100;
    int FSharpenValue = 0;      // the sharpness last used
    LeadTrackBars trackBars;

    fx::ColourFactors colourFactors() const { return {FRedValue, FGreenValue, FBlueValue}; }
};

class LeadEffects {
public:
    explicit LeadEffects(LeadEffectsValues& values) : values_(values) {}

    // Set by the caller before the window shows; "Schwarz-Weiß" sets mode 2.
    std::uint8_t FMode = kColourMode;

    LeadEffectsValues& values() { return values_; }
    const LeadEffectsValues& values() const { return values_; }

    // ---- pictures ----------------------------------------------------------------------
    // Copies the working picture into both the original and the preview.
    void loadPicture(const imaging::Picture& workingPicture);
    const imaging::Picture& original() const { return original_; }
    const imaging::Picture& preview() const { return preview_; }
    // Puts a picture into the preview only (what ApplySharpen then works on).
    void setPreview(const imaging::Picture& picture) { preview_ = picture; }

    // ---- track bars and labels ---------------------------------------------------------
    const LeadTrackBars& trackBars() const { return values_.trackBars; }
    const LeadLabels& labels() const { return labels_; }
    // Positions are clamped to the track bar's range.
    void setRedTrackBar(int position);
    void setGreenTrackBar(int position);
    void setBlueTrackBar(int position);
    void setSharpenTrackBar(int position);

    // ---- operations --------------------------------------------------------------------
    // Each time the window becomes active: FAborted off; colour mode puts the three sliders,
    // labels and factors to 100, sharpness mode the slider, label and value to 0.
    void FormActivate();

    // Recomputes the preview from the original according to FMode, reading the sliders into
    // the stored values and the labels. Does nothing (false) unless FPreviewStale is set.
    // Colour mode clears FPreviewStale; the other modes leave it set.
    bool UpdatePreview();
    // The same from another source picture (the preset window's), whatever FPreviewStale says.
    void UpdatePresetPreview(const imaging::Picture& source);

    // The preview := the original with the stored factors applied.
    void ApplyColourFactors();
    // Reads SharpenTrackBar into FSharpenValue and applies it to the preview as it is.
    void ApplySharpen();

    // "Schwarz-Weiß": mode 2, and the grey preview (FPreviewStale ends cleared).
    void ButtonClick();
    // "Sepia": the stored factors become fx::kSepiaFactors and the preview is the original
    // with them. The sliders do not move.
    void SepiaButtonClick();
    // "Zurücksetzen": sharpness slider and label to 0, FPreviewStale set; the window's slider
    // change handler then recomputes the preview.
    void Button1Click();

    // "OK": one undo step of the picture as it is, then the preview into the working picture
    // (at the editor's depth, see toEditorDepth). The caller commits.
    void ApplyToWorkingPicture(editor::EditorSession& session) const;
    // The same through the bitmap copy of a tool window.
    void ApplyToWorkingPicture(editor::BitmapCopyReturn& back) const;
    // The picture ApplyToWorkingPicture hands back.
    imaging::Picture handBackPicture() const;

private:
    void previewFrom(const imaging::Picture& source);

    LeadEffectsValues& values_;
    imaging::Picture original_;
    imaging::Picture preview_;
    LeadLabels labels_;
};

} // namespace effects
