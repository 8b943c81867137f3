// "Masken" from the editor: the first mask composed on showing, a white mask handing back the
// picture and a black one the background colour, a missing mask folder reported, Escape
// leaving the picture alone.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "composition/fMasks.h"
#include "composition/ui/MaskCommands.h"
#include "editor/fBildModul.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using composition::TMasksForm;

class MasksWindowTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        composition::registerMaskCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
        editortest::writePicture(source_, editortest::patternPicture(60, 40));
    }
    void installMasks()
    {
        // "a-…" sorts first: white keeps everything; "b-…" is black.
        for (auto [stem, grey] : {std::pair{"a-white", 255}, std::pair{"b-black", 0}}) {
            const imaging::Picture mask(20, 20, 24, qRgb(grey, grey, grey));
            editortest::writePicture(dir_.filePath(QStringLiteral("program/masks/%1.jpg").arg(QLatin1String(stem))), mask);
            editortest::writePicture(dir_.filePath(QStringLiteral("program/masks/%1-thumb.jpg").arg(QLatin1String(stem))),
                                     mask);
        }
    }
    void openPicture()
    {
        dialogs().queueOpenFile(source_);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    void user(std::function<void(TMasksForm&)> act)
    {
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TMasksForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }

    QString source_;
};

TEST_F(MasksWindowTest, WhiteMaskKeepsThePictureBlackShowsTheBackground)
{
    installMasks();
    openPicture();
    // High quality hands the picture over losslessly, so "unchanged" can be checked exactly.
    session().setHighQuality(true);
    const imaging::Picture before = session().workingPicture();

    // The first (white) mask is chosen on showing: OK hands the picture back unchanged.
    user([](TMasksForm& form) {
        ASSERT_EQ(form.MaskTiles.size(), 2u);
        EXPECT_EQ(form.MaskTiles[1]->objectName(), QStringLiteral("IMAGE_2"));
        EXPECT_TRUE(form.maskFile().endsWith(QStringLiteral("a-white.jpg")));
        EXPECT_FALSE(form.ImgAlpha->pixmap().isNull());
        EXPECT_TRUE(form.OKButton->isEnabled());
        QTest::keyClick(&form, Qt::Key_Return);
    });
    action("BitBtnNew25")->trigger();
    EXPECT_TRUE(session().workingPicture() == before);

    // Black on a chosen colour; changing the colour keeps the mask.
    user([](TMasksForm& form) {
        form.MaskTiles[1]->click();
        form.BackgroundButton->click();
        EXPECT_TRUE(form.maskFile().endsWith(QStringLiteral("b-black.jpg")));
        EXPECT_EQ(form.backgroundColour(), qRgb(0, 0, 200));
        form.OKButton->setFocus();
        QTest::keyClick(form.BackgroundButton, Qt::Key_Return); // Enter means OK wherever the focus is
    });
    dialogs().queueColour(QColor(0, 0, 200));
    action("BitBtnNew25")->trigger();
    const imaging::Picture& result = session().workingPicture();
    ASSERT_EQ(result.size(), before.size());
    EXPECT_TRUE(result == imaging::Picture(60, 40, 24, qRgb(0, 0, 200)));
    ASSERT_TRUE(session().canUndo());
    session().undoLastStep();
    EXPECT_TRUE(session().workingPicture() == before);
}

TEST_F(MasksWindowTest, MissingMasksAreReportedAndOwnMaskStillWorks)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    const QString own = dir_.filePath("own.jpg");
    editortest::writePicture(own, imaging::Picture(8, 8, 24, qRgb(0, 0, 0)));
    user([own](TMasksForm& form) {
        EXPECT_TRUE(form.MaskTiles.empty());
        EXPECT_FALSE(form.OKButton->isEnabled());
        QTest::keyClick(&form, Qt::Key_Return); // nothing to hand back yet
        EXPECT_TRUE(form.isVisible());
        form.OwnMaskButton->click();
        EXPECT_EQ(form.maskFile(), own);
        EXPECT_TRUE(form.OKButton->isEnabled());
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    dialogs().queueMessage(widgets::DialogKind::Warning);
    dialogs().queueOpenFile(own);
    action("BitBtnNew25")->trigger();

    ASSERT_FALSE(dialogs().log().empty());
    bool reported = false;
    for (const widgets::DialogRecord& record : dialogs().log())
        reported |= record.text.startsWith(QStringLiteral("ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: "))
                    && record.text.endsWith(QStringLiteral("program/masks/"));
    EXPECT_TRUE(reported);
    EXPECT_TRUE(session().workingPicture() == before);
    EXPECT_FALSE(session().canUndo());
}

} // namespace
