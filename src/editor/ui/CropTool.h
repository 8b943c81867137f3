#pragma once
// "Bild zuschneiden" / "Papierabzüge vorbereiten": runs the crop window on the working picture.
//
// File hand-over: the working picture is written to UserDataFolder + "Assign.bmp" (32-bit BMP in
// high-quality mode) or "Assign.jpg" (JPEG, quality factor 4), the crop window works on that
// file and, on OK, writes the cut picture back into it. The session then records one undo step,
// loads the file as the working picture and commits it. The hand-over file is not deleted.
// Cancel or closing the window leaves the working picture and its undo history as they were.
//
// The window's choices (format, orientation, typed ratio, guide lines, grip size, rotation)
// are kept in memory between calls.
//
// The caller fits its view ("Einpassen") when perspectiveUsed is set.

#include "widgets/ToolLook.h"

class QWidget;

namespace editor {

class EditorSession;

struct CropToolResult {
    bool accepted = false;        // OK: the session holds the cut picture (one undo step)
    bool perspectiveUsed = false; // "Perspektivisch" was the chosen format
};

CropToolResult runCropTool(QWidget* parent, EditorSession& session, const widgets::ToolLook& look);

} // namespace editor
