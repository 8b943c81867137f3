#pragma once
// The program's colour scheme, kept in "colors.ini" section "SETTINGS".

#include "widgets/Colours.h"

#include <QString>
#include <span>

namespace app {

struct ColourScheme {
    widgets::ColourRef startColor = widgets::kDefaultStartColor;
    widgets::ColourRef endColor = widgets::kDefaultEndColor;
    bool xlStyle = true;
    QString ribbonColor = QStringLiteral("Blue");
};

// One choice of the colour window: its German name and what it writes.
struct ColourSchemeOption {
    const char* name;  // UTF-8
    const char* startColor;
    const char* endColor;
    bool xlStyle;
    const char* ribbonColor;
};

// The fourteen choices in the order the colour window lists them; the first is the standard.
std::span<const ColourSchemeOption> colourSchemeOptions();

// Missing file: the defaults with the coloured look on. Present file: StartColor and EndColor
// through ColourFromHex, RibbonColor default "Blue", XLStyle on only for the exact text "TRUE".
ColourScheme readColourScheme(const QString& userDataFolder);
// Writes StartColor, EndColor, XLStyle ("TRUE"/"FALSE") and RibbonColor into "colors.ini".
bool writeColourScheme(const QString& userDataFolder, const ColourSchemeOption& option,
                       QString* error = nullptr);

} // namespace app
