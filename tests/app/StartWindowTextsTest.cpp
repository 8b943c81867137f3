/*
 * Checks the khelp text coding, in which each character is written as its code in a three-digit
 * decimal group, one encoded line per text line. It also checks the section and entry lookup
 * behind the start-window captions. StartWindowTexts reads khelp.jpg from a program folder and
 * yields one language's captions, with $PRG_NAME$ replaced by the product title.
 */
#include "app/EditionValues.h"
#include "app/StartWindowTexts.h"

#include "TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace app;

TEST(KhelpCoding, DecodesThreeDigitGroups)
{
    // Groups are read left to right: "0721" gives the group "072", which is character 72 'H', and
    // a leftover "1" that is dropped.
    const std::pair<const char*, QString> cases[] = {
        {"072101108108111", "Hello"},
        {"07210110810811", "Hell"},        // trailing short group ignored
        {"0721", "H"},
        {"", ""},
        {"228233241", QString::fromUtf8("äéñ")},  // codes are code points
        {"072abc105", "Hi"},               // a group that is not three digits is skipped
        {"000072", "H"},                   // code 0 is skipped
        {"999", QString(QChar(999))},
    };
    for (const auto& [line, text] : cases)
        EXPECT_EQ(decodeKhelpLine(QString::fromLatin1(line)), text) << line;
}

TEST(KhelpCoding, EncodeDecodeRoundTrip)
{
    const QString text = QString::fromUtf8("[GERMAN]\n1=Über $PRG_NAME$ ©\n35=OK\n");
    QByteArray bytes;
    // Each text line is written followed by CRLF. The text's trailing newline adds no empty line
    // when decoded.
    ASSERT_TRUE(encodeKhelpText(text, &bytes));
    EXPECT_TRUE(bytes.startsWith("091071069082077065078093\r\n049061220098101114"));
    EXPECT_EQ(decodeKhelpFile(bytes), QStringList({"[GERMAN]", QString::fromUtf8("1=Über $PRG_NAME$ ©"), "35=OK"}));
    // Followed by a short trailing group, the line still decodes to the same text.
    EXPECT_EQ(decodeKhelpFile(bytes.replace("\r\n", "07\r\n")).at(2), "35=OK");

    QString error;
    // Codes above 999 do not fit three digits, so encoding fails and fills the error text.
    EXPECT_FALSE(encodeKhelpText(QString::fromUtf8("1=€"), &bytes, &error));  // code 8364
    EXPECT_FALSE(error.isEmpty());
}

TEST(KhelpCoding, SectionAndEntryLookup)
{
    const QStringList lines = {
        "1=before any section",
        "xx [ENGLISH] xx",
        "1=Welcome to $PRG_NAME$",
        "35=OK",
        " 2=indented does not count",
        "2=  first  ",
        "2=  Start  $PRG_NAME$  ",
        "10=ten",
        "text [not a header] ends the section",
        "3=after the end",
        "[GERMAN]",
        "1=Willkommen",
    };
    // A section begins at a line containing "[ENGLISH]" anywhere and ends at the next line holding
    // bracketed text. Lines before the header and after the end are outside it.
    const QStringList english = khelpSection(lines, "ENGLISH");
    ASSERT_EQ(english.size(), 7);
    EXPECT_EQ(khelpCaption(english, 1, "Korvani 2018"), "Welcome to Korvani 2018");
    // When a number occurs twice the later line wins. The caption trims the ends of the value and
    // replaces $PRG_NAME$, keeping the inner spaces.
    EXPECT_EQ(khelpCaption(english, 2, "Korvani 2018"), "Start  Korvani 2018");  // last wins, trimmed
    EXPECT_EQ(khelpEntry(english, 2), "  Start  $PRG_NAME$  ");
    // A key must start the line and be followed directly by '=', so " 2=" and "10=" never match 2
    // or 1.
    EXPECT_EQ(khelpEntry(english, 1), "Welcome to $PRG_NAME$");  // "10=" is not "1="
    EXPECT_EQ(khelpEntry(english, 3), "");
    EXPECT_EQ(khelpEntry(english, 35), "OK");
    EXPECT_EQ(khelpCaption(khelpSection(lines, "GERMAN"), 1, "x"), "Willkommen");
    EXPECT_TRUE(khelpSection(lines, "FRANCE").isEmpty());
    EXPECT_EQ(khelpCaption({}, 1, "x"), "");
}

TEST(StartWindowTexts, MissingFileIsReportedAndCaptionsAreEmpty)
{
    QTemporaryDir dir;
    // With no khelp.jpg the error names the full expected path and every caption is empty.
    const StartWindowTexts texts(dir.path() + "/", "GERMAN", "Korvani 2018");
    EXPECT_TRUE(texts.error().contains(dir.path() + "/khelp.jpg"));
    EXPECT_EQ(texts.caption(StartWindowText::CloseButton), "");
}

TEST(StartWindowTexts, ShippedFileHasEveryCaptionInAllLanguages)
{
    const QString folder = testsupport::programDir() + "/";
    ASSERT_TRUE(QFileInfo::exists(folder + "khelp.jpg")) << "build the khelp_data target";
    struct Expected {
        const char* language;
        const char* welcome;
        const char* start;
        const char* rights;
        const char* close;
    };
    const Expected expected[] = {
        {"GERMAN", "Willkommen bei Korvani 2018", "Programm starten", "Alle Rechte vorbehalten", "OK"},
        {"ENGLISH", "Welcome to Korvani 2018", "Start program", "All rights reserved", "OK"},
        {"SPAIN", "Bienvenido a Korvani 2018", "Iniciar programa", "Todos los derechos reservados", "Aceptar"},
        {"ITALIAN", "Benvenuti in Korvani 2018", "Avvia programma", "Tutti i diritti riservati", "OK"},
        {"FRANCE", "Bienvenue dans Korvani 2018", "Démarrer le programme", "Tous droits réservés", "OK"},
    };
    // These ten caption kinds are checked for every language; none may be empty or still hold the
    // placeholder.
    const StartWindowText all[] = {
        StartWindowText::Welcome,      StartWindowText::StartProgram,     StartWindowText::Info,
        StartWindowText::VersionLabel, StartWindowText::WebPageLabel,     StartWindowText::SupportMailLabel,
        StartWindowText::RightsReserved, StartWindowText::AboutGroup,     StartWindowText::CopyrightLabel,
        StartWindowText::CloseButton,
    };
    for (const Expected& e : expected) {
        const StartWindowTexts texts(folder, e.language, kProductTitle);
        EXPECT_TRUE(texts.error().isEmpty()) << texts.error().toStdString();
        EXPECT_EQ(texts.caption(StartWindowText::Welcome), QString::fromUtf8(e.welcome)) << e.language;
        EXPECT_EQ(texts.caption(StartWindowText::StartProgram), QString::fromUtf8(e.start)) << e.language;
        EXPECT_EQ(texts.caption(StartWindowText::RightsReserved), QString::fromUtf8(e.rights)) << e.language;
        EXPECT_EQ(texts.caption(StartWindowText::CloseButton), QString::fromUtf8(e.close)) << e.language;
        for (StartWindowText which : all) {
            // The caption kind is printed as its number so a failure names it.
            EXPECT_FALSE(texts.caption(which).isEmpty()) << e.language << " " << int(which);
            EXPECT_FALSE(texts.caption(which).contains("$PRG_NAME$")) << e.language << " " << int(which);
        }
    }
}
