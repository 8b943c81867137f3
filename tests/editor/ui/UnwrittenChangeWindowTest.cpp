// The editor window on a full disk: red eyes, their undo, leaving red-eye mode, turning,
// resizing and undo each say that the working file could not be written while the view shows
// the change; saving then refuses the stale working file, and saves the change once the disk
// takes it again.

#include "EditorFixture.h"
#include "EditorWindowFixture.h"

#include "editor/WorkingFileWrite.h"
#include "editor/fQuickView.h"
#include "editor/fSize.h"
#include "imaging/Codecs.h"
#include "widgets/ui/PictureView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <system_error>

namespace {

using editortest::faceWithRedEyes;

// Reads the byte at offset 2 of the 3-byte pixel (x, y). The tests treat this byte as the red
// channel.
int redAt(const imaging::Picture& picture, int x, int y)
{
    return picture.scanLine(y)[3 * x + 2];
}

// Drives the editor window with a working-file writer that can be made to fail as if the disk were
// full. Each change is then expected to show exactly one warning while the view still shows the
// change.
class UnwrittenChangeWindowTest : public EditorWindowTest {
protected:
    void openFace()
    {
        const QString path = dir_.filePath("source/face.bmp");
        editortest::writePicture(path, faceWithRedEyes());
        dialogs().queueOpenFile(path);
        window().commandAction("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
        // The writer is replaced only after the face is opened, so opening itself writes normally.
        // Afterwards every write checks diskFull_ and either throws ENOSPC or passes the call on
        // to the default writer.
        session().setWorkingFileWriter([this](const imaging::Picture& p, const QString& file, bool bmp32) {
            if (diskFull_)
                throw std::system_error(ENOSPC, std::generic_category());
            editor::defaultWorkingFileWriter()(p, file, bmp32);
        });
    }
    void drag(QPoint from, QPoint to)
    {
        auto* view = child<widgets::PictureView>("ViewLEADImage");
        const auto at = [view](QPoint p) { return view->pictureToViewport(QPointF(p)).toPoint(); };
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(view->viewport(), at(to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(to));
    }
    // Runs `step`, which must end in exactly one warning naming the working folder and the
    // full disk.
    template <class Step> void expectFullDiskReported(const char* what, Step step)
    {
        // Tags any failure inside this helper with the name of the step.
        SCOPED_TRACE(what);
        const std::size_t before = warnings();
        // One warning answer is queued for the step. The count must rise by exactly one, so the
        // step must warn once and only once.
        dialogs().queueMessage(widgets::DialogKind::Warning);
        step();
        ASSERT_EQ(warnings(), before + 1);
        const widgets::DialogRecord& shown = dialogs().log().back();
        ASSERT_EQ(shown.kind, widgets::DialogKind::Warning);
        // The folder is compared in native form, as absolute and with native separators, because
        // the message names it that way.
        const QString folder = QDir::toNativeSeparators(QDir(session().workTempFolder()).absolutePath());
        EXPECT_TRUE(shown.text.contains(folder)) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains("die Festplatte ist voll")) << shown.text.toStdString();
        // A change that was not written still counts as unsaved.
        EXPECT_TRUE(session().modified());
    }
    // Counts every warning in the whole log, not only the new ones, so callers compare this count
    // before and after a step.
    std::size_t warnings()
    {
        const auto& log = dialogs().log();
        return std::size_t(std::count_if(log.begin(), log.end(), [](const widgets::DialogRecord& r) {
            return r.kind == widgets::DialogKind::Warning;
        }));
    }
    bool logHas(widgets::DialogKind kind, const QString& text) const
    {
        // Searches the whole log for a record of this kind whose text contains the given part.
        for (const auto& r : widgets::DialogService::instance().log())
            if (r.kind == kind && r.text.contains(text))
                return true;
        return false;
    }
    QSize viewSize() { return child<widgets::PictureView>("ViewLEADImage")->pictureSize(); }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

    // Read by the writer lambda on each write, so tests can switch the disk to full or back at any
    // point.
    bool diskFull_ = false;
};

TEST_F(UnwrittenChangeWindowTest, EveryChangeOnAFullDiskIsReportedAndSavedOnlyOnceItIsWritten)
{
    openFace();
    const QString workingFile = session().workingFile();
    QFile file(workingFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The working file's bytes before the disk fills, to prove later that no write got through.
    const QByteArray stale = file.readAll();
    file.close();
    diskFull_ = true;

    window().commandAction("BitBtnNew18")->trigger();
    drag({8, 8}, {32, 16});
    expectFullDiskReported("red eyes", [&] { click("DoBitBtn"); });
    // Pixel (11, 11) is no longer red in the session, although writing it failed.
    EXPECT_LT(redAt(session().workingPicture(), 11, 11), 100);
    expectFullDiskReported("undo of the red eyes", [&] { click("RedeyeUndoBitBtn"); });
    // The undo is shown too: the pupil is red again, above 200.
    EXPECT_GT(redAt(session().workingPicture(), 11, 11), 200);
    expectFullDiskReported("red eyes again", [&] { click("DoBitBtn"); });
    // Leaving red-eye mode also writes the working file, so it warns as well.
    expectFullDiskReported("leaving red-eye mode", [&] { click("RoteAugenZurueckBitBtn"); });

    expectFullDiskReported("turn", [&] { window().commandAction("BitBtnNew1")->trigger(); });
    // The face was 40 x 30, so after the turn the view shows 30 x 40.
    EXPECT_EQ(viewSize(), QSize(30, 40));
    dialogs().queueModal([](QDialog* d) {
        ASSERT_NE(qobject_cast<editor::TSizeForm*>(d), nullptr);
        // Width 15 with the aspect kept gives 30 x 40 scaled by half, which is 15 x 20.
        d->findChild<QSpinBox*>("SpinEditW")->setValue(15);
        QTest::keyClick(d, Qt::Key_Return);
    });
    expectFullDiskReported("resize", [&] { window().commandAction("BitBtnNew8")->trigger(); });
    EXPECT_EQ(viewSize(), QSize(15, 20));
    expectFullDiskReported("undo", [&] { window().commandAction("Undo")->trigger(); });
    EXPECT_EQ(viewSize(), QSize(30, 40));
    // The undone resize leaves the ring, so two steps remain.
    EXPECT_EQ(session().undoRing().count(), 2) << "red eyes and turn; the undone resize is gone";

    // The quick view shows the change too, not the stale file.
    auto* view = child<widgets::PictureView>("ViewLEADImage");
    // A double click on the picture's centre opens the quick view from the session's picture.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->pictureRect().center());
    auto* quick = window().findChild<editor::TQuickViewForm*>(QStringLiteral("QuickViewForm"));
    ASSERT_NE(quick, nullptr);
    // Taller than wide means the quick view shows the turned picture, not the stale 40 x 30 file.
    EXPECT_GT(quick->pictureSize().height(), quick->pictureSize().width());
    // Any key closes the quick view.
    QTest::keyClick(quick, Qt::Key_Space);

    file.open(QIODevice::ReadOnly);
    // Every write failed, so the working file still holds the bytes read before the disk filled.
    EXPECT_EQ(file.readAll(), stale) << "nothing reached the working file";
    file.close();

    // The save refuses the stale working file and does not claim success.
    const QString target = dir_.filePath("out/face.bmp");
    QDir().mkpath(dir_.filePath("out"));
    dialogs().queueSaveFile(target);
    // The save must report the full disk and write nothing to the target, because the working file
    // is stale.
    dialogs().queueMessage(widgets::DialogKind::Warning);
    window().commandAction("BildSpeichern")->trigger();
    EXPECT_TRUE(logHas(widgets::DialogKind::Warning, "Das Bild konnte nicht gespeichert werden:"));
    EXPECT_TRUE(dialogs().log().back().text.contains("die Festplatte ist voll"));
    EXPECT_FALSE(logHas(widgets::DialogKind::Information, "Bild wurde gespeichert!"));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(session().modified());

    // The disk takes it again: the same save writes the changed picture.
    diskFull_ = false;
    dialogs().queueSaveFile(target);
    dialogs().queueMessage(widgets::DialogKind::Information);
    window().commandAction("BildSpeichern")->trigger();
    EXPECT_TRUE(logHas(widgets::DialogKind::Information, "Bild wurde gespeichert!"));
    const imaging::Picture saved = imaging::loadPicture(target);
    EXPECT_EQ(saved.size(), QSize(30, 40));
    // Turning right moves pixel (x, y) of the 40 x 30 face to (29 - y, x), so the pupil at (11,
    // 11) ends up at (18, 11).
    EXPECT_LT(redAt(saved, 18, 11), 100) << "turned right, with the pupil no longer red";
    // Once the save has succeeded, the session no longer counts as modified.
    EXPECT_FALSE(session().modified());
}

} // namespace
