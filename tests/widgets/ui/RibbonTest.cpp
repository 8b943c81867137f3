/*
 * Checks that a large ribbon button breaks a long caption at a space into two lines instead of
 * eliding it, leaves a short caption on one line, and wraps again when the action's text changes.
 */
#include "widgets/ui/Ribbon.h"

#include "GuiTestApp.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(Ribbon, LargeButtonsWrapLongCaptionsInsteadOfEliding)
{
    testsupport::guiApp();
    widgets::Ribbon ribbon;
    ribbon.addTab(QStringLiteral("file"), QStringLiteral("Datei"));
    ribbon.addGroup(QStringLiteral("file"), QStringLiteral("open"), QStringLiteral("Öffnen"));
    QAction longAction(QStringLiteral("Bilderserie öffnen"));
    QAction shortAction(QStringLiteral("Info"));
    // The final true asks for a large button, the kind that wraps.
    QToolButton* wrapped = ribbon.addButton(QStringLiteral("open"), &longAction, true);
    QToolButton* single = ribbon.addButton(QStringLiteral("open"), &shortAction, true);
    ASSERT_TRUE(wrapped && single);
    EXPECT_EQ(wrapped->text(), QStringLiteral("Bilderserie\nöffnen"));
    EXPECT_EQ(single->text(), QStringLiteral("Info"));

    // A renamed command (a language switch) is wrapped again.
    longAction.setText(QStringLiteral("Open picture series"));
    // Changing the action's text re-wraps the button's caption at a space.
    EXPECT_EQ(wrapped->text(), QStringLiteral("Open picture\nseries"));
}
