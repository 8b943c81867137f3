/*
 * Lists the files and folders the program folder must hold and checks a folder against that list.
 * programDataItems builds the list from path constants and from the help, translation and picture
 * folders for each language. programDataProblems walks the list: files must exist, and folders
 * must exist and not be empty. Where a minimum is set, a folder must also hold enough gallery
 * pictures, as counted by galleryPictureCount, which skips "-thumb" and "-mask" companions.
 */
#include "app/ProgramData.h"

#include "app/EditionValues.h"
#include "app/Translator.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace app {

namespace {

// Help folders and translation files are looked up for indexes 1 through this count.
constexpr int kLanguageCount = 5;
// The galleries a new user meets first get a floor, so a thinned-out generator shows.
constexpr int kMinimumExamples = 12;
constexpr int kMinimumCliparts = 60;
constexpr int kMinimumMasks = 24;
// A preview picture beside each of the 30 calendar layouts.
constexpr int kMinimumCalendarLayouts = 30;

// The extension test ignores case: "Beach.JPG" matches, "notes.txt" does not.
bool isPictureName(const QString& name)
{
    const QString lower = name.toLower();
    for (const char* extension : {".jpg", ".jpeg", ".png", ".bmp", ".tif", ".tiff", ".gif"})
        if (lower.endsWith(QLatin1String(extension)))
            return true;
    return false;
}

bool isCompanionName(const QString& name)
{
    // completeBaseName drops only the last suffix, so "sun-thumb.jpg" gives "sun-thumb" and is
    // excluded from the count.
    const QString stem = QFileInfo(name).completeBaseName().toLower();
    return stem.endsWith(QLatin1String("-thumb")) || stem.endsWith(QLatin1String("-mask"));
}

} // namespace

QStringList helpTopics()
{
    return {QLatin1String(kHelpTopicMasks), QLatin1String(kHelpTopicRadial),
            QLatin1String(kHelpTopicCopyPaste), QLatin1String(kHelpTopicPrint)};
}

std::vector<ProgramDataItem> programDataItems()
{
    std::vector<ProgramDataItem> items;
    // minimum defaults to 0, which marks an item that only has to exist.
    const auto add = [&items](const QString& path, int minimum = 0) { items.push_back({path, minimum}); };
    add(QLatin1String(kStartWindowTextFile));
    add(QLatin1String(kRawLibraryFile));
    add(QLatin1String(kRadialDemoFile));
    add(QLatin1String(kCutOutBackgroundFile));
    for (int index = 1; index <= kLanguageCount; ++index) {
        const QString help = helpFolderForIndex(index);
        add(help + QLatin1String(kHelpPage));
        add(help + QLatin1String(kRedEyeHelpPage));
        const QString translation = translationFileFor(index);
        // An index with no translation file adds no entry for it.
        if (!translation.isEmpty())
            add(translation);
    }
    // Only recom folders 1 and 2 are checked, each for the same seven picture names.
    for (int index : {1, 2}) {
        const QString recom = recomFolderForIndex(index);
        for (const char* picture : {kSplashPicture, kHeaderPicture, kInfoRegPicture, kInfoRegBackgroundPicture,
                                    kAboutPicture, kWizardPicture, kProgramPicture})
            add(recom + QLatin1String(picture));
    }
    add(QLatin1String(kExamplesFolder), kMinimumExamples);
    add(QLatin1String(kClipartsFolder), kMinimumCliparts);
    add(QLatin1String(kMasksFolder), kMinimumMasks);
    add(QLatin1String(kCalendarFolder), kMinimumCalendarLayouts);
    for (const char* folder : {kEffectPresetsFolder, kTexturesFolder, kColorBlendFolder, kFramesFolder,
                               kTranslationsFolder})
        add(QLatin1String(folder));
    return items;
}

int galleryPictureCount(const QString& folder)
{
    int count = 0;
    // Subfolders are searched too, so a gallery split into subfolders still reaches its minimum.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (isPictureName(name) && !isCompanionName(name))
            ++count;
    }
    return count;
}

QStringList programDataProblems(const QString& programFolder)
{
    QStringList problems;
    const QDir root(programFolder);
    for (const ProgramDataItem& item : programDataItems()) {
        const QFileInfo info(root.filePath(item.path));
        // A trailing "/" is the only thing that tells a folder item from a file item.
        if (!item.path.endsWith(QLatin1Char('/'))) {
            if (!info.isFile())
                problems << QStringLiteral("missing file %1").arg(item.path);
            continue;
        }
        if (!info.isDir()) {
            problems << QStringLiteral("missing folder %1").arg(item.path);
            continue;
        }
        const QDir folder(info.filePath());
        // Subfolders count here, so a folder holding only subfolders is not reported as empty.
        if (folder.isEmpty(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            problems << QStringLiteral("empty folder %1").arg(item.path);
            continue;
        }
        // Items without a minimum skip the recursive count, and 0 < 0 keeps them from reporting.
        // For example, masks/ with 20 pictures and 30 "-thumb" files counts 20 and reports "masks/
        // holds 20 pictures, at least 24 expected".
        const int pictures = item.minimumPictures > 0 ? galleryPictureCount(info.filePath()) : 0;
        if (pictures < item.minimumPictures)
            problems << QStringLiteral("%1 holds %2 pictures, at least %3 expected")
                            .arg(item.path)
                            .arg(pictures)
                            .arg(item.minimumPictures);
    }
    return problems;
}

} // namespace app
