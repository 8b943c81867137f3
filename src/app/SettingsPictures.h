#pragma once
// The small pictures of the settings windows, painted at run time: schematic windows for the
// two interface designs, a large-font sample, and rulers for inch and metric measures.
// The schematic windows carry menu words in German or English.

#include <QImage>

namespace app {

enum class PictureLanguage { German, English };

// German for language index 1 (and unknown indexes), English for the others.
PictureLanguage pictureLanguageFor(int languageIndex);

inline constexpr int kDesignPreviewWidth = 240;
inline constexpr int kDesignPreviewHeight = 160;

// A window with a tab row and a tall band of large command buttons in groups.
QImage paintRibbonDesignPreview(PictureLanguage language);
// A window with a menu bar, a tool bar of small buttons and a panel of buttons at the side.
QImage paintClassicDesignPreview(PictureLanguage language);
// A small and a large "Aa" side by side.
QImage paintLargeFontPreview();
// A ruler marked in inches (and eighths) or in centimetres (and millimetres).
QImage paintRulerPicture(bool inches);

} // namespace app
