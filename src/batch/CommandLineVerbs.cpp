/*
 * Gathers every verb into one vector, built once on the first call through a static initializer.
 * The order of the appends is both the order of the usage text and the order findVerb searches.
 * The vector never changes after it is built, so the pointers findVerb returns stay valid.
 */
#include "batch/CommandLineVerbs.h"

#include "batch/BatchVerbs.h"
#include "batch/BrushVerbs.h"
#include "batch/CalendarVerbs.h"
#include "batch/CompositionOperations.h"
#include "batch/EditorVerbs.h"
#include "batch/ExpertVerbs.h"
#include "batch/PicInPicVerbs.h"
#include "batch/PictureOperations.h"
#include "batch/PrintVerbs.h"
#include "batch/ProgramDataVerbs.h"
#include "batch/RawVerbs.h"

namespace batch {

const std::vector<VerbSpec>& commandLineVerbs()
{
    static const std::vector<VerbSpec> verbs = [] {
        std::vector<VerbSpec> all = editorVerbs();
        for (VerbSpec& operation : pictureOperations())
            all.push_back(std::move(operation));
        for (VerbSpec& operation : compositionOperations())
            all.push_back(std::move(operation));
        for (VerbSpec& brush : brushVerbs())
            all.push_back(std::move(brush));
        for (VerbSpec& measuring : expertVerbs())
            all.push_back(std::move(measuring));
        for (VerbSpec& object : picInPicVerbs())
            all.push_back(std::move(object));
        for (VerbSpec& rawVerb : rawVerbs())
            all.push_back(std::move(rawVerb));
        for (VerbSpec& printVerb : printVerbs())
            all.push_back(std::move(printVerb));
        for (VerbSpec& many : batchVerbs())
            all.push_back(std::move(many));
        for (VerbSpec& calendarVerb : calendarVerbs())
            all.push_back(std::move(calendarVerb));
        for (VerbSpec& check : programDataVerbs())
            all.push_back(std::move(check));
        return all;
    }();
    return verbs;
}

// Compares exact full names such as "batch resize" and returns the first match, so if two verbs
// shared a name the earlier group would win.
const VerbSpec* findVerb(const QString& name)
{
    for (const VerbSpec& verb : commandLineVerbs())
        if (verb.name == name)
            return &verb;
    return nullptr;
}

} // namespace batch
