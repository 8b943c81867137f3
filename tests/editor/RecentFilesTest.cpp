/*
 * Tests the recent-files helpers. Display text shortens long paths, each stored line is that text,
 * a '|', then the full path, the list keeps at most ten lines with the newest first, and a history
 * file is written and read back through recordRecent and readRecent.
 */
#include "editor/RecentFiles.h"

#include "app/MarkerFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;

TEST(RecentFiles, LongPathsAreShortenedToFirstSecondAndLastComponent)
{
    const QString exact55 = "/home/anna/Bilder/Urlaub/2024/Sommer/Italien/abcd.jpg";
    // exact55 has 53 characters, so adding two more gives 55, the longest path still shown in
    // full. Adding three gives 56, which is shortened.
    ASSERT_EQ(exact55.size() + 2, 55);
    struct Case {
        QString path;
        QString shown;
    };
    // A shortened path keeps its first, second and last components joined with "/...../". A last
    // component with no further separators is kept whole, however long it is.
    const Case cases[] = {
        {"/home/anna/x.jpg", "/home/anna/x.jpg"},
        {exact55 + "xy", exact55 + "xy"},
        // A leading "/" gives an empty first component.
        {exact55 + "xyz", "/home/...../abcd.jpgxyz"},
        {"data/anna/Bilder/Urlaub/2024/Sommer/Italien/Venedig/Markusplatz/p.jpg",
         "data/anna/...../p.jpg"},
        {"/media/usb/Fotos mit einem sehr langen Ordnernamen ohne weitere Trennzeichen",
         "/media/...../Fotos mit einem sehr langen Ordnernamen ohne weitere Trennzeichen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(recentDisplayText(c.path), c.shown);
        // Each stored line joins the display text and the full path with '|'.
        EXPECT_EQ(recentLine(c.path), c.shown + '|' + c.path);
    }
}

TEST(RecentFiles, NewEntriesGoOnTopAndOldOnesMoveUp)
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << recentLine(QString("/p/%1.jpg").arg(i));

    struct Case {
        const char* name;
        QString path;
        QStringList expected;
    };
    // The list holds ten lines. A new path goes on top and drops the tenth. An existing path moves
    // to the top without any loss. A path already on top leaves the list unchanged.
    const Case cases[] = {
        {"new entry drops the last", "/p/new.jpg",
         QStringList{recentLine("/p/new.jpg")} + ten.mid(0, 9)},
        {"third moves to the top, none lost", "/p/3.jpg",
         QStringList{ten[2], ten[0], ten[1]} + ten.mid(3)},
        {"first stays", "/p/1.jpg", ten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(addRecentLine(ten, c.path), c.expected);
    }
    EXPECT_EQ(addRecentLine({}, "/p/a.jpg"), QStringList{recentLine("/p/a.jpg")});
}

TEST(RecentFiles, HistoryFileIsCreatedReadBackAndSkipsExamples)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("history1.ini");
    // A path in an examples folder is refused, and no history file is created for it.
    EXPECT_FALSE(recordRecent(file, "/opt/korvani/examples/beach.jpg"));
    EXPECT_FALSE(QFile::exists(file));

    const QString longPath = "/home/anna/Bilder/Urlaub/2024/Sommer/Italien/Venedig/Markusplatz.jpg";
    EXPECT_TRUE(recordRecent(file, "/p/a.jpg"));
    EXPECT_TRUE(recordRecent(file, longPath));
    // Recording "/p/a.jpg" again moves it to the top instead of adding a second line, so two
    // entries remain.
    EXPECT_TRUE(recordRecent(file, "/p/a.jpg"));
    const auto entries = readRecent(file);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, "/p/a.jpg");
    EXPECT_EQ(entries[1].displayText, "/home/...../Markusplatz.jpg");
    EXPECT_EQ(entries[1].path, longPath); // opened with its full text
    // The file itself holds one line per entry, which is two here.
    EXPECT_EQ(app::readLines(file).size(), 2);
}

TEST(RecentFiles, PathsHoldingABarComeBackWhole)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("history1.ini");
    const QStringList paths{"/p/a|b.jpg", "/home/anna/Bilder/Urlaub|2024/Sommer/Italien/Venedig/Mark|usplatz.jpg",
                            "/p/|", "/p/plain.jpg"};
    for (const QString& path : paths)
        ASSERT_TRUE(recordRecent(file, path));
    // readRecent returns the newest entry first, which is why the index below counts back from the
    // end of paths.
    const auto entries = readRecent(file);
    // paths.size() is a qsizetype, so it is cast to compare with the std::size_t entry count.
    ASSERT_EQ(entries.size(), size_t(paths.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString& path = paths[paths.size() - 1 - qsizetype(i)];
        // Both the path and its display text can hold a '|', and each entry still comes back
        // whole.
        EXPECT_EQ(entries[i].path, path);
        EXPECT_EQ(entries[i].displayText, recentDisplayText(path));
    }
}
