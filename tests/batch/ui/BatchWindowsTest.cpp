// "Stapelverarbeitung" and "Bildformat konvertieren" driven as a user would: the choice and
// settings windows with Enter and Escape, runs over the editor's list with the progress and its
// abort button, a picture that cannot be read, the conversion read back as the new series.

#include "editor/EditorFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "batch/fBatchResize.h"
#include "batch/fKonvertModul.h"
#include "batch/fSchatten.h"
#include "batch/fStapel.h"
#include "batch/ui/BatchCommands.h"
#include "batch/ui/BatchProgress.h"
#include "editor/PictureTransfer.h"
#include "fx/Adjustments.h"
#include "fx/ColourFactors.h"
#include "manual/ui/ManualEffectsCommands.h"
#include "manual/ui/ManualEffectsTool.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using editortest::fileBytes;
using editortest::patternPicture;
using editortest::writePicture;

// Returns the width and height that imaging::readPictureInfo reports for the file.
QSize fileSize(const QString& path)
{
    const imaging::PictureInfo info = imaging::readPictureInfo(path);
    return {info.width, info.height};
}

// Returns true when each of red, green and blue differs by at most tolerance; alpha is ignored.
// The working files are JPEGs, so exact colours are not expected.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The picture stores pixels blue, green, red, so the bytes are swapped back into a QRgb.
QRgb pixel(const imaging::Picture& p, int x, int y)
{
    const uchar* bgr = p.scanLine(y) + 3 * x;
    return qRgb(bgr[2], bgr[1], bgr[0]);
}

// Returns true when any dialog the service has logged contains text as a substring.
bool loggedWith(widgets::DialogService& dialogs, const QString& text)
{
    for (const widgets::DialogRecord& record : dialogs.log())
        if (record.text.contains(text))
            return true;
    return false;
}

// Before each test, the fixture registers the batch commands on the tools and calls window(). The
// operation numbers passed to queueChoice follow Choices: 0 resize, 1 shadow, 2 brightness, 3
// colour, 4 watermark, 6 automatic.
class BatchWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        batch::registerBatchCommands(tools_);
        window();
    }
    // A series of the named pictures (".jpg" or ".bmp"), all 200 x 150 unless given.
    void openSeries(const QStringList& names, QSize size = {200, 150})
    {
        // Each picture gets its own pattern seed, i + 1, so no two files are alike.
        for (int i = 0; i < names.size(); ++i)
            writePicture(dir_.filePath("source/" + names[i]), patternPicture(size.width(), size.height(), i + 1));
        // Only the first file is given to the open dialog. The assertion then requires that every
        // written name became an entry of the session.
        dialogs().queueOpenFile(dir_.filePath("source/" + names.first()));
        action("BilderserieOeffnen")->trigger();
        ASSERT_EQ(session().entries().size(), size_t(names.size()));
        // The modified flag is cleared so that tests can tell whether a run sets it.
        session().setModified(false);
    }
    QString workingFile(int i) { return session().entries()[size_t(i)].workingFile; }
    // The choice window: picks the operation and presses Enter.
    void queueChoice(int operation)
    {
        // Clicking the radio button selects the operation, and Enter then confirms the choice
        // window.
        dialogs().queueModal([operation](QDialog* d) {
            auto* form = static_cast<batch::TStapelForm*>(d);
            form->Choices[operation]->click();
            QTest::keyClick(form->Choices[operation], Qt::Key_Return);
        });
    }
    // Clicks the progress window's "Abbrechen" as soon as the run lets events through.
    static void abortAtFirstChance()
    {
        // A zero-delay single shot fires only when the event loop runs, that is, once the batch
        // run processes events. It then clicks abort on whichever BatchProgress is visible among
        // the top-level windows.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<batch::BatchProgress*>(w); progress && progress->isVisible())
                    progress->AbortBitBtn->click();
        });
    }
};

// Enter with nothing chosen brings up the information message and keeps the window open. Escape
// then closes it without a run, so the working file and the modified flag stay as they were.
TEST_F(BatchWindowTest, ChoiceWindowAsksForAChoiceAndEscapeChangesNothing)
{
    openSeries({"a.jpg", "b.jpg"});
    const QByteArray before = fileBytes(workingFile(0));
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<batch::TStapelForm*>(d);
        EXPECT_EQ(form->Choices[0]->text(), QString("Bei allen Bildern die Größe verändern"));
        QTest::keyClick(form->Choices[0], Qt::Key_Return); // nothing chosen yet
        EXPECT_TRUE(form->isVisible());
        QTest::keyClick(form, Qt::Key_Escape);
    });
    dialogs().queueMessage(widgets::DialogKind::Information);
    action("BitBtnNew19")->trigger();
    EXPECT_TRUE(loggedWith(dialogs(), "Bitte zuerst eine Auswahl treffen!"));
    EXPECT_EQ(fileBytes(workingFile(0)), before);
    EXPECT_FALSE(session().modified());
}

// Each entry must bring a warning, keep the form open and leave newWidth at 0: text, zero, 25001,
// a negative number, an empty field and a fraction. After these, "800" is accepted.
TEST_F(BatchWindowTest, ResizeWindowRefusesWhatIsNoWidth)
{
    batch::TBatchResizeForm form(look());
    form.show();
    for (const char* typed : {"abc", "0", "25001", "-5", "", "8.5"}) {
        dialogs().queueMessage(widgets::DialogKind::Warning);
        form.WidthEdit->setText(typed);
        QTest::keyClick(form.WidthEdit, Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << typed;
        EXPECT_EQ(form.newWidth(), 0) << typed;
    }
    form.WidthEdit->setText("800");
    QTest::keyClick(form.WidthEdit, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.newWidth(), 800);
}

// The abort is scheduled before Enter so that it fires at the run's first chance. By then only the
// first picture is done: a width of 50 gives 150 x 50 / 200 = 37.5, stored as 38, and the other
// two pictures stay 200 x 150.
TEST_F(BatchWindowTest, ResizeRunStopsBetweenPicturesWhenAborted)
{
    openSeries({"a.jpg", "b.jpg", "c.jpg"});
    queueChoice(0);
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<batch::TBatchResizeForm*>(d);
        form->WidthEdit->setText("50");
        abortAtFirstChance();
        QTest::keyClick(form->WidthEdit, Qt::Key_Return);
    });
    dialogs().queueMessage(widgets::DialogKind::Information);
    action("BitBtnNew19")->trigger();
    EXPECT_TRUE(loggedWith(dialogs(), "abgebrochen"));
    EXPECT_EQ(fileSize(workingFile(0)), QSize(50, 38)); // done before the abort: stays changed
    EXPECT_EQ(fileSize(workingFile(1)), QSize(200, 150));
    EXPECT_EQ(fileSize(workingFile(2)), QSize(200, 150));
    EXPECT_TRUE(session().modified());
}

TEST_F(BatchWindowTest, AnUnreadablePictureEndsTheRunAndIsNamed)
{
    openSeries({"a.jpg", "b.jpg", "c.jpg"});
    editor::writeFileAtomically(workingFile(1), QByteArray("not a picture"));
    queueChoice(0);
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<batch::TBatchResizeForm*>(d);
        form->WidthEdit->setText("40");
        QTest::keyClick(form->WidthEdit, Qt::Key_Return);
    });
    dialogs().queueMessage(widgets::DialogKind::Warning);
    action("BitBtnNew19")->trigger();
    EXPECT_TRUE(loggedWith(dialogs(), "\"b.jpg\" konnte nicht gelesen werden"));
    EXPECT_EQ(fileSize(workingFile(0)), QSize(40, 30));
    EXPECT_EQ(fileBytes(workingFile(1)), QByteArray("not a picture"));
    EXPECT_EQ(fileSize(workingFile(2)), QSize(200, 150));
}

// The background starts white, and the colour button takes the queued QColor. Near the right edge,
// the corner pixel must be that colour, and the shadow below it must be about 0.9 of it: 180, 90,
// 46. The tolerance of 12 allows for JPEG.
TEST_F(BatchWindowTest, ShadowRunUsesTheChosenBackground)
{
    openSeries({"a.jpg", "b.jpg"});
    queueChoice(1);
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<batch::TSchattenForm*>(d);
        EXPECT_EQ(form->backgroundColour(), qRgb(255, 255, 255));
        form->FarbeBitBtn->click();
        EXPECT_EQ(form->backgroundColour(), qRgb(200, 100, 51));
        QTest::keyClick(form, Qt::Key_Return);
    });
    dialogs().queueColour(QColor(200, 100, 51));
    action("BitBtnNew19")->trigger();
    for (int i = 0; i < 2; ++i) {
        const imaging::Picture done = imaging::loadPicture(workingFile(i));
        ASSERT_EQ(done.size(), QSize(200, 150));
        EXPECT_TRUE(near(pixel(done, 198, 1), qRgb(200, 100, 51), 12)) << i;  // corner
        EXPECT_TRUE(near(pixel(done, 198, 80), qRgb(180, 90, 46), 12)) << i;  // shadow
    }
    EXPECT_TRUE(session().modified());
}

// The watermark is a 40 x 20 yellow BMP. The dialog's OpenButton takes the queued file and Enter
// starts the run, after which pixel (30, 20) of each picture must be yellow within a tolerance of
// 16.
TEST_F(BatchWindowTest, WatermarkRunStampsEveryPicture)
{
    openSeries({"a.jpg", "b.jpg"});
    const QString mark = dir_.filePath("mark.bmp");
    imaging::savePicture(imaging::Picture(40, 20, 24, qRgb(255, 255, 0)), mark, imaging::SaveBmp, 24, 4);
    queueChoice(4);
    dialogs().queueModal([](QDialog* d) {
        auto* open = d->findChild<QPushButton*>("OpenButton");
        open->click();
        QTest::keyClick(d, Qt::Key_Return);
    });
    dialogs().queueOpenFile(mark);
    action("BitBtnNew19")->trigger();
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(near(pixel(imaging::loadPicture(workingFile(i)), 30, 20), qRgb(255, 255, 0), 16)) << i;
    EXPECT_TRUE(session().modified());
}

// For each of operations 0 to 5, Escape in its settings window must leave both files byte for byte
// unchanged. Operation 6 is left out because it opens no settings window.
TEST_F(BatchWindowTest, CancelledSettingsRunNothing)
{
    openSeries({"a.jpg", "b.jpg"});
    const QByteArray first = fileBytes(workingFile(0));
    const QByteArray second = fileBytes(workingFile(1));
    for (int operation : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(operation);
        queueChoice(operation);
        dialogs().queueModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        action("BitBtnNew19")->trigger();
        EXPECT_EQ(fileBytes(workingFile(0)), first);
        EXPECT_EQ(fileBytes(workingFile(1)), second);
    }
    EXPECT_FALSE(session().modified());
}

// Entry 0, foto.bmp, is unticked and TIFF is picked, so only urlaub.jpg is converted. Answering
// yes reads the series back from the convert folder, which then is also the source folder.
TEST_F(BatchWindowTest, ConversionReadsTheConvertedPicturesBackAsTheSeries)
{
    openSeries({"urlaub.jpg", "foto.bmp"});
    // The list is in name order: foto.bmp, urlaub.jpg.
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<batch::TKonvertModulForm*>(d);
        EXPECT_TRUE(form->isTicked(0) && form->isTicked(1));
        EXPECT_TRUE(form->FormatButtons[0]->isChecked()); // BMP
        EXPECT_FALSE(form->SizeLabel->isVisible());
        form->setTicked(0, false);
        form->FormatButtons[5]->click(); // TIFF
        QTest::keyClick(form, Qt::Key_Return);
    });
    dialogs().queueQuestion(true);
    action("BildformatKonvertieren")->trigger();
    EXPECT_TRUE(loggedWith(dialogs(), "Wollen Sie alle Bilder in das folgendes Format konvertieren: TIFF"));
    ASSERT_EQ(session().entries().size(), 2u);
    EXPECT_EQ(session().entries()[0].displayName, QString("foto.bmp"));
    EXPECT_EQ(session().entries()[1].displayName, QString("urlaub.tiff"));
    EXPECT_EQ(QDir(session().sourceFolder()).absolutePath(), QDir(session().convertFolder()).absolutePath());
    EXPECT_TRUE(session().modified());
}

// A size that is not a number is refused with a warning and the window stays open. A valid size
// then leads to the question, and answering no closes the window without converting, so names,
// sizes and the convert folder stay as they were.
TEST_F(BatchWindowTest, ConversionRefusesABadSizeAndNoLeavesTheSeries)
{
    openSeries({"a.jpg", "b.jpg"});
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<batch::TKonvertModulForm*>(d);
        form->OtherSizeButton->click();
        EXPECT_TRUE(form->SizeLabel->isVisible());
        form->SizeEdit->setText("groß");
        form->KonvertierenBitBtn->click(); // refused, the window stays
        EXPECT_TRUE(form->isVisible());
        form->SizeEdit->setText("100");
        form->KonvertierenBitBtn->click(); // "no" to the question closes it
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->converted());
    });
    dialogs().queueMessage(widgets::DialogKind::Warning);
    dialogs().queueQuestion(false);
    action("BildformatKonvertieren")->trigger();
    EXPECT_TRUE(loggedWith(dialogs(), "Keine gültige Zahl eingegeben!"));
    EXPECT_EQ(session().entries()[0].displayName, QString("a.jpg"));
    EXPECT_EQ(fileSize(workingFile(0)), QSize(200, 150));
    EXPECT_TRUE(QDir(session().convertFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(session().modified());
}

} // namespace

namespace {

// The mean difference per channel of two pictures of one size.
double meanDifference(const imaging::Picture& a, const imaging::Picture& b)
{
    // Adds the absolute differences of all width x 3 bytes of each line and divides by the number
    // of channel values; for example, every byte off by 2 gives 2.0. Both pictures must be 24-bit
    // and the same size.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width() * 3; ++x)
            sum += std::abs(int(a.scanLine(y)[x]) - int(b.scanLine(y)[x]));
    return sum / (double(a.width()) * a.height() * 3);
}

// The expected pictures come from applying the same operation to the previous expected state:
// sepia first, then auto-improve on the sepia result. Each working file must therefore match
// exactly one application of each run.
TEST_F(BatchWindowTest, ColourAndAutomaticRunsChangeEveryPictureOnce)
{
    openSeries({"a.jpg", "b.jpg", "c.jpg"});
    std::vector<imaging::Picture> before;
    for (int i = 0; i < 3; ++i)
        before.push_back(imaging::loadPicture(workingFile(i), 24));

    queueChoice(3);
    dialogs().queueModal([](QDialog* d) {
        d->findChild<QPushButton*>("SepiaButton")->click();
        QTest::keyClick(d, Qt::Key_Return);
    });
    action("BitBtnNew19")->trigger();
    for (int i = 0; i < 3; ++i) {
        imaging::Picture expected = before[size_t(i)];
        fx::applyColourFactors(expected, fx::kSepiaFactors);
        EXPECT_LT(meanDifference(imaging::loadPicture(workingFile(i), 24), expected), 5.0) << i; // the working files are JPEGs
        before[size_t(i)] = expected;
    }

    queueChoice(6); // no settings: it runs at once
    action("BitBtnNew19")->trigger();
    for (int i = 0; i < 3; ++i) {
        const imaging::Picture expected = fx::applyAdjustments(before[size_t(i)], fx::kAutoImproveValues);
        EXPECT_LT(meanDifference(imaging::loadPicture(workingFile(i), 24), expected), 5.0) << i; // the working files are JPEGs
    }
    EXPECT_TRUE(session().modified());
}

} // namespace

namespace {

TEST_F(BatchWindowTest, BrightnessRunAdjustsTheShownPictureOnlyOnce)
{
    openSeries({"a.jpg", "b.jpg"});
    std::vector<imaging::Picture> before;
    for (int i = 0; i < 2; ++i)
        before.push_back(imaging::loadPicture(workingFile(i), 24));
    queueChoice(2);
    dialogs().queueModal([](QDialog* d) {
        auto* brightness = d->findChild<QSlider*>("HelligkeitTrackBar");
        brightness->setValue(brightness->value() + 60);
        // Enter on the contrast slider confirms the adjustment window.
        QTest::keyClick(d->findChild<QWidget*>("KontrastTrackBar"), Qt::Key_Enter);
    });
    action("BitBtnNew19")->trigger();
    // The window's OK adjusted the shown picture; the run gives the others the same values.
    const fx::AdjustValues used = manual::effectsToolOf(window()).host().lastAdjustments();
    ASSERT_GT(used.brightness, 0);
    // Each file must be close to one application of the values and clearly apart from two, so the
    // picture the window already adjusted is not adjusted again by the run.
    for (int i = 0; i < 2; ++i) {
        const imaging::Picture once = fx::applyAdjustments(before[size_t(i)], used);
        const imaging::Picture now = imaging::loadPicture(workingFile(i), 24);
        EXPECT_LT(meanDifference(now, once), 5.0) << i;
        EXPECT_GT(meanDifference(now, fx::applyAdjustments(once, used)), 10.0) << i;
    }
}

} // namespace
