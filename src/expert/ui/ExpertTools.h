#pragma once
// The run of "Experten Funktionen": the editor writes the working picture into the assign file,
// the chooser opens the chosen tool, and a tool's result comes back through the assign file
// and the expert-result flag: as a new picture ("new-expert-" + n) for the masks tool, otherwise
// as a change of the working picture with one undo step.

#include "expert/RadialSliders.h"
#include "expert/fSeletctExpertEffects.h"

#include <functional>

namespace editor {
class TBildModulForm;
}

namespace expert {

struct ExpertToolsMemory {
    RadialSliders radialSliders;
    bool noticeUnderstood = false;
    int histogramSelectionTool = 0; // 0 rectangle, 1 ellipse, 2 freehand
};

// Gives the chooser its tile actions for this run.
// `help` opens the help page at a topic.
void fillExpertTiles(TSeletctExpertEffectsForm& chooser, ExpertHandOver& handOver, ExpertToolsMemory& memory,
                     const QString& programFolder, QWidget* parent,
                     const std::function<void(const QString& topic)>& help = {});

// True when the working picture changed (or a new picture was added).
bool runExpertChooser(editor::TBildModulForm& form, ExpertToolsMemory& memory);

} // namespace expert
