// The print module window: ticking, moving, texts, the output choices (preview, PDF opened,
// PDF exported), the photo-card switch, "Andere Größe" and sending by e-mail.

#include "editor/EditorFixture.h"
#include "editor/ui/WindowTestFixture.h"

#include "print/PrintLayouts.h"
#include "print/PrintModuleSettings.h"
#include "print/fPrintModul.h"
#include "print/fSelectProgrammOrPdf.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QProgressBar>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

namespace {

using print::OutputChoice;
using print::TPrintModulForm;

// The fixture builds its own user and work folders and writes two working files with their
// thumbnails. Each test then drives the print module window through queued dialog answers.
class PrintModuleWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        user_ = dir_.filePath("user") + '/';
        work_ = dir_.filePath("work") + '/';
        QDir().mkpath(user_);
        QDir().mkpath(work_);
        // two working files and their thumbnails, one of them from a TIFF (a BMP inside)
        editortest::writePicture(work_ + "a.jpg", editortest::patternPicture(400, 300));
        // Written as BMP under the working-file name of a converted TIFF. The module line below
        // shows it to the user as "b.tif".
        imaging::savePicture(editortest::patternPicture(300, 400, 1), work_ + "b_tif_ff.jpg", imaging::SaveBmp, 24, 0);
        editortest::writePicture(dir_.filePath("thumbs/1.jpg"), editortest::patternPicture(80, 60));
        editortest::writePicture(dir_.filePath("thumbs/2.jpg"), editortest::patternPicture(60, 80));
    }
    print::PrintModuleContext context(print::PrintModuleMode mode, int language = 1)
    {
        print::PrintModuleContext c;
        c.mode = mode;
        // Picture texts are allowed in every mode except mail.
        c.textsAllowed = mode != print::PrintModuleMode::Mail;
        c.languageIndex = language;
        c.userDataFolder = user_;
        c.workTempFolder = work_;
        c.productTitle = "Korvani 2018";
        c.openFolder = dir_.path();
        // One line per working picture, as "thumbnail path|display name", in the order the window
        // lists them.
        c.moduleLines = {dir_.filePath("thumbs/1.jpg") + "|a.jpg", dir_.filePath("thumbs/2.jpg") + "|b.tif"};
        return c;
    }
    // Runs the window with `act` as the user; `answers` queues what the window will ask after
    // it has opened.
    void run(const print::PrintModuleContext& c, std::function<void(TPrintModulForm&)> act,
             const std::function<void()>& answers = {})
    {
        // After act the form is rejected if it is still open, so that runModal always returns.
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TPrintModulForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
            if (form->isVisible())
                form->reject();
        });
        // The answers are queued after the form's own handler, so the dialogs the window opens
        // while act runs are served in that order.
        if (answers)
            answers();
        // The first callback records every path the window asks to open and reports success. The
        // second gives the viewer name, and an empty name counts as no PDF viewer.
        print::PrintModuleDesktop desktop{[this](const QString& path) {
                                              opened_ << path;
                                              return true;
                                          },
                                          [this] { return viewer_; }};
        // output_ is passed to the window and read back afterwards to see which output was chosen.
        TPrintModulForm form(look(), c, output_, desktop);
        widgets::DialogService::instance().runModal(&form);
    }
    // Answers the next modal, the output choice window, by clicking the button with the given
    // object name.
    void chooseOutput(const char* button)
    {
        dialogs().queueModal([button](QDialog* d) {
            auto* b = d->findChild<QPushButton*>(QLatin1String(button));
            ASSERT_NE(b, nullptr);
            b->click();
        });
    }
    // Gives an empty string while no message has been logged.
    QString lastText() const { return dialogs_log().empty() ? QString() : dialogs_log().back().text; }
    const std::vector<widgets::DialogRecord>& dialogs_log() const { return widgets::DialogService::instance().log(); }
    static void tickAll(TPrintModulForm& form) { form.MarkAllBtn->click(); }
    // Runs pdfinfo and takes the number after "Pages:". It gives an empty string when there is no
    // match, for example when the PDF does not exist.
    static QString pdfPages(const QString& pdf)
    {
        QByteArray out;
        testsupport::runProgram("pdfinfo", {pdf}, &out);
        const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(out));
        return m.hasMatch() ? m.captured(1) : QString();
    }

    QTemporaryDir dir_;
    QString user_;
    QString work_;
    OutputChoice output_ = OutputChoice::None;
    QString viewer_ = "org.gnome.Evince.desktop";
    QStringList opened_;
};

TEST_F(PrintModuleWindowTest, NothingTickedNothingSelectedMovesAndTexts)
{
    // The log is cleared so that lastText sees only this test's messages.
    dialogs().clearLog();
    std::vector<QString> order;
    run(context(print::PrintModuleMode::Pictures), [&](TPrintModulForm& form) {
        // two pictures: none is ticked
        EXPECT_FALSE(form.rows()[0].ticked || form.rows()[1].ticked);
        // Return with nothing ticked shows a warning instead of printing; the first queued
        // information answers it.
        QTest::keyClick(&form, Qt::Key_Return);
        EXPECT_EQ(lastText(), "Bitte markieren Sie zuerst die Bilder, die gedruckt werden sollen!");
        form.UpBtn->click();
        // Up without a selected row shows the second warning.
        EXPECT_EQ(lastText(), "Bitte zuerst ein Bild zum Verschieben auswählen!");
        form.GalleryNextGrid->setCurrentCell(0, 4);
        // Once row 0 is selected, Up moves it to the end and the selection follows it to row 1.
        form.UpBtn->click(); // the first row goes last
        for (const auto& row : form.rows())
            order.push_back(row.displayName);
        EXPECT_EQ(form.GalleryNextGrid->currentRow(), 1);
        form.GalleryNextGrid->item(1, 3)->setText("Am See");
        // Column 3 holds the picture text. Of two edits only the last is stored, under the work
        // folder path of a.jpg.
        form.GalleryNextGrid->item(1, 3)->setText("Am Meer");
    }, [&] {
        dialogs().queueMessage(widgets::DialogKind::Information);
        dialogs().queueMessage(widgets::DialogKind::Information);
    });
    EXPECT_EQ(order, (std::vector<QString>{"b.tif", "a.jpg"}));
    const auto texts = print::readAlbumTexts(user_);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.at(work_ + "a.jpg"), "Am Meer");
    // the next opening finds the text again
    run(context(print::PrintModuleMode::Pictures), [](TPrintModulForm& form) {
        // In a new window a.jpg is listed first again, from the module lines, and its stored text
        // is shown.
        EXPECT_EQ(form.GalleryNextGrid->item(0, 3)->text(), "Am Meer");
    });
}

TEST_F(PrintModuleWindowTest, PdfIsWrittenOpenedAndTheMissingViewerOnlyInforms)
{
    KORVANI_REQUIRE_JUDGE("pdfinfo");
    // An empty viewer name makes the window add the "no standard PDF program" information after
    // opening the PDF.
    viewer_.clear();
    run(context(print::PrintModuleMode::Pictures), [&](TPrintModulForm& form) {
        tickAll(form);
        form.findChild<QRadioButton*>("Format_a4")->setChecked(true);
        QTest::keyClick(&form, Qt::Key_Return);
        EXPECT_FALSE(form.ProgressBar1->isVisible());
    }, [&] {
        chooseOutput("PdfButton");
        dialogs().queueMessage(widgets::DialogKind::Information);
    });
    EXPECT_EQ(output_, OutputChoice::Pdf);
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_TRUE(opened_[0].startsWith(work_) && opened_[0].endsWith(".pdf")) << opened_[0].toStdString();
    EXPECT_EQ(pdfPages(opened_[0]), "2"); // DIN A4: one picture per page
    // No intermediate "_PRINT_*" files may stay in the work folder, and the progress value read
    // back is 100.
    EXPECT_TRUE(QDir(work_).entryList({"_PRINT_*"}, QDir::Files).isEmpty());
    EXPECT_EQ(print::readPrintProgress(work_), 100);
    EXPECT_TRUE(dialogs_log().back().text.startsWith("Es ist eventuell kein Standard PDF Programm"));
}

TEST_F(PrintModuleWindowTest, ExportGoesWhereTheUserSaysAndTheChoiceIsKept)
{
    KORVANI_REQUIRE_JUDGE("pdfinfo");
    // The first click exports to target. The second click closes the output window without a
    // choice, yet the export to target still follows.
    const QString target = dir_.filePath("Korvani-Export.pdf");
    // The second time the output window closes without a choice: the last one holds.
    run(context(print::PrintModuleMode::Pictures), [&](TPrintModulForm& form) {
        tickAll(form);
        form.ModeThumbsRadio->setChecked(true);
        // In thumbnail mode the paper format group is hidden, and both pictures fit on one page.
        EXPECT_FALSE(form.FormatGroup->isVisible());
        form.PrintBitBtn->click();
        EXPECT_EQ(pdfPages(target), "1");
        // The first PDF is removed, so the final page check proves that the second click wrote it
        // again.
        QFile::remove(target);
        form.PrintBitBtn->click();
    }, [&] {
        chooseOutput("ExportButton");
        dialogs().queueSaveFile(target);
        dialogs().queueModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        dialogs().queueSaveFile(target);
    });
    EXPECT_EQ(output_, OutputChoice::ExportPdf);
    EXPECT_EQ(pdfPages(target), "1");
    // Each export also asks for the written PDF to be opened, so target appears twice.
    EXPECT_EQ(opened_, (QStringList{target, target}));
}

TEST_F(PrintModuleWindowTest, OtherSizeAndThePreview)
{
    bool previewed = false;
    run(context(print::PrintModuleMode::Pictures), [&](TPrintModulForm& form) {
        // Column 1 holds the tick box; only the first picture is ticked.
        form.GalleryNextGrid->item(0, 1)->setCheckState(Qt::Checked);
        QTest::keyClicks(form.OtherSizeEdit, "zehn");
        // Typing into the size field selects the "Andere Größe" choice by itself.
        EXPECT_TRUE(form.OtherSizeRadio->isChecked());
        // "zehn" is not a number; the window shows the information queued first and does not
        // print.
        form.PrintBitBtn->click(); // not a width
        // A comma is accepted as the decimal separator, so this click goes on to the output
        // window.
        form.OtherSizeEdit->setText("12,5");
        form.PrintBitBtn->click();
    }, [&] {
        dialogs().queueMessage(widgets::DialogKind::Information);
        chooseOutput("ProgrammButton");
        dialogs().queueModal([&previewed](QDialog* d) {
            previewed = qobject_cast<QPrintPreviewDialog*>(d) != nullptr;
            d->reject();
        });
    });
    EXPECT_TRUE(previewed);
    // The "ProgrammButton" choice leads to the print preview, and nothing is passed to the opener.
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(PrintModuleWindowTest, PhotoCardsAreOfferedInGermanOrAfterAltF)
{
    // Language index 1 shows the photo-card choice at once.
    run(context(print::PrintModuleMode::Pictures, 1), [](TPrintModulForm& form) {
        EXPECT_TRUE(form.ModeCardsRadio->isVisible());
    });
    run(context(print::PrintModuleMode::Pictures, 2), [&](TPrintModulForm& form) {
        EXPECT_FALSE(form.ModeCardsRadio->isVisible());
        // With language index 2 the choice stays hidden until Alt+F shows it.
        QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(form.ModeCardsRadio->isVisible());
        form.ModeCardsRadio->setChecked(true);
        EXPECT_TRUE(form.CardGroup->isVisible());
        EXPECT_FALSE(form.FormatGroup->isVisible());
    }, [&] { dialogs().queueMessage(widgets::DialogKind::Information); });
    // Switching cards on is reported with this message and leaves a mark in the user folder.
    EXPECT_EQ(dialogs_log().back().text, "Photocards=ON");
    EXPECT_TRUE(print::photoCardsMarked(user_));
}

TEST_F(PrintModuleWindowTest, MailChecksTheAddressAndHandsThePicturesToTheMailProgram)
{
    // a stand-in for xdg-email that records its arguments
    QTemporaryDir bin;
    QFile script(bin.filePath("xdg-email"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Unlike MailProgram this script has no exit command, so it ends with the status of its last
    // command.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + bin.filePath("args").toUtf8() + "\"; done\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The real PATH is kept in path and put back right after the window has run.
    qputenv("PATH", bin.path().toUtf8() + ":" + path);

    bool accepted = false;
    run(context(print::PrintModuleMode::Mail), [&](TPrintModulForm& form) {
        EXPECT_TRUE(form.MailPanel->isVisible());
        EXPECT_FALSE(form.PrintPanel->isVisible());
        EXPECT_TRUE(form.MiddlePicRadio->isChecked());
        tickAll(form);
        // An address containing a colon is refused with a message, and the form stays open.
        form.EmailEdit->setText("anna@ex:ample.org");
        QTest::keyClick(&form, Qt::Key_Return);
        EXPECT_EQ(lastText(), "Bitte geben Sie eine gültige E-Mail Adresse für den Empfänger ein!");
        form.EmailEdit->setText("  anna@example.org ");
        form.SmallPicRadio->setChecked(true);
        QTest::keyClick(&form, Qt::Key_Return);
        accepted = form.result() == QDialog::Accepted;
    }, [&] {
        dialogs().queueMessage(widgets::DialogKind::Information);
    });
    qputenv("PATH", path);
    EXPECT_TRUE(accepted);
    QFile args(bin.filePath("args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(args.readAll()).split('\n');
    // The last argument ends with a newline, so the split gives an empty last element, and the
    // address comes just before it.
    EXPECT_EQ(lines.last(), "");
    EXPECT_EQ(lines.at(lines.size() - 2), "anna@example.org");
    EXPECT_TRUE(lines.contains(user_ + "sendmails/a.jpg"));
    EXPECT_TRUE(lines.contains(user_ + "sendmails/b_tif_ff.jpg"));
    // The 400 × 300 picture a.jpg was sent at the small size, 150 wide, and that size is stored as
    // the new mail picture size.
    EXPECT_EQ(imaging::readPictureInfo(user_ + "sendmails/a.jpg").width, 150);
    EXPECT_TRUE(lines.contains("--subject"));
    EXPECT_EQ(print::readPrintModuleSettings(user_).email, "anna@example.org");
    EXPECT_EQ(print::readPrintModuleSettings(user_).mailPictureSize, 150);
}

} // namespace

namespace {

TEST_F(PrintModuleWindowTest, AlbumSettingsAreKeptWhenTheWindowCloses)
{
    const QString background = dir_.filePath("bg.jpg");
    editortest::writePicture(background, editortest::patternPicture(50, 70));
    run(context(print::PrintModuleMode::Album), [&](TPrintModulForm& form) {
        EXPECT_TRUE(form.AlbumPanel->isVisible());
        EXPECT_FALSE(form.PrintPanel->isVisible());
        form.TitleEdit->setText("Urlaub");
        form.FontSizeTrackBar2->setValue(30);
        // The colour dialog answers with red. The panel shows it as "  R:255  G:0  B:0", and it is
        // stored as the text font's colour.
        form.ColorPanel1->click();
        EXPECT_EQ(form.ColorPanel1->text(), "  R:255  G:0  B:0");
        // The background is picked through the open dialog. The label shows only the file name,
        // while the full path is stored.
        form.BackgroundBtn->click();
        EXPECT_EQ(form.BackgroundLabel->text(), "bg.jpg");
        form.ShadowCheck->setChecked(true);
        // The window is left with Escape, and the album settings are still written.
        QTest::keyClick(&form, Qt::Key_Escape);
    }, [&] {
        dialogs().queueColour(QColor(255, 0, 0));
        dialogs().queueOpenFile(background);
    });
    const print::PhotoAlbumSettings album = print::readPhotoAlbumSettings(user_);
    EXPECT_EQ(album.title, "Urlaub");
    EXPECT_EQ(album.titleFont.size, 30);
    EXPECT_EQ(album.textFont.colour, QColor(255, 0, 0));
    EXPECT_EQ(album.background, background);
    // The shadow switch is stored with the print module settings, not with the album settings.
    EXPECT_TRUE(print::readPrintModuleSettings(user_).shadow);
}

} // namespace
