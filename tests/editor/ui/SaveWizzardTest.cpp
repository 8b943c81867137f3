/*
 * Checks the two save prompts: the save-or-not question and the overwrite question. Return and
 * keypad Enter accept, Escape rejects, and the don't-save button has a result of its own. The
 * optional picture comes from the look's recommendation folder. The overwrite-all check box starts
 * unticked each time the prompt is shown and signals every change at once. Dialogs are run modally
 * through the fixture's dialog service with a queued key press.
 */
#include "WindowTestFixture.h"

#include "editor/fSaveWizzard.h"
#include "editor/fSaveWizzard2.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SaveWizzardTest : public WindowTest {};

TEST_F(SaveWizzardTest, EnterSavesEscapeDoesNot)
{
    struct Case { Qt::Key key; int result; };
    // Each case pairs a key with the result it must produce.
    for (const Case c : {Case{Qt::Key_Return, QDialog::Accepted}, Case{Qt::Key_Enter, QDialog::Accepted},
                         Case{Qt::Key_Escape, QDialog::Rejected}}) {
        // Both dialogs are built afresh for each key, so no state carries over from an earlier
        // case.
        editor::TSaveWizzard ask(look());
        editor::TSaveWizzard2 overwrite(look());
        for (QDialog* dialog : {static_cast<QDialog*>(&ask), static_cast<QDialog*>(&overwrite)}) {
            // The callback captures the case by reference, and it runs while the dialog is modal
            // inside runModal.
            dialogs().queueModal([&](QDialog* d) { QTest::keyClick(d, c.key); });
            EXPECT_EQ(dialogs().runModal(dialog), c.result) << dialog->objectName().toStdString();
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

TEST_F(SaveWizzardTest, ButtonsCaptionAndMissingPicture)
{
    widgets::ToolLook l = look();
    // A folder that does not exist means there is no picture, so Image1 stays hidden.
    l.recomFolder = QStringLiteral("/nonexistent/recom_GR/");
    editor::TSaveWizzard ask(l);
    ask.show();
    EXPECT_EQ(ask.windowTitle(), QStringLiteral("Korvani 2018"));
    EXPECT_EQ(ask.saveButton()->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(ask.dontSaveButton()->text(), QStringLiteral("Nicht speichern"));
    EXPECT_FALSE(ask.findChild<QLabel*>(QStringLiteral("Image1"))->isVisible());
    QTest::mouseClick(ask.dontSaveButton(), Qt::LeftButton);
    // Don't-save ends the dialog with its own result code, so a caller can tell it apart from
    // Escape.
    EXPECT_EQ(ask.result(), editor::TSaveWizzard::DontSave); // not the result of Escape
    EXPECT_NE(editor::TSaveWizzard::DontSave, int(QDialog::Rejected));

    QTemporaryDir recom;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // Writes a 40 x 30 recommendation picture under the file name the dialog looks for.
    ASSERT_TRUE(picture.save(recom.filePath(QStringLiteral("m_wizard.jpg")), "JPG"));
    // The temporary folder's path has no trailing slash, unlike the first folder, yet the picture
    // must still be found.
    l.recomFolder = recom.path();
    editor::TSaveWizzard withPicture(l);
    withPicture.show();
    const QLabel* image = withPicture.findChild<QLabel*>(QStringLiteral("Image1"));
    EXPECT_TRUE(image->isVisible());
    // The picture is shown at its own size, without scaling.
    EXPECT_EQ(image->pixmap().size(), QSize(40, 30));
}

TEST_F(SaveWizzardTest, OverwriteAllBoxIsUntickedAtEveryShowingAndReportsAtOnce)
{
    editor::TSaveWizzard2 overwrite(look());
    overwrite.setMessage(QStringLiteral("Bild /tmp/a.jpg existiert bereits.\nMöchten Sie es ersetzen?"));
    overwrite.setOverwriteAllVisible(true);
    QSignalSpy changes(&overwrite, &editor::TSaveWizzard2::overwriteAllChanged);

    overwrite.show();
    QCheckBox* box = overwrite.overwriteAllBox();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("Alle Bilder überschreiben"));
    // The click lands 6 pixels from the left edge at half height, on the box's indicator. It must
    // emit one change at once, carrying true.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(overwrite.overwriteAll());
    QTest::mouseClick(overwrite.saveButton(), Qt::LeftButton);
    EXPECT_EQ(overwrite.result(), QDialog::Accepted);

    // Showing the prompt again unticks the box, so an earlier "overwrite all" never carries over.
    overwrite.show();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(overwrite.overwriteAll());
    overwrite.reject();

    // With the box hidden, overwriteAll reports false.
    overwrite.setOverwriteAllVisible(false);
    overwrite.show();
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(overwrite.overwriteAll());
}

} // namespace
