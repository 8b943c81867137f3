#pragma once
// Red-eye mode without windows: the eye colour table, the slider ranges and start values, and
// the step "Rote Augen entfernen" applies to the working picture. The editor window, the
// command-line tool and the tests share it.

#include "imaging/RedEye.h"

#include <QRect>
#include <QRgb>
#include <span>

namespace editor {

class EditorSession;
struct ChangeResult;

struct EyeColour {
    const char* name; // German list entry, a tr() text of the context "editor::RedeyePanel"
    QRgb colour;
};
// Index 0 is the black pupil.
std::span<const EyeColour> eyeColours();

constexpr int kRedeyeThresholdMin = 80;
constexpr int kRedeyeThresholdMax = 180;
constexpr int kRedeyeThresholdStart = 143;
constexpr int kRedeyeLightnessMin = 75;
constexpr int kRedeyeLightnessMax = 100;
constexpr int kRedeyeLightnessStart = 95;
// The black pupil is drawn this much darker than the lightness slider says.
constexpr int kBlackPupilDarkening = 20;

// The operation's settings for an eye colour index (0..5), the threshold and the lightness
// slider value. Throws std::out_of_range for an index outside the table.
imaging::RedEyeSettings redEyeSettingsFor(int eyeIndex, int threshold, int lightness);

enum class RedEyeOutcome {
    Applied,  // one undo step recorded, the picture changed (or not, when nothing was red)
    NoRegion, // nothing marked: nothing recorded, nothing changed
    NoColour, // no eye colour chosen (index outside the table): nothing recorded or changed
    NoPicture,
};

// "Rote Augen entfernen": records one undo step, recolours the red pixels inside `region`
// (picture coordinates) and writes the working file, so that the change is kept and counted
// as a change of the picture whichever way the user leaves red-eye mode. `change` (when
// given) gets what became of the change when it was Applied (a working file that could not
// be written among it).
RedEyeOutcome applyRedEyeRemoval(EditorSession& session, const QRect& region, int eyeIndex,
                                 int threshold, int lightness, ChangeResult* change = nullptr);

} // namespace editor
