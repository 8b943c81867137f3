#pragma once
// The one translator of the program, switched by the language index.
//
// German is the source language of every tr() text, so German needs no translation file.
// The other languages load ProgramFolder + "translations/korvani_<code>.qm" (en, es, it, fr).
// Numbered texts ("IDS_0", "IDS_1", …) are tr() texts whose disambiguation is their number.

#include <QString>

namespace app {

// "en", "es", "it", "fr" for language index 2..5; empty for German and any other index.
QString translationCodeFor(int languageIndex);
// Qt's own texts (standard buttons, file and colour dialogs) come from Qt's translation of the
// language, "qtbase_<code>.qm" of Qt's translations folder (Debian: qt6-translations-l10n):
// "de" for German and any other index, empty for English.
QString qtTranslationCodeFor(int languageIndex);
// ProgramFolder-relative file of a language, e.g. "translations/korvani_en.qm"; empty for German.
QString translationFileFor(int languageIndex);

// Removes the translator installed before and installs the one of the language (none for
// German), with Qt's translation of the language. Returns false when the language's own file is
// missing or unreadable; the interface then stays German. Needs a QCoreApplication.
bool installTranslatorFor(int languageIndex, const QString& programFolder);

// The index whose translator is installed now (1 when none).
int installedLanguageIndex();
// True once installTranslatorFor has installed this language (German included).
bool languageIsInstalled(int languageIndex);

} // namespace app
