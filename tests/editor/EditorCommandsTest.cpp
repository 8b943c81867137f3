// The command table: the classic menu as the program lists it, the ribbon and panel entries,
// the icons, and the enabled states.

#include "EditorFixture.h"

#include "editor/EditorCommands.h"
#include "editor/PhotoManager.h"
#include "editor/RecentFiles.h"
#include "editor/RecentPictureList.h"
#include "widgets/CommandIcons.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace editor;

// Captions of a menu's entries (sub-menus by their caption), with shortcuts as "caption (key)".
QStringList menuEntries(const char* menuId)
{
    // The lookup of an unknown menu returns a single "<no menu>" item, so the list comparison
    // fails with a readable difference instead of the test crashing.
    QStringList out;
    const EditorMenu* menu = findMenu(menuId);
    if (!menu)
        return {QStringLiteral("<no menu>")};
    // An entry beginning with "menu:" names a sub-menu; entry + 5 skips those five characters, so
    // "menu:EffectsMenu" looks up "EffectsMenu" and adds that menu's caption.
    for (const char* entry : menu->entries) {
        const QString e = QLatin1String(entry);
        if (e.startsWith(QLatin1String("menu:"))) {
            out << QString::fromUtf8(findMenu(entry + 5)->caption);
            continue;
        }
        // An id with no command shows up as "<missing id>", so the failing comparison names the
        // bad entry.
        const EditorCommand* c = findCommand(entry);
        if (!c) {
            out << QStringLiteral("<missing %1>").arg(e);
            continue;
        }
        QString text = QString::fromUtf8(c->caption);
        // The shortcut is a C string, and an empty one means there is no key. Only a non-empty one
        // is appended, giving for example "Bilderserie öffnen (Ctrl+O)".
        if (*c->shortcut)
            text += QStringLiteral(" (%1)").arg(QLatin1String(c->shortcut));
        out << text;
    }
    return out;
}

// Compares each menu's whole entry list in order, then the captions of the menus in the menu bar,
// then the empty effects sub-menu.
TEST(EditorCommands, ClassicMenuListsEveryEntryInOrderWithItsShortcut)
{
    // The rotation captions go into an array that is turned into a QStringList inside the table,
    // through std::begin and std::end.
    const QString tool[] = {"Bild nach links drehen", "Bild nach rechts drehen",
        "Bild frei nach rechts drehen", "Bild frei nach links drehen", "Bild um 180° drehen",
        "Bild horizontal wenden", "Bild vertikal wenden"};
    // Each pair holds a menu id and its expected entries; on a mismatch the id is printed after
    // the difference.
    const std::pair<const char*, QStringList> expected[] = {
        {"DateiMenu", {"Neues Bild", "Neu aus Zwischenablage", "Bild öffnen",
                       "Bilderserie öffnen (Ctrl+O)", "Fotoverwaltung", "RAW Image Loader",
                       "Bild speichern", "Bilderserie speichern (Ctrl+S)",
                       "Bearbeitung rückgängig (Ctrl+Z)", "Wiederherstellen (Ctrl+Y; Ctrl+Shift+Z)",
                       "Programm beenden (Alt+F4)"}},
        {"BildrotationMenu", QStringList(std::begin(tool), std::end(tool))},
        {"BildmanipulationMenu", {"Bild zuschneiden", "Größe verändern", "Papierabzüge vorbereiten",
                                  "Automatisch verbessern"}},
        {"BildeffekteMenu", {"Helligkeit/ Kontrast/ Farbe", "Farbkorrektur RGB",
                             "Schärfer / Weichzeichner", "Fotografische Effekte", "Rahmen hinzufügen",
                             "Text hinzufügen", "Zeichnen / Retuschieren", "Bild verformen (Morphing)",
                             "Gemälde erzeugen", "Preset Effekte", "Lichtreflex Effekte",
                             "Manuelle Effekte"}},
        {"ZusatzfunktionenMenu", {"Masken", "Rote Augen entfernen", "Bild in Bild zeichnen",
                                  "Cliparts einfügen", "Symbole und Linien", "Collagen erstellen",
                                  "Stapelverarbeitung", "Experten Funktionen"}},
        {"DruckenMenu", {"Duzarirevov starten (Alt+P)"}},
        {"ToolsMenu", {"EXIF Daten eines Digitalkamerabildes anzeigen", "Bildformat konvertieren",
                       "Bilder per E-Mail versenden"}},
        {"EinstellungenMenu", {"Logo ausblenden", "Befehlsleiste ausblenden",
                               "Symbolleiste ausblenden", "Buttons ausblenden", "Bildinfo anzeigen",
                               "Hohe Bearbeitungsqualität", "Bilder in voller Auflösung bearbeiten",
                               "Standort (GPS) beim Speichern entfernen", "Farben des Programms",
                               "Grundeinstellungen für das Programm", "Skalierung für das Programm"}},
        {"HilfeMenu", {"Hilfedatei", "auf Update überpüfen", "beim Start auf Update überprüfen",
                       "Info", "Sprache umstellen"}},
        {"SpracheMenu", {"Deutsch", "English", "España", "Italiano", "Français"}},
    };
    // Structured bindings split each pair; a failing menu does not stop the check of the others.
    for (const auto& [menu, entries] : expected)
        EXPECT_EQ(menuEntries(menu), entries) << menu;

    // Only menus flagged topLevel form the bar, in the order editorMenus() lists them, so
    // sub-menus such as SpracheMenu are not in this list.
    QStringList top;
    for (const EditorMenu& m : editorMenus())
        if (m.topLevel)
            top << QString::fromUtf8(m.caption);
    EXPECT_EQ(top, QStringList({"Datei", "Bildrotation", "Bildmanipulation", "Bildeffekte",
                                "Zusatzfunktionen", "Duzarirevov", "Tools", "Einstellungen", "Hilfe"}));

    // The manual-effects sub-menu has no entries of its own: the effects tool lists its effects.
    ASSERT_NE(findMenu("EffectsMenu"), nullptr);
    EXPECT_TRUE(findMenu("EffectsMenu")->entries.empty());
}

// Gathers every unknown id from the menus, the ribbon groups and the tool panel into one list, so
// a single failure reports all of them; then it checks icons and toolbar ids.
TEST(EditorCommands, EveryPlaceNamesAKnownCommandAndEveryCommandHasItsOwnIcon)
{
    QStringList unknown;
    for (const EditorMenu& m : editorMenus())
        for (const char* e : m.entries)
            if (!QLatin1String(e).startsWith(QLatin1String("menu:")) && !findCommand(e))
                unknown << QLatin1String(e);
    // The ribbon tabs are matched by id, not caption, so the printing tab is "Drucken" here while
    // its menu caption differs.
    QStringList tabs;
    for (const RibbonTabDef& t : ribbonTabs())
        tabs << QLatin1String(t.id);
    EXPECT_EQ(tabs, QStringList({"Datei", "Bildrotation", "Bildmanipulation", "Bildeffekte",
                                 "Zusatzfunktionen", "Drucken", "Tools", "Einstellungen", "Hilfe"}));
    for (const RibbonGroupDef& g : ribbonGroups()) {
        // Each ribbon group must name one of the tab ids just collected.
        EXPECT_TRUE(tabs.contains(QLatin1String(g.tab))) << g.id;
        for (const RibbonItemDef& item : g.items)
            if (!findCommand(item.command))
                unknown << QLatin1String(item.command);
    }
    // The tool panel may also point at sub-menus through "menu:" entries; those are skipped, as in
    // the menu loop.
    for (const char* e : toolPanelCommands())
        if (!QLatin1String(e).startsWith(QLatin1String("menu:")) && !findCommand(e))
            unknown << QLatin1String(e);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(' ').toStdString();

    QStringList withoutGlyph;
    for (const EditorCommand& c : editorCommands()) {
        // Each command's icon name must be one that hasCommandIcon knows.
        if (!widgets::hasCommandIcon(QLatin1String(c.icon)))
            withoutGlyph << QLatin1String(c.id);
        // A negative toolButton means the command has no toolbar button; an index n requires the
        // id "BitBtnNew<n>", so 7 must belong to "BitBtnNew7".
        if (c.toolButton >= 0) {
            EXPECT_EQ(QLatin1String(c.id), QStringLiteral("BitBtnNew%1").arg(c.toolButton));
        }
    }
    EXPECT_TRUE(withoutGlyph.isEmpty()) << withoutGlyph.join(' ').toStdString();
    // Glyphs differ from one another and actually draw something.
    const QImage crop = widgets::drawCommandIcon(QStringLiteral("Image-Crop"), 32);
    // Comparing with a second glyph and with an unknown name shows that different names draw
    // different images, and that an unknown name does not draw the crop glyph.
    EXPECT_NE(crop, widgets::drawCommandIcon(QStringLiteral("Red-Eye"), 32));
    EXPECT_NE(crop, widgets::drawCommandIcon(QStringLiteral("no-such-icon"), 32));
    // Counts pixels with any alpha among the 32 × 32 = 1024; more than 100, about a tenth, must be
    // painted.
    int painted = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            painted += qAlpha(crop.pixel(x, y)) > 0;
    EXPECT_GT(painted, 100);
}

// Whether a tool exists is the window's business (a command without a handler stays disabled,
// see EditorInterfaceTest); the table's rule only knows picture, undo, series and busy.
TEST(EditorCommands, EnabledStatesFollowPictureUndoSeriesAndBusy)
{
    // Only the field positions are used. none sets just the first field. picture also sets the
    // second. undo adds the fourth and series adds the third. busy clears the first and sets the
    // rest.
    const CommandState none{true, false, false, false};
    const CommandState picture{true, true, false, false};
    const CommandState undo{true, true, false, true};
    const CommandState series{true, true, true, false};
    const CommandState busy{false, true, true, true};
    // One row holds a command id and whether it must be enabled in each of the five states above,
    // in the same order.
    struct Case {
        const char* id;
        bool none, picture, undo, series, busy;
    };
    // For example, BilderserieSpeichern is enabled only in the series state and Undo only in the
    // undo state. Beenden is the only row still enabled in the busy state.
    const Case cases[] = {
        {"BildOeffnen", true, true, true, true, false},
        {"NeuesBild", true, true, true, true, false},
        {"Beenden", true, true, true, true, true},
        {"BildSpeichern", false, true, true, true, false},
        {"BilderserieSpeichern", false, false, false, true, false},
        {"Undo", false, false, true, false, false},
        {"UndoBitBtnNew", false, false, true, false, false},
        {"BitBtnNew1", false, true, true, true, false},
        {"BitBtnNew7", false, true, true, true, false},
        {"BitBtnNew11", false, true, true, true, false},
        {"BitBtnNew14", false, true, true, true, false},
        {"KalenderDrucken", false, true, true, true, false},
        {"BilderPerEMail", false, true, true, true, false},
        {"LogoAusblenden", true, true, true, true, false},
        {"Info", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        const EditorCommand* command = findCommand(c.id);
        // ASSERT ends the whole test at the first unknown id, because dereferencing a null command
        // would crash.
        ASSERT_NE(command, nullptr) << c.id;
        EXPECT_EQ(commandEnabled(*command, none), c.none) << c.id;
        EXPECT_EQ(commandEnabled(*command, picture), c.picture) << c.id;
        EXPECT_EQ(commandEnabled(*command, undo), c.undo) << c.id;
        EXPECT_EQ(commandEnabled(*command, series), c.series) << c.id;
        EXPECT_EQ(commandEnabled(*command, busy), c.busy) << c.id;
    }
    // Without a picture only Datei, Einstellungen and Hilfe are open, in the menu and on the ribbon.
    for (const EditorMenu& m : editorMenus()) {
        if (!m.topLevel)
            continue;
        // Without a picture, exactly these three top-level menus stay enabled; with one, every
        // top-level menu is enabled.
        const bool always = QLatin1String(m.id) == QLatin1String("DateiMenu")
                            || QLatin1String(m.id) == QLatin1String("EinstellungenMenu")
                            || QLatin1String(m.id) == QLatin1String("HilfeMenu");
        EXPECT_EQ(menuEnabled(m, none), always) << m.id;
        EXPECT_TRUE(menuEnabled(m, picture)) << m.id;
    }
    // The ribbon follows the same rule through visibility: its three matching tabs show without a
    // picture, and all tabs show with one.
    for (const RibbonTabDef& t : ribbonTabs()) {
        const bool always = QLatin1String(t.id) == QLatin1String("Datei")
                            || QLatin1String(t.id) == QLatin1String("Einstellungen")
                            || QLatin1String(t.id) == QLatin1String("Hilfe");
        EXPECT_EQ(ribbonTabVisible(t, none), always) << t.id;
        EXPECT_TRUE(ribbonTabVisible(t, picture)) << t.id;
    }
}

// Records three paths in a fresh history file: an existing picture, a file that does not exist,
// and the folder itself. Only the picture comes back.
TEST(EditorCommands, RecentPicturesLeaveOutMissingFiles)
{
    QTemporaryDir dir;
    const QString present = dir.filePath("a.jpg");
    editortest::writeBytes(present, "x");
    const QString history = dir.filePath("history1.ini");
    ASSERT_TRUE(recordRecent(history, present));
    ASSERT_TRUE(recordRecent(history, dir.filePath("gone.jpg")));
    // Recording a folder must still succeed; the filtering happens only when the list is read.
    ASSERT_TRUE(recordRecent(history, dir.path())); // a folder is no picture
    const auto entries = presentRecentPictures(history);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].path, present);
    // A history file that does not exist yields an empty list rather than an error.
    EXPECT_TRUE(presentRecentPictures(dir.filePath("missing.ini")).empty());
}

TEST(EditorCommands, PhotoManagerIsTheFirstCandidateFoundOnTheSearchPath)
{
    // With only the empty folder searched, nothing is found and the result is an empty string.
    QTemporaryDir empty, tools;
    EXPECT_EQ(findPhotoManager({empty.path()}), QString());
    // Writes two small shell scripts and gives the owner execute permission, so both count as
    // runnable candidates.
    for (const char* name : {"shotwell", "gthumb"}) {
        QFile file(tools.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // A file that may not be run is no program.
    editortest::writeBytes(tools.filePath("digikam"), "not a program");
    // The empty folder comes first on the path, so the search has to go on to the tools folder.
    // The expected result is the first of the two runnable scripts.
    EXPECT_EQ(findPhotoManager({empty.path(), tools.path()}), tools.filePath("shotwell"));
}

} // namespace
