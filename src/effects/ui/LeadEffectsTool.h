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

namespace editor {
class EditorSession;
class ToolRegistry;
} // namespace editor

namespace effects {

struct LeadEffectsValues;

// True when the working picture was changed. `support` is what the dialog's support button runs.
bool runLeadEffectsTool(QWidget* parent, editor::EditorSession& session, std::uint8_t mode,
                        LeadEffectsValues& values, const widgets::ToolLook& look,
                        const std::function<void()>& support = {});

// Registers the two commands that open the dialog.
void registerLeadEffectsCommands(editor::ToolRegistry& tools);

} // namespace effects
