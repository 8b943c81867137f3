#pragma once
// The colour profile of the picture being edited, for the previews of the tool windows.
//
// The editor shows a picture with an embedded profile (Display P3, Adobe RGB) in sRGB; a tool
// window works on the same pixel values and must show them the same way. The editor holds an
// `EditedPictureProfile` while it runs a command, and every preview of the picture (a
// `PictureView` given no profile of its own, `toScreenImage`) converts with it. Used on the GUI
// thread only.

#include "imaging/Picture.h"

#include <QByteArray>
#include <QImage>

namespace widgets {

class EditedPictureProfile {
public:
    explicit EditedPictureProfile(QByteArray iccProfile);
    ~EditedPictureProfile();
    EditedPictureProfile(const EditedPictureProfile&) = delete;
    EditedPictureProfile& operator=(const EditedPictureProfile&) = delete;

    // The profile of the innermost holder; empty when none is held or the picture has none.
    static const QByteArray& current();

private:
    QByteArray previous_;
};

// A picture derived from the edited one, for the screen: in sRGB with the edited picture's profile.
QImage toScreenImage(const imaging::Picture& picture);

} // namespace widgets
