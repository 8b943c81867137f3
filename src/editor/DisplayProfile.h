#pragma once
// The colour profile a listed picture is shown with: the one embedded in its source file (or,
// for pictures without a source, in its working file). The working picture keeps the source's
// pixel values; the view, the thumbnails and the previews turn them into sRGB with this profile.

#include "editor/FileList.h"

#include <QByteArray>

namespace editor {

class EditorSession;

// Empty when the file has no profile. The profile read first for a file is kept for as long as
// the file stays as it was, so a source that goes away (a card taken out) keeps its colours.
QByteArray displayProfileOf(const FileListEntry& entry);
// The profile of the selected entry; empty without one.
QByteArray displayProfileOfCurrentEntry(const EditorSession& session);

} // namespace editor
