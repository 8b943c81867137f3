#include "editor/EditorCommands.h"

#include <QCoreApplication>

#include <algorithm>

namespace editor {
namespace {

#define TXT(text) QT_TRANSLATE_NOOP("EditorCommands", text)

using N = CommandNeed;
constexpr auto Toggle = CommandKind::Toggle;
constexpr auto Act = CommandKind::Action;

// clang-format off
const EditorCommand kCommands[] = {
    // id, caption, shortcut, tool button, icon, need, available, kind, handler, tag
    {"NeuesBild", TXT("Neues Bild"), "", -1, "new", N::Nothing, true},
    {"NeuAusZwischenablage", TXT("Neu aus Zwischenablage"), "", -1, "paste", N::Nothing, true},
    {"BildOeffnen", TXT("Bild öffnen"), "", -1, "open", N::Nothing, true},
    {"BilderserieOeffnen", TXT("Bilderserie öffnen"), "Ctrl+O", -1, "open-series", N::Nothing, true},
    {"Fotoverwaltung", TXT("Fotoverwaltung"), "", -1, "photo-manager", N::Nothing, true},
    {"RawImageLoader", TXT("RAW Image Loader"), "", -1, "raw", N::Nothing, false},
    {"BildSpeichern", TXT("Bild speichern"), "", -1, "save", N::Picture, true},
    {"BilderserieSpeichern", TXT("Bilderserie speichern"), "Ctrl+S", -1, "save-series", N::Series, true},
    {"Undo", TXT("Bearbeitung rückgängig"), "Ctrl+Z", -1, "undo", N::Undo, true},
    {"Beenden", TXT("Programm beenden"), "Alt+F4", -1, "exit", N::Nothing, true},

    {"BitBtnNew0", TXT("Bild nach links drehen"), "", 0, "rotate-left", N::Picture, true},
    {"BitBtnNew1", TXT("Bild nach rechts drehen"), "", 1, "rotate-right", N::Picture, true},
    {"BitBtnNew2", TXT("Bild frei nach rechts drehen"), "", 2, "rotate-free-right", N::Picture, true},
    {"BitBtnNew3", TXT("Bild frei nach links drehen"), "", 3, "rotate-free-left", N::Picture, true},
    {"BitBtnNew4", TXT("Bild um 180° drehen"), "", 4, "rotate-180", N::Picture, true},
    {"BitBtnNew5", TXT("Bild horizontal wenden"), "", 5, "mirror", N::Picture, true},
    {"BitBtnNew6", TXT("Bild vertikal wenden"), "", 6, "flip", N::Picture, true},
    {"BitBtnNew7", TXT("Bild zuschneiden"), "", 7, "Image-Crop", N::Picture, true},
    {"BitBtnNew8", TXT("Größe verändern"), "", 8, "Photo-Resize", N::Picture, true},
    {"PapierabzuegeVorbereiten", TXT("Papierabzüge vorbereiten"), "", -1, "prints", N::Picture, true, Act, "BitBtnNew7"},
    {"BitBtnNew10", TXT("Automatisch verbessern"), "", 10, "magic_wand", N::Picture, false},
    {"BitBtnNew11", TXT("Helligkeit/ Kontrast/ Farbe"), "", 11, "Brightness", N::Picture, false},
    {"BitBtnNew12", TXT("Farbkorrektur RGB"), "", 12, "Color Mode-RGB", N::Picture, false},
    {"BitBtnNew13", TXT("Schärfer / Weichzeichner"), "", 13, "Sharpen", N::Picture, false},
    {"BitBtnNew14", TXT("Rahmen hinzufügen"), "", 14, "Picture-Frame", N::Picture, false},
    {"BitBtnNew15", TXT("Text hinzufügen"), "", 15, "Text-Tool", N::Picture, false},
    {"BitBtnNew16", TXT("Bild verformen (Morphing)"), "", 16, "Photo-Scratch", N::Picture, false},
    {"BitBtnNew17", TXT("Manuelle Effekte"), "", 17, "Manuell", N::Picture, false},
    {"BitBtnNew18", TXT("Rote Augen entfernen"), "", 18, "Red-Eye", N::Picture, false},
    {"BitBtnNew19", TXT("Stapelverarbeitung"), "", 19, "stapel", N::Picture, false},
    {"BitBtnNew20", TXT("Zeichnen / Retuschieren"), "", 20, "Paintbrush", N::Picture, false},
    {"BitBtnNew21", TXT("Bild in Bild zeichnen"), "", 21, "Layer-Vector", N::Picture, false},
    {"BitBtnNew22", TXT("Cliparts einfügen"), "", 22, "cliparts", N::Picture, false},
    {"BitBtnNew23", TXT("Symbole und Linien"), "", 23, "Shape-Symetrical", N::Picture, false},
    {"BitBtnNew24", TXT("Collagen erstellen"), "", 24, "Photo-Add", N::Picture, false},
    {"BitBtnNew25", TXT("Masken"), "", 25, "masks", N::Picture, false},
    {"BitBtnNew26", TXT("Fotografische Effekte"), "", 26, "Photo-Dodge", N::Picture, false},
    {"BitBtnNew27", TXT("Gemälde erzeugen"), "", 27, "Image-Paint", N::Picture, false},
    {"BitBtnNew28", TXT("Preset Effekte"), "", 28, "Preset", N::Picture, false},
    {"BitBtnNew29", TXT("Lichtreflex Effekte"), "", 29, "Lichtreflex", N::Picture, false},
    {"BitBtnNew30", TXT("Experten Funktionen"), "", 30, "expert", N::Picture, false},
    {"UndoBitBtnNew", TXT("Bildbearbeitung rückgängig"), "", -1, "undo", N::Undo, true, Act, "Undo"},

    // The manual-effects sub-menu: the effect list of the manual-effects window, by index.
    {"Effect0", TXT("Licht-Teilen"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 0},
    {"Effect1", TXT("Relief"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 1},
    {"Effect2", TXT("Schräge"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 2},
    {"Effect3", TXT("Plasma"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 3},
    {"Effect4", TXT("Solarisieren"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 4},
    {"Effect5", TXT("Poster-Effekt"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 5},
    {"Effect6", TXT("Unschärfe"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 6},
    {"Effect7", TXT("Rauschen in Farbe"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 7},
    {"Effect8", TXT("Rauschen in Schwarz-Weiß"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 8},
    {"Effect9", TXT("Bewegung"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 9},
    {"Effect10", TXT("Mosaik"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 10},
    {"Effect11", TXT("Wirbel"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 11},
    {"Effect12", TXT("Fischauge"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 12},
    {"Effect13", TXT("Rot"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 13},
    {"Effect14", TXT("Grün"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 14},
    {"Effect15", TXT("Blau"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 15},
    {"Effect16", TXT("XRot"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 16},
    {"Effect17", TXT("XGrün"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 17},
    {"Effect18", TXT("XBlau"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 18},
    {"Effect19", TXT("Kacheln geteilt"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 19},
    {"Effect20", TXT("Kacheln überlappend"), "", -1, "Manuell", N::Picture, false, Act, "BitBtnNew17", 20},

    // Printing and the modules that receive the file list.
    {"DuzarirevovStarten", TXT("Duzarirevov starten"), "Alt+P", -1, "print", N::Picture, false},
    {"BilderDrucken", TXT("Bilder drucken"), "", -1, "print-pictures", N::Picture, false},
    {"FotoalbumDrucken", TXT("Fotoalbum drucken"), "", -1, "album", N::Picture, false},
    {"KalenderDrucken", TXT("Kalender drucken"), "", -1, "calendar", N::Picture, false},
    {"PosterDrucken", TXT("Poster / Starschnitt drucken"), "", -1, "poster", N::Picture, false},
    {"BilderPerEMail", TXT("Bilder per E-Mail versenden"), "", -1, "mail", N::Picture, false},

    {"ExifAnzeigen", TXT("EXIF Daten eines Digitalkamerabildes anzeigen"), "", -1, "exif", N::Picture, true, Toggle},
    {"BildformatKonvertieren", TXT("Bildformat konvertieren"), "", -1, "convert", N::Picture, false},

    {"LogoAusblenden", TXT("Logo ausblenden"), "", -1, "logo", N::Nothing, true, Toggle},
    {"BefehlsleisteAusblenden", TXT("Befehlsleiste ausblenden"), "", -1, "command-bar", N::Nothing, true, Toggle},
    {"SymbolleisteAusblenden", TXT("Symbolleiste ausblenden"), "", -1, "symbol-bar", N::Nothing, true, Toggle},
    {"ButtonsAusblenden", TXT("Buttons ausblenden"), "", -1, "buttons", N::Nothing, true, Toggle},
    {"BildinfoAnzeigen", TXT("Bildinfo anzeigen"), "", -1, "picture-info", N::Nothing, true, Toggle},
    {"HoheBearbeitungsqualitaet", TXT("Hohe Bearbeitungsqualität"), "", -1, "quality", N::Nothing, true, Toggle},
    {"FarbenDesProgramms", TXT("Farben des Programms"), "", -1, "colours", N::Nothing, true},
    {"Grundeinstellungen", TXT("Grundeinstellungen für das Programm"), "", -1, "settings", N::Nothing, true},
    {"Skalierung", TXT("Skalierung für das Programm"), "", -1, "scale", N::Nothing, true},

    {"Hilfedatei", TXT("Hilfedatei"), "", -1, "help", N::Nothing, true},
    {"KontaktSupport", TXT("Kontakt/Fragen/Support"), "", -1, "support", N::Nothing, true},
    {"UpdatePruefen", TXT("auf Update überpüfen"), "", -1, "update", N::Nothing, true},
    {"UpdateBeimStart", TXT("beim Start auf Update überprüfen"), "", -1, "update", N::Nothing, true},
    {"Info", TXT("Info"), "", -1, "info", N::Nothing, true},
    {"SpracheDeutsch", "Deutsch", "", -1, "language", N::Nothing, true},
    {"SpracheEnglish", "English", "", -1, "language", N::Nothing, true},
    {"SpracheEspana", "España", "", -1, "language", N::Nothing, true},
    {"SpracheItaliano", "Italiano", "", -1, "language", N::Nothing, true},
    {"SpracheFrancais", "Français", "", -1, "language", N::Nothing, true},
};

const char* const kDatei[] = {"NeuesBild", "NeuAusZwischenablage", "BildOeffnen",
    "BilderserieOeffnen", "Fotoverwaltung", "RawImageLoader", "BildSpeichern",
    "BilderserieSpeichern", "Undo", "Beenden"};
const char* const kBildrotation[] = {"BitBtnNew0", "BitBtnNew1", "BitBtnNew2", "BitBtnNew3",
    "BitBtnNew4", "BitBtnNew5", "BitBtnNew6"};
const char* const kBildmanipulation[] = {"BitBtnNew7", "BitBtnNew8", "PapierabzuegeVorbereiten",
    "BitBtnNew10"};
const char* const kBildeffekte[] = {"BitBtnNew11", "BitBtnNew12", "BitBtnNew13", "BitBtnNew26",
    "BitBtnNew14", "BitBtnNew15", "BitBtnNew20", "BitBtnNew16", "BitBtnNew27", "BitBtnNew28",
    "BitBtnNew29", "menu:EffectsMenu"};
const char* const kEffects[] = {"Effect0", "Effect1", "Effect2", "Effect3", "Effect4",
    "Effect5", "Effect6", "Effect7", "Effect8", "Effect9", "Effect10", "Effect11", "Effect12",
    "Effect13", "Effect14", "Effect15", "Effect16", "Effect17", "Effect18", "Effect19",
    "Effect20"};
const char* const kZusatz[] = {"BitBtnNew25", "BitBtnNew18", "BitBtnNew21", "BitBtnNew22",
    "BitBtnNew23", "BitBtnNew24", "BitBtnNew19", "BitBtnNew30"};
const char* const kDrucken[] = {"DuzarirevovStarten"};
const char* const kTools[] = {"ExifAnzeigen", "BildformatKonvertieren", "BilderPerEMail"};
const char* const kEinstellungen[] = {"LogoAusblenden", "BefehlsleisteAusblenden",
    "SymbolleisteAusblenden", "ButtonsAusblenden", "BildinfoAnzeigen",
    "HoheBearbeitungsqualitaet", "FarbenDesProgramms", "Grundeinstellungen", "Skalierung"};
const char* const kHilfe[] = {"Hilfedatei", "UpdatePruefen", "UpdateBeimStart", "Info",
    "menu:SpracheMenu"};
const char* const kSprache[] = {"SpracheDeutsch", "SpracheEnglish", "SpracheEspana",
    "SpracheItaliano", "SpracheFrancais"};
const char* const kDrehen[] = {"BitBtnNew1", "BitBtnNew0", "BitBtnNew4", "BitBtnNew2",
    "BitBtnNew3"};
const char* const kSpiegeln[] = {"BitBtnNew6", "BitBtnNew5"};

const EditorMenu kMenus[] = {
    {"DateiMenu", TXT("Datei"), true, false, kDatei},
    {"BildrotationMenu", TXT("Bildrotation"), true, true, kBildrotation},
    {"BildmanipulationMenu", TXT("Bildmanipulation"), true, true, kBildmanipulation},
    {"BildeffekteMenu", TXT("Bildeffekte"), true, true, kBildeffekte},
    {"ZusatzfunktionenMenu", TXT("Zusatzfunktionen"), true, true, kZusatz},
    {"DruckenMenu", TXT("Duzarirevov"), true, true, kDrucken},
    {"ToolsMenu", TXT("Tools"), true, true, kTools},
    {"EinstellungenMenu", TXT("Einstellungen"), true, true, kEinstellungen},
    {"HilfeMenu", TXT("Hilfe"), true, false, kHilfe},
    {"EffectsMenu", TXT("Manuelle Effekte"), false, true, kEffects},
    {"SpracheMenu", TXT("Sprache umstellen"), false, false, kSprache},
    // the pop-ups of the tool buttons "Bild drehen" and "Bild wenden"
    {"DrehenPopup", TXT("Bild drehen"), false, true, kDrehen},
    {"SpiegelnPopup", TXT("Bild wenden"), false, true, kSpiegeln},
};

const RibbonTabDef kTabs[] = {
    {"Datei", TXT("Datei"), false},
    {"Bildrotation", TXT("Bildrotation"), true},
    {"Bildmanipulation", TXT("Bildmanipulation"), true},
    {"Bildeffekte", TXT("Bildeffekte"), true},
    {"Zusatzfunktionen", TXT("Zusatzfunktionen"), true},
    {"Drucken", TXT("Drucken"), true},
    {"Tools", TXT("Tools"), true},
    {"Einstellungen", TXT("Einstellungen"), true},
    {"Hilfe", TXT("Hilfe"), false},
};

const RibbonItemDef kGrpNew[] = {{"NeuesBild", true}, {"NeuAusZwischenablage", true}};
const RibbonItemDef kGrpOpen[] = {{"BildOeffnen", true}, {"BilderserieOeffnen", true},
    {"Fotoverwaltung", false}, {"RawImageLoader", false}};
const RibbonItemDef kGrpSave[] = {{"BildSpeichern", true}, {"BilderserieSpeichern", true}};
const RibbonItemDef kGrpEdit[] = {{"Undo", true}, {"Beenden", true}};
const RibbonItemDef kGrpTurn[] = {{"BitBtnNew0", true}, {"BitBtnNew1", true}, {"BitBtnNew4", true}};
const RibbonItemDef kGrpFree[] = {{"BitBtnNew3", true}, {"BitBtnNew2", true}};
const RibbonItemDef kGrpMirror[] = {{"BitBtnNew5", true}, {"BitBtnNew6", true}};
const RibbonItemDef kGrpCut[] = {{"BitBtnNew7", true}, {"PapierabzuegeVorbereiten", true},
    {"BitBtnNew8", true}};
const RibbonItemDef kGrpAuto[] = {{"BitBtnNew10", true}};
const RibbonItemDef kGrpAdjust[] = {{"BitBtnNew11", true}, {"BitBtnNew12", true},
    {"BitBtnNew13", true}};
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
const RibbonItemDef kGrpView[] = {{"ButtonsAusblenden", false}, {"BildinfoAnzeigen", false},
    {"HoheBearbeitungsqualitaet", false}};
const RibbonItemDef kGrpProgram[] = {{"FarbenDesProgramms", true}, {"Grundeinstellungen", true},
    {"Skalierung", true}};
const RibbonItemDef kGrpHelp[] = {{"Hilfedatei", true}, {"KontaktSupport", true}, {"Info", true}};
const RibbonItemDef kGrpUpdate[] = {{"UpdatePruefen", false}, {"UpdateBeimStart", false}};
const RibbonItemDef kGrpLanguage[] = {{"SpracheDeutsch", false}, {"SpracheEnglish", false},
    {"SpracheEspana", false}, {"SpracheItaliano", false}, {"SpracheFrancais", false}};

const RibbonGroupDef kGroups[] = {
    {"Datei", "NewGroup", TXT("Neu"), kGrpNew},
    {"Datei", "OpenGroup", TXT("Öffnen"), kGrpOpen},
    {"Datei", "SaveGroup", TXT("Speichern"), kGrpSave},
    {"Datei", "EditGroup", TXT("Bearbeitung"), kGrpEdit},
    {"Bildrotation", "TurnGroup", TXT("Drehen"), kGrpTurn},
    {"Bildrotation", "FreeTurnGroup", TXT("Frei drehen"), kGrpFree},
    {"Bildrotation", "MirrorGroup", TXT("Wenden"), kGrpMirror},
    {"Bildmanipulation", "CutGroup", TXT("Zuschneiden und Größe"), kGrpCut},
    {"Bildmanipulation", "AutoGroup", TXT("Automatisch"), kGrpAuto},
    {"Bildeffekte", "AdjustGroup", TXT("Korrekturen"), kGrpAdjust},
    {"Bildeffekte", "EffectsGroup", TXT("Effekte"), kGrpEffects},
    {"Bildeffekte", "DecorateGroup", TXT("Gestalten"), kGrpDecorate},
    {"Zusatzfunktionen", "ExtrasGroup", TXT("Bearbeiten"), kGrpExtras},
    {"Zusatzfunktionen", "PicInPicGroup", TXT("Bild in Bild"), kGrpPicInPic},
    {"Zusatzfunktionen", "BatchGroup", TXT("Serien"), kGrpBatch},
    {"Drucken", "PrintGroup", TXT("Drucken"), kGrpPrint},
    {"Drucken", "MailGroup", TXT("Versenden"), kGrpMail},
    {"Tools", "ToolsGroup", TXT("Tools"), kGrpTools},
    {"Einstellungen", "ViewGroup", TXT("Ansicht"), kGrpView},
    {"Einstellungen", "ProgramGroup", TXT("Programm"), kGrpProgram},
    {"Hilfe", "HelpGroup", TXT("Hilfe"), kGrpHelp},
    {"Hilfe", "UpdateGroup", TXT("Update"), kGrpUpdate},
    {"Hilfe", "LanguageGroup", TXT("Sprache umstellen"), kGrpLanguage},
};

const char* const kQuickAccess[] = {"BildOeffnen", "BildSpeichern", "Undo"};
const char* const kToolPanel[] = {"menu:DrehenPopup", "menu:SpiegelnPopup", "BitBtnNew7",
    "BitBtnNew8", "BitBtnNew10", "BitBtnNew11", "BitBtnNew12", "BitBtnNew13", "BitBtnNew26",
    "BitBtnNew14", "BitBtnNew15", "BitBtnNew20", "BitBtnNew16", "BitBtnNew27", "BitBtnNew28",
    "BitBtnNew29", "BitBtnNew17", "BitBtnNew25", "BitBtnNew18", "BitBtnNew21", "BitBtnNew22",
    "BitBtnNew23", "BitBtnNew24", "BitBtnNew19", "BitBtnNew30", "UndoBitBtnNew"};
// clang-format on

#undef TXT

} // namespace

std::span<const EditorCommand> editorCommands() { return kCommands; }

const EditorCommand* findCommand(std::string_view id)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const EditorCommand& c) { return id == c.id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

QString handlerOf(const EditorCommand& command)
{
    return QLatin1String(*command.handler ? command.handler : command.id);
}

QString translatedCommandText(const char* germanText)
{
    return QCoreApplication::translate("EditorCommands", germanText);
}

QString commandCaption(const EditorCommand& command)
{
    // The language names stand in their own language in every interface.
    if (QLatin1String(command.id).startsWith(QLatin1String("Sprache")))
        return QString::fromUtf8(command.caption);
    return translatedCommandText(command.caption);
}

std::span<const EditorMenu> editorMenus() { return kMenus; }

const EditorMenu* findMenu(std::string_view id)
{
    const auto it = std::find_if(std::begin(kMenus), std::end(kMenus),
                                 [id](const EditorMenu& m) { return id == m.id; });
    return it == std::end(kMenus) ? nullptr : &*it;
}

std::span<const RibbonTabDef> ribbonTabs() { return kTabs; }
std::span<const RibbonGroupDef> ribbonGroups() { return kGroups; }
std::span<const char* const> quickAccessCommands() { return kQuickAccess; }
std::span<const char* const> toolPanelCommands() { return kToolPanel; }

bool commandEnabled(const EditorCommand& command, const CommandState& state)
{
    if (!command.available)
        return false;
    // Ending the program stays possible while a series is read: closing stops the reading.
    if (QLatin1String(command.id) == QLatin1String("Beenden"))
        return true;
    if (!state.ready)
        return false;
    switch (command.need) {
    case CommandNeed::Nothing:
        return true;
    case CommandNeed::Picture:
        return state.picture;
    case CommandNeed::Series:
        return state.picture && state.series;
    case CommandNeed::Undo:
        return state.picture && state.undo;
    }
    return false;
}

bool menuEnabled(const EditorMenu& menu, const CommandState& state)
{
    return !menu.needsPicture || (state.ready && state.picture);
}

bool ribbonTabVisible(const RibbonTabDef& tab, const CommandState& state)
{
    return !tab.needsPicture || state.picture;
}

} // namespace editor
