#pragma once
// What the tool folders add to the editor window: the handlers of commands of the command table
// and the entries of sub-menus that a tool lists at run time (the manual effects, for one).
//
// The editor knows no tool folder. The program's composition root (src/main) fills one registry
// by calling each folder's registration function and hands it to the window; a command of the
// table without a registered handler (and without one of the editor's own) stays disabled.

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace editor {

class TBildModulForm;

struct ToolCommand {
    QString id; // a command of the command table
    std::function<void(TBildModulForm&)> run;
    // Checked on top of the command's needs; empty means no further condition.
    std::function<bool(const TBildModulForm&)> enabled;
};

struct ToolMenuEntry {
    QString id;          // the action is named id + "Action"
    const char* context; // translation context of the caption
    const char* caption; // German
    int tag;             // handed to the sub-menu's handler
};

struct ToolSubMenu {
    QString menu;    // a menu of the command table, filled after its own entries
    QString command; // the command whose icon and needs the entries share
    std::function<void(TBildModulForm&, int tag)> run;
    std::vector<ToolMenuEntry> entries;
};

class ToolRegistry {
public:
    void addCommand(ToolCommand command);
    void addSubMenu(ToolSubMenu menu);

    std::span<const ToolCommand> commands() const { return commands_; }
    std::span<const ToolSubMenu> subMenus() const { return subMenus_; }
    const ToolCommand* findCommand(const QString& id) const;

private:
    std::vector<ToolCommand> commands_;
    std::vector<ToolSubMenu> subMenus_;
};

} // namespace editor
