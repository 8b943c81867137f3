/*
 * Tests the dialog service's scripted mode. Answers queued on DialogService::instance() are used
 * up in order by ask, information, openFile, pickColour, saveFile, browseForFolder and runModal,
 * and the calls are logged. A ScriptedDialogs object sends problems to a callback instead of
 * showing a window: a request with no answer, an answer of the wrong kind, a window left open, or
 * answers still unused when it ends. The tests for filtersFromPipeText then check how
 * pipe-separated type texts become Qt name filters.
 */
#include "widgets/ui/DialogService.h"

#include "GuiTestApp.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using widgets::DialogKind;
using widgets::DialogService;

namespace {

// Collects what the service reports instead of failing the test, so that the reports
// themselves can be checked.
class DialogServiceTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the ScriptedDialogs and the service reference
    // exist before guiApp makes the application.
    DialogServiceTest()
    {
        testsupport::guiApp();
    }
    std::vector<QString> failures;
    // Declared after failures, so the vector is still alive when this object's destructor may
    // report unused answers at the end of each test.
    widgets::ScriptedDialogs scripted{[this](const QString& m) { failures.push_back(m); }};
    DialogService& service = DialogService::instance();
};

TEST_F(DialogServiceTest, AnswersAreTakenInOrderAndTextsLogged)
{
    // Answers are queued in the order the calls below use them. An empty path or an invalid colour
    // answers as a cancel.
    service.queueQuestion(true);
    service.queueQuestion(false);
    service.queueMessage(DialogKind::Information);
    service.queueOpenFile(QStringLiteral("/pics/a.jpg"));
    service.queueOpenFile(QString());
    service.queueColour(QColor(Qt::red));
    service.queueColour(QColor());

    EXPECT_TRUE(service.ask(nullptr, QStringLiteral("T"), QStringLiteral("Programm beenden?")));
    EXPECT_FALSE(service.ask(nullptr, QStringLiteral("T"), QStringLiteral("again?"),
                             widgets::QuestionButtons::OkCancel));
    service.information(nullptr, QStringLiteral("T"), QStringLiteral("Bild wurde gespeichert!"));
    EXPECT_EQ(service.openFile(nullptr, QStringLiteral("Bild öffnen"), QStringLiteral("/pics"), {}),
              std::optional<QString>(QStringLiteral("/pics/a.jpg")));
    EXPECT_FALSE(service.openFile(nullptr, QStringLiteral("Bild öffnen"), QString(), {}));
    EXPECT_EQ(service.pickColour(nullptr, QString(), Qt::white), std::optional<QColor>(QColor(Qt::red)));
    EXPECT_FALSE(service.pickColour(nullptr, QString(), Qt::white));

    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(service.pendingAnswers(), 0u);
    // Seven calls give seven log entries. Entry 2 is the information message, which also used up
    // its queued answer.
    ASSERT_EQ(service.log().size(), 7u);
    EXPECT_EQ(service.log()[2].kind, DialogKind::Information);
    EXPECT_EQ(service.log()[2].text, QStringLiteral("Bild wurde gespeichert!"));
}

TEST_F(DialogServiceTest, UnexpectedDialogsAreReportedAndCancelledWithoutWaiting)
{
    // Empty queue.
    EXPECT_FALSE(service.ask(nullptr, QStringLiteral("T"), QStringLiteral("Überschreiben?")));
    // With nothing queued, the question returns false at once and the report names its text.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("Überschreiben?")));

    // Answer of another kind: reported, the request cancelled, the answer used up.
    service.queueQuestion(true);
    // A queued question does not answer a folder request: the call fails and is reported, and the
    // answer is still used up.
    EXPECT_FALSE(service.browseForFolder(nullptr, QStringLiteral("Ordner"), QStringLiteral("/tmp")));
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(service.pendingAnswers(), 0u);

    QDialog dialog;
    // With no driver queued, runModal rejects the dialog without leaving it shown, so the test
    // does not block.
    EXPECT_EQ(service.runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogServiceTest, UnusedAnswersAreReportedWhenTheScriptEnds)
{
    std::vector<QString> late;
    {
        // The folder answer left unused is reported to this inner script's callback when the block
        // ends.
        widgets::ScriptedDialogs inner([&](const QString& m) { late.push_back(m); });
        DialogService::instance().queueFolder(QStringLiteral("/tmp"));
    }
    ASSERT_EQ(late.size(), 1u);
    EXPECT_TRUE(late[0].contains(QStringLiteral("folder")));
}

TEST_F(DialogServiceTest, SaveDialogReportsTypeChangesAndFolderEndsInSlash)
{
    std::vector<int> changes;
    widgets::SaveFileRequest request;
    request.title = QStringLiteral("Bild speichern");
    request.proposedName = QStringLiteral("/pics/a.jpg");
    request.nameFilters = widgets::filtersFromPipeText(QStringLiteral("JPG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp|"));
    request.filterIndex = 1;
    request.typeChanged = [&](int index) {
        changes.push_back(index);
        return QString();
    };

    // The queued answer gives the path, a filter index of 0 and the type changes made while the
    // dialog was open. Each change goes to typeChanged, and the last one, 2, becomes the result's
    // filterIndex.
    service.queueSaveFile(QStringLiteral("/out/a.bmp"), 0, {2});
    const auto saved = service.saveFile(nullptr, request);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->path, QStringLiteral("/out/a.bmp"));
    EXPECT_EQ(saved->filterIndex, 2);  // the last type chosen
    EXPECT_EQ(changes, std::vector<int>{2});

    // A cancelled save still passes its type changes to typeChanged, so changes grows by 2 and 1
    // while the result is empty.
    service.queueSaveCancel({2, 1});
    EXPECT_FALSE(service.saveFile(nullptr, request));
    EXPECT_EQ(changes, (std::vector<int>{2, 2, 1}));

    service.queueFolder(QStringLiteral("/out/series"));
    // The chosen folder comes back with a trailing slash.
    EXPECT_EQ(service.browseForFolder(nullptr, QString(), QString()),
              std::optional<QString>(QStringLiteral("/out/series/")));
    service.queueFolder(QString());
    EXPECT_FALSE(service.browseForFolder(nullptr, QString(), QString()));
    EXPECT_TRUE(failures.empty());
}

TEST_F(DialogServiceTest, ModalWindowsRunTheirDriverAndAWindowLeftOpenIsRejected)
{
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    // The driver clicks OK while the dialog runs, so runModal returns Accepted without a report.
    service.queueModal([ok](QDialog*) { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(service.runModal(&dialog), QDialog::Accepted);
    EXPECT_TRUE(failures.empty());

    // A driver that leaves the window open has it rejected, reported and hidden.
    service.queueModal([](QDialog*) {});
    EXPECT_EQ(service.runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogFilters, PipeTextsBecomeQtNameFilters)
{
    // The pipe text alternates a description and its pattern. Only the descriptions become
    // filters, and the trailing '|' adds no empty entry.
    const QStringList save = widgets::filtersFromPipeText(QStringLiteral(
        "JPG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|Bitmap (*.bmp)|*.bmp|CompuServe GIF Image (*.gif)|*.gif|"
        "TIF (*.tif)|*.tif|TIFF (*.tiff)|*.tiff|Portable Network Graphics PNG (*.png)|*.png|"));
    ASSERT_EQ(save.size(), 7);
    EXPECT_EQ(save.first(), QStringLiteral("JPG (*.jpg)"));
    EXPECT_EQ(save.last(), QStringLiteral("Portable Network Graphics PNG (*.png)"));

    const QStringList series = widgets::filtersFromPipeText(QStringLiteral(
        "JPG (*.jpg);PNG (*.png)|*.jpg;*.png;"));
    ASSERT_EQ(series.size(), 1);
    // Here the description is kept whole and the pattern "*.jpg;*.png;" is appended in
    // parentheses, its globs separated by spaces and the trailing ';' dropped.
    EXPECT_EQ(series.first(), QStringLiteral("JPG (*.jpg);PNG (*.png) (*.jpg *.png)"));
}

} // namespace
