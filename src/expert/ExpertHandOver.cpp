/*
 * Reads and writes the assign file the expert tools share. deliverResult clears the flag first, so
 * a null or unwritable result leaves it false.
 */
#include "expert/ExpertHandOver.h"

#include "imaging/Codecs.h"

namespace expert {

imaging::Picture ExpertHandOver::loadAssignPicture() const
{
    return imaging::loadPicture(assignFile, 24);
}

bool ExpertHandOver::deliverResult(const imaging::Picture& result)
{
    expertResult = false;
    if (result.isNull())
        return false;
    try {
        imaging::savePicture(result, assignFile, imaging::SaveJpeg, 24, 4);
    } catch (const std::exception&) {
        return false;
    }
    expertResult = true;
    return true;
}

} // namespace expert
