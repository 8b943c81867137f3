#pragma once
// The pictures the cut-out's paste window offers: example backgrounds and example objects in the
// user data folder, and the default background of the program folder. All are painted here, so
// no picture file is kept with the sources.

#include "app/ProgramData.h"
#include "imaging/Picture.h"

#include <QString>
#include <QStringList>

namespace expert {

inline constexpr const char* kBackgroundsFolder = "backgrounds/";
inline constexpr const char* kForegroundsFolder = "foregrounds/";
inline constexpr const char* kDefaultBackgroundFile = app::kCutOutBackgroundFile;

// The default background: sky, hills and a meadow, 1200 x 900.
imaging::Picture paintDefaultBackground();
// Example backgrounds (0 .. kExampleBackgrounds - 1) and example objects on a key colour
// (0 .. kExampleObjects - 1), as cut-outs look after step 3.
inline constexpr int kExampleBackgrounds = 3;
inline constexpr int kExampleObjects = 3;
imaging::Picture paintExampleBackground(int index);
imaging::Picture paintExampleObject(int index);

// Creates "backgrounds/" and "foregrounds/" under the user data folder with the examples when a
// folder does not exist yet; an existing folder is left as the user keeps it. Files that cannot
// be written are left out.
void ensureCutOutExamples(const QString& userDataFolder);

// The picture files of a folder (".jpg", ".jpeg", ".bmp", ".png"), sorted by name.
QStringList pictureFilesIn(const QString& folder);

// The default background from the program folder, or painted when the file is missing or
// unreadable.
imaging::Picture loadDefaultBackground(const QString& programFolder);

} // namespace expert
