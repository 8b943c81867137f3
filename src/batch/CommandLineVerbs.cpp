#include "batch/CommandLineVerbs.h"

#include "batch/EditorVerbs.h"
#include "batch/PictureOperations.h"
#include "batch/RawVerbs.h"

namespace batch {

const std::vector<VerbSpec>& commandLineVerbs()
{
    static const std::vector<VerbSpec> verbs = [] {
        std::vector<VerbSpec> all = editorVerbs();
        for (VerbSpec& operation : pictureOperations())
            all.push_back(std::move(operation));
        for (VerbSpec& rawVerb : rawVerbs())
            all.push_back(std::move(rawVerb));
        return all;
    }();
    return verbs;
}

const VerbSpec* findVerb(const QString& name)
{
    for (const VerbSpec& verb : commandLineVerbs())
        if (verb.name == name)
            return &verb;
    return nullptr;
}

} // namespace batch
