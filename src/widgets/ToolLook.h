#pragma once
// What the editor hands every tool window for its look: font mode, colours, scaling, caption.

#include "widgets/Colours.h"

#include <QString>

namespace widgets {

struct ToolLook {
    bool largeFont = false;                          // "BigFont": 10-point bold windows
    bool xlStyle = true;                             // coloured look: gradients and blended boxes
    ColourRef startColor = kDefaultStartColor;
    ColourRef endColor = kDefaultEndColor;  // end colour of the editor's main gradient
    int scalePercent = 100;
    QString windowTitle;                             // the editor's title, used as caption
    QString recomFolder;                             // pictures of the dialogs ("m_wizard.jpg")
};

} // namespace widgets
