/*
 * Checks that switching the interface language by index retranslates windows that already exist,
 * windows made afterwards, and Qt's own standard buttons. It also checks that a missing
 * translation file leaves the German base texts. app::installTranslatorFor installs the language,
 * and delivering the posted LanguageChange events makes existing widgets pick it up. The fixture's
 * destructor returns to index 1 so that later tests start in German.
 */
#include "WindowTestFixture.h"

#include "app/Translator.h"
#include "editor/fSaveWizzard.h"
#include "editor/fSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

class TranslationTest : public WindowTest {
protected:
    // Index 1 needs no translation file (see translationFileFor(1) below), so an empty folder is
    // enough to return to German.
    ~TranslationTest() override { app::installTranslatorFor(1, QString()); }
};

TEST_F(TranslationTest, WindowsFollowTheLanguageIndex)
{
    struct Case { int index; const char* save; const char* cancel; const char* yes; };
    // Both windows exist before any switch, to show that they retranslate themselves.
    editor::TSaveWizzard ask(look());
    editor::TSizeForm size(look());
    auto* cancel = size.findChild<QPushButton*>(QStringLiteral("AbbrechenBitBtn"));
    // The cases end with index 1, so the loop also checks the way back to German.
    for (const Case c : {Case{2, "Save", "Cancel", "&Yes"}, Case{3, "Guardar", "Cancelar", "&Sí"},
                         Case{4, "Salva", "Annulla", "&Sì"}, Case{5, "Enregistrer", "Annuler", "&Oui"},
                         Case{1, "Speichern", "Abbrechen", "&Ja"}}) {
        ASSERT_TRUE(app::installTranslatorFor(c.index, testsupport::programDir())) << c.index;
        EXPECT_EQ(app::installedLanguageIndex(), c.index);
        // Installing a translator posts LanguageChange events, and they must be delivered before
        // the button texts are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Windows made before the switch follow it.
        EXPECT_EQ(ask.saveButton()->text(), QString::fromUtf8(c.save));
        EXPECT_EQ(cancel->text(), QString::fromUtf8(c.cancel));
        // Qt's own buttons (questions, file dialogs) speak the language too.
        QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes)) << c.index;
    }
    // A window made after the switch must come up in the new language without any event being
    // delivered.
    app::installTranslatorFor(2, testsupport::programDir());
    editor::TSizeForm made(look());
    made.prepareForNewPicture();
    made.show();
    EXPECT_EQ(made.findChild<QPushButton*>(QStringLiteral("AbbrechenBitBtn"))->text(), QStringLiteral("Cancel"));
}

TEST_F(TranslationTest, MissingFileLeavesGerman)
{
    QTemporaryDir empty;
    ASSERT_TRUE(app::installTranslatorFor(2, testsupport::programDir()));
    // The empty folder has no file for index 3, so the install fails.
    EXPECT_FALSE(app::installTranslatorFor(3, empty.path()));
    // After the failure the index is 1, not the 2 installed just before, so a failed switch falls
    // back to German.
    EXPECT_EQ(app::installedLanguageIndex(), 1);
    editor::TSaveWizzard ask(look());
    EXPECT_EQ(ask.saveButton()->text(), QStringLiteral("Speichern"));
    // The translation file's path is given relative to the program folder.
    EXPECT_EQ(app::translationFileFor(5), QStringLiteral("translations/korvani_fr.qm"));
    EXPECT_TRUE(app::translationFileFor(1).isEmpty());
}

} // namespace
