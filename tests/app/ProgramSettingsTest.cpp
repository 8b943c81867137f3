/*
 * Checks reading and writing program.ini in a data folder: the defaults when the file is missing,
 * how values are parsed, the exact text written, and that writing keeps an effects download
 * address it does not manage itself.
 */
#include "app/ProgramSettings.h"

#include "AppTestFolders.h"

using namespace app;

using ProgramSettingsFile = AppFolders;

TEST_F(ProgramSettingsFile, DefaultsDependOnTheReaderAndValuesRoundTrip)
{
    const QString folder = path("data/");
    // Without a file only ribbonMode depends on the second argument; hideLogo defaults to false.
    EXPECT_TRUE(readProgramSettings(folder, true).ribbonMode);
    EXPECT_FALSE(readProgramSettings(folder, false).ribbonMode);
    EXPECT_FALSE(readProgramSettings(folder, true).hideLogo);

    // Each Show_ key holds the matching hide flag, so Show_Logo=1 reads as hideLogo. Any nonzero
    // number counts as true (BigFont=2), while text that is not a number reads as false.
    writeFile(folder + "program.ini", "[SETTINGS]\r\nShow_Logo=1\r\nBigFont=2\r\nGoodQuallity=abc\r\n"
                                      "BildInfo=0\r\nRibbonMode=0\r\n");
    const ProgramSettings read = readProgramSettings(folder, true);
    EXPECT_TRUE(read.hideLogo);
    EXPECT_TRUE(read.largeFont);
    EXPECT_FALSE(read.highQuality);
    EXPECT_FALSE(read.ribbonMode);

    ProgramSettings written;
    written.hideSymbolBar = true;
    written.ribbonMode = true;
    // The folder "new/" does not exist yet, so writing has to create it.
    ASSERT_TRUE(writeProgramSettings(path("new/"), written));
    QFile file(path("new/program.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A fresh file gets every key, in this fixed order, with CRLF endings and values of 0 or 1,
    // and nothing else.
    EXPECT_EQ(file.readAll(), QByteArray("[SETTINGS]\r\nShow_Logo=0\r\nShow_Befehle=0\r\nShow_Symbols=1\r\n"
                                         "Show_Buttons=0\r\nGoodQuallity=0\r\nBildInfo=0\r\nRibbonMode=1\r\n"
                                         "BigFont=0\r\nRemoveGPS=0\r\nFullResolution=0\r\n"));
    const ProgramSettings back = readProgramSettings(path("new/"), false);
    EXPECT_TRUE(back.hideSymbolBar);
    EXPECT_TRUE(back.ribbonMode);
    EXPECT_FALSE(back.hideLogo);
}

TEST_F(ProgramSettingsFile, EffectsDownloadAddressIsReadAndKeptByWriting)
{
    const QString folder = path("data/");
    EXPECT_TRUE(readEffectsDownloadAddress(folder).isEmpty());
    writeFile(folder + "program.ini", "[SETTINGS]\r\nEffectsDownload= https://example.org/effects \r\nBigFont=1\r\n");
    EXPECT_EQ(readEffectsDownloadAddress(folder), QStringLiteral("https://example.org/effects"));
    // Writing default settings leaves the existing EffectsDownload line in place, and it still
    // reads back trimmed.
    ASSERT_TRUE(writeProgramSettings(folder, ProgramSettings{}));
    EXPECT_EQ(readEffectsDownloadAddress(folder), QStringLiteral("https://example.org/effects"));
}
