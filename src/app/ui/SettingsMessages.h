#pragma once
// Questions and messages shared by the settings windows and the language switch.

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace app {

class SettingsMessages {
    Q_DECLARE_TR_FUNCTIONS(SettingsMessages)
public:
    // The question before a new setting ends the program (scaling, interface mode).
    static QString endForNewSettings();
    // … for new program colours.
    static QString endForNewColours();
    // … for a new language.
    static QString endForNewLanguage();
    // One sentence: which file could not be written, why, and that the program goes on.
    static QString writeFailed(const QString& file, const QString& reason);
};

// Shows writeFailed() as a warning through the dialog service.
void reportSettingsWriteFailure(QWidget* parent, const QString& title, const QString& file,
                                const QString& reason);

} // namespace app
