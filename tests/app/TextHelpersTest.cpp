/*
 * Checks the text helpers: file sizes and numbers formatted and parsed under the default locale, a
 * simple email check, path and token helpers, and turning texts into URLs for the desktop.
 * DefaultLocale pins the locale these helpers read for the length of one block.
 */
#include "app/TextHelpers.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace app;

namespace {

// Pins the default locale for one test and restores it afterwards.
class DefaultLocale {
public:
    // QLocale() taken before setDefault is still the current default, so the destructor can put it
    // back.
    explicit DefaultLocale(QLocale::Language language) : old_(QLocale()) { QLocale::setDefault(QLocale(language)); }
    ~DefaultLocale() { QLocale::setDefault(old_); }

private:
    QLocale old_;
};

} // namespace

TEST(FormatFileSize, GermanAndEnglishNumberFormats)
{
    struct Case {
        qint64 bytes;
        const char* german;
        const char* english;
    };
    // Thousands are grouped with dots in both locales; only the decimal separator in the brackets
    // follows the locale. 1048575 bytes is below 1 MB, so it stays in kB, where 1048575 / 1024 =
    // 1023.999 rounds to 1024,00. GB is the largest unit, so 2199023255552 bytes shows as 2048,00
    // GB.
    const Case cases[] = {
        {0, "0  bytes", "0  bytes"},
        {1023, "1.023  bytes", "1.023  bytes"},
        {1024, "1.024  bytes  (1,00 kB)", "1.024  bytes  (1.00 kB)"},
        {1048575, "1.048.575  bytes  (1024,00 kB)", "1.048.575  bytes  (1024.00 kB)"},
        {1048576, "1.048.576  bytes  (1,00 MB)", "1.048.576  bytes  (1.00 MB)"},
        {1234567, "1.234.567  bytes  (1,18 MB)", "1.234.567  bytes  (1.18 MB)"},
        {1073741824, "1.073.741.824  bytes  (1,00 GB)", "1.073.741.824  bytes  (1.00 GB)"},
        {1234567890, "1.234.567.890  bytes  (1,15 GB)", "1.234.567.890  bytes  (1.15 GB)"},
        {2199023255552, "2.199.023.255.552  bytes  (2048,00 GB)", "2.199.023.255.552  bytes  (2048.00 GB)"},
    };
    {
        DefaultLocale german(QLocale::German);
        for (const Case& c : cases)
            EXPECT_EQ(FormatFileSize(c.bytes), c.german) << c.bytes;
    }
    {
        DefaultLocale english(QLocale::English);
        for (const Case& c : cases)
            EXPECT_EQ(FormatFileSize(c.bytes), c.english) << c.bytes;
    }
}

TEST(TextToNumber, AcceptsTheLocaleSeparatorAndPoint)
{
    // Under German both comma and point work as the separator, and surrounding spaces and a sign
    // are allowed. Exponents, inf, nan, inner spaces, a lone sign and a second separator give no
    // value.
    const std::pair<const char*, std::optional<double>> german[] = {
        {"1,5", 1.5},  {"1.5", 1.5},  {"  -2,25  ", -2.25}, {"+3", 3.0},  {"42", 42.0}, {",5", 0.5},
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"1,2,3", std::nullopt},
        {"1e5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1 000", std::nullopt},
        {"-", std::nullopt},
    };
    {
        DefaultLocale locale(QLocale::German);
        for (const auto& [text, value] : german)
            EXPECT_EQ(textToNumber(text), value) << text;
    }
    DefaultLocale locale(QLocale::English);
    EXPECT_EQ(textToNumber("1.5"), 1.5);
    // Under English only the point is a separator.
    EXPECT_EQ(textToNumber("1,5"), std::nullopt);
}

TEST(EmailCheck, OneAtWithTextOnBothSidesAndNoSpecialCharacters)
{
    for (const char* good : {"a@b", "max.mustermann@example.de", "x_y-z+tag@mail.example.com"})
        EXPECT_TRUE(isValidEmail(good)) << good;
    // Rejected are a missing or repeated @, an empty side, whitespace, quotes, brackets and the
    // listed punctuation.
    for (const char* bad : {"", "@", "a@", "@b", "ab", "a@b@c", "a b@c", "a@b c", "\"a\"@b", "a(b)@c",
                            "<a@b>", "a@[1.2.3.4]", "a{b}@c", "a\\b@c", "a:b@c", "a;b@c", "a=b@c",
                            "a,b@c", "a'b@c", "a\t@b", "a\n@b"})
        EXPECT_FALSE(isValidEmail(bad)) << bad;
}

TEST(PathHelpers, FoldersNamesAndTokens)
{
    EXPECT_EQ(includeTrailingSlash("/a/b"), "/a/b/");
    EXPECT_EQ(includeTrailingSlash("/a/b/"), "/a/b/");
    // A trailing backslash is replaced by a slash while inner backslashes stay; empty text stays
    // empty.
    EXPECT_EQ(includeTrailingSlash("C:\\data\\"), "C:\\data/");
    EXPECT_EQ(includeTrailingSlash(""), "");
    EXPECT_EQ(excludeTrailingSlash("/a/b//"), "/a/b");
    // All trailing slashes are removed, but the root "/" keeps its slash.
    EXPECT_EQ(excludeTrailingSlash("/"), "/");

    // Only the last suffix is removed, and a dot in a folder name is not taken as a suffix.
    EXPECT_EQ(fileNameWithoutExtension("/x/photo.tar.jpg"), "photo.tar");
    EXPECT_EQ(fileNameWithoutExtension("/x.y/photo"), "photo");

    // Counting starts at 1, and each character of the delimiter text is a separator. Leading
    // separators are skipped, and an index outside the tokens gives empty text; an empty delimiter
    // text returns the whole text.
    EXPECT_EQ(nthToken("a|b||c", 3, "|"), "c");  // runs of delimiters count once
    EXPECT_EQ(nthToken(" ;a; b", 2, "; "), "b");
    EXPECT_EQ(nthToken("a|b", 3, "|"), "");
    EXPECT_EQ(nthToken("a|b", 0, "|"), "");
    EXPECT_EQ(nthToken("abc", 1, ""), "abc");

    EXPECT_TRUE(isDigitsOnly("0123"));
    for (const char* t : {"", "-1", "1.5", "12a", " 1"})
        EXPECT_FALSE(isDigitsOnly(t)) << t;
    // A sign, digits and at most one separator (point or comma) pass. The text needs at least one
    // digit and no spaces.
    for (const char* t : {"1", "-1", "+1,5", "1.5", ".5"})
        EXPECT_TRUE(isNumberOnly(t)) << t;
    for (const char* t : {"", "-", ".", "1.2.3", "1,2.3", "1a", " 1"})
        EXPECT_FALSE(isNumberOnly(t)) << t;

    EXPECT_EQ(blanks(3), "   ");
    EXPECT_EQ(blanks(0), "");
    // A negative count gives empty text.
    EXPECT_EQ(blanks(-2), "");
}

#include "app/ShellOpen.h"

TEST(ShellOpen, TextsBecomeUrlsForTheDesktop)
{
    EXPECT_EQ(app::urlForShellOpen("https://www.korvani.example/").toString(), "https://www.korvani.example/");
    EXPECT_EQ(app::urlForShellOpen("www.korvani.example").toString(), "https://www.korvani.example");
    EXPECT_EQ(app::urlForShellOpen("mailto:support@korvani.example").scheme(), "mailto");
    EXPECT_EQ(app::urlForShellOpen("/opt/k/help_GR/help.html"), QUrl::fromLocalFile("/opt/k/help_GR/help.html"));
    EXPECT_EQ(app::urlForShellOpen("/opt/k/a b#c.html").toLocalFile(), "/opt/k/a b#c.html");
    EXPECT_FALSE(app::urlForShellOpen("  ").isValid());
}
