#include "expert/ui/ExpertCommands.h"

#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "expert/ui/ExpertTools.h"

#include <memory>

namespace expert {

void registerExpertCommands(editor::ToolRegistry& tools)
{
    // What the expert windows keep between uses in one run (slider positions, the notice's
    // check box, the histogram's selection tool).
    const auto kept = std::make_shared<ExpertToolsMemory>();
    tools.addCommand({QStringLiteral("BitBtnNew30"),
                      [kept](editor::TBildModulForm& form) {
                          if (!form.session() || form.session()->workingPicture().isNull())
                              return;
                          if (runExpertChooser(form, *kept))
                              form.refreshPictureState();
                      },
                      {}});
}

} // namespace expert
