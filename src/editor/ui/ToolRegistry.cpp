/*
 * Collects command handlers and sub-menu definitions, checking each against the command table as
 * it is added and throwing std::logic_error at once when a check fails.
 */
#include "editor/ui/ToolRegistry.h"

#include "editor/EditorCommands.h"

#include <stdexcept>

namespace editor {

void ToolRegistry::addCommand(ToolCommand command)
{
    // A registration that names no command of the table would never be reachable.
    if (!editor::findCommand(command.id.toStdString()))
        throw std::logic_error("no editor command '" + command.id.toStdString() + "' to register");
    if (findCommand(command.id))
        throw std::logic_error("editor command '" + command.id.toStdString() + "' registered twice");
    commands_.push_back(std::move(command));
}

void ToolRegistry::addSubMenu(ToolSubMenu menu)
{
    // Sub-menus are checked only against the table, so the same menu may be registered more than
    // once.
    if (!editor::findMenu(menu.menu.toStdString()) || !editor::findCommand(menu.command.toStdString()))
        throw std::logic_error("no editor menu '" + menu.menu.toStdString() + "' or command '"
                               + menu.command.toStdString() + "' for a sub-menu");
    subMenus_.push_back(std::move(menu));
}

const ToolCommand* ToolRegistry::findCommand(const QString& id) const
{
    // A linear search in registration order. The returned pointer stays valid only until the next
    // addCommand, whose push_back may reallocate the vector.
    for (const ToolCommand& command : commands_)
        if (command.id == id)
            return &command;
    return nullptr;
}

} // namespace editor
