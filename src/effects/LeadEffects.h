#pragma once
// The adjustment dialog "Effekte" without its window: colour correction (mode 0), sharpness
// (mode 1) and black-and-white (mode 2) of the working picture, with the values the dialog
// keeps between its uses.
//
// The dialog shows two pictures: the original (LEADImage2, the working picture as handed over)
// and the preview (LEADImage1), which is what "OK" hands back. Every preview is computed again
// from the original, so adjustments never pile up.
//
// The batch runs and the preset effects drive the same object without a window: load the
// picture, then ApplyColourFactors() or ApplySharpen(), and take preview() back.
// All picture work throws imaging::ImagingError on failure (e.g. no picture loaded); the
// original is never changed. User-interface thread only.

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

// Track bar ranges.
inline constexpr int kColourMinimum = 10;
inline constexpr int kColourMaximum = 100;
inline constexpr int kColourTickStep = 5;
inline constexpr int kSharpenMinimum = -1000;
inline constexpr int kSharpenMaximum = 1000;
inline constexpr int kSharpenTickStep = 50;

// Colour factors in percent (each channel multiplied by its own factor / 100).
struct ColourFactors {
    int red = 100;
    int green = 100;
    int blue = 100;
    bool operator==(const ColourFactors&) const = default;
};
inline constexpr ColourFactors kSepiaFactors{100, 83, 34};

// Every pixel's red, green and blue multiplied by red/100, green/100, blue/100 (rounded half to
// even); percentages are clamped to 0..100, so a channel can only get darker.
void applyColourFactors(imaging::Picture& picture, ColourFactors percent);

// The sharpness slider position p (-1000..1000, clamped): p < 0 blurs with radius
// blurRadiusForSharpness(p), p >= 0 sharpens with amount p (0 changes nothing).
void applySharpness(imaging::Picture& picture, int position);
// round(-p / 5), half to even: -1000 gives 200, -2 gives 0. Only meaningful for p < 0.
int blurRadiusForSharpness(int position);
// The number the sharpness label shows: round(p / 10), half to even (25 -> 2, 35 -> 4).
int sharpnessLabelValue(int position);

// A label as shown: prefix, number and "%" with no spaces ("Rot: 100%").
QString percentLabel(const QString& prefix, int value);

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

class LeadEffects {
public:
    // ---- the dialog's state (outlives the window) ----------------------------------------
    std::uint8_t FMode = kColourMode;
    bool FPreviewStale = false; // a slider moved while the mouse button was held
    bool FAborted = false;      // the dialog was left with "Abbrechen"
    int FRedValue = 100;
    int FGreenValue = 100;
    int FBlueValue = 100;
    int FSharpenValue = 0;

    // ---- pictures ----------------------------------------------------------------------
    // Copies the working picture into both the original and the preview.
    void loadPicture(const imaging::Picture& workingPicture);
    const imaging::Picture& original() const { return original_; }
    const imaging::Picture& preview() const { return preview_; }
    // Puts a picture into the preview only (what ApplySharpen then works on).
    void setPreview(const imaging::Picture& picture) { preview_ = picture; }

    // ---- track bars and labels ---------------------------------------------------------
    const LeadTrackBars& trackBars() const { return trackBars_; }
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
    // "Sepia": the stored factors become 100/83/34 and the preview is the original with them.
    // The sliders do not move.
    void SepiaButtonClick();
    // "Zurücksetzen": sharpness slider and label to 0, FPreviewStale set; the window's slider
    // change handler then recomputes the preview.
    void Button1Click();

    // "OK": one undo step of the picture as it is, then the preview into the working picture.
    // The caller commits. A grey preview goes back as a 24-bit picture of the same grey levels,
    // the depth every tool of the editor works on.
    void ApplyToWorkingPicture(editor::EditorSession& session) const;
    // The same through the bitmap copy of a tool window.
    void ApplyToWorkingPicture(editor::BitmapCopyReturn& back) const;
    // The picture ApplyToWorkingPicture hands back.
    imaging::Picture handBackPicture() const;

private:
    void previewFrom(const imaging::Picture& source);

    imaging::Picture original_;
    imaging::Picture preview_;
    LeadTrackBars trackBars_;
    LeadLabels labels_;
};

// The dialog's values for the program's whole run: the editor's dialog, the batch runs and
// the preset effects all use this one.
LeadEffects& sharedLeadEffects();

} // namespace effects
