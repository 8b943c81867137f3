#pragma once
// What the start window hands to the editor window when it opens it: the look, the language
// and the texts of the running edition. Plain values, no widgets.

#include <QColor>
#include <QString>

namespace editor {

struct EditorStartValues {
    QString windowTitle;          // ProductTitle
    int languageIndex = 1;        // 1 German, 2 English, 3 Spanish, 4 Italian, 5 French
    bool xlStyle = false;         // coloured look
    QColor startColor{Qt::white}; // top of the main gradient
    QColor endColor{Qt::white};   // bottom of the main gradient
    QString backButtonCaption = QStringLiteral("Dummy");
    QString programFilePath;      // the executable; its date is the build-date label
    QString versionText;          // "Version 1.0.0" …
    QString helpPage;             // file name of the help page in the help folder
    QString helpFolder;           // "help_GR/" …, relative to the program folder
    QString recomFolder;          // picture folder of the language, ending in "/"
    QString splashPicture;
    QString headerPicture;
    QString aboutPicture;
    QString wizardPicture;        // "m_wizard.jpg", shown by the save questions
    QString webAddressText;
    QString supportMailText;
    QString userDataFolder;       // ends in "/"; empty: the editor works it out itself
    QString programFolder;        // ends in "/"; empty: the editor works it out itself
    QString pictureToOpen;        // optional picture from the command line
};

} // namespace editor
