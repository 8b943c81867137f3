#pragma once
// Base of the window tests: a QApplication, and dialogs answered only from the test's queue
// (an unexpected dialog is a test failure, never a wait).

#include "GuiTestApp.h"
#include "widgets/ToolLook.h"
#include "widgets/ui/DialogService.h"

#include <gtest/gtest.h>

class WindowTest : public ::testing::Test {
protected:
    WindowTest()
        : app_(testsupport::guiApp())
        , dialogs_([](const QString& message) { ADD_FAILURE() << message.toStdString(); })
    {
    }
    widgets::DialogService& dialogs() { return dialogs_.service(); }
    static widgets::ToolLook look()
    {
        widgets::ToolLook l;
        l.windowTitle = QStringLiteral("Korvani 2018");
        return l;
    }

private:
    QApplication& app_;
    widgets::ScriptedDialogs dialogs_;
};
