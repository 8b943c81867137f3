// The editor window driven as a user drives it: menu actions, buttons, the file list, with
// every dialog answered in advance.

#include "EditorFixture.h"
#include "TestSupport.h"
#include "WindowTestFixture.h"

#include "app/MarkerFiles.h"
#include "app/ProgramData.h"
#include "editor/fBildModul.h"
#include "editor/fSaveWizzard.h"
#include "editor/fSaveWizzard2.h"
#include "editor/ui/HistoryPanel.h"
#include "editor/ui/PictureInfoPanel.h"
#include "imaging/ColourProfile.h"
#include "widgets/ui/PictureView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorSpace>
#include <QLabel>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <memory>

namespace {

using editortest::fileBytes;
using editortest::patternPicture;
using editortest::writeBytes;
using editortest::writePicture;

// Drives a real editor window. Each test gets its own temporary folder with source, program and
// user folders, and dialogs are answered from the answers queued on dialogs().
class BildModulTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        source_ = dir_.filePath("source") + '/';
        QDir().mkpath(source_);
        QDir().mkpath(dir_.filePath("program"));
        // The interface was chosen before: no program-mode window at start.
        app::createMarker(dir_.filePath("user/NoRibbonSelect.ini"));
    }
    void TearDown() override
    {
        // A window closed with changes would ask first, and no answer is queued for that question,
        // so the mark is cleared before closing.
        if (window_ && window_->isVisible()) {
            // Leave without questions.
            if (window_->session())
                window_->session()->setModified(false);
            window_->close();
        }
        // The window is destroyed here, before the fixture and its temporary folder are.
        window_.reset();
    }

    editor::EditorStartValues values() const
    {
        // The user and program folders point into dir_.
        editor::EditorStartValues v;
        v.windowTitle = QStringLiteral("Korvani 2018");
        v.userDataFolder = dir_.filePath("user") + '/';
        v.programFolder = dir_.filePath("program") + '/';
        return v;
    }
    editor::TBildModulForm& window(const editor::EditorStartValues& v)
    {
        // Assigning window_ destroys any earlier window first. processEvents lets the first
        // activation run before the test goes on.
        window_ = std::make_unique<editor::TBildModulForm>(v);
        window_->show();
        QCoreApplication::processEvents(); // first activation
        return *window_;
    }
    editor::TBildModulForm& window()
    {
        // The window is created on first use with the default start values. A test that needs
        // other values calls window(v) first.
        if (!window_)
            window(values());
        return *window_;
    }
    editor::EditorSession& session() { return *window().session(); }
    template <class T> T* child(const char* name)
    {
        T* found = window().findChild<T*>(QLatin1String(name));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A missing child fails the test and comes back as null.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void trigger(const char* action) { child<QAction>(action)->trigger(); }
    QListWidget* list() { return child<QListWidget>("FileListBox"); }
    widgets::PictureView* view() { return child<widgets::PictureView>("ViewLEADImage"); }
    bool enabled(const char* action) { return child<QAction>(action)->isEnabled(); }

    QString makeSource(const QString& name, int w = 40, int h = 30, int seed = 0)
    {
        // Seeds give different patterns, so pictures of the same size can still be told apart.
        writePicture(source_ + name, patternPicture(w, h, seed));
        return source_ + name;
    }
    void openPicture(const QString& path)
    {
        // The path is queued as the answer to the next open dialog. An empty path stands for
        // cancelling that dialog.
        dialogs().queueOpenFile(path);
        trigger("BildOeffnenAction");
    }
    void openSeries(const QString& anyFile)
    {
        dialogs().queueOpenFile(anyFile);
        trigger("BilderserieOeffnenAction");
    }
    // Searches every message the dialog service logged, by kind and by a part of its text.
    bool logHas(widgets::DialogKind kind, const QString& text) const
    {
        for (const auto& r : widgets::DialogService::instance().log())
            if (r.kind == kind && r.text.contains(text))
                return true;
        return false;
    }

    QTemporaryDir dir_;
    QString source_;
    std::unique_ptr<editor::TBildModulForm> window_;
};

TEST_F(BildModulTest, OpeningAPictureListsItAndEnablesThePictureCommands)
{
    const QString a = makeSource("a.JPG");
    window();
    for (const char* action : {"BildSpeichernAction", "BilderserieSpeichernAction",
                               "BitBtnNew1Action", "BitBtnNew8Action", "UndoAction"})
        EXPECT_FALSE(enabled(action)) << action;
    EXPECT_FALSE(child<QToolButton>("BitBtnNewDrehen")->isEnabled());

    openPicture(QString()); // cancelled: nothing changes
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(view()->hasPicture());

    openPicture(a);
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("a.jpg"));
    // The item shows only the name and keeps the full entry text, thumbnail tag included, under
    // UserRole.
    EXPECT_EQ(list()->item(0)->data(Qt::UserRole).toString(), session().entries()[0].entryText());
    EXPECT_TRUE(list()->item(0)->data(Qt::UserRole).toString().startsWith("<IMG src=\"file://"));
    EXPECT_EQ(view()->pictureSize(), QSize(40, 30));
    EXPECT_TRUE(enabled("BildSpeichernAction"));
    EXPECT_TRUE(enabled("BitBtnNew1Action"));
    EXPECT_TRUE(child<QToolButton>("BitBtnNewDrehen")->isEnabled());
    EXPECT_FALSE(enabled("BilderserieSpeichernAction")); // one picture: no series to save
    EXPECT_FALSE(enabled("UndoAction"));
    // Opening a picture marks the first start as done and remembers the source folder.
    EXPECT_TRUE(QFileInfo::exists(values().userDataFolder + "FirstStart.ini"));
    EXPECT_EQ(app::readFirstLine(values().userDataFolder + "oldonepic.ini"),
              QDir(source_).absolutePath());
}

TEST_F(BildModulTest, SeriesListsReadablePicturesAndSkipsABrokenOne)
{
    makeSource("a.jpg", 40, 30, 1);
    makeSource("b.png", 30, 40, 2);
    makeSource("c.TIF", 20, 20, 3);
    // The file begins like a JPEG but cannot be decoded, so the series must leave it out.
    writeBytes(source_ + "broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 not a picture"));
    openSeries(source_ + "a.jpg");

    ASSERT_EQ(list()->count(), 3);
    QStringList names;
    for (int i = 0; i < list()->count(); ++i)
        names << list()->item(i)->text();
    // Entries come in name order, with lowercased display names.
    EXPECT_EQ(names, (QStringList{"a.jpg", "b.png", "c.tif"}));
    EXPECT_TRUE(enabled("BilderserieSpeichernAction"));
    EXPECT_TRUE(child<QWidget>("FileListPanel")->isVisible());
    EXPECT_FALSE(child<QWidget>("AbortPanel")->isVisible());
    EXPECT_TRUE(view()->isVisible());
    EXPECT_FALSE(child<QWidget>("ProgressBar1")->isVisible());
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(view()->pictureSize(), QSize(40, 30));
    EXPECT_TRUE(child<QLabel>("StatusPanel1")->text().endsWith(" 1"));
}

// The first start shows the examples the build painted, every one of them, without counting as
// the user's first picture.
TEST_F(BildModulTest, FirstStartShowsEveryExampleOfTheProgramFolder)
{
    editor::EditorStartValues v = values();
    // The real program folder holds the examples made when the program was built.
    v.programFolder = testsupport::programDir() + '/';
    window(v);
    QStringList shown;
    for (int i = 0; i < list()->count(); ++i)
        shown << list()->item(i)->text();
    shown.sort();
    const QStringList examples =
        QDir(v.programFolder + QLatin1String(app::kExamplesFolder)).entryList(QDir::Files, QDir::Name);
    // At least 12 are required, so an empty examples folder cannot pass by matching an empty list.
    EXPECT_GE(examples.size(), 12);
    EXPECT_EQ(shown, examples);
    // Examples do not count as the user's first picture, so no FirstStart.ini is written.
    EXPECT_FALSE(QFileInfo::exists(v.userDataFolder + "FirstStart.ini"));
}

TEST_F(BildModulTest, AbortStopsReadingAndKeepsWhatWasRead)
{
    for (int i = 0; i < 6; ++i)
        makeSource(QStringLiteral("p%1.jpg").arg(i), 40, 30, i);
    window();
    bool abortPanelShown = false;
    bool viewHidden = false;
    // Runs at the first chance the reading loop gives to pending events.
    QTimer::singleShot(0, &window(), [&] {
        abortPanelShown = child<QWidget>("AbortPanel")->isVisible();
        viewHidden = !view()->isVisible();
        EXPECT_FALSE(enabled("BildOeffnenAction"));
        // The click aborts the reading while it runs, so the checks just above see the window in
        // its reading state.
        QTest::mouseClick(child<QPushButton>("AbortBitBtn"), Qt::LeftButton);
    });
    openSeries(source_ + "p0.jpg");

    EXPECT_TRUE(abortPanelShown);
    EXPECT_TRUE(viewHidden);
    // At least one of the six pictures was read before the abort, but not all of them.
    EXPECT_GE(list()->count(), 1);
    EXPECT_LT(list()->count(), 6);
    // After the abort the window is back in its normal state: the view is shown and opening is
    // allowed again.
    EXPECT_FALSE(window().readingSeries());
    EXPECT_FALSE(child<QWidget>("AbortPanel")->isVisible());
    EXPECT_TRUE(view()->isVisible());
    EXPECT_TRUE(view()->hasPicture());
    EXPECT_TRUE(enabled("BildOeffnenAction"));
}

TEST_F(BildModulTest, SelectingAnotherEntryEmptiesTheUndoHistory)
{
    makeSource("a.jpg", 40, 30, 1);
    makeSource("b.jpg", 40, 30, 2);
    openSeries(source_ + "a.jpg");
    ASSERT_EQ(list()->count(), 2);

    trigger("BitBtnNew1Action");
    EXPECT_TRUE(enabled("UndoAction"));
    list()->setCurrentRow(0); // the entry shown: nothing reloads, the history stays
    EXPECT_TRUE(enabled("UndoAction"));

    list()->setCurrentRow(1);
    EXPECT_FALSE(enabled("UndoAction"));
    EXPECT_EQ(view()->pictureSize(), QSize(40, 30));
    list()->setCurrentRow(0);
    EXPECT_FALSE(enabled("UndoAction"));
    EXPECT_FALSE(child<QToolButton>("UndoBitBtnNew")->isEnabled());
    EXPECT_EQ(view()->pictureSize(), QSize(30, 40)); // the turn was kept in the working file
    EXPECT_TRUE(session().modified());
}

// Ctrl++ and Ctrl+- zoom about the centre, Ctrl+1 shows 100 %, Ctrl+0 fits: in the editor and
// in a tool window with a picture view.
TEST_F(BildModulTest, ZoomKeysWorkInTheEditorAndInToolWindows)
{
    openPicture(makeSource("big.jpg", 3000, 2000));
    QApplication::setActiveWindow(&window());
    auto* track = child<QSlider>("ZoomTrackBar");
    // The fitted zoom of a 3000x2000 picture in the window is below 100.
    const int fitted = track->value();
    ASSERT_LT(fitted, 100);
    QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
    // Ctrl++ adds a tenth of the current value, at least 1: a fitted 30 becomes 33 and a fitted 5
    // becomes 6.
    EXPECT_EQ(track->value(), fitted + std::max(1, fitted / 10));
    EXPECT_EQ(int(std::lround(view()->zoomFactor())), track->value());
    QTest::keyClick(&window(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(track->value(), 100);
    // At 100 % the picture is larger than the view: zooming out keeps the centre where it was.
    view()->horizontalScrollBar()->setValue(view()->horizontalScrollBar()->maximum() / 2);
    view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->maximum() / 2);
    const QPointF centre = view()->viewportToPictureF(view()->viewport()->rect().center());
    QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
    // Ctrl+- takes a tenth away, so 100 becomes 90.
    EXPECT_EQ(track->value(), 90);
    const QPointF after = view()->viewportToPictureF(view()->viewport()->rect().center());
    // The picture point at the viewport's centre moves by at most 2 pixels.
    EXPECT_NEAR(after.x(), centre.x(), 2.0);
    EXPECT_NEAR(after.y(), centre.y(), 2.0);
    QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(track->value(), fitted);

    double inCrop = 0;
    // The crop window is modal. The queued handler presses Ctrl+1 inside it and reads its view's
    // zoom before closing it.
    dialogs().queueModal([&inCrop](QDialog* d) {
        QApplication::setActiveWindow(d);
        QTest::keyClick(d, Qt::Key_1, Qt::ControlModifier);
        inCrop = d->findChild<widgets::PictureView*>("ImageEnView1")->zoomFactor();
        d->reject();
    });
    trigger("BitBtnNew7Action");
    EXPECT_EQ(inCrop, 100.0);
}

// Dropping on the window: one picture, several pictures of a folder, a folder; the question
// about unsaved changes comes first; pictures from two folders are refused with a message.
TEST_F(BildModulTest, DroppedPicturesAndFoldersOpenAfterTheUnsavedQuestion)
{
    const QString a = makeSource("a.jpg", 40, 30, 1);
    const QString b = makeSource("b.png", 30, 40, 2);
    const QString c = makeSource("c.jpg", 20, 20, 3);
    QDir().mkpath(dir_.filePath("other"));
    writePicture(dir_.filePath("other/d.jpg"), patternPicture(10, 10, 4));
    window();
    // Sends a drag-enter and, only if the window accepts it, a drop at the same point. The result
    // tells whether the drag was accepted.
    const auto drop = [this](const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &dropped);
        return true;
    };

    ASSERT_TRUE(drop({b}));
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(session().entries()[0].sourcePath, b);

    trigger("BitBtnNew1Action"); // a change: the next drop asks first
    // Rejecting the question keeps the current picture and opens nothing.
    dialogs().queueModal([](QDialog* d) { d->reject(); });
    ASSERT_TRUE(drop({c, a}));
    EXPECT_EQ(list()->count(), 1) << "Escape in the question keeps the picture";
    // "Nicht speichern" discards the change, so the drop opens both pictures.
    dialogs().queueModal([](QDialog* d) { qobject_cast<editor::TSaveWizzard*>(d)->dontSaveButton()->click(); });
    ASSERT_TRUE(drop({c, a}));
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(session().entries()[0].sourcePath, a) << "in name order";
    EXPECT_EQ(session().entries()[1].sourcePath, c);

    // A dropped folder opens all its pictures: a.jpg, b.png and c.jpg.
    ASSERT_TRUE(drop({source_}));
    EXPECT_EQ(list()->count(), 3);

    dialogs().queueMessage(widgets::DialogKind::Information);
    // Pictures from two folders are refused with a message, and the list stays as it was.
    ASSERT_TRUE(drop({a, dir_.filePath("other/d.jpg")}));
    EXPECT_EQ(list()->count(), 3);
    EXPECT_TRUE(logHas(widgets::DialogKind::Information, QStringLiteral("aus einem Ordner")));

    writeBytes(dir_.filePath("notes.txt"), "text");
    EXPECT_FALSE(drop({dir_.filePath("notes.txt")})) << "nothing to open: the drop is refused";
}

TEST_F(BildModulTest, FourTurnsRightGiveThePictureBackAndFourUndoSteps)
{
    openPicture(makeSource("a.jpg", 40, 30));
    const imaging::Picture opened = session().workingPicture();
    for (int i = 1; i <= 4; ++i) {
        trigger("BitBtnNew1Action");
        // Odd turns give 30x40 and even turns 40x30. After four turns the picture must equal the
        // opened one exactly.
        EXPECT_EQ(view()->pictureSize(), i % 2 ? QSize(30, 40) : QSize(40, 30));
    }
    EXPECT_TRUE(session().workingPicture() == opened);
    EXPECT_EQ(session().undoRing().count(), 4);
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(enabled("UndoAction")) << i;
        child<QToolButton>("UndoBitBtnNew")->click();
        // The undo button's own action stays enabled until the last step is undone.
        EXPECT_EQ(enabled("UndoBitBtnNewAction"), i < 4);
    }
    EXPECT_TRUE(session().workingPicture() == opened);
    EXPECT_FALSE(enabled("UndoAction"));

    // "Wiederherstellen" takes the turns again, with both of its keys, until a new change.
    QAction* redo = child<QAction>("RedoAction");
    // Both shortcuts are bound to the redo action, in this order.
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    ASSERT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(view()->pictureSize(), QSize(30, 40));
    EXPECT_TRUE(enabled("UndoAction"));
    trigger("BitBtnNew1Action");
    EXPECT_FALSE(redo->isEnabled()) << "a new change clears what could be redone";
    EXPECT_EQ(view()->pictureSize(), QSize(40, 30));
}

TEST_F(BildModulTest, SavingAsksBeforeOverwritingAndCancelWritesNothing)
{
    openPicture(makeSource("a.jpg"));
    trigger("BitBtnNew1Action");
    const QString target = dir_.filePath("out/a.jpg");
    writeBytes(target, "old");

    // Records whether the overwrite-all box was hidden, as the test expects when saving a single
    // picture.
    bool boxHidden = false;
    dialogs().queueSaveFile(target);
    dialogs().queueModal([&](QDialog* d) {
        auto* question = qobject_cast<editor::TSaveWizzard2*>(d);
        ASSERT_NE(question, nullptr);
        boxHidden = !question->overwriteAllBox()->isVisible();
        question->cancelButton()->click();
    });
    // The cancel keeps the old file and the modified mark.
    trigger("BildSpeichernAction");
    EXPECT_TRUE(boxHidden);
    EXPECT_EQ(fileBytes(target), QByteArray("old"));
    EXPECT_TRUE(session().modified());

    dialogs().queueSaveFile(target);
    dialogs().queueModal([](QDialog* d) { qobject_cast<editor::TSaveWizzard2*>(d)->saveButton()->click(); });
    // Answers the confirmation message that follows a successful save.
    dialogs().queueMessage();
    trigger("BildSpeichernAction");
    EXPECT_TRUE(logHas(widgets::DialogKind::Information, "Bild wurde gespeichert!"));
    // The saved picture is the turned one.
    EXPECT_EQ(imaging::loadPicture(target).size(), QSize(30, 40));
    EXPECT_FALSE(session().modified());
}

TEST_F(BildModulTest, ChoosingAnotherTypeInTheSaveDialogSavesInThatFormat)
{
    openPicture(makeSource("a.jpg"));
    const QString target = dir_.filePath("out/a.bmp");
    QDir().mkpath(dir_.filePath("out"));
    // The queued answer names a.bmp together with the type chosen in the dialog. The file written
    // must start with the BMP signature "BM".
    dialogs().queueSaveFile(target, 3, {3});
    dialogs().queueMessage();
    trigger("BildSpeichernAction");
    EXPECT_EQ(fileBytes(target).left(2), QByteArray("BM"));
    // Saving in another format renames the working file with the new marker and changes the listed
    // name.
    EXPECT_TRUE(session().workingFile().endsWith("a_bmp_ff.jpg"));
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("a.bmp"));
}

// A fitted view fits again when a turn changes the picture's shape or the window its size; a
// zoom the user chose stays.
TEST_F(BildModulTest, AFittedViewFitsAgainAfterATurnOrAResize)
{
    openPicture(makeSource("wide.jpg", 3000, 600));
    auto* view = window().findChild<widgets::PictureView*>("ViewLEADImage");
    auto* zoom = window().findChild<QSlider*>("ZoomTrackBar");
    ASSERT_TRUE(view && zoom);
    ASSERT_TRUE(view->pictureLargerThanView());
    // The track bar sits one below the rounded fit zoom: a fit of 24.6 rounds to 25 and gives a
    // track value of 24.
    const auto fittedTrack = [&] { return int(std::lround(view->fitZoomFactor())) - 1; };
    EXPECT_EQ(zoom->value(), fittedTrack());
    const int wideZoom = zoom->value();

    trigger("BitBtnNew1Action");
    ASSERT_EQ(view->pictureSize(), QSize(600, 3000));
    // The turned picture is tall rather than wide, so it fits at another zoom, and the view fits
    // it again.
    EXPECT_NE(fittedTrack(), wideZoom);
    EXPECT_EQ(zoom->value(), fittedTrack());
    EXPECT_EQ(view->zoomFactor(), double(fittedTrack()));

    const int beforeResize = zoom->value();
    window().resize(window().width() + 300, window().height() + 300);
    QApplication::processEvents();
    // The larger window fits at another zoom, and the view follows.
    EXPECT_NE(fittedTrack(), beforeResize);
    EXPECT_EQ(zoom->value(), fittedTrack());

    // A zoom set by the user stays: BitBtnNew0Action and a window resize both leave it at 50.
    zoom->setValue(50);
    trigger("BitBtnNew0Action");
    EXPECT_EQ(zoom->value(), 50);
    EXPECT_EQ(view->zoomFactor(), 50.0);
    window().resize(window().width() - 200, window().height() - 200);
    QApplication::processEvents();
    EXPECT_EQ(zoom->value(), 50);
}

// "bild.png" typed while the JPEG type is chosen: the typed extension wins when it is one of
// ours; another one is replaced by the chosen type's.
TEST_F(BildModulTest, ATypedKnownExtensionWinsOverTheChosenType)
{
    openPicture(makeSource("a.jpg"));
    QDir().mkpath(dir_.filePath("out"));
    const QString typed = dir_.filePath("out/bild.png");
    dialogs().queueSaveFile(typed, 1);
    dialogs().queueMessage();
    trigger("BildSpeichernAction");
    ASSERT_TRUE(QFileInfo::exists(typed));
    // The typed .png wins over the chosen type, and no .jpg is written beside it.
    EXPECT_EQ(imaging::detectFileFormat(typed), imaging::FileFormat::Png);
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("out/bild.jpg")));
    // The listed name follows the format saved.
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("a.png"));

    dialogs().queueSaveFile(dir_.filePath("out/notes.txt"), 1);
    dialogs().queueMessage();
    trigger("BildSpeichernAction");
    // .txt is not one of the picture extensions, so it is replaced, here giving notes.png.
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("out/notes.png")));
}

TEST_F(BildModulTest, SavingASeriesAsksPerExistingFileUntilOverwriteAllIsTicked)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        makeSource(name);
    openSeries(source_ + "a.jpg");
    const QString out = dir_.filePath("out") + '/';
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        writeBytes(out + name, "old");

    // The answers are used in order: the folder first, then one question for each target that
    // already exists.
    dialogs().queueFolder(out);
    // a: "Abbrechen" skips it; b: "Alle Bilder überschreiben" and "Speichern"; c: no question.
    dialogs().queueModal([](QDialog* d) {
        auto* q = qobject_cast<editor::TSaveWizzard2*>(d);
        EXPECT_TRUE(q->overwriteAllBox()->isVisible());
        q->cancelButton()->click();
    });
    dialogs().queueModal([](QDialog* d) {
        auto* q = qobject_cast<editor::TSaveWizzard2*>(d);
        EXPECT_FALSE(q->overwriteAllBox()->isChecked());
        q->overwriteAllBox()->click();
        q->saveButton()->click();
    });
    // Answers the warning that lists the pictures not saved.
    dialogs().queueMessage(widgets::DialogKind::Warning);
    trigger("BilderserieSpeichernAction");

    EXPECT_EQ(fileBytes(out + "a.jpg"), QByteArray("old"));
    EXPECT_NE(fileBytes(out + "b.jpg"), QByteArray("old"));
    EXPECT_NE(fileBytes(out + "c.jpg"), QByteArray("old"));
    // "a.jpg" was declined, so not all were saved, and the message says which one was not.
    EXPECT_FALSE(logHas(widgets::DialogKind::Information, "Alle Bilder wurden gespeichert!"));
    EXPECT_TRUE(logHas(widgets::DialogKind::Warning, "Diese Bilder wurden nicht gespeichert:\na.jpg"));
    EXPECT_FALSE(child<QWidget>("ProgressBar1")->isVisible());
    // The series save ends with the last entry selected.
    EXPECT_EQ(list()->currentRow(), 2);
}

// An edit, then "Bild öffnen": "Speichern" in the question, a folder where the picture exists,
// and "Abbrechen" at the replace question. The edit was not saved, so it stays, Modified stays,
// and the other picture is not opened.
TEST_F(BildModulTest, DecliningToReplaceKeepsTheEditAndStopsTheOpening)
{
    openPicture(makeSource("a.jpg"));
    trigger("BitBtnNew1Action");
    makeSource("b.jpg");
    const QString out = dir_.filePath("out") + '/';
    writeBytes(out + "a.jpg", "old");

    // The answers follow the dialogs in order: the unsaved question with "Speichern", the folder,
    // the replace question with "Abbrechen", then the warning.
    dialogs().queueModal([](QDialog* d) { qobject_cast<editor::TSaveWizzard*>(d)->accept(); }); // "Speichern"
    dialogs().queueFolder(out);
    dialogs().queueModal([](QDialog* d) { qobject_cast<editor::TSaveWizzard2*>(d)->cancelButton()->click(); });
    dialogs().queueMessage(widgets::DialogKind::Warning);
    trigger("BildOeffnenAction");

    // The existing target is untouched.
    EXPECT_EQ(fileBytes(out + "a.jpg"), QByteArray("old"));
    EXPECT_TRUE(session().modified());
    EXPECT_EQ(session().workingPicture().size(), QSize(30, 40)) << "the turned picture is still there";
    ASSERT_EQ(session().entries().size(), 1u);
    EXPECT_EQ(QFileInfo(session().entries()[0].sourcePath).fileName(), QStringLiteral("a.jpg"));
    EXPECT_FALSE(logHas(widgets::DialogKind::Information, "Alle Bilder wurden gespeichert!"));
    // All four queued answers were used.
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);
}

TEST_F(BildModulTest, ClosingWithChangesAsksAndNichtSpeichernCloses)
{
    openPicture(makeSource("a.jpg"));
    trigger("BitBtnNew1Action");
    const QString work = session().workTempFolder();

    // "Speichern", then the save dialog cancelled: the window stays.
    dialogs().queueModal([](QDialog* d) {
        ASSERT_NE(qobject_cast<editor::TSaveWizzard*>(d), nullptr);
        // Return answers the question with "Speichern", so the save dialog comes next.
        QTest::keyClick(d, Qt::Key_Return);
    });
    // The save dialog is cancelled, so close() returns false and the window stays.
    dialogs().queueSaveCancel();
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());

    dialogs().queueModal([](QDialog* d) { qobject_cast<editor::TSaveWizzard*>(d)->dontSaveButton()->click(); });
    // A hand-over file left in the user folder must be gone once the window has closed.
    writeBytes(values().userDataFolder + "Assign.jpg", "hand-over");
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(window().isVisible());
    // Closing ends the session and removes its working folder, and program.ini is then found in
    // the user folder.
    EXPECT_EQ(window().session(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_FALSE(QFileInfo::exists(values().userDataFolder + "Assign.jpg"));
    EXPECT_TRUE(QFileInfo::exists(values().userDataFolder + "program.ini"));

    // The start window may show the editor again: it starts empty with a new session.
    window().show();
    ASSERT_NE(window().session(), nullptr);
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(view()->hasPicture());
    EXPECT_TRUE(enabled("BildOeffnenAction"));
    EXPECT_FALSE(enabled("BildSpeichernAction"));
}

TEST_F(BildModulTest, SourcesDifferingOnlyInCaseAreKeptApartAndTheUserIsTold)
{
    makeSource("a.tif", 40, 30, 1);
    makeSource("a.TIF", 30, 40, 2);
    dialogs().queueOpenFile(source_ + "a.tif");
    dialogs().queueMessage();
    trigger("BilderserieOeffnenAction");
    EXPECT_EQ(list()->count(), 2);
    EXPECT_TRUE(logHas(widgets::DialogKind::Information, "Groß- und Kleinschreibung"));
    // The working files differ even though the source names differ only in case.
    EXPECT_NE(session().entries()[0].workingFile, session().entries()[1].workingFile);
}

TEST_F(BildModulTest, CursorPositionWhileThePictureFitsAndQuickViewOnDoubleClick)
{
    openPicture(makeSource("a.jpg", 40, 30));
    const QRect shown = view()->pictureRect();
    ASSERT_EQ(shown.size(), QSize(40, 30));
    auto* status = child<QLabel>("StatusPanel0");
    // The 40x30 picture is shown at its own size, so offsets from its top-left corner are picture
    // coordinates.
    QTest::mouseMove(view()->viewport(), shown.topLeft() + QPoint(5, 7));
    EXPECT_EQ(status->text(), QStringLiteral("X:5 Y:7"));
    QTest::mouseMove(view()->viewport(), shown.bottomRight() + QPoint(10, 10));
    // Outside the picture, the position text is cleared.
    EXPECT_TRUE(status->text().isEmpty());

    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, shown.center());
    auto* quick = window().findChild<QDialog*>(QStringLiteral("QuickViewForm"));
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->isVisible());
    // The quick view is not modal, so the test can still drive it after the double click has
    // returned.
    EXPECT_FALSE(quick->isModal());
    QTest::keyClick(quick, Qt::Key_Space);
    EXPECT_FALSE(quick->isVisible());
}

TEST_F(BildModulTest, HistoryPanelShowsMissingFilesInSilverAndOpensPresentOnes)
{
    const QString present = makeSource("a.jpg");
    const QString missing = source_ + "gone.jpg";
    window();
    // The file recorded last is listed first, so the missing file is item 0 and the present one is
    // item 1.
    session().recordRecent(editor::HistoryKind::Pictures, present);
    session().recordRecent(editor::HistoryKind::Pictures, missing);

    trigger("OpenPictureToolAction");
    auto* panel = child<editor::HistoryPanel>("HistoryPanel");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->normalOpenLabel()->text(), QStringLiteral("Bild öffnen"));
    EXPECT_EQ(panel->itemLabel(0)->palette().color(QPalette::WindowText),
              editor::HistoryPanel::kMissingColour);
    EXPECT_EQ(panel->itemLabel(1)->palette().color(QPalette::WindowText),
              editor::HistoryPanel::kPresentColour);
    // Only two files were recorded, so the third label is hidden.
    EXPECT_FALSE(panel->itemLabel(2)->isVisible());

    QTest::mouseClick(panel->itemLabel(0), Qt::LeftButton); // missing: nothing happens
    EXPECT_EQ(list()->count(), 0);
    trigger("OpenPictureToolAction");
    QTest::mouseClick(panel->itemLabel(1), Qt::LeftButton);
    // Choosing a present file closes the panel and opens the file.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(list()->count(), 1);
}

// The panel lies over the view and the tool buttons: a move reported by them under the panel
// leaves it open, one beside it closes it, and so does leaving the panel.
TEST_F(BildModulTest, HistoryPanelStaysWhileThePointerIsOnIt)
{
    openPicture(makeSource("a.jpg", 400, 300));
    session().recordRecent(editor::HistoryKind::Pictures, makeSource("b.jpg"));
    trigger("OpenPictureToolAction");
    auto* panel = child<editor::HistoryPanel>("HistoryPanel");
    ASSERT_TRUE(panel->isVisible());
    const QPoint onPanel = panel->mapToGlobal(panel->rect().center());
    const QPoint beside = panel->mapToGlobal(QPoint(panel->width() + 40, panel->height() + 40));
    // The move is sent to the view's viewport, which lies under the panel, at the viewport point
    // matching the given global point.
    const auto moveOverView = [&](QPoint global) {
        const QPoint local = view()->viewport()->mapFromGlobal(global);
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &move);
    };
    moveOverView(onPanel);
    EXPECT_TRUE(panel->isVisible());
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), onPanel);
    // An enter event on a tool button, whose global position lies on the panel.
    QApplication::sendEvent(child<QToolButton>("BitBtnNewDrehen"), &enter);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(panel->itemLabel(0), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    // The click on item 0 opened b.jpg, the only recent file.
    EXPECT_EQ(session().entries().at(0).displayName, QStringLiteral("b.jpg"));

    trigger("OpenPictureToolAction");
    ASSERT_TRUE(panel->isVisible());
    moveOverView(beside);
    EXPECT_FALSE(panel->isVisible());
    trigger("OpenPictureToolAction");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel, &leave);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(BildModulTest, ZoomTrackBarHundredPercentAndFit)
{
    openPicture(makeSource("big.jpg", 2400, 1800));
    auto* track = child<QSlider>("ZoomTrackBar");
    auto* label = child<QLabel>("ZoomLabel");
    // Larger than the view: fitted, the track bar one below the fitted zoom.
    const int fitted = int(std::lround(view()->fitZoomFactor())) - 1;
    EXPECT_EQ(track->value(), fitted);
    EXPECT_LT(fitted, 100);
    EXPECT_EQ(label->text(), QStringLiteral("Zoom: %1%").arg(fitted));
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->pictureRect()));

    child<QPushButton>("Zoom100Button")->click();
    EXPECT_EQ(track->value(), 100);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 100.0);
    EXPECT_EQ(label->text(), QStringLiteral("Zoom: 100%"));
    // A scroll step is a fifth of the picture width plus 1: 2400/5 + 1 = 481.
    EXPECT_EQ(view()->horizontalScrollBar()->singleStep(), 2400 / 5 + 1);

    track->setValue(250);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 250.0);
    // At 250 %, the 2400x1800 picture is shown at 6000x4500.
    EXPECT_EQ(view()->pictureRect().size(), QSize(6000, 4500));

    child<QPushButton>("EinpassenBitBtn")->click();
    EXPECT_EQ(track->value(), fitted);
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->pictureRect()));
}

TEST_F(BildModulTest, LargeJpegIsShownReducedWithTheNotice)
{
    openPicture(makeSource("huge.jpg", 4000, 3000));
    // The 4000x3000 JPEG is reduced so that its longer edge is 3600, which gives 3600x2700 at a
    // scale of 0.9.
    EXPECT_EQ(session().workingPicture().size(), QSize(3600, 2700));
    auto* notice = child<QLabel>("BildVerkleinertPanel");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("Bild wurde zur Performance-Verbesserung  verkleinert, "
                                             "auf eine maximale Kantenlänge von 3600 Pixeln. Volle Auflösung: "
                                             "Einstellungen, „Bilder in voller Auflösung bearbeiten“."));
    auto* timer = child<QTimer>("BildVerkleinertTimer");
    EXPECT_TRUE(timer->isActive());
    // The notice runs on a 7000 ms timer, and moving the pointer onto it hides it at once.
    EXPECT_EQ(timer->interval(), 7000);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(notice, &enter);
    EXPECT_FALSE(notice->isVisible());

    trigger("BitBtnNew1Action");
    // The turn is written at the reduced size.
    EXPECT_EQ(imaging::loadPicture(session().workingFile()).size(), QSize(2700, 3600));
}

TEST_F(BildModulTest, NewPictureNeedsBothDialogsConfirmed)
{
    window();
    const auto pressEnter = [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); };
    const auto pressEscape = [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); };

    // Escape cancels the size window, so no colour dialog follows and no picture is made.
    dialogs().queueModal(pressEscape); // size window cancelled
    trigger("NeuesBildAction");
    dialogs().queueModal(pressEnter);
    // An invalid QColor stands for a cancelled colour dialog, so confirming only the size makes
    // nothing either.
    dialogs().queueColour(QColor()); // colour dialog cancelled
    trigger("NeuesBildAction");
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(enabled("BildSpeichernAction"));

    dialogs().queueModal([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLabel*>("TopLabel")->text(), QStringLiteral("Bild Größe"));
        QTest::keyClick(d, Qt::Key_Return);
    });
    dialogs().queueColour(QColor(0, 0, 255));
    trigger("NeuesBildAction");
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("new-1.jpg"));
    // The default size is 1024x768, filled with the chosen blue.
    EXPECT_EQ(view()->pictureSize(), QSize(1024, 768));
    const QRgb centre = view()->displayedImage().pixel(512, 384);
    EXPECT_LT(qRed(centre), 10);
    EXPECT_GT(qBlue(centre), 245);
    EXPECT_TRUE(enabled("BildSpeichernAction"));
    EXPECT_TRUE(child<QWidget>("FileListPanel")->isVisible());
}

TEST_F(BildModulTest, ClipboardWithoutPictureSaysSoAndWithOneAddsIt)
{
    window();
    // The clipboard is emptied first, so the action finds no picture.
    QGuiApplication::clipboard()->clear();
    dialogs().queueMessage();
    trigger("NeuAusZwischenablageAction");
    EXPECT_TRUE(logHas(widgets::DialogKind::Information, "Die Zwischenablage ist leer!"));
    EXPECT_EQ(list()->count(), 0);

    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QGuiApplication::clipboard()->setImage(image);
    // Some platforms keep no clipboard, and the second half of the test needs one.
    if (QGuiApplication::clipboard()->image().isNull())
        GTEST_SKIP() << "this platform keeps no clipboard";
    trigger("NeuAusZwischenablageAction");
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(view()->pictureSize(), QSize(64, 48));
    // Transparent pixels are laid onto white.
    EXPECT_EQ(qRed(view()->displayedImage().pixel(10, 10)), 255); // transparent became white
}

TEST_F(BildModulTest, HoveringDescribesAnotherEntryWithoutChangingTheWorkingFile)
{
    makeSource("a.jpg", 40, 30, 1);
    makeSource("b.jpg", 30, 40, 2);
    openSeries(source_ + "a.jpg");
    const QString working = session().workingFile();
    auto* info = child<editor::PictureInfoPanel>("InfoPanel");

    // With picture info turned off, hovering shows nothing.
    emit list()->itemEntered(list()->item(1)); // picture info is off
    EXPECT_FALSE(info->isVisible());

    window().setPictureInfoEnabled(true);
    emit list()->itemEntered(list()->item(1));
    ASSERT_TRUE(info->isVisible());
    EXPECT_TRUE(info->lineTexts().contains(QStringLiteral("Dateiname: b.jpg")));
    // The short height is scaled by the window's scale percentage, e.g. 100 at 150 % gives 150.
    EXPECT_EQ(info->height(), editor::PictureInfoPanel::kShortHeight * window().scalePercent() / 100);
    // Hovering only describes the other file, and the working file stays a's.
    EXPECT_EQ(session().workingFile(), working);

    trigger("BitBtnNew1Action"); // the edit lands in a's working file
    EXPECT_EQ(session().workingFile(), working);
    EXPECT_EQ(imaging::loadPicture(working).size(), QSize(30, 40));
    view()->setFocus();
    QTest::mouseMove(view()->viewport(), QPoint(5, 5));
    // A mouse move over the view hides the panel.
    EXPECT_FALSE(info->isVisible());
}

TEST_F(BildModulTest, BuildDateLabelByLanguageAndHiddenWithoutProgramFile)
{
    const QString program = dir_.filePath("program/KorvaniXL");
    writeBytes(program, "x");
    struct Case { int language; QString file; QString prefix; };
    // Language 1 gives the German prefix and 2 the English one. A missing program file hides the
    // label.
    for (const Case& c : {Case{1, program, "Letztes Erstellungsdatum: "},
                          Case{2, program, "Last build date: "},
                          Case{1, dir_.filePath("program/missing"), QString()}}) {
        editor::EditorStartValues v = values();
        v.languageIndex = c.language;
        v.programFilePath = c.file;
        window(v);
        auto* label = child<QLabel>("LastBuildLabel");
        EXPECT_EQ(label->isVisible(), !c.prefix.isEmpty()) << c.language;
        if (!c.prefix.isEmpty()) {
            // The date is the program file's modification date, as day.month.year.
            EXPECT_EQ(label->text(), c.prefix + QFileInfo(program).lastModified().toString("dd.MM.yyyy"));
            EXPECT_EQ(label->pos(), QPoint(392, 20));
        }
        // Each case closes its window; window(v) replaces it in the next case.
        window_->close();
    }
}

} // namespace

TEST_F(BildModulTest, ADamagedPictureIsShownWithANoticeThatSaysSo)
{
    const QString whole = makeSource("whole.jpg", 320, 240, 4);
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    file.close();
    // Keeps the first half of the JPEG and appends the end-of-image marker, so the file ends
    // properly but lacks half of its data.
    writeBytes(source_ + "cut.jpg", jpeg.left(jpeg.size() / 2) + "\xFF\xD9");

    openPicture(source_ + "cut.jpg");
    ASSERT_EQ(list()->count(), 1);
    // The damaged picture is still shown at full size, with a notice in the status panel.
    EXPECT_EQ(view()->pictureSize(), QSize(320, 240));
    auto* status = child<QLabel>("StatusPanel1");
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().contains(QString::fromUtf8("beschädigt"))) << status->text().toStdString();

    openPicture(whole);
    // Opening an intact picture removes the notice.
    EXPECT_FALSE(status->text().contains(QString::fromUtf8("beschädigt")));
}

namespace {

// A Display P3 picture: the view shows its colours in sRGB while the working picture keeps the
// file's numbers; a damaged HEIF gets the message every unreadable picture gets.
TEST_F(BildModulTest, APictureWithAProfileIsShownInSrgbAndADamagedHeifIsRefused)
{
    // A Display P3 ICC profile, embedded in a lossless WebP.
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    const imaging::Picture saturated(60, 40, 24, qRgb(220, 40, 30));
    writeBytes(source_ + "phone.webp", imaging::encodeWebp(saturated, 100, p3));
    window();
    openPicture(source_ + "phone.webp");
    ASSERT_EQ(list()->count(), 1);
    const imaging::Picture& working = session().workingPicture();
    // The view shows the working picture converted from P3 to sRGB, while the working picture
    // keeps the file's own numbers, which differ from what is shown.
    EXPECT_EQ(view()->displayedImage(), imaging::toSrgbDisplayImage(working, p3).convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(view()->displayedImage().pixel(5, 5), working.toDisplayImage().pixel(5, 5));
    EXPECT_EQ(working.toDisplayImage().pixel(5, 5), saturated.toDisplayImage().pixel(5, 5)); // lossless WebP

    // A turn keeps showing the profile's colours.
    trigger("BitBtnNew1Action");
    EXPECT_EQ(view()->displayedImage(), imaging::toSrgbDisplayImage(session().workingPicture(), p3)
                                            .convertToFormat(QImage::Format_RGB32));

    // So does a tool window's view of the picture, and the editor's own view afterwards.
    QImage inCrop;
    dialogs().queueModal([&inCrop](QDialog* d) {
        inCrop = d->findChild<widgets::PictureView*>("ImageEnView1")->displayedImage();
        d->reject();
    });
    trigger("BitBtnNew7Action");
    // The crop window works on its own copy of the picture (a JPEG hand-over), so allow its rounding.
    const QRgb converted = imaging::toSrgbDisplayImage(session().workingPicture(), p3).pixel(5, 5);
    const QRgb shown = inCrop.pixel(5, 5);
    // The differences of the three channels may add up to at most 6.
    EXPECT_LE(std::abs(qRed(shown) - qRed(converted)) + std::abs(qGreen(shown) - qGreen(converted))
                  + std::abs(qBlue(shown) - qBlue(converted)),
              6)
        << std::hex << shown << " " << converted;
    // A view given only the picture, with no profile, shows its raw numbers.
    widgets::PictureView plain;
    plain.setPicture(session().workingPicture());
    EXPECT_EQ(plain.displayedImage(), session().workingPicture().toDisplayImage().convertToFormat(QImage::Format_RGB32))
        << "the profile is held only while a command runs";

    const QString damaged =
        testsupport::sampleOrFailure("metadata-extractor-images/heic/NegativeArraySizeException.HeifReader.processBoxes.heif");
    // An empty path means no sample is at hand, and the rest of the test is then skipped.
    if (damaged.isEmpty())
        return;
    session().setModified(false); // no question about the turned picture
    dialogs().queueOpenFile(damaged);
    dialogs().queueMessage(widgets::DialogKind::Warning);
    trigger("BildOeffnenAction");
    EXPECT_TRUE(logHas(widgets::DialogKind::Warning, QStringLiteral("Das Bild konnte nicht gelesen werden: ") + damaged));
    // The failed open leaves the picture already listed in place.
    EXPECT_EQ(list()->count(), 1);
}

} // namespace
