#pragma once
// Base of the tests that drive the whole editor window: a user data folder of its own (the
// interface already chosen, so no program-mode window asks), start values pointing at it, the
// window made on first use with the tools the test registered, and shell openings recorded
// instead of performed.

#include "WindowTestFixture.h"

#include "app/MarkerFiles.h"
#include "editor/fBildModul.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class EditorWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        user_ = dir_.filePath("user") + '/';
        QDir().mkpath(user_);
        QDir().mkpath(dir_.filePath("program"));
        app::createMarker(user_ + "NoRibbonSelect.ini");
    }
    void TearDown() override
    {
        if (window_ && window_->isVisible()) {
            if (window_->session())
                window_->session()->setModified(false); // close without the save question
            window_->close();
        }
        window_.reset();
    }
    editor::EditorStartValues startValues(int languageIndex = 1) const
    {
        editor::EditorStartValues v;
        v.windowTitle = QStringLiteral("Korvani 2018");
        v.languageIndex = languageIndex;
        v.userDataFolder = user_;
        v.programFolder = dir_.filePath("program") + '/';
        v.helpFolder = QStringLiteral("help_GR/");
        v.helpPage = QStringLiteral("help.html");
        v.webAddressText = QStringLiteral("www.example.org");
        return v;
    }
    editor::TBildModulForm& window(int languageIndex = 1)
    {
        if (!window_) {
            window_ = std::make_unique<editor::TBildModulForm>(startValues(languageIndex), tools_);
            window_->setShellOpener([this](const QString& what) {
                opened_ << what;
                return true;
            });
            window_->show();
            QCoreApplication::processEvents();
        }
        return *window_;
    }
    QAction* action(const char* id) { return window().commandAction(QLatin1String(id)); }
    editor::EditorSession& session() { return *window().session(); }
    template <class T> T* child(const char* name)
    {
        T* found = window().findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir dir_;
    QString user_;
    editor::ToolRegistry tools_; // the tools under test register here before window()
    QStringList opened_; // what the window asked the shell to open
    std::unique_ptr<editor::TBildModulForm> window_;
};
