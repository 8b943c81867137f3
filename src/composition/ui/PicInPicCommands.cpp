/*
 * Registers four commands that open TPicInPicForm in one of four modes on the working picture
 * through the file hand-over. The collage mode first asks for a new picture and carries on only if
 * one was made. Each window receives the masks, clip-art, user data and own clip-art folders.
 */
#include "composition/ui/PicInPicCommands.h"

#include "app/ProgramData.h"
#include "composition/fPicInPic.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"

#include <memory>

namespace composition {

namespace {

void runPicInPic(editor::TBildModulForm& form, PicInPicMode mode)
{
    editor::EditorSession* session = form.session();
    if (!session || session->workingPicture().isNull())
        return;
    if (mode == PicInPicMode::Collage) {
        // A collage starts on a new picture; none made, no collage.
        const std::size_t before = session->entries().size();
        form.NeuesBildClick();
        if (session->entries().size() <= before || session->workingPicture().isNull())
            return;
    }
    // Masks and clip-art come from the program folder, and own clip-art from "owncliparts/" in the
    // work temp folder.
    const PicInPicFolders folders{session->programFolder() + QLatin1String(app::kMasksFolder),
                                  session->programFolder() + QLatin1String(app::kClipartsFolder), session->userDataFolder(),
                                  session->workTempFolder() + QStringLiteral("owncliparts/")};
    const editor::HandOverResult result = editor::runPictureToolWindow(
        *session, editor::FileTool::PictureInPicture,
        [&](const imaging::Picture& picture) {
            return std::make_unique<TPicInPicForm>(picture, mode, folders, form.toolLook(), &form);
        },
        [](QDialog& window) {
            const auto& picInPic = static_cast<TPicInPicForm&>(window);
            // A window without a result picture hands nothing back.
            if (picInPic.result().isNull())
                return editor::FileToolResult{};
            return editor::FileToolResult::ok(picInPic.result());
        });
    editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
    if (result.pictureChanged())
        form.refreshPictureState();
}

} // namespace

void registerPicInPicCommands(editor::ToolRegistry& tools)
{
    // Each command name is paired with one mode; the lambda below captures that mode by value.
    const std::pair<const char*, PicInPicMode> commands[] = {{"BitBtnNew21", PicInPicMode::Pictures},
                                                             {"BitBtnNew22", PicInPicMode::Cliparts},
                                                             {"BitBtnNew23", PicInPicMode::Symbols},
                                                             {"BitBtnNew24", PicInPicMode::Collage}};
    for (const auto& [command, mode] : commands)
        tools.addCommand({QLatin1String(command),
                          [mode](editor::TBildModulForm& form) { runPicInPic(form, mode); }, {}});
}

} // namespace composition
