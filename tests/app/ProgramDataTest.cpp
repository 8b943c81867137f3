/*
 * Checks programDataProblems, which compares a program folder against programDataItems. Plain
 * items must be files, and items ending in '/' are picture galleries that must hold at least their
 * minimum number of pictures. The file also checks that every shipped help page carries each
 * helpTopics anchor, and that source files open help only through those names.
 */
#include "app/EditionValues.h"
#include "app/ProgramData.h"

#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace app;

namespace {

// Creates an empty file after making its parent folders. A failed open ends only this helper, as
// gtest ASSERT does outside a test body.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A program folder holding every item, each gallery exactly at its floor.
void fillProgramFolder(const QDir& root)
{
    // Pictures are spread over group0..group2 subfolders (i % 3), so counting must reach into
    // subfolders. A gallery whose minimum is zero still gets one picture, so it is not empty.
    for (const ProgramDataItem& item : programDataItems()) {
        if (!item.path.endsWith('/')) {
            touch(root.filePath(item.path));
            continue;
        }
        const int pictures = std::max(1, item.minimumPictures);
        for (int i = 0; i < pictures; ++i)
            touch(root.filePath(item.path + QStringLiteral("group%1/picture%2.jpg").arg(i % 3).arg(i)));
    }
}

} // namespace

TEST(ProgramData, TheBuildProgramFolderHoldsEveryItem)
{
    const QStringList problems = programDataProblems(testsupport::programDir());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST(ProgramData, ProblemsNameWhatIsMissingOrThin)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    // An empty folder yields one problem per item, in item order, starting with khelp.jpg.
    const QStringList nothing = programDataProblems(dir.path());
    EXPECT_EQ(nothing.size(), int(programDataItems().size()));
    EXPECT_EQ(nothing.value(0), "missing file khelp.jpg");

    fillProgramFolder(root);
    EXPECT_EQ(programDataProblems(dir.path()), QStringList());

    // Thumbnails and masks beside the pictures are not pictures of their own.
    ASSERT_TRUE(QFile::remove(root.filePath("examples/group0/picture0.jpg")));
    touch(root.filePath("examples/group0/picture0-thumb.jpg"));
    touch(root.filePath("examples/picture0-mask.jpg"));
    ASSERT_TRUE(QDir(root.filePath("textures")).removeRecursively());
    ASSERT_TRUE(root.mkdir("textures"));
    ASSERT_TRUE(QFile::remove(root.filePath("help_FR/help.html")));
    // A folder standing where help.html should be still counts as a missing file.
    ASSERT_TRUE(root.mkpath("help_FR/help.html"));
    EXPECT_EQ(programDataProblems(dir.path()),
              QStringList({"missing file help_FR/help.html", "examples/ holds 11 pictures, at least 12 expected",
                           "empty folder textures/"}));
}

TEST(ProgramData, EveryHelpPageHasTheTopicsTheWindowsOpen)
{
    ASSERT_FALSE(helpTopics().isEmpty());
    for (int language = 1; language <= 5; ++language) {
        // Each of the five language indexes has its own help folder holding the same page name.
        const QString page = QDir(testsupport::programDir()).filePath(helpFolderForIndex(language) + kHelpPage);
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        for (const QString& topic : helpTopics()) {
            // The topic is escaped so any regex characters in it match literally; either an id or
            // a name attribute serves as the anchor.
            const QRegularExpression anchor(QStringLiteral("\\b(id|name)=\"%1\"").arg(QRegularExpression::escape(topic)));
            EXPECT_TRUE(anchor.match(html).hasMatch()) << page.toStdString() << " lacks #" << topic.toStdString();
        }
    }
}

// A help page or topic written into a window as a literal would miss the list and its checks.
TEST(ProgramData, WindowsOpenHelpTopicsOnlyByTheListsNames)
{
    // Matches a call of these helpers whose first argument is a string literal, either bare or
    // wrapped in QStringLiteral, QString or QLatin1String.
    const QRegularExpression literalTopic(QStringLiteral("(openHelpTopic|openHelpPage|help_)\\(\\s*(QStringLiteral|QString|QLatin1String)?\\(?\""));
    QDirIterator it(testsupport::sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(literalTopic.match(text).hasMatch()) << file.fileName().toStdString();
    }
    // A wrong source folder would find no files and pass silently, so the scan must have seen more
    // than 100.
    EXPECT_GT(files, 100);
}
