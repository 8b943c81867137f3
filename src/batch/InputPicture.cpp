#include "batch/InputPicture.h"

#include "imaging/Codecs.h"

namespace batch {

imaging::Picture loadInputPicture(VerbCall& call, const QString& path, int bits)
{
    imaging::LoadedPicture loaded = imaging::loadPictureNotingDamage(path, bits);
    if (!loaded.damage.empty())
        call.noteDamage(path, QString::fromStdString(loaded.damage));
    return std::move(loaded.picture);
}

} // namespace batch
