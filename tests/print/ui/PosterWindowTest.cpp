// "Poster / Starschnitt drucken" and the print selection window from the editor: the poster's
// numbers, tile writing with Return, Escape, and the refusal of small pictures.

#include "editor/EditorFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "editor/fBildModul.h"
#include "print/fSelectPrintMode.h"
#include "print/fStarSchnitt.h"
#include "print/ui/PrintCommands.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using print::TStarschnittForm;

// Builds on the editor window fixture and adds the print commands to its tools before each test.
class PosterWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        print::registerPrintCommands(tools_);
    }
    // The file is queued as the answer to the open dialog before the action is triggered, because
    // the dialog takes its answer from the queue as soon as it appears.
    void openPicture(int width, int height)
    {
        const QString source = dir_.filePath("source/a.bmp");
        editortest::writePicture(source, editortest::patternPicture(width, height));
        dialogs().queueOpenFile(source);
        action("BildOeffnen")->trigger();
        ASSERT_EQ(session().workingPicture().size(), QSize(width, height));
    }
    // Queues act for the next modal dialog, which must be the poster form; any other dialog fails
    // the assertion.
    void poster(std::function<void(TStarschnittForm&)> act)
    {
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TStarschnittForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }
    // The written poster tiles are the .jpg files in the user folder's "starschnitt" subfolder,
    // sorted by name.
    QStringList tiles() { return QDir(user_ + "starschnitt").entryList({"*.jpg"}, QDir::Files, QDir::Name); }
};

TEST_F(PosterWindowTest, ReturnWritesOneTilePerPageAndThePreviewShowsThem)
{
    openPicture(800, 600);
    int previewPages = 0;
    poster([](TStarschnittForm& form) {
        // For an 800 × 600 picture the form opens at slider value 286 with minimum 27. It shows
        // 180 by 135, which keeps the 4:3 ratio, and 60 pages.
        EXPECT_EQ(form.TrackBar1->value(), 286);
        EXPECT_EQ(form.TrackBar1->minimum(), 27);
        EXPECT_EQ(form.WidthPanel->text(), "180");
        EXPECT_EQ(form.HeightPanel->text(), "135");
        EXPECT_EQ(form.PagesPanel->text(), "60");
        // the grid: yellow lines every 64 preview pixels (80 picture pixels at 0.8)
        EXPECT_EQ(form.previewImage().pixelColor(64, 10), QColor(Qt::yellow));
        // A column between grid lines must not be yellow, which shows the grid is drawn as lines
        // rather than filled.
        EXPECT_NE(form.previewImage().pixelColor(40, 10), QColor(Qt::yellow));
        form.TrackBar1->setValue(27);
        // At the minimum the whole poster fits on a single page.
        EXPECT_EQ(form.PagesPanel->text(), "1");
        QTest::keyClick(form.TrackBar1, Qt::Key_Down); // arrow keys move by 5
        EXPECT_EQ(form.TrackBar1->value(), 32);
        QTest::keyClick(&form, Qt::Key_Return);
        EXPECT_EQ(form.result(), QDialog::Accepted);
        // Return accepts the form, and it must have produced exactly as many tiles as its plan has
        // pages.
        EXPECT_EQ(form.tiles().size(), form.plan().pages());
    });
    // After the form is accepted a print preview opens; it is rejected here so the action returns.
    dialogs().queueModal([&previewPages](QDialog* d) {
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(d), nullptr);
        previewPages = 1;
        d->reject();
    });
    action("PosterDrucken")->trigger();
    EXPECT_EQ(previewPages, 1);
    // At slider value 32 two tiles are written to disk, and the first one by name is
    // "000_000.jpg".
    EXPECT_EQ(tiles().size(), 2);
    EXPECT_EQ(tiles().first(), "000_000.jpg");
}

TEST_F(PosterWindowTest, EscapeLeavesWithoutTiles)
{
    openPicture(800, 600);
    poster([](TStarschnittForm& form) {
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_EQ(form.result(), QDialog::Rejected);
    });
    action("PosterDrucken")->trigger();
    // Rejecting with Escape must leave the tile folder empty.
    EXPECT_TRUE(tiles().isEmpty());
}

TEST_F(PosterWindowTest, PicturesUnder640x480AreRefused)
{
    // One pixel narrower than 640 is enough to be refused.
    openPicture(639, 480);
    poster([](TStarschnittForm& form) {
        EXPECT_FALSE(form.PrintBitBtn->isVisible());
        EXPECT_FALSE(form.TrackBar1->isEnabled());
        // With the print button hidden and the slider disabled, Return cannot accept the form.
        QTest::keyClick(&form, Qt::Key_Return); // only "Abbrechen" remains
        EXPECT_EQ(form.result(), QDialog::Rejected);
    });
    // After the form closes, the refusal comes as an information message, which is queued here and
    // checked word for word below.
    dialogs().queueMessage(widgets::DialogKind::Information);
    action("PosterDrucken")->trigger();
    ASSERT_FALSE(dialogs().log().empty());
    EXPECT_EQ(dialogs().log().back().text,
              "Das Bild ist  zu klein! Bitte wählen Sie ein Bild, welches mindestens 640 x 480 Pixel groß ist");
    EXPECT_TRUE(tiles().isEmpty());
}

TEST_F(PosterWindowTest, TheSelectionWindowLeadsToThePosterAndEscapeCancels)
{
    // Exactly 640 × 480 is accepted, so the poster form shows its print button.
    openPicture(640, 480);
    dialogs().queueModal([](QDialog* d) {
        auto* form = qobject_cast<print::TSelectPrintModeForm*>(d);
        ASSERT_NE(form, nullptr);
        // No calendar module is available here, so its entry is hidden.
        EXPECT_FALSE(form->entry(print::PrintChoice::Calendar)->isVisible()); // no calendar module
        form->entry(print::PrintChoice::Poster)->click();
    });
    bool posterShown = false;
    poster([&posterShown](TStarschnittForm& form) {
        posterShown = form.PrintBitBtn->isVisible();
        form.reject();
    });
    action("DuzarirevovStarten")->trigger();
    EXPECT_TRUE(posterShown);

    // Escape closes the selection window. Nothing else is queued, so any further dialog would find
    // no answer.
    dialogs().queueModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    action("DuzarirevovStarten")->trigger(); // nothing follows
}

} // namespace
