#include "batch/InputPicture.h"

#include "imaging/CameraData.h"
#include "imaging/Codecs.h"
#include "imaging/Upright.h"

namespace batch {

imaging::Picture loadInputPicture(VerbCall& call, const QString& path, int bits)
{
    imaging::LoadedPicture loaded = imaging::loadPictureNotingDamage(path, bits);
    if (!loaded.damage.empty())
        call.noteDamage(path, QString::fromStdString(loaded.damage));
    // A photo the camera stored turned is worked on as it is meant to be seen.
    return imaging::uprightPicture(loaded.picture, imaging::pendingOrientation(path));
}

} // namespace batch
