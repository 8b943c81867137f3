// The calendar window: ticking (the fourteen-ticked rule), moving rows, the layout spin and its
// preview, the hints before printing, the twelve-page PDF and what is kept for the next time.

#include "editor/EditorFixture.h"
#include "editor/ui/WindowTestFixture.h"

#include "calendar/CalendarLayoutFile.h"
#include "calendar/CalendarRows.h"
#include "calendar/CalendarSettings.h"
#include "calendar/fKalenderModulForm.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

using calendar::TKalenderModulForm;
using print::OutputChoice;

// Grid column indexes for the tick box, the month and the picture name.
constexpr int kTick = 1;
constexpr int kMonth = 3;
constexpr int kName = 4;

class CalendarWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        user_ = dir_.filePath("user") + '/';
        work_ = dir_.filePath("work") + '/';
        program_ = dir_.filePath("program") + '/';
        // Creates the user, work and program calendar folders the window expects.
        for (const QString& folder : {user_, work_, program_ + "calender"})
            QDir().mkpath(folder);
        // layout files with the designs' own values; no preview pictures
        for (int number : {1, 10, 19, 30})
            writeFile(program_ + "calender/" + calendar::layoutBaseName(number) + ".ini",
                      calendar::calendarLayoutText(calendar::defaultLayout(calendar::designOfLayout(number))));
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // `count` pictures p01.jpg …, portrait unless listed in `landscape`.
    calendar::CalendarContext context(int count, const QList<int>& landscape = {})
    {
        // Writes a full-size picture into the work folder and a thumbnail into the thumbs folder,
        // and lists the pair as thumbnail|name just as the editor does.
        calendar::CalendarContext c;
        c.userDataFolder = user_;
        c.workTempFolder = work_;
        c.programFolder = program_;
        c.openFolder = dir_.path();
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            const bool wide = landscape.contains(i);
            editortest::writePicture(work_ + name, editortest::patternPicture(wide ? 160 : 120, wide ? 120 : 160, i));
            const QString thumb = dir_.filePath("thumbs/" + name);
            editortest::writePicture(thumb, editortest::patternPicture(wide ? 40 : 30, wide ? 30 : 40, i));
            c.moduleLines << thumb + "|" + name;
        }
        return c;
    }
    void run(const calendar::CalendarContext& c, std::function<void(TKalenderModulForm&)> act,
             const std::function<void()>& answers = {})
    {
        // The form handler is queued before any answers, so it gets the calendar window itself.
        // Dialogs the window opens later take the answers in queue order, and Escape closes the
        // window if the actions left it open.
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TKalenderModulForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
            if (form->isVisible())
                QTest::keyClick(form, Qt::Key_Escape);
        });
        if (answers)
            answers();
        // The desktop stub records each path it is asked to open, reports success, and names a
        // fixed PDF viewer.
        print::PrintModuleDesktop desktop{[this](const QString& path) {
                                              opened_ << path;
                                              return true;
                                          },
                                          [] { return QStringLiteral("org.gnome.Evince.desktop"); }};
        TKalenderModulForm form(look(), c, output_, desktop);
        widgets::DialogService::instance().runModal(&form);
    }
    void chooseOutput(const char* button)
    {
        dialogs().queueModal([button](QDialog* d) {
            auto* b = d->findChild<QPushButton*>(QLatin1String(button));
            ASSERT_NE(b, nullptr);
            b->click();
        });
    }
    static void tick(TKalenderModulForm& form, int row)
    {
        form.PictureGrid->item(row, kTick)->setCheckState(Qt::Checked);
        // Processing events lets the form react to the tick, such as assigning months or unticking
        // extras, before the test checks the grid.
        QCoreApplication::processEvents();
    }
    static void tickFirst(TKalenderModulForm& form, int count)
    {
        for (int r = 0; r < count; ++r)
            tick(form, r);
    }
    QString lastText() const
    {
        const auto& log = widgets::DialogService::instance().log();
        // Text of the most recent logged dialog, or empty when nothing was logged.
        return log.empty() ? QString() : log.back().text;
    }
    static QString pdfInfo(const QString& pdf, const char* field)
    {
        QByteArray out;
        // Runs pdfinfo and returns the trimmed value on the line that starts with the field name
        // followed by a colon, or empty when that line is absent.
        testsupport::runProgram("pdfinfo", {pdf}, &out);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1:\\s+([^\\n]+)").arg(QLatin1String(field))).match(QString::fromUtf8(out));
        return m.hasMatch() ? m.captured(1).trimmed() : QString();
    }

    QTemporaryDir dir_;
    QString user_;
    QString work_;
    QString program_;
    OutputChoice output_ = OutputChoice::None;
    QStringList opened_;
};

TEST_F(CalendarWindowTest, FourteenTicksMovesAndTheNextOpening)
{
    dialogs().clearLog();
    const auto c = context(14);
    run(c, [&](TKalenderModulForm& form) {
        // With no current row, moving is refused with a message that consumes the queued
        // Information answer.
        form.UpBtn->click();
        EXPECT_EQ(lastText(), "Bitte zuerst ein Bild zum Verschieben auswählen!");
        tickFirst(form, 14);
        // the first twelve are January to December; the last two are unticked again
        EXPECT_EQ(calendar::tickedCount(form.rows()), 12);
        EXPECT_EQ(form.PictureGrid->item(0, kMonth)->text(), "Januar");
        EXPECT_EQ(form.PictureGrid->item(11, kMonth)->text(), "Dezember");
        for (int r : {12, 13}) {
            EXPECT_EQ(form.PictureGrid->item(r, kTick)->checkState(), Qt::Unchecked);
            EXPECT_TRUE(form.PictureGrid->item(r, kMonth)->text().isEmpty());
        }
        // the first row goes last (wrapping) and the months follow the grid's order
        form.PictureGrid->setCurrentCell(0, kName);
        // Moving row 0 up wraps it to row 13. Months follow the new grid order, so p02 to p12 take
        // January to November, p13 stays unticked, and p01 becomes December.
        form.UpBtn->click();
        EXPECT_EQ(form.PictureGrid->currentRow(), 13);
        EXPECT_EQ(form.PictureGrid->item(13, kName)->text(), "p01.jpg");
        EXPECT_EQ(form.PictureGrid->item(0, kMonth)->text(), "Januar");   // p02
        EXPECT_EQ(form.PictureGrid->item(10, kMonth)->text(), "November"); // p12
        EXPECT_EQ(form.PictureGrid->item(11, kMonth)->text(), "");         // p13, not ticked
        EXPECT_EQ(form.PictureGrid->item(13, kMonth)->text(), "Dezember"); // p01
        form.YearSpin->setValue(2031);
    }, [&] { dialogs().queueMessage(widgets::DialogKind::Information); });

    // Escape kept the order, the ticks and the year
    run(c, [&](TKalenderModulForm& form) {
        EXPECT_EQ(form.PictureGrid->item(0, kName)->text(), "p02.jpg");
        EXPECT_EQ(form.PictureGrid->item(13, kName)->text(), "p01.jpg");
        EXPECT_EQ(calendar::tickedCount(form.rows()), 12);
        EXPECT_EQ(form.PictureGrid->item(11, kMonth)->text(), "");
        EXPECT_EQ(form.PictureGrid->item(13, kMonth)->text(), "Dezember");
        EXPECT_EQ(form.YearSpin->value(), 2031);
    });
    EXPECT_EQ(calendar::readCalendarSettings(user_).year, 2031);
}

TEST_F(CalendarWindowTest, LayoutSpinWrapsAndThePreviewStepsOn)
{
    writeFile(user_ + calendar::kCalendarSettingsFile, "[Settings]\r\nLayout=0\r\n");
    run(context(12), [](TKalenderModulForm& form) {
        // The stored 0 wraps to 30, a Horizontal layout, so the tip asks for landscape pictures.
        EXPECT_EQ(form.LayoutSpin->value(), 30); // a stored 0
        EXPECT_TRUE(form.TipLabel->text().contains("Querformat"));
        // The spin wraps in both directions, from 30 to 1 and back.
        form.LayoutSpin->stepUp();
        EXPECT_EQ(form.LayoutSpin->value(), 1);
        EXPECT_TRUE(form.TipLabel->text().contains("Hochformat"));
        form.LayoutSpin->stepDown();
        EXPECT_EQ(form.LayoutSpin->value(), 30);
        // A click on the preview steps the layout on by one. From 9 it crosses into the
        // VerticalBig range at 10, and that value is saved on close.
        QTest::mouseClick(form.PreviewImage, Qt::LeftButton);
        EXPECT_EQ(form.LayoutSpin->value(), 1);
        form.LayoutSpin->setValue(9);
        QTest::mouseClick(form.PreviewImage, Qt::LeftButton);
        EXPECT_EQ(form.LayoutSpin->value(), 10);
    });
    EXPECT_EQ(calendar::readCalendarSettings(user_).layout, 10);
}

TEST_F(CalendarWindowTest, HintsBeforePrinting)
{
    dialogs().clearLog();
    // picture 2 is landscape; the layout is vertical
    writeFile(user_ + calendar::kCalendarSettingsFile, "[Settings]\r\nLayout=1\r\n");
    run(context(12, {2}), [&](TKalenderModulForm& form) {
        // Return with nothing ticked only reports.
        QTest::keyClick(form.PictureGrid, Qt::Key_Return);
        EXPECT_EQ(lastText(), "Bitte markieren Sie zuerst Bilder!");
        EXPECT_EQ(form.PictureGrid->item(1, 5)->text(), "H");
        tickFirst(form, 2);
        // the orientation hint, then "fewer than 12" answered no: no output window
        QTest::keyClick(form.PictureGrid, Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
    }, [&] {
        dialogs().queueMessage(widgets::DialogKind::Information);
        dialogs().queueMessage(widgets::DialogKind::Information);
        dialogs().queueQuestion(false);
    });
    const auto& log = widgets::DialogService::instance().log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 2].text, "Bitte verwenden Sie nur Bilder im Hochformat!");
    EXPECT_EQ(log.back().text, "Sie haben weniger als 12 Bilder ausgewählt! Möchten Sie trotzdem fortfahren?");
    EXPECT_EQ(output_, OutputChoice::None);
}

TEST_F(CalendarWindowTest, TwelvePagesIntoAPdfOnEitherPaper)
{
    KORVANI_REQUIRE_JUDGE("pdfinfo");
    struct Case {
        int layout;
        bool letter;
        const char* paper;
        bool landscape;
    };
    // Layout 1 prints A4 portrait. Layout 19 is Horizontal on Letter, so all twelve pictures are
    // landscape and no orientation hint appears.
    for (const Case& k : {Case{1, false, "(A4)", false}, Case{19, true, "(letter)", true}}) {
        SCOPED_TRACE(k.layout);
        const QString target = dir_.filePath(QStringLiteral("kalender-%1.pdf").arg(k.layout));
        run(context(12, k.layout == 19 ? QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} : QList<int>{}),
            [&](TKalenderModulForm& form) {
                form.LayoutSpin->setValue(k.layout);
                (k.letter ? form.LetterRadio : form.A4Radio)->setChecked(true);
                tickFirst(form, 12);
                QTest::keyClick(form.PictureGrid, Qt::Key_Return);
                EXPECT_EQ(form.lastPdf(), target);
            },
            [&] {
                // The output window's export button is followed by the save dialog, which receives
                // the target path.
                chooseOutput("ExportButton");
                dialogs().queueSaveFile(target);
            });
        EXPECT_EQ(pdfInfo(target, "Pages"), "12");
        const QString size = pdfInfo(target, "Page size");
        EXPECT_TRUE(size.endsWith(QLatin1String(k.paper))) << size.toStdString();
        const QRegularExpressionMatch wh = QRegularExpression("([\\d.]+) x ([\\d.]+)").match(size);
        ASSERT_TRUE(wh.hasMatch());
        // Page width greater than height must match the expected orientation.
        EXPECT_EQ(wh.captured(1).toDouble() > wh.captured(2).toDouble(), k.landscape);
        // month files and print copies are gone after the run
        EXPECT_TRUE(QDir(work_).entryList({"KAL_*", "_PRINT_*"}, QDir::Files).isEmpty());
    }
    // Each of the two runs hands its PDF to the desktop stub once.
    EXPECT_EQ(opened_.size(), 2);
}

TEST_F(CalendarWindowTest, ASelectionThatCannotBeKeptIsReported)
{
    dialogs().clearLog();
    auto c = context(12);
    // A plain file named blocked stands where the user folder should be, so saving the selection
    // fails and a warning must be logged.
    writeFile(dir_.filePath("blocked"), "not a folder");
    c.userDataFolder = dir_.filePath("blocked") + '/';
    run(c, [](TKalenderModulForm& form) { tickFirst(form, 3); }, [&] { dialogs().queueMessage(widgets::DialogKind::Warning); });
    ASSERT_FALSE(widgets::DialogService::instance().log().empty());
    EXPECT_EQ(widgets::DialogService::instance().log().back().kind, widgets::DialogKind::Warning);
}

} // namespace
