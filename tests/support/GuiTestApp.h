#pragma once
// A QApplication for window tests in executables that use gtest_main: made on first use,
// on the offscreen platform unless the environment names another one, with scripted dialogs.

#include <QApplication>

namespace testsupport {

inline QApplication& guiApp()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A test binary started by hand answers its dialogs from the script too.
    if (!qEnvironmentVariableIsSet("KORVANI_SCRIPTED_DIALOGS"))
        qputenv("KORVANI_SCRIPTED_DIALOGS", "1");
    static int argc = 1;
    static char name[] = "korvani-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace testsupport
