/*
 * Keeps the edited picture's profile in one function-local static. Each holder swaps its profile
 * in and puts the previous one back when destroyed, so holders nest like a stack.
 */
#include "widgets/EditedPictureProfile.h"

#include "imaging/ColourProfile.h"

#include <utility>

namespace widgets {

namespace {
QByteArray& heldProfile()
{
    static QByteArray profile;
    return profile;
}
} // namespace

EditedPictureProfile::EditedPictureProfile(QByteArray iccProfile)
    : previous_(std::exchange(heldProfile(), std::move(iccProfile)))
{
}

EditedPictureProfile::~EditedPictureProfile() { heldProfile() = std::move(previous_); }

const QByteArray& EditedPictureProfile::current() { return heldProfile(); }

QImage toScreenImage(const imaging::Picture& picture)
{
    return imaging::toSrgbDisplayImage(picture, EditedPictureProfile::current());
}

} // namespace widgets
