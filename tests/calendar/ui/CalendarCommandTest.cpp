// "Kalender drucken" in the editor: offered from twelve pictures of the list on, also through
// the print selection window, and opening the calendar window over the list.

#include "editor/EditorFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "calendar/fKalenderModulForm.h"
#include "calendar/ui/CalendarCommands.h"
#include "print/fSelectPrintMode.h"
#include "print/ui/PrintCommands.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class CalendarCommandTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        // Print commands are registered before calendar ones, and both before window() builds the
        // editor window, so its actions exist when the tests look them up.
        EditorWindowTest::SetUp();
        print::registerPrintCommands(tools_);
        calendar::registerCalendarCommands(tools_);
        window();
    }
    void openSeries(int count)
    {
        // Writes p01.jpg, p02.jpg and so on with two-digit numbers, so the series opened from
        // p01.jpg sorts in numeric order.
        for (int i = 1; i <= count; ++i)
            editortest::writePicture(dir_.filePath(QStringLiteral("source/p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))),
                                     editortest::patternPicture(60, 80, i));
        dialogs().queueOpenFile(dir_.filePath("source/p01.jpg"));
        action("BilderserieOeffnen")->trigger();
        ASSERT_EQ(session().entries().size(), std::size_t(count));
        // The session is marked unmodified once the series has loaded.
        session().setModified(false);
    }
    // The print selection window: whether it offers the calendar, and its choice.
    void selectPrintMode(bool* calendarShown, bool chooseCalendar)
    {
        // Queues a handler for the next modal dialog. The handler must find the print selection
        // window, records whether the calendar entry is visible, then either clicks that entry or
        // rejects.
        dialogs().queueModal([=](QDialog* d) {
            auto* form = qobject_cast<print::TSelectPrintModeForm*>(d);
            ASSERT_NE(form, nullptr);
            *calendarShown = form->entry(print::PrintChoice::Calendar)->isVisible();
            if (chooseCalendar)
                form->entry(print::PrintChoice::Calendar)->click();
            else
                form->reject();
        });
    }
};

TEST_F(CalendarCommandTest, TwelvePicturesOfferTheCalendar)
{
    openSeries(11);
    // Eleven pictures are one short, so the command is disabled and the print selection hides the
    // calendar entry.
    EXPECT_FALSE(action("KalenderDrucken")->isEnabled());
    bool shown = true;
    selectPrintMode(&shown, false);
    action("DuzarirevovStarten")->trigger();
    EXPECT_FALSE(shown);

    // Reopening with twelve pictures replaces the series and enables the command.
    openSeries(12);
    ASSERT_TRUE(action("KalenderDrucken")->isEnabled());
    selectPrintMode(&shown, true);
    QStringList names;
    // Queued after the print selection handler, so it receives the calendar window that the
    // calendar choice opens. It collects the grid's names in list order, then leaves with Escape.
    dialogs().queueModal([&names](QDialog* d) {
        auto* form = qobject_cast<calendar::TKalenderModulForm*>(d);
        ASSERT_NE(form, nullptr);
        for (const auto& row : form->rows())
            names << row.displayName;
        QTest::keyClick(form, Qt::Key_Escape);
    });
    action("DuzarirevovStarten")->trigger();
    EXPECT_TRUE(shown);
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(names.front(), "p01.jpg");
    EXPECT_EQ(names.back(), "p12.jpg");
    // Escape kept the grid for the next time
    EXPECT_TRUE(QFileInfo::exists(user_ + "calenderpicstotal.ini"));
}

} // namespace
