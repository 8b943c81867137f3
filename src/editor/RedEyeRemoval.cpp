/*
 * Maps an eye-colour index and the two slider values onto imaging::RedEyeSettings. It then runs
 * red-eye removal on a copy of the session's working picture and hands the result to the session
 * as one change.
 */
#include "editor/RedEyeRemoval.h"

#include "editor/EditorSession.h"

#include <QtGlobal>
#include <stdexcept>

namespace editor {

namespace {

// Row order is the panel index, and row 0 must stay the black pupil, which redEyeSettingsFor
// darkens. The names are only marked for translation in the context editor::RedeyePanel and are
// stored untranslated.
const EyeColour kEyeColours[] = {
    {QT_TRANSLATE_NOOP("editor::RedeyePanel", "Pupillenfarbe (Schwarz)"), qRgb(0, 0, 0)},
    {QT_TRANSLATE_NOOP("editor::RedeyePanel", "Blau"), qRgb(104, 150, 196)},
    {QT_TRANSLATE_NOOP("editor::RedeyePanel", "Grün"), qRgb(120, 155, 119)},
    {QT_TRANSLATE_NOOP("editor::RedeyePanel", "Grau"), qRgb(128, 128, 128)},
    {QT_TRANSLATE_NOOP("editor::RedeyePanel", "Braun"), qRgb(18, 10, 7)},
    {QT_TRANSLATE_NOOP("editor::RedeyePanel", "Blau-Grün"), qRgb(96, 144, 150)},
};

} // namespace

std::span<const EyeColour> eyeColours() { return kEyeColours; }

imaging::RedEyeSettings redEyeSettingsFor(int eyeIndex, int threshold, int lightness)
{
    if (eyeIndex < 0 || eyeIndex >= int(std::size(kEyeColours)))
        throw std::out_of_range("no eye colour " + std::to_string(eyeIndex));
    imaging::RedEyeSettings settings;
    settings.eyeColour = kEyeColours[eyeIndex].colour;
    settings.threshold = threshold;
    // Example: lightness 95 gives 75 for the black pupil and stays 95 for every other colour. No
    // clamping happens here.
    settings.lightness = eyeIndex == 0 ? lightness - kBlackPupilDarkening : lightness;
    return settings;
}

RedEyeOutcome applyRedEyeRemoval(EditorSession& session, const QRect& region, int eyeIndex,
                                 int threshold, int lightness, ChangeResult* change)
{
    if (session.workingPicture().isNull())
        return RedEyeOutcome::NoPicture;
    // The region is normalized first, so a rectangle dragged right to left still counts. A region
    // lying wholly outside the picture gives NoRegion and records nothing.
    if (region.normalized().intersected(session.workingPicture().rect()).isEmpty())
        return RedEyeOutcome::NoRegion;
    // Checking the index here means redEyeSettingsFor below cannot throw.
    if (eyeIndex < 0 || eyeIndex >= int(std::size(kEyeColours)))
        return RedEyeOutcome::NoColour;
    imaging::Picture result = session.workingPicture();
    imaging::removeRedEye(result, region, redEyeSettingsFor(eyeIndex, threshold, lightness));
    // The change is recorded only after every check has passed, so the early returns leave the
    // undo history untouched.
    const ChangeResult applied = session.applyChange(result);
    if (change)
        *change = applied;
    return RedEyeOutcome::Applied;
}

} // namespace editor
