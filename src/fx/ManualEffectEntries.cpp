/*
 * Holds the fixed table of the 21 manual effect entries in list order, with the lookups the window
 * and callers use. Each row names its effect, its German name, and the minimum, maximum and start
 * value of the effect slider. QT_TRANSLATE_NOOP only marks the names for translation under the
 * context "ManualEffects", so the table stores the German source text. Entries can be found by
 * list index or by that untranslated name.
 */
#include "fx/ManualEffectEntries.h"

#include <QCoreApplication>

namespace fx {
namespace {

using E = ManualEffect;

// Row order is the list order, and the index is the sub-menu tag, so inserting a row shifts every
// later tag. In each row the start value lies inside minimum..maximum.
const ManualEffectEntry kEntries[] = {
    {E::LightSplit, QT_TRANSLATE_NOOP("ManualEffects", "Licht-Teilen"), 1, 10, 1},
    {E::Relief, QT_TRANSLATE_NOOP("ManualEffects", "Relief"), 0, 100, 0},
    {E::Skew, QT_TRANSLATE_NOOP("ManualEffects", "Schräge"), 0, 100, 0},
    {E::Plasma, QT_TRANSLATE_NOOP("ManualEffects", "Plasma"), 1, 100, 1},
    {E::Solarize, QT_TRANSLATE_NOOP("ManualEffects", "Solarisieren"), 0, 255, 1},
    {E::Poster, QT_TRANSLATE_NOOP("ManualEffects", "Poster-Effekt"), 1, 255, 1},
    {E::Blur, QT_TRANSLATE_NOOP("ManualEffects", "Unschärfe"), 0, 20, 0},
    {E::ColourNoise, QT_TRANSLATE_NOOP("ManualEffects", "Rauschen in Farbe"), 0, 200, 0},
    {E::MonoNoise, QT_TRANSLATE_NOOP("ManualEffects", "Rauschen in Schwarz-Weiß"), 0, 200, 0},
    {E::Motion, QT_TRANSLATE_NOOP("ManualEffects", "Bewegung"), 3, 15, 5},
    {E::Mosaic, QT_TRANSLATE_NOOP("ManualEffects", "Mosaik"), 2, 30, 15},
    {E::Swirl, QT_TRANSLATE_NOOP("ManualEffects", "Wirbel"), 1, 500, 192},
    {E::Fisheye, QT_TRANSLATE_NOOP("ManualEffects", "Fischauge"), 1, 100, 99},
    {E::Red, QT_TRANSLATE_NOOP("ManualEffects", "Rot"), 0, 255, 128},
    {E::Green, QT_TRANSLATE_NOOP("ManualEffects", "Grün"), 0, 255, 128},
    {E::Blue, QT_TRANSLATE_NOOP("ManualEffects", "Blau"), 0, 255, 128},
    {E::XRed, QT_TRANSLATE_NOOP("ManualEffects", "XRot"), 0, 255, 128},
    {E::XGreen, QT_TRANSLATE_NOOP("ManualEffects", "XGrün"), 0, 255, 128},
    {E::XBlue, QT_TRANSLATE_NOOP("ManualEffects", "XBlau"), 0, 255, 128},
    {E::TilesSplit, QT_TRANSLATE_NOOP("ManualEffects", "Kacheln geteilt"), 3, 500, 3},
    {E::TilesOverlap, QT_TRANSLATE_NOOP("ManualEffects", "Kacheln überlappend"), 3, 500, 3},
};

} // namespace

std::span<const ManualEffectEntry> manualEffectEntries()
{
    // A span over the static array, valid for the whole run of the program.
    return kEntries;
}

const ManualEffectEntry* manualEffectEntry(int index)
{
    // Both negative and too large indexes give nullptr; the size is cast to int so the comparison
    // stays signed.
    return index >= 0 && index < int(std::size(kEntries)) ? &kEntries[index] : nullptr;
}

const ManualEffectEntry* findManualEffect(const QString& name)
{
    // Compares with the German source text decoded as UTF-8 (some names contain umlauts), not with
    // a translation. The match is case-sensitive and the first match wins.
    for (const ManualEffectEntry& entry : kEntries)
        if (name == QString::fromUtf8(entry.name))
            return &entry;
    return nullptr;
}

} // namespace fx
