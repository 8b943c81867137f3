// The print module's settings files and the e-mail preparation and hand-over.
#include "TestSupport.h"

#include "imaging/Codecs.h"
#include "print/MailHandOver.h"
#include "print/MailPreparation.h"
#include "print/PrintModuleSettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace print {
namespace {

// Reads a whole file into memory; a file that cannot be opened gives an empty array, so a
// comparison against expected content fails rather than throwing.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Three stores into the same folder, the third for a path that is already present.
TEST(PrintSettings, TheLatestTextOfAPictureKeepsItsLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(storeAlbumText(dir.path(), "/w/a.jpg", "erster"));
    ASSERT_TRUE(storeAlbumText(dir.path(), "/w/b.tif", "zweiter"));
    ASSERT_TRUE(storeAlbumText(dir.path(), "/w/a.jpg", "neuer Text"));
    // Each picture is one "path|text" line ending in CRLF. After a.jpg is stored again, the bytes
    // still show a.jpg ahead of b.tif with only its text replaced, and no third line.
    EXPECT_EQ(fileBytes(dir.filePath(kAlbumTextsFile)), "/w/a.jpg|neuer Text\r\n/w/b.tif|zweiter\r\n");
    const auto texts = readAlbumTexts(dir.path());
    EXPECT_EQ(texts.at("/w/a.jpg"), "neuer Text");
    EXPECT_EQ(texts.size(), 2u);
}

TEST(PrintSettings, FilesKeepTheirValuesAndFallBackToDefaults)
{
    QTemporaryDir dir;
    // Reading from an empty folder gives the defaults: mail picture size 400, file names printed,
    // images not centred.
    PrintModuleSettings s = readPrintModuleSettings(dir.path());
    EXPECT_EQ(s.mailPictureSize, 400);
    EXPECT_TRUE(s.printFileNames);
    EXPECT_FALSE(s.centreImages);
    s.mailPictureSize = 150;
    s.email = "anna@example.org";
    s.shadow = true;
    ASSERT_TRUE(writePrintModuleSettings(dir.path(), s));
    const QByteArray ini = fileBytes(dir.filePath(kPrintModuleIni));
    // The mail picture size is written as radio-button flags rather than a number: 150 appears as
    // SmallPic=1 and MiddlePic=0. The read-back below still yields 150, so the reader maps the
    // flags back to a size.
    EXPECT_TRUE(ini.contains("SmallPic=1\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("MiddlePic=0\r\n"));
    const PrintModuleSettings back = readPrintModuleSettings(dir.path());
    EXPECT_EQ(back.mailPictureSize, 150);
    EXPECT_EQ(back.email, "anna@example.org");
    EXPECT_TRUE(back.shadow);

    PhotoAlbumSettings album;
    album.title = "Urlaub";
    album.titleFont.colour = QColor(255, 16, 0);
    album.background = dir.filePath("gone.jpg");
    ASSERT_TRUE(writePhotoAlbumSettings(dir.path(), album));
    // The title colour is written as six hex digits, red first: (255, 16, 0) becomes FF1000.
    EXPECT_TRUE(fileBytes(dir.filePath(kPhotoAlbumIni)).contains("FontColor=FF1000"));
    const PhotoAlbumSettings read = readPhotoAlbumSettings(dir.path());
    EXPECT_EQ(read.title, "Urlaub");
    EXPECT_EQ(read.titleFont.colour, QColor(255, 16, 0));
    // The text font was never set, so its size comes back at the default of 12.
    EXPECT_EQ(read.textFont.size, 12);
    EXPECT_TRUE(read.background.isEmpty()); // the file no longer exists
}

TEST(Mail, PicturesAreScaledIntoTheMailFolderAsJpeg)
{
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("a.jpg");
    // The name follows the working-file pattern for a converted TIFF, but the bytes are BMP, so
    // the mail code must go by content rather than by extension.
    const QString lossless = dir.filePath("b_tif_ff.jpg"); // a working file holding a BMP
    imaging::savePicture(imaging::Picture(1200, 800, 24, qRgb(10, 200, 10)), jpeg, imaging::SaveJpeg, 24, 4);
    imaging::savePicture(imaging::Picture(300, 600, 24, qRgb(10, 10, 200)), lossless, imaging::SaveBmp, 24, 0);
    const QString folder = dir.filePath("sendmails");
    QDir().mkpath(folder);
    QFile old(folder + "/old.jpg");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // clearMailFolder has to remove files already in the folder, such as the empty old.jpg made
    // just above.
    clearMailFolder(folder);
    EXPECT_FALSE(QFile::exists(folder + "/old.jpg"));

    // A limit of 400 scales the longer side: the 1200 × 800 JPEG becomes 400 wide and the 300 ×
    // 600 picture becomes 400 high.
    MailPictures mail = prepareMailPictures({jpeg, lossless}, folder, 400);
    ASSERT_EQ(mail.attachments.size(), 2);
    EXPECT_EQ(imaging::readPictureInfo(mail.attachments[0]).width, 400);
    EXPECT_EQ(imaging::readPictureInfo(mail.attachments[1]).height, 400);
    // The BMP content is re-encoded, so every attachment is a real JPEG whatever its source
    // format.
    EXPECT_EQ(imaging::detectFileFormat(mail.attachments[1]), imaging::FileFormat::Jpeg);
    // totalBytes is the sum of the written attachment sizes, which mailBody later turns into
    // megabytes.
    EXPECT_EQ(mail.totalBytes, QFileInfo(mail.attachments[0]).size() + QFileInfo(mail.attachments[1]).size());
    // full size: the pictures keep their pixels, the BMP becomes a JPEG all the same
    mail = prepareMailPictures({lossless}, folder, kMailFullSize);
    // With kMailFullSize the 600-pixel height is kept unchanged.
    EXPECT_EQ(imaging::readPictureInfo(mail.attachments[0]).height, 600);
    EXPECT_EQ(imaging::detectFileFormat(mail.attachments[0]), imaging::FileFormat::Jpeg);
}

TEST(Mail, TheTextWarnsAboveTwoMillionBytes)
{
    const QDate day(2026, 3, 7);
    EXPECT_EQ(mailSubject(day), "Bilder vom 07.03.2026");
    // 1,048,576 bytes prints as 1.00 MB, so one MB here is 1024 × 1024 bytes, shown with two
    // decimals.
    EXPECT_EQ(mailBody(day, 1'048'576), "Bilder vom 07.03.2026\n\nGröße der E-Mail: 1.00 MB");
    const QString big = mailBody(day, 2'500'000);
    // 2,500,000 / 1,048,576 ≈ 2.384, which prints as 2.38 MB and is followed by the size warning
    // on its own line.
    EXPECT_TRUE(big.endsWith("2.38 MB\nDie E-Mail könnte eventuell zu groß sein für den Empfänger!")) << big.toStdString();
    // Exactly 2,000,000 bytes gets no warning, so only sizes strictly above that limit trigger it.
    EXPECT_FALSE(mailBody(day, 2'000'000).contains("zu groß"));
}

// A stand-in for xdg-email on the PATH that records its arguments, one per line, and exits
// with `code`.
class MailProgram {
public:
    // dir_ is declared before oldPath_ and is therefore constructed first. The original PATH is
    // saved before the script's folder is put in front of it, so this script is found ahead of any
    // installed xdg-email.
    explicit MailProgram(int code) : oldPath_(qgetenv("PATH"))
    {
        const QString script = dir_.filePath("xdg-email");
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // printf '%s\n' writes each argument verbatim and appends it to the args file. An argument
        // that contains newlines, such as a mail body, therefore spans several lines there.
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + dir_.filePath("args").toUtf8()
                   + "\"; done\nexit " + QByteArray::number(code) + "\n");
        file.close();
        // Without the owner execute bit the shell would not run the script through PATH.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", dir_.path().toUtf8() + ":" + oldPath_);
    }
    // PATH is restored in the destructor body, which runs before dir_ and its script are removed.
    ~MailProgram() { qputenv("PATH", oldPath_); }
    // Gives an empty string if the script never ran, because the args file then does not exist.
    QString arguments() const { return QString::fromUtf8(fileBytes(dir_.filePath("args"))); }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

TEST(Mail, XdgEmailGetsSubjectBodyAttachmentsAndRecipient)
{
    QTemporaryDir dir;
    const MailProgram program(0);
    // The body holds a semicolon and a $(…) sequence, and the attachment path holds a space. All
    // three must reach the program as single, unchanged arguments.
    MailMessage m{"anna@example.org", "anna@example.org", "Bilder vom 07.03.2026", "Zeile 1\n\nZeile; $(rm -rf x)",
                  {dir.filePath("a b.jpg")}};
    bool opened = false;
    // The opener is the fallback path. It records whether it was called, and it must not be called
    // when the mail program exits with 0.
    const MailResult r = handOverMail(m, dir.filePath("mail.eml"), [&](const QString&) { return opened = true; });
    EXPECT_EQ(r.outcome, MailOutcome::HandedOver);
    EXPECT_FALSE(opened);
    // Expected order: --utf8, the subject pair, the body pair, one --attach pair per attachment,
    // and the address as the last argument.
    EXPECT_EQ(program.arguments(), "--utf8\n--subject\nBilder vom 07.03.2026\n--body\nZeile 1\n\nZeile; $(rm -rf x)\n--attach\n"
                                       + dir.filePath("a b.jpg") + "\nanna@example.org\n");
}

TEST(Mail, AFailingMailProgramLeavesAnEmlFileThatIsOpened)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("a.jpg");
    // A real picture file is needed because the .eml embeds its bytes.
    imaging::savePicture(imaging::Picture(20, 10), picture, imaging::SaveJpeg, 24, 4);
    // Exit code 3 makes the hand-over fail, which must lead to writing the .eml file.
    const MailProgram program(3);
    QString opened;
    const MailResult r = handOverMail({"a@b.de", "a@b.de", "Bilder vom 07.03.2026", "Größe", {picture}},
                                      dir.filePath("mail.eml"), [&](const QString& path) {
                                          opened = path;
                                          return true;
                                      });
    // On failure the message is written to the given .eml path, that path is passed to the opener,
    // and the outcome is WroteEml.
    EXPECT_EQ(r.outcome, MailOutcome::WroteEml);
    EXPECT_EQ(opened, dir.filePath("mail.eml"));
    const QByteArray eml = fileBytes(opened);
    EXPECT_TRUE(eml.contains("To: a@b.de\r\n"));
    EXPECT_TRUE(eml.contains("Content-Disposition: attachment; filename=\"a.jpg\""));
    // The attachment is base64-encoded. Comparing only the first 60 characters keeps the check
    // independent of how the rest of the encoded data is split into lines.
    EXPECT_TRUE(eml.contains(fileBytes(picture).toBase64().left(60)));
}

} // namespace
} // namespace print

#include "print/PrintModuleRows.h"

namespace print {
namespace {

TEST(PrintModuleRows, TicksMovesAndRecordLines)
{
    // Each module line is "thumbnail|display name". When there is only a single line, its row
    // starts ticked.
    std::vector<PrintModuleRow> one = rowsFromModuleLines({"/t/_THUMB_1a.jpg|a.jpg"}, "/w/", {});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].ticked);
    EXPECT_EQ(one[0].thumbnail, "/t/_THUMB_1a.jpg");

    std::vector<PrintModuleRow> rows =
        rowsFromModuleLines({"t1|a.jpg", "t2|b.tif", "t3|c.png"}, "/w/", {{"/w/b.tif", "Am See"}});
    EXPECT_FALSE(rows[0].ticked || rows[1].ticked || rows[2].ticked);
    EXPECT_EQ(rows[1].text, "Am See");
    // Moving row 0 up does not swap it with the last row. It is removed and appended, so [a, b, c]
    // becomes [b, c, a], and the call returns the new index 2.
    EXPECT_EQ(moveRow(rows, 0, true), 2); // the first row moved up goes last
    EXPECT_EQ(rows[0].displayName, "b.tif");
    EXPECT_EQ(rows[2].displayName, "a.jpg");
    // Moving the last row down puts it back at the front, which restores [a, b, c].
    EXPECT_EQ(moveRow(rows, 2, false), 0); // the last moved down goes to the top
    EXPECT_EQ(rows[0].displayName, "a.jpg");
    // Inside the list a move is a swap with the neighbour: b and c trade places, giving [a, c, b].
    EXPECT_EQ(moveRow(rows, 1, false), 2);
    EXPECT_EQ(rows[2].displayName, "b.tif");
    rows[2].ticked = rows[0].ticked = true;
    // Only ticked rows are listed, in row order, as "name|text". A row without text still gets the
    // separator, as in "a.jpg|".
    EXPECT_EQ(tickedRecordLines(rows), (QStringList{"a.jpg|", "b.tif|Am See"}));
}

} // namespace
} // namespace print
