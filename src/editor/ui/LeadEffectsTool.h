#pragma once
// "Farbkorrektur RGB" (colour mode) and "Schärfer / Weichzeichner" (sharpness mode): runs the
// adjustment dialog on a copy of the working picture (bitmap copy). On "OK" the dialog's
// object records one undo step and puts its preview into the working picture, and the session
// commits it. "Abbrechen" changes nothing. `values` are what the dialog keeps from one use to
// the next; the caller holds them.

#include "widgets/ToolLook.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace effects {
struct LeadEffectsValues;
}

namespace editor {

class EditorSession;

// True when the working picture was changed. `support` is what the dialog's support button runs.
bool runLeadEffectsTool(QWidget* parent, EditorSession& session, std::uint8_t mode,
                        effects::LeadEffectsValues& values, const widgets::ToolLook& look,
                        const std::function<void()>& support = {});

} // namespace editor
