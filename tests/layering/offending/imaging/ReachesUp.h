#pragma once
// A planted offence: the lowest layer reaching into the editor.
#include "editor/EditorSession.h"
#include "imaging/Picture.h"
