/*
 * Checks the size dialog in its two uses: resizing an existing picture, where a lock keeps the
 * aspect ratio and sizes above the limit are refused, and making a new picture from fixed paper
 * formats, shown in pixels, millimetres or inches. Each test prepares the form for one use before
 * showing it. The chosen size is read back through newWidth and newHeight after the dialog is
 * accepted.
 */
#include "WindowTestFixture.h"

#include "editor/fSize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

class SizeFormTest : public WindowTest {
protected:
    // Looks a child up by object name and records a test failure naming it if it is missing. The
    // result can still be null, so callers must not rely on it after a failure.
    template <class T>
    T* child(const char* name)
    {
        T* w = form.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Focus and a full selection make the typed digits replace the value, as the user would type
    // them.
    void typeInto(QSpinBox* spin, int value)
    {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
    }
    editor::TSizeForm form{look()};
};

TEST_F(SizeFormTest, WidthWithLockSetsHeightOnceAndEnterAccepts)
{
    // Prepared with a 4000 x 3000 picture, the width starts at 4000 and the aspect lock starts
    // ticked.
    form.prepareForResize(4000, 3000);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Korvani 2018"));
    auto* w = child<QSpinBox>("SpinEditW");
    auto* h = child<QSpinBox>("SpinEditH");
    EXPECT_EQ(w->value(), 4000);
    EXPECT_TRUE(child<QCheckBox>("SeitenCheckBox")->isChecked());

    w->selectAll();
    QSignalSpy heightChanges(h, &QSpinBox::valueChanged);
    QSignalSpy widthChanges(w, &QSpinBox::valueChanged);
    // With the lock on, width 2000 gives height 3000 * 2000 / 4000 = 1500.
    w->setValue(2000);
    EXPECT_EQ(h->value(), 1500);
    EXPECT_EQ(heightChanges.count(), 0);  // updated with its handler off: no bounce
    EXPECT_EQ(widthChanges.count(), 1);

    // Return accepts, and the new size can then be read back from the form.
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.newWidth(), 2000);
    EXPECT_EQ(form.newHeight(), 1500);
}

TEST_F(SizeFormTest, TooLargeIsRefusedWithAMessageAndTheWindowStays)
{
    // Square 5000 x 5000, so the typed width 5001 goes past the allowed size.
    form.prepareForResize(5000, 5000);
    form.setProportionBox(true, false);
    form.show();
    auto* w = child<QSpinBox>("SpinEditW");
    typeInto(w, 5001);
    ASSERT_EQ(w->value(), 5001);

    dialogs().queueMessage(widgets::DialogKind::Warning);
    // Return with the oversized width shows a warning and leaves the form open.
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    ASSERT_FALSE(dialogs().log().empty());
    EXPECT_TRUE(dialogs().log().back().text.startsWith(
        QStringLiteral("Ihr Bild überschreitet die Maximal zulässige Bildgröße.")));

    // 5000 is within the limit here, so the OK button then accepts.
    typeInto(w, 5000);
    QTest::mouseClick(child<QPushButton>("OKBitBtn"), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.newWidth(), 5000);
}

TEST_F(SizeFormTest, EscapeCancels)
{
    form.prepareForResize(800, 600);
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(SizeFormTest, NewPictureFixedFormatsAndUnits)
{
    // For a new picture there is no lock box, the formats list starts with nothing selected, and
    // the orientation choice is hidden.
    form.prepareForNewPicture();
    form.show();
    EXPECT_FALSE(child<QCheckBox>("SeitenCheckBox")->isVisible());
    auto* formats = child<QComboBox>("AngepasstComboBox");
    EXPECT_TRUE(formats->isVisible());
    EXPECT_EQ(formats->currentIndex(), -1);
    EXPECT_FALSE(child<QRadioButton>("QuerRadioButton")->isVisible());

    formats->setCurrentIndex(0);  // A4
    // Calling setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand to
    // act like a user's choice.
    emit formats->activated(0);
    EXPECT_TRUE(child<QRadioButton>("QuerRadioButton")->isVisible());
    EXPECT_TRUE(child<QGroupBox>("cmGroupBox")->isVisible());
    EXPECT_EQ(child<QLabel>("BreitLabel")->text(), QStringLiteral("Breite in mm"));
    EXPECT_EQ(child<QComboBox>("DPIComboBox")->currentText(), QStringLiteral("150 dpi"));

    QTest::mouseClick(child<QRadioButton>("QuerRadioButton"), Qt::LeftButton);
    // Landscape A4 is 297 mm wide: 297 / 25.4 * 150 dpi = 1753.9, which rounds to 1754.
    EXPECT_EQ(form.calculator().width(), 1754);

    // Pixel -> inch shows pixels / dpi.
    auto* unit = child<QComboBox>("EinheitComboBox");
    // Unit index 0 shows pixels, which hides the millimetre group and puts 1754 into the width
    // box.
    unit->setCurrentIndex(0);
    EXPECT_FALSE(child<QGroupBox>("cmGroupBox")->isVisible());
    EXPECT_EQ(child<QSpinBox>("SpinEditW")->value(), 1754);
    unit->setCurrentIndex(3);
    EXPECT_EQ(child<QLabel>("HochLabel")->text(), QStringLiteral("Höhe in inch"));
    // 1754 / 150 = 11.693, shown with two decimals in the current locale's format.
    EXPECT_EQ(child<QLineEdit>("BreitEdit")->text(), QLocale().toString(11.69, 'f', 2));

    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The short side is 210 / 25.4 * 150 = 1240.2, giving 1240.
    EXPECT_EQ(QSize(form.newWidth(), form.newHeight()), QSize(1754, 1240));
}

} // namespace
