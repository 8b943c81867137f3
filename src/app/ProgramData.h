#pragma once
// Every file and folder of the program folder that the program reads, by the names its readers
// use. The build writes them into build/bin/, `cmake --install` copies them into the installed
// program folder, and `korvani-cli datacheck` and the tests hold a folder against this list.

#include <QString>
#include <QStringList>

#include <vector>

namespace app {

inline constexpr auto kStartWindowTextFile = "khelp.jpg";
inline constexpr auto kExamplesFolder = "examples/";
inline constexpr auto kEffectPresetsFolder = "effectpresets/";
inline constexpr auto kTexturesFolder = "textures/";
inline constexpr auto kColorBlendFolder = "colorblend/";
inline constexpr auto kRadialDemoFile = "mdist_expert/testgrid.bmp";
inline constexpr auto kCutOutBackgroundFile = "mdist_expert/testbild.jpg";
inline constexpr auto kFramesFolder = "frames/";
inline constexpr auto kMasksFolder = "masks/";
inline constexpr auto kClipartsFolder = "cliparts/";
inline constexpr auto kCalendarFolder = "calender/";
inline constexpr auto kTranslationsFolder = "translations/";
inline constexpr auto kRawLibraryFile = "librawdecode6.so";
// In each help folder beside "help.html".
inline constexpr auto kRedEyeHelpPage = "roteaugen.html";

// The anchors of "help.html" the windows open.
inline constexpr auto kHelpTopicMasks = "help-expert";
inline constexpr auto kHelpTopicRadial = "help-radial";
inline constexpr auto kHelpTopicCopyPaste = "help-copy-paste";
inline constexpr auto kHelpTopicPrint = "print";
QStringList helpTopics();

struct ProgramDataItem {
    QString path;            // relative to the program folder; a folder ends in "/"
    int minimumPictures = 0; // a gallery: its pictures, thumbnails and masks not counted
};

// Files first, then folders; each help page and picture once per language folder.
std::vector<ProgramDataItem> programDataItems();

// Pictures of a gallery folder and its subfolders, without "-thumb" and "-mask" companions.
int galleryPictureCount(const QString& folder);

// What is missing or too thin in `programFolder`, one line each; empty when all is there.
QStringList programDataProblems(const QString& programFolder);

} // namespace app
