#pragma once
// The 21 entries of the manual effects list: their names, the range and start value of the
// effect slider, and which effect each one runs (ManualEffect.h).

#include "fx/ManualEffect.h"

#include <QString>

#include <span>

namespace fx {

struct ManualEffectEntry {
    ManualEffect effect;
    const char* name; // German, context "ManualEffects"
    int minimum;
    int maximum;
    int start;
};

// In list order; the list index is the effect's tag in the editor's effects sub-menu.
std::span<const ManualEffectEntry> manualEffectEntries();
// nullptr for an index outside the list.
const ManualEffectEntry* manualEffectEntry(int index);
// The entry whose German name is `name`; nullptr when there is none.
const ManualEffectEntry* findManualEffect(const QString& name);

} // namespace fx
