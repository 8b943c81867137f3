/*
 * Holds the editor's command table, menus, ribbon tabs and groups, quick-access list and tool
 * panel as static arrays, and answers lookups and enable checks over them. Every list refers to
 * commands by string id; a "menu:" prefix names a row of the menu table by its id. Callers get
 * spans over the tables and find single rows by id with linear searches. Enabled and visible
 * states come from a CommandState with ready, picture, series, undo and redo flags. Captions are
 * German texts marked for translation and translated on request.
 */
#include "editor/EditorCommands.h"

#include <QCoreApplication>

#include <algorithm>

namespace editor {
namespace {


using N = CommandNeed;
// Aliases for the kind column. Rows that stop after the need column leave kind and handler to
// EditorCommand's member defaults.
constexpr auto Toggle = CommandKind::Toggle;
// Act rows name another command's handler: PapierabzuegeVorbereiten runs BitBtnNew7's handler and
// UndoBitBtnNew runs Undo's (see handlerOf).
constexpr auto Act = CommandKind::Action;

// clang-format off
const EditorCommand kCommands[] = {
    // id, caption, shortcut, tool button, icon, need, kind, handler
    {"NeuesBild", QT_TRANSLATE_NOOP("EditorCommands", "Neues Bild"), "", -1, "new", N::Nothing},
    {"NeuAusZwischenablage", QT_TRANSLATE_NOOP("EditorCommands", "Neu aus Zwischenablage"), "", -1, "paste", N::Nothing},
    {"BildOeffnen", QT_TRANSLATE_NOOP("EditorCommands", "Bild öffnen"), "", -1, "open", N::Nothing},
    {"BilderserieOeffnen", QT_TRANSLATE_NOOP("EditorCommands", "Bilderserie öffnen"), "Ctrl+O", -1, "open-series", N::Nothing},
    {"Fotoverwaltung", QT_TRANSLATE_NOOP("EditorCommands", "Fotoverwaltung"), "", -1, "photo-manager", N::Nothing},
    {"RawImageLoader", QT_TRANSLATE_NOOP("EditorCommands", "RAW Image Loader"), "", -1, "raw", N::Nothing},
    {"BildSpeichern", QT_TRANSLATE_NOOP("EditorCommands", "Bild speichern"), "", -1, "save", N::Picture},
    {"BilderserieSpeichern", QT_TRANSLATE_NOOP("EditorCommands", "Bilderserie speichern"), "Ctrl+S", -1, "save-series", N::Series},
    {"Undo", QT_TRANSLATE_NOOP("EditorCommands", "Bearbeitung rückgängig"), "Ctrl+Z", -1, "undo", N::Undo},
    {"Redo", QT_TRANSLATE_NOOP("EditorCommands", "Wiederherstellen"), "Ctrl+Y; Ctrl+Shift+Z", -1, "redo", N::Redo},
    {"Beenden", QT_TRANSLATE_NOOP("EditorCommands", "Programm beenden"), "Alt+F4", -1, "exit", N::Nothing},

    {"BitBtnNew0", QT_TRANSLATE_NOOP("EditorCommands", "Bild nach links drehen"), "", 0, "rotate-left", N::Picture},
    {"BitBtnNew1", QT_TRANSLATE_NOOP("EditorCommands", "Bild nach rechts drehen"), "", 1, "rotate-right", N::Picture},
    {"BitBtnNew2", QT_TRANSLATE_NOOP("EditorCommands", "Bild frei nach rechts drehen"), "", 2, "rotate-free-right", N::Picture},
    {"BitBtnNew3", QT_TRANSLATE_NOOP("EditorCommands", "Bild frei nach links drehen"), "", 3, "rotate-free-left", N::Picture},
    {"BitBtnNew4", QT_TRANSLATE_NOOP("EditorCommands", "Bild um 180° drehen"), "", 4, "rotate-180", N::Picture},
    {"BitBtnNew5", QT_TRANSLATE_NOOP("EditorCommands", "Bild horizontal wenden"), "", 5, "mirror", N::Picture},
    {"BitBtnNew6", QT_TRANSLATE_NOOP("EditorCommands", "Bild vertikal wenden"), "", 6, "flip", N::Picture},
    {"BitBtnNew7", QT_TRANSLATE_NOOP("EditorCommands", "Bild zuschneiden"), "", 7, "Image-Crop", N::Picture},
    {"BitBtnNew8", QT_TRANSLATE_NOOP("EditorCommands", "Größe verändern"), "", 8, "Photo-Resize", N::Picture},
    {"PapierabzuegeVorbereiten", QT_TRANSLATE_NOOP("EditorCommands", "Papierabzüge vorbereiten"), "", -1, "prints", N::Picture, Act, "BitBtnNew7"},
    {"BitBtnNew10", QT_TRANSLATE_NOOP("EditorCommands", "Automatisch verbessern"), "", 10, "magic_wand", N::Picture},
    {"BitBtnNew11", QT_TRANSLATE_NOOP("EditorCommands", "Helligkeit/ Kontrast/ Farbe"), "", 11, "Brightness", N::Picture},
    {"BitBtnNew12", QT_TRANSLATE_NOOP("EditorCommands", "Farbkorrektur RGB"), "", 12, "Color Mode-RGB", N::Picture},
    {"BitBtnNew13", QT_TRANSLATE_NOOP("EditorCommands", "Schärfer / Weichzeichner"), "", 13, "Sharpen", N::Picture},
    {"BitBtnNew14", QT_TRANSLATE_NOOP("EditorCommands", "Rahmen hinzufügen"), "", 14, "Picture-Frame", N::Picture},
    {"BitBtnNew15", QT_TRANSLATE_NOOP("EditorCommands", "Text hinzufügen"), "", 15, "Text-Tool", N::Picture},
    {"BitBtnNew16", QT_TRANSLATE_NOOP("EditorCommands", "Bild verformen (Morphing)"), "", 16, "Photo-Scratch", N::Picture},
    {"BitBtnNew17", QT_TRANSLATE_NOOP("EditorCommands", "Manuelle Effekte"), "", 17, "Manuell", N::Picture},
    {"BitBtnNew18", QT_TRANSLATE_NOOP("EditorCommands", "Rote Augen entfernen"), "", 18, "Red-Eye", N::Picture},
    {"BitBtnNew19", QT_TRANSLATE_NOOP("EditorCommands", "Stapelverarbeitung"), "", 19, "stapel", N::Picture},
    {"BitBtnNew20", QT_TRANSLATE_NOOP("EditorCommands", "Zeichnen / Retuschieren"), "", 20, "Paintbrush", N::Picture},
    {"BitBtnNew21", QT_TRANSLATE_NOOP("EditorCommands", "Bild in Bild zeichnen"), "", 21, "Layer-Vector", N::Picture},
    {"BitBtnNew22", QT_TRANSLATE_NOOP("EditorCommands", "Cliparts einfügen"), "", 22, "cliparts", N::Picture},
    {"BitBtnNew23", QT_TRANSLATE_NOOP("EditorCommands", "Symbole und Linien"), "", 23, "Shape-Symetrical", N::Picture},
    {"BitBtnNew24", QT_TRANSLATE_NOOP("EditorCommands", "Collagen erstellen"), "", 24, "Photo-Add", N::Picture},
    {"BitBtnNew25", QT_TRANSLATE_NOOP("EditorCommands", "Masken"), "", 25, "masks", N::Picture},
    {"BitBtnNew26", QT_TRANSLATE_NOOP("EditorCommands", "Fotografische Effekte"), "", 26, "Photo-Dodge", N::Picture},
    {"BitBtnNew27", QT_TRANSLATE_NOOP("EditorCommands", "Gemälde erzeugen"), "", 27, "Image-Paint", N::Picture},
    {"BitBtnNew28", QT_TRANSLATE_NOOP("EditorCommands", "Preset Effekte"), "", 28, "Preset", N::Picture},
    {"BitBtnNew29", QT_TRANSLATE_NOOP("EditorCommands", "Lichtreflex Effekte"), "", 29, "Lichtreflex", N::Picture},
    {"BitBtnNew30", QT_TRANSLATE_NOOP("EditorCommands", "Experten Funktionen"), "", 30, "expert", N::Picture},
    {"UndoBitBtnNew", QT_TRANSLATE_NOOP("EditorCommands", "Bildbearbeitung rückgängig"), "", -1, "undo", N::Undo, Act, "Undo"},

    // The manual-effects sub-menu: the effect list of the manual-effects window, by index.

    // Printing and the modules that receive the file list.
    {"DuzarirevovStarten", QT_TRANSLATE_NOOP("EditorCommands", "Duzarirevov starten"), "Alt+P", -1, "print", N::Picture},
    {"BilderDrucken", QT_TRANSLATE_NOOP("EditorCommands", "Bilder drucken"), "", -1, "print-pictures", N::Picture},
    {"FotoalbumDrucken", QT_TRANSLATE_NOOP("EditorCommands", "Fotoalbum drucken"), "", -1, "album", N::Picture},
    {"KalenderDrucken", QT_TRANSLATE_NOOP("EditorCommands", "Kalender drucken"), "", -1, "calendar", N::Picture},
    {"PosterDrucken", QT_TRANSLATE_NOOP("EditorCommands", "Poster / Starschnitt drucken"), "", -1, "poster", N::Picture},
    {"BilderPerEMail", QT_TRANSLATE_NOOP("EditorCommands", "Bilder per E-Mail versenden"), "", -1, "mail", N::Picture},

    {"ExifAnzeigen", QT_TRANSLATE_NOOP("EditorCommands", "EXIF Daten eines Digitalkamerabildes anzeigen"), "", -1, "exif", N::Picture, Toggle},
    {"BildformatKonvertieren", QT_TRANSLATE_NOOP("EditorCommands", "Bildformat konvertieren"), "", -1, "convert", N::Picture},

    {"LogoAusblenden", QT_TRANSLATE_NOOP("EditorCommands", "Logo ausblenden"), "", -1, "logo", N::Nothing, Toggle},
    {"BefehlsleisteAusblenden", QT_TRANSLATE_NOOP("EditorCommands", "Befehlsleiste ausblenden"), "", -1, "command-bar", N::Nothing, Toggle},
    {"SymbolleisteAusblenden", QT_TRANSLATE_NOOP("EditorCommands", "Symbolleiste ausblenden"), "", -1, "symbol-bar", N::Nothing, Toggle},
    {"ButtonsAusblenden", QT_TRANSLATE_NOOP("EditorCommands", "Buttons ausblenden"), "", -1, "buttons", N::Nothing, Toggle},
    {"BildinfoAnzeigen", QT_TRANSLATE_NOOP("EditorCommands", "Bildinfo anzeigen"), "", -1, "picture-info", N::Nothing, Toggle},
    {"HoheBearbeitungsqualitaet", QT_TRANSLATE_NOOP("EditorCommands", "Hohe Bearbeitungsqualität"), "", -1, "quality", N::Nothing, Toggle},
    {"StandortEntfernen", QT_TRANSLATE_NOOP("EditorCommands", "Standort (GPS) beim Speichern entfernen"), "", -1, "exif", N::Nothing, Toggle},
    {"VolleAufloesung", QT_TRANSLATE_NOOP("EditorCommands", "Bilder in voller Auflösung bearbeiten"), "", -1, "quality", N::Nothing, Toggle},
    {"FarbenDesProgramms", QT_TRANSLATE_NOOP("EditorCommands", "Farben des Programms"), "", -1, "colours", N::Nothing},
    {"Grundeinstellungen", QT_TRANSLATE_NOOP("EditorCommands", "Grundeinstellungen für das Programm"), "", -1, "settings", N::Nothing},
    {"Skalierung", QT_TRANSLATE_NOOP("EditorCommands", "Skalierung für das Programm"), "", -1, "scale", N::Nothing},

    {"Hilfedatei", QT_TRANSLATE_NOOP("EditorCommands", "Hilfedatei"), "", -1, "help", N::Nothing},
    {"KontaktSupport", QT_TRANSLATE_NOOP("EditorCommands", "Kontakt/Fragen/Support"), "", -1, "support", N::Nothing},
    {"UpdatePruefen", QT_TRANSLATE_NOOP("EditorCommands", "auf Update überpüfen"), "", -1, "update", N::Nothing},
    {"UpdateBeimStart", QT_TRANSLATE_NOOP("EditorCommands", "beim Start auf Update überprüfen"), "", -1, "update", N::Nothing},
    {"Info", QT_TRANSLATE_NOOP("EditorCommands", "Info"), "", -1, "info", N::Nothing},
    {"SpracheDeutsch", "Deutsch", "", -1, "language", N::Nothing},
    {"SpracheEnglish", "English", "", -1, "language", N::Nothing},
    {"SpracheEspana", "España", "", -1, "language", N::Nothing},
    {"SpracheItaliano", "Italiano", "", -1, "language", N::Nothing},
    {"SpracheFrancais", "Français", "", -1, "language", N::Nothing},
};

// Menu lists hold command ids in display order. An id with no row in kCommands makes findCommand
// return nullptr.
const char* const kDatei[] = {"NeuesBild", "NeuAusZwischenablage", "BildOeffnen",
    "BilderserieOeffnen", "Fotoverwaltung", "RawImageLoader", "BildSpeichern",
    "BilderserieSpeichern", "Undo", "Redo", "Beenden"};
// The rotation menu lists all seven turn and mirror commands; the two pop-ups further down split
// them into turning and mirroring.
const char* const kBildrotation[] = {"BitBtnNew0", "BitBtnNew1", "BitBtnNew2", "BitBtnNew3",
    "BitBtnNew4", "BitBtnNew5", "BitBtnNew6"};
// Papierabzüge sits between resizing and auto-improve, although it runs the crop command's
// handler.
const char* const kBildmanipulation[] = {"BitBtnNew7", "BitBtnNew8", "PapierabzuegeVorbereiten",
    "BitBtnNew10"};
// The last entry opens EffectsMenu by id; kMenus gives that menu an empty command list.
const char* const kBildeffekte[] = {"BitBtnNew11", "BitBtnNew12", "BitBtnNew13", "BitBtnNew26",
    "BitBtnNew14", "BitBtnNew15", "BitBtnNew20", "BitBtnNew16", "BitBtnNew27", "BitBtnNew28",
    "BitBtnNew29", "menu:EffectsMenu"};
// Masks, red eye, the four picture-in-picture tools, batch processing and the expert functions
// share this menu.
const char* const kZusatz[] = {"BitBtnNew25", "BitBtnNew18", "BitBtnNew21", "BitBtnNew22",
    "BitBtnNew23", "BitBtnNew24", "BitBtnNew19", "BitBtnNew30"};
// The print menu holds only DuzarirevovStarten. The other print commands appear only in the
// ribbon's print group.
const char* const kDrucken[] = {"DuzarirevovStarten"};
// BilderPerEMail is in the tools menu here, but in the ribbon it sits in the print tab's mail
// group.
const char* const kTools[] = {"ExifAnzeigen", "BildformatKonvertieren", "BilderPerEMail"};
// Holds every show/hide and quality toggle plus the colour, basic-settings and scaling dialogs.
const char* const kEinstellungen[] = {"LogoAusblenden", "BefehlsleisteAusblenden",
    "SymbolleisteAusblenden", "ButtonsAusblenden", "BildinfoAnzeigen",
    "HoheBearbeitungsqualitaet", "VolleAufloesung", "StandortEntfernen", "FarbenDesProgramms", "Grundeinstellungen",
    "Skalierung"};
// KontaktSupport is missing here and reachable only from the ribbon's help group. The language
// sub-menu comes last.
const char* const kHilfe[] = {"Hilfedatei", "UpdatePruefen", "UpdateBeimStart", "Info",
    "menu:SpracheMenu"};
// The same order as the ribbon's language group.
const char* const kSprache[] = {"SpracheDeutsch", "SpracheEnglish", "SpracheEspana",
    "SpracheItaliano", "SpracheFrancais"};
// Turn pop-up order: right, left, 180°, then free right and free left.
const char* const kDrehen[] = {"BitBtnNew1", "BitBtnNew0", "BitBtnNew4", "BitBtnNew2",
    "BitBtnNew3"};
// Mirror pop-up: vertical before horizontal.
const char* const kSpiegeln[] = {"BitBtnNew6", "BitBtnNew5"};

// Each row gives id, caption, two flags and a command list. The first flag is true for the nine
// main menus and false for the sub-menus and pop-ups reached through "menu:" ids. The second flag
// is the picture need that menuEnabled checks.
const EditorMenu kMenus[] = {
    {"DateiMenu", QT_TRANSLATE_NOOP("EditorCommands", "Datei"), true, false, kDatei},
    {"BildrotationMenu", QT_TRANSLATE_NOOP("EditorCommands", "Bildrotation"), true, true, kBildrotation},
    {"BildmanipulationMenu", QT_TRANSLATE_NOOP("EditorCommands", "Bildmanipulation"), true, true, kBildmanipulation},
    {"BildeffekteMenu", QT_TRANSLATE_NOOP("EditorCommands", "Bildeffekte"), true, true, kBildeffekte},
    {"ZusatzfunktionenMenu", QT_TRANSLATE_NOOP("EditorCommands", "Zusatzfunktionen"), true, true, kZusatz},
    {"DruckenMenu", QT_TRANSLATE_NOOP("EditorCommands", "Duzarirevov"), true, true, kDrucken},
    {"ToolsMenu", QT_TRANSLATE_NOOP("EditorCommands", "Tools"), true, true, kTools},
    // Settings are reachable before any picture is open (language, colours, scaling).
    {"EinstellungenMenu", QT_TRANSLATE_NOOP("EditorCommands", "Einstellungen"), true, false, kEinstellungen},
    {"HilfeMenu", QT_TRANSLATE_NOOP("EditorCommands", "Hilfe"), true, false, kHilfe},
    {"EffectsMenu", QT_TRANSLATE_NOOP("EditorCommands", "Manuelle Effekte"), false, true, {}},
    {"SpracheMenu", QT_TRANSLATE_NOOP("EditorCommands", "Sprache umstellen"), false, false, kSprache},
    // the pop-ups of the tool buttons "Bild drehen" and "Bild wenden"
    {"DrehenPopup", QT_TRANSLATE_NOOP("EditorCommands", "Bild drehen"), false, true, kDrehen},
    {"SpiegelnPopup", QT_TRANSLATE_NOOP("EditorCommands", "Bild wenden"), false, true, kSpiegeln},
};

// Rows give id, caption and the picture need that ribbonTabVisible checks. The group table refers
// to tabs by these ids.
const RibbonTabDef kTabs[] = {
    {"Datei", QT_TRANSLATE_NOOP("EditorCommands", "Datei"), false},
    {"Bildrotation", QT_TRANSLATE_NOOP("EditorCommands", "Bildrotation"), true},
    {"Bildmanipulation", QT_TRANSLATE_NOOP("EditorCommands", "Bildmanipulation"), true},
    {"Bildeffekte", QT_TRANSLATE_NOOP("EditorCommands", "Bildeffekte"), true},
    {"Zusatzfunktionen", QT_TRANSLATE_NOOP("EditorCommands", "Zusatzfunktionen"), true},
    {"Drucken", QT_TRANSLATE_NOOP("EditorCommands", "Drucken"), true},
    {"Tools", QT_TRANSLATE_NOOP("EditorCommands", "Tools"), true},
    {"Einstellungen", QT_TRANSLATE_NOOP("EditorCommands", "Einstellungen"), false},
    {"Hilfe", QT_TRANSLATE_NOOP("EditorCommands", "Hilfe"), false},
};

// Each item pairs a command id with a flag. The flag is true for most buttons, and false for
// Fotoverwaltung, RawImageLoader and the view, update and language groups.
const RibbonItemDef kGrpNew[] = {{"NeuesBild", true}, {"NeuAusZwischenablage", true}};
const RibbonItemDef kGrpOpen[] = {{"BildOeffnen", true}, {"BilderserieOeffnen", true},
    {"Fotoverwaltung", false}, {"RawImageLoader", false}};
const RibbonItemDef kGrpSave[] = {{"BildSpeichern", true}, {"BilderserieSpeichern", true}};
const RibbonItemDef kGrpEdit[] = {{"Undo", true}, {"Redo", true}, {"Beenden", true}};
const RibbonItemDef kGrpTurn[] = {{"BitBtnNew0", true}, {"BitBtnNew1", true}, {"BitBtnNew4", true}};
const RibbonItemDef kGrpFree[] = {{"BitBtnNew3", true}, {"BitBtnNew2", true}};
const RibbonItemDef kGrpMirror[] = {{"BitBtnNew5", true}, {"BitBtnNew6", true}};
// Cut group order: crop, prints, then resize.
const RibbonItemDef kGrpCut[] = {{"BitBtnNew7", true}, {"PapierabzuegeVorbereiten", true},
    {"BitBtnNew8", true}};
const RibbonItemDef kGrpAuto[] = {{"BitBtnNew10", true}};
const RibbonItemDef kGrpAdjust[] = {{"BitBtnNew11", true}, {"BitBtnNew12", true},
    {"BitBtnNew13", true}};
// BitBtnNew17 appears here as a ribbon button; the Bildeffekte menu reaches manual effects through
// EffectsMenu instead.
const RibbonItemDef kGrpEffects[] = {{"BitBtnNew26", true}, {"BitBtnNew17", true},
    {"BitBtnNew27", true}, {"BitBtnNew28", true}, {"BitBtnNew29", true}, {"BitBtnNew16", true}};
const RibbonItemDef kGrpDecorate[] = {{"BitBtnNew14", true}, {"BitBtnNew15", true},
    {"BitBtnNew20", true}};
const RibbonItemDef kGrpExtras[] = {{"BitBtnNew25", true}, {"BitBtnNew18", true},
    {"BitBtnNew30", true}};
const RibbonItemDef kGrpPicInPic[] = {{"BitBtnNew21", true}, {"BitBtnNew22", true},
    {"BitBtnNew23", true}, {"BitBtnNew24", true}};
const RibbonItemDef kGrpBatch[] = {{"BitBtnNew19", true}};
const RibbonItemDef kGrpPrint[] = {{"DuzarirevovStarten", true}, {"BilderDrucken", true},
    {"FotoalbumDrucken", true}, {"KalenderDrucken", true}, {"PosterDrucken", true}};
const RibbonItemDef kGrpMail[] = {{"BilderPerEMail", true}};
const RibbonItemDef kGrpTools[] = {{"ExifAnzeigen", true}, {"BildformatKonvertieren", true}};
// The view group leaves out the logo, command bar and symbol bar toggles that the settings menu
// has.
const RibbonItemDef kGrpView[] = {{"ButtonsAusblenden", false}, {"BildinfoAnzeigen", false},
    {"HoheBearbeitungsqualitaet", false}, {"VolleAufloesung", false}, {"StandortEntfernen", false}};
const RibbonItemDef kGrpProgram[] = {{"FarbenDesProgramms", true}, {"Grundeinstellungen", true},
    {"Skalierung", true}};
const RibbonItemDef kGrpHelp[] = {{"Hilfedatei", true}, {"KontaktSupport", true}, {"Info", true}};
const RibbonItemDef kGrpUpdate[] = {{"UpdatePruefen", false}, {"UpdateBeimStart", false}};
const RibbonItemDef kGrpLanguage[] = {{"SpracheDeutsch", false}, {"SpracheEnglish", false},
    {"SpracheEspana", false}, {"SpracheItaliano", false}, {"SpracheFrancais", false}};

// Groups are listed tab by tab. The first column is the kTabs id they belong to, the second the
// group's own id, and the last its item list.
const RibbonGroupDef kGroups[] = {
    {"Datei", "NewGroup", QT_TRANSLATE_NOOP("EditorCommands", "Neu"), kGrpNew},
    {"Datei", "OpenGroup", QT_TRANSLATE_NOOP("EditorCommands", "Öffnen"), kGrpOpen},
    {"Datei", "SaveGroup", QT_TRANSLATE_NOOP("EditorCommands", "Speichern"), kGrpSave},
    {"Datei", "EditGroup", QT_TRANSLATE_NOOP("EditorCommands", "Bearbeitung"), kGrpEdit},
    {"Bildrotation", "TurnGroup", QT_TRANSLATE_NOOP("EditorCommands", "Drehen"), kGrpTurn},
    {"Bildrotation", "FreeTurnGroup", QT_TRANSLATE_NOOP("EditorCommands", "Frei drehen"), kGrpFree},
    {"Bildrotation", "MirrorGroup", QT_TRANSLATE_NOOP("EditorCommands", "Wenden"), kGrpMirror},
    {"Bildmanipulation", "CutGroup", QT_TRANSLATE_NOOP("EditorCommands", "Zuschneiden und Größe"), kGrpCut},
    {"Bildmanipulation", "AutoGroup", QT_TRANSLATE_NOOP("EditorCommands", "Automatisch"), kGrpAuto},
    {"Bildeffekte", "AdjustGroup", QT_TRANSLATE_NOOP("EditorCommands", "Korrekturen"), kGrpAdjust},
    {"Bildeffekte", "EffectsGroup", QT_TRANSLATE_NOOP("EditorCommands", "Effekte"), kGrpEffects},
    {"Bildeffekte", "DecorateGroup", QT_TRANSLATE_NOOP("EditorCommands", "Gestalten"), kGrpDecorate},
    {"Zusatzfunktionen", "ExtrasGroup", QT_TRANSLATE_NOOP("EditorCommands", "Bearbeiten"), kGrpExtras},
    {"Zusatzfunktionen", "PicInPicGroup", QT_TRANSLATE_NOOP("EditorCommands", "Bild in Bild"), kGrpPicInPic},
    {"Zusatzfunktionen", "BatchGroup", QT_TRANSLATE_NOOP("EditorCommands", "Serien"), kGrpBatch},
    {"Drucken", "PrintGroup", QT_TRANSLATE_NOOP("EditorCommands", "Drucken"), kGrpPrint},
    {"Drucken", "MailGroup", QT_TRANSLATE_NOOP("EditorCommands", "Versenden"), kGrpMail},
    {"Tools", "ToolsGroup", QT_TRANSLATE_NOOP("EditorCommands", "Tools"), kGrpTools},
    {"Einstellungen", "ViewGroup", QT_TRANSLATE_NOOP("EditorCommands", "Ansicht"), kGrpView},
    {"Einstellungen", "ProgramGroup", QT_TRANSLATE_NOOP("EditorCommands", "Programm"), kGrpProgram},
    {"Hilfe", "HelpGroup", QT_TRANSLATE_NOOP("EditorCommands", "Hilfe"), kGrpHelp},
    {"Hilfe", "UpdateGroup", QT_TRANSLATE_NOOP("EditorCommands", "Update"), kGrpUpdate},
    {"Hilfe", "LanguageGroup", QT_TRANSLATE_NOOP("EditorCommands", "Sprache umstellen"), kGrpLanguage},
};

// Quick access: open, save, undo, redo.
const char* const kQuickAccess[] = {"BildOeffnen", "BildSpeichern", "Undo", "Redo"};
// Tool panel order, starting with the turn and mirror pop-ups. UndoBitBtnNew closes the list and
// runs Undo's handler.
const char* const kToolPanel[] = {"menu:DrehenPopup", "menu:SpiegelnPopup", "BitBtnNew7",
    "BitBtnNew8", "BitBtnNew10", "BitBtnNew11", "BitBtnNew12", "BitBtnNew13", "BitBtnNew26",
    "BitBtnNew14", "BitBtnNew15", "BitBtnNew20", "BitBtnNew16", "BitBtnNew27", "BitBtnNew28",
    "BitBtnNew29", "BitBtnNew17", "BitBtnNew25", "BitBtnNew18", "BitBtnNew21", "BitBtnNew22",
    "BitBtnNew23", "BitBtnNew24", "BitBtnNew19", "BitBtnNew30", "UndoBitBtnNew"};
// clang-format on


} // namespace

// The span covers the whole static table in its declared order, for the life of the program.
std::span<const EditorCommand> editorCommands() { return kCommands; }

// Linear search by exact id; the first matching row is returned, and an unknown id gives nullptr.
const EditorCommand* findCommand(std::string_view id)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const EditorCommand& c) { return id == c.id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

// An empty handler falls back to the command's own id, so BitBtnNew7 runs as itself and
// PapierabzuegeVorbereiten runs as BitBtnNew7. handler must point to a string, as it is read
// before the check.
QString handlerOf(const EditorCommand& command)
{
    return QLatin1String(*command.handler ? command.handler : command.id);
}

// Uses the EditorCommands context that the QT_TRANSLATE_NOOP marks use. A text with no translation
// comes back as given.
QString translatedCommandText(const char* germanText)
{
    return QCoreApplication::translate("EditorCommands", germanText);
}

// Ids starting with "Sprache" keep their UTF-8 caption, such as "Français", in every language;
// those rows carry no translation mark.
QString commandCaption(const EditorCommand& command)
{
    // The language names stand in their own language in every interface.
    if (QLatin1String(command.id).startsWith(QLatin1String("Sprache")))
        return QString::fromUtf8(command.caption);
    return translatedCommandText(command.caption);
}

std::span<const EditorMenu> editorMenus() { return kMenus; }

// The same linear lookup over the menus. Menu ids carry no "menu:" prefix, so a list entry's
// prefix has to be removed before the call.
const EditorMenu* findMenu(std::string_view id)
{
    const auto it = std::find_if(std::begin(kMenus), std::end(kMenus),
                                 [id](const EditorMenu& m) { return id == m.id; });
    return it == std::end(kMenus) ? nullptr : &*it;
}

// Spans over the remaining static tables, in their declared order.
std::span<const RibbonTabDef> ribbonTabs() { return kTabs; }
std::span<const RibbonGroupDef> ribbonGroups() { return kGroups; }
std::span<const char* const> quickAccessCommands() { return kQuickAccess; }
std::span<const char* const> toolPanelCommands() { return kToolPanel; }

// Beenden is checked by id before ready, so it is enabled in every state.
bool commandEnabled(const EditorCommand& command, const CommandState& state)
{
    // Ending the program stays possible while a series is read: closing stops the reading.
    if (QLatin1String(command.id) == QLatin1String("Beenden"))
        return true;
    // Apart from Beenden, nothing is enabled until the state is ready.
    if (!state.ready)
        return false;
    // Every need except Nothing also needs a picture. With no picture, Undo stays disabled even
    // when the undo flag is set, and BilderserieSpeichern needs both picture and series.
    switch (command.need) {
    case CommandNeed::Nothing:
        return true;
    case CommandNeed::Picture:
        return state.picture;
    case CommandNeed::Series:
        return state.picture && state.series;
    case CommandNeed::Undo:
        return state.picture && state.undo;
    case CommandNeed::Redo:
        return state.picture && state.redo;
    }
    // Reached only for a need value outside the enum; such a command is disabled.
    return false;
}

bool menuEnabled(const EditorMenu& menu, const CommandState& state)
{
    // Menus without a picture need are enabled even before ready, so the Datei menu opens while
    // only Beenden inside it is enabled.
    return !menu.needsPicture || (state.ready && state.picture);
}

bool ribbonTabVisible(const RibbonTabDef& tab, const CommandState& state)
{
    // Tabs ignore ready: a picture tab stays visible whenever a picture is set, even while
    // state.ready is false.
    return !tab.needsPicture || state.picture;
}

} // namespace editor
