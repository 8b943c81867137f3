// The four effect windows from the editor, driven as a user would: "Fotografische Effekte" (the
// effect list and its file), "Gemälde erzeugen" (working and return size, the empty texture
// folder), "Preset Effekte" (one undo step, a preset without values) and "Lichtreflex Effekte"
// (the full-size pass on OK).

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "editor/fBildModul.h"
#include "effects/LightReflectionWork.h"
#include "effects/PaintingEffects.h"
#include "effects/PhotoEffectList.h"
#include "effects/PresetEffects.h"
#include "effects/fBildModulTQBEffects.h"
#include "effects/fBildModulTQBLeadEffects.h"
#include "effects/fColorBlend.h"
#include "effects/fPresetEffects.h"
#include "effects/ui/LightReflectionTool.h"
#include "effects/ui/PaintingTool.h"
#include "effects/ui/PhotoEffectsTool.h"
#include "effects/ui/PresetEffectsTool.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/DialogService.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

using widgets::DialogKind;

// This editor window fixture has the four effect tools registered on tools_, so their actions
// exist.
class EffectWindowsTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        effects::registerPhotoEffectsCommands(tools_);
        effects::registerPaintingCommands(tools_);
        effects::registerPresetEffectsCommands(tools_);
        effects::registerLightReflectionCommands(tools_);
    }
    // Writes a pattern picture, queues it as the answer to the open-file dialog, then triggers the
    // open action. The answer must be queued first, since dialogs are answered only from the
    // queue.
    void openPicture(int width = 48, int height = 32)
    {
        const QString source = dir_.filePath("source/a.bmp");
        editortest::writePicture(source, editortest::patternPicture(width, height));
        dialogs().queueOpenFile(source);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    // Queues a handler for the next modal dialog. The dialog must be a Form, or the handler fails;
    // act then drives it as a user would. Queue the handler before triggering the action that
    // opens the window.
    template <class Form> void user(std::function<void(Form&)> act)
    {
        // The lambda copies act, since it runs later, when the dialog opens and this function has
        // already returned.
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<Form*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }
    // True when the dialog log holds an entry of this kind whose text contains the given text.
    bool logHas(DialogKind kind, const QString& text) const
    {
        for (const auto& r : widgets::DialogService::instance().log())
            if (r.kind == kind && r.text.contains(text))
                return true;
        return false;
    }
    QString programPath(const QString& name) const { return dir_.filePath("program/" + name); }
    void saveJpeg(const imaging::Picture& picture, const QString& path)
    {
        // Creates the parent folder first, so paths like program/textures/paper.jpg can be
        // written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        imaging::savePicture(picture, path, imaging::SaveJpeg, 24, 2);
    }
};

TEST_F(EffectWindowsTest, PhotoEffectsRecordSaveAndReplayTheirListAndHandBackOneUndoStep)
{
    // The four effect actions stay disabled while no picture is open.
    for (const char* id : {"BitBtnNew26", "BitBtnNew27", "BitBtnNew28", "BitBtnNew29"})
        EXPECT_FALSE(action(id)->isEnabled()) << id;
    openPicture();
    const imaging::Picture before = session().workingPicture();

    user<effects::TBildModulTQBEffects>([](effects::TBildModulTQBEffects& form) {
        EXPECT_FALSE(form.SaveBitBtn->isEnabled());
        EXPECT_FALSE(form.DoEffectListBitBtn->isEnabled());
        form.BitBtns[3]->click(); // "Rotes Licht"
        form.BitBtns[3]->click();
        form.BitBtns[2]->click(); // "Softfilter"
        EXPECT_TRUE(form.SaveBitBtn->isEnabled());
        ASSERT_EQ(form.ListBox1->count(), 3);
        EXPECT_TRUE(form.ListBox1->item(0)->text().startsWith(QStringLiteral("Rotes Licht   ")));
        // Delete removes the selected entry from the list (the file follows only when saved).
        form.ListBox1->setCurrentRow(2);
        // Row 2 is Softfilter. Deleting it shortens the list to two, but the picture below still
        // carries both red lights and the soft filter.
        QTest::keyClick(form.ListBox1, Qt::Key_Delete);
        EXPECT_EQ(form.ListBox1->count(), 2);
        // Saving writes the two remaining entries; Return then closes the window with OK.
        form.SaveEffectListBitBtn->click();
        QTest::keyClick(form.ListBox1, Qt::Key_Return);
    });
    action("BitBtnNew26")->trigger();
    imaging::Picture expected = before;
    // The hand-back keeps every effect applied, even the entry deleted from the list.
    fx::applyPhotoEffects(expected, {{fx::PhotoEffect::RedLight, fx::PhotoEffect::RedLight, fx::PhotoEffect::SoftFilter}});
    EXPECT_EQ(session().workingPicture(), expected);
    EXPECT_EQ(session().undoRing().count(), 1);
    const QString listFile = user_ + "effectlist.ini";
    EXPECT_EQ(effects::effectsOfList(effects::readEffectList(listFile)).effects.size(), 2u);

    // Next time the saved list is there; replaying it starts from the picture as handed over.
    const imaging::Picture second = session().workingPicture();
    // The list comes back from the file with two entries. Replaying it enables OK, deleting the
    // list empties both the list and the file, and Escape cancels.
    user<effects::TBildModulTQBEffects>([](effects::TBildModulTQBEffects& form) {
        EXPECT_EQ(form.ListBox1->count(), 2);
        EXPECT_TRUE(form.DoEffectListBitBtn->isEnabled());
        EXPECT_FALSE(form.SaveBitBtn->isEnabled());
        form.DoEffectListBitBtn->click();
        EXPECT_TRUE(form.SaveBitBtn->isEnabled());
        form.DeleteEffectListBitBtn->click();
        EXPECT_EQ(form.ListBox1->count(), 0);
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    action("BitBtnNew26")->trigger();
    // Cancelling leaves the picture and the single undo step as they were.
    EXPECT_EQ(session().workingPicture(), second);
    EXPECT_EQ(session().undoRing().count(), 1);
    EXPECT_TRUE(effects::readEffectList(listFile).isEmpty()) << "\"Effektliste löschen\" empties the file";
}

TEST_F(EffectWindowsTest, PaintingWorksAt1500AndReturnsTheOriginalSize)
{
    // A texture in program/textures enables the fill choice.
    saveJpeg(testsupport::patternPicture(64, 64, 3), programPath("textures/paper.jpg"));
    openPicture(600, 800);
    const imaging::Picture before = session().workingPicture();
    imaging::Picture expected;
    // expected is captured by reference inside the handler, so it outlives the dialog.
    user<effects::TTQBLeadEffectsForm>([&](effects::TTQBLeadEffectsForm& form) {
        EXPECT_FALSE(form.SaveBitBtn->isEnabled());
        // A 600x800 picture is worked on at 1125x1500.
        EXPECT_EQ(form.work().working().size(), QSize(1125, 1500));
        EXPECT_TRUE(form.RadioButton3->isEnabled());
        form.RadioButton1->click(); // "Poster"
        EXPECT_TRUE(form.ValueGroupBox->isVisibleTo(&form));
        EXPECT_EQ(form.ValueTrackBar->value(), 10);
        EXPECT_TRUE(form.SaveBitBtn->isEnabled());
        // A key step recomputes with the slider's new value.
        QTest::keyClick(form.ValueTrackBar, Qt::Key_Left);
        EXPECT_EQ(form.work().value(), 9);
        expected = form.work().preview();
        QTest::keyClick(form.ValueTrackBar, Qt::Key_Return);
    });
    action("BitBtnNew27")->trigger();
    ASSERT_EQ(session().workingPicture().size(), QSize(600, 800));
    // The result is the kept 1125x1500 preview, resampled to 600x800.
    imaging::Picture back = expected;
    imaging::sizePicture(back, 600, 800, imaging::SizeResample);
    EXPECT_EQ(session().workingPicture(), back);
    EXPECT_EQ(session().undoRing().count(), 1);
    // Undo brings back the picture from before the effect.
    action("Undo")->trigger();
    EXPECT_EQ(session().workingPicture(), before);
}

TEST_F(EffectWindowsTest, PaintingWithoutTexturesSaysSoAndDisablesTheFill)
{
    openPicture();
    user<effects::TTQBLeadEffectsForm>([](effects::TTQBLeadEffectsForm& form) {
        EXPECT_FALSE(form.RadioButton3->isEnabled());
        EXPECT_TRUE(form.patternFiles().isEmpty());
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // This is queued after the window's handler. The warning names the textures folder, and
    // escaping leaves no undo step.
    dialogs().queueMessage(DialogKind::Warning);
    action("BitBtnNew27")->trigger();
    EXPECT_TRUE(logHas(DialogKind::Warning, "ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: "
                                                + programPath("textures/")));
    EXPECT_EQ(session().undoRing().count(), 0);
}

TEST_F(EffectWindowsTest, APresetIsOneUndoStepAndAPresetWithoutValuesLeavesOkAlone)
{
    const imaging::Picture sample = testsupport::patternPicture(17, 11);
    saveJpeg(sample, programPath("effectpresets/a.jpg"));
    saveJpeg(sample, programPath("effectpresets/b.jpg")); // no b.ini
    QFile ini(programPath("effectpresets/a.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[NAME]\r\nName=Warm\r\n[SETTINGS]\r\nHelligkeit=20\r\nFarbe=300\r\nKontrast=10\r\nRed=100\r\n"
              "Green=90\r\nBlue=70\r\n");
    ini.close();
    openPicture();
    const imaging::Picture before = session().workingPicture();

    user<effects::TPresetEffectsForm>([](effects::TPresetEffectsForm& form) {
        // There are two tiles, one per jpg in program/effectpresets, whether or not it has an ini.
        ASSERT_EQ(form.tiles.size(), 2);
        EXPECT_FALSE(form.SaveBitBtn->isEnabled());
        // Tile 1 is b, which has no values: OK stays off, and an information message is expected,
        // queued below before the action.
        form.tiles.at(1)->click();
        EXPECT_FALSE(form.SaveBitBtn->isEnabled()) << "no values, no OK";
        form.tiles.at(0)->click();
        EXPECT_TRUE(form.SaveBitBtn->isEnabled());
        QTest::keyClick(&form, Qt::Key_Return);
    });
    dialogs().queueMessage(DialogKind::Information);
    action("BitBtnNew28")->trigger();
    EXPECT_TRUE(logHas(DialogKind::Information, "Diese Voreinstellung enthält keine Werte."));
    const auto values = effects::readPresetValues(programPath("effectpresets/a.ini"));
    ASSERT_TRUE(values);
    // The result is a's values applied to the picture as it was, recorded as one undo step.
    EXPECT_EQ(session().workingPicture(), effects::applyPreset(before, *values));
    EXPECT_EQ(session().undoRing().count(), 1);
    action("Undo")->trigger();
    EXPECT_EQ(session().workingPicture(), before);
}

TEST_F(EffectWindowsTest, LightReflectionRepeatsTheBlendAtFullSizeOnOk)
{
    openPicture(120, 80);
    // Without the textures the window does not open and says why.
    dialogs().queueMessage(DialogKind::Warning);
    action("BitBtnNew29")->trigger();
    EXPECT_TRUE(logHas(DialogKind::Warning, programPath("colorblend/")));

    // Textures 1 and 2 in program/colorblend let the window open.
    for (int n = 1; n <= 2; ++n)
        saveJpeg(testsupport::patternPicture(64, 48, n), effects::lightTexturePath(programPath("colorblend/"), n));
    const imaging::Picture before = session().workingPicture();
    user<effects::TColorBlendForm>([](effects::TColorBlendForm& form) {
        EXPECT_TRUE(form.Modus2RadioButton->isChecked());
        EXPECT_EQ(form.MasterAlphaBar->value(), fx::kLightStrengthStart);
        EXPECT_EQ(form.RotBitBtn->text(), QStringLiteral("Rotation 1"));
        EXPECT_EQ(form.work().photo().width(), form.TexAImg->width() + effects::kLightPreviewExtra);
        // THUMB_2 chooses texture 2, and RotBitBtn moves to the next variant, shown as "Rotation
        // 2".
        form.findChild<QToolButton*>(QStringLiteral("THUMB_2"))->click();
        form.RotBitBtn->click();
        EXPECT_EQ(form.RotBitBtn->text(), QStringLiteral("Rotation 2"));
        // Modus1RadioButton selects Division, and PageDown lowers the strength by 16, as the
        // expected blend below reads.
        form.Modus1RadioButton->click();
        QTest::keyClick(form.MasterAlphaBar, Qt::Key_PageDown);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    action("BitBtnNew29")->trigger();
    // OK repeats the blend on the full 120x80 picture with texture 2, variant 1, Division and the
    // lowered strength.
    imaging::Picture expected = before;
    fx::applyLightReflection(expected, imaging::loadPicture(effects::lightTexturePath(programPath("colorblend/"), 2)),
                             {1, fx::LightBlendRule::Division, fx::kLightStrengthStart - 16});
    EXPECT_EQ(session().workingPicture(), expected);
    EXPECT_EQ(session().undoRing().count(), 1);

    // The strength stays from one use to the next.
    user<effects::TColorBlendForm>([](effects::TColorBlendForm& form) {
        EXPECT_EQ(form.MasterAlphaBar->value(), fx::kLightStrengthStart - 16);
        // Escape adds no undo step.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    action("BitBtnNew29")->trigger();
    EXPECT_EQ(session().undoRing().count(), 1);
}

} // namespace
