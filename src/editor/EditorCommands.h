#pragma once
// The editor's commands in one table: the classic menu, the ribbon, the tool bars, the
// tool-button panel and the pop-ups are all built from it, and every entry names the one
// handler that runs it. Plain data, no widgets.
//
// Captions are German tr() texts of the context "EditorCommands"; commandCaption() translates
// them with the installed translator.
//
// Whether a command can run at all is not the table's business: the editor window enables a
// command only when it or a registered tool (editor/ui/ToolRegistry.h) handles it.

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

namespace editor {

// What a command needs before it can run.
enum class CommandNeed {
    Nothing, // always (while the editor is not busy)
    Picture, // a picture is loaded
    Series,  // a picture is loaded and the list came from a series or holds several pictures
    Undo,    // a picture with at least one undo step
    Redo,    // a picture with at least one undone step to take again
};

enum class CommandKind {
    Action,
    Toggle, // checkable: a setting or a shown/hidden element
};

struct EditorCommand {
    const char* id;        // the action is named id + "Action"
    const char* caption;   // German
    const char* shortcut;  // portable key text ("Ctrl+O"); empty when none
    int toolButton;        // n of BitBtnNew<n> it mirrors, -1 when none
    const char* icon;      // name for widgets::commandIcon
    CommandNeed need;
    CommandKind kind = CommandKind::Action;
    const char* handler = ""; // id of the command whose handler runs; empty: its own
};

std::span<const EditorCommand> editorCommands();
// nullptr when there is no such command.
const EditorCommand* findCommand(std::string_view id);
// The id whose handler runs the command.
QString handlerOf(const EditorCommand& command);
QString commandCaption(const EditorCommand& command);
QString translatedCommandText(const char* germanText);

// ---- the classic menu MainMenu1 -------------------------------------------------------------
// Entries are command ids; "-" is a separator and "menu:<id>" a sub-menu of the same table.
// A tool may list further entries in a menu at run time (ToolSubMenu).
struct EditorMenu {
    const char* id;          // object name of the QMenu
    const char* caption;     // German
    bool topLevel;
    bool needsPicture;       // disabled while no picture is loaded
    std::span<const char* const> entries;
};
std::span<const EditorMenu> editorMenus();
const EditorMenu* findMenu(std::string_view id);

// ---- the ribbon -----------------------------------------------------------------------------
struct RibbonTabDef {
    const char* id;
    const char* caption;     // German
    bool needsPicture;       // hidden while no picture is loaded
};
struct RibbonItemDef {
    const char* command;
    bool large;
};
struct RibbonGroupDef {
    const char* tab;
    const char* id;
    const char* caption;     // German
    std::span<const RibbonItemDef> items;
};
std::span<const RibbonTabDef> ribbonTabs();
std::span<const RibbonGroupDef> ribbonGroups();
// Commands of the ribbon's quick-access bar, in order.
std::span<const char* const> quickAccessCommands();

// ---- the tool-button panel ------------------------------------------------------------------
// Commands of the tool-button panel in its order ("menu:" entries are the pop-up buttons).
std::span<const char* const> toolPanelCommands();

// ---- enabled states ------------------------------------------------------------------------
struct CommandState {
    bool ready = true;    // not reading a series, not closing
    bool picture = false; // a picture is shown
    bool series = false;  // saving the series makes sense
    bool undo = false;    // an undo step is recorded
    bool redo = false;    // an undone step can be taken again
};
bool commandEnabled(const EditorCommand& command, const CommandState& state);
bool menuEnabled(const EditorMenu& menu, const CommandState& state);
bool ribbonTabVisible(const RibbonTabDef& tab, const CommandState& state);

} // namespace editor
