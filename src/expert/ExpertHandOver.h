#pragma once
// What the expert chooser and its tools share for one run: the assign file holding the working
// picture (the tools read it and write their result back into it), the editor's folders, the
// chooser's "as a new picture" flag and the editor's expert-result flag.

#include "imaging/Picture.h"

#include <QString>

namespace expert {

struct ExpertHandOver {
    QString assignFile;
    QString pictureFolder; // start folder of "In ein neues Bild"
    QString tempFolder;
    QString userDataFolder; // where the cut-out keeps "backgrounds/" and "foregrounds/"
    QString programFolder;  // the cut-out's default background
    bool asNewPicture = false; // FAsNewPicture
    bool expertResult = false; // the editor's expert-result flag

    // The picture of the assign file; throws imaging::ImagingError when it cannot be read.
    imaging::Picture loadAssignPicture() const;
    // Writes the result into the assign file (as the editor wrote it: JPEG, quality factor 4)
    // and sets the expert-result flag. False, with the flag cleared, when it cannot be written.
    bool deliverResult(const imaging::Picture& result);
    void clearResult() { expertResult = false; }
};

} // namespace expert
