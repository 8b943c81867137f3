/*
 * The text-object dialog: the constructor reads the saved text settings once into settings_, seeds
 * the font box and the shadow slider from them, and wires the controls. The colour buttons write
 * their picks straight into settings_, while the shadow slider and its number field are kept in
 * step with each other. parameters() combines settings_ with the current controls. accept() first
 * applies the number field, then saves parameters() and only then closes, so the next dialog opens
 * with what was confirmed.
 */
#include "composition/fPicInPicFont.h"

#include "composition/PicInPicTextSettings.h"
#include "composition/TextSettings.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/SliderRows.h"

#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace composition {

// settings_ supplies the colours that parameters() returns; after this point only pickColour
// changes it.
TPicInPicFontForm::TPicInPicFontForm(const QString& userDataFolder, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent)
    , userDataFolder_(userDataFolder)
    , settings_(readPicInPicTextSettings(userDataFolder))
{
    setObjectName(QStringLiteral("PicInPicFontForm"));
    TextLabel = widgets::namedLabel(panel(), "TextLabel");
    TextEdit = new QLineEdit(panel());
    TextEdit->setObjectName(QStringLiteral("TextEdit"));
    TextEdit->setMinimumWidth(320);
    FontLabel = widgets::namedLabel(panel(), "FontLabel");
    FontBox = new QFontComboBox(panel());
    FontBox->setObjectName(QStringLiteral("FontBox"));
    FontBox->setCurrentFont(QFont(settings_.fontFamily));
    FontColourButton = addButton("FontColourButton", EnterKey::LeftToDefault);
    ShadowColourButton = addButton("ShadowColourButton", EnterKey::LeftToDefault);
    ShadowLabel = widgets::namedLabel(panel(), "ShadowLabel");
    // The slider's range comes from the fx limits and it starts at the saved shadow distance,
    // which makes the slider the value that parameters() reads.
    ShadowSlider = widgets::namedSlider(panel(), "ShadowSlider", fx::kTextObjectShadowMinimum,
                                        fx::kTextObjectShadowMaximum, settings_.shadow);
    ShadowEdit = new QLineEdit(QString::number(settings_.shadow), panel());
    ShadowEdit->setObjectName(QStringLiteral("ShadowEdit"));
    ShadowEdit->setMaximumWidth(60);
    OKButton = addButton("OKButton", EnterKey::Presses);
    CancelButton = addButton("CancelButton", EnterKey::LeftToDefault);

    auto* content = addContentLayout();
    auto* grid = new QGridLayout;
    grid->addWidget(TextLabel, 0, 0);
    grid->addWidget(TextEdit, 0, 1, 1, 2);
    grid->addWidget(FontLabel, 1, 0);
    grid->addWidget(FontBox, 1, 1, 1, 2);
    grid->addWidget(FontColourButton, 2, 1);
    grid->addWidget(ShadowColourButton, 2, 2);
    grid->addWidget(ShadowLabel, 3, 0);
    grid->addWidget(ShadowSlider, 3, 1);
    grid->addWidget(ShadowEdit, 3, 2);
    content->addLayout(grid);
    content->addStretch();
    content->addLayout(buttonRow({OKButton, CancelButton}));
    // Each setTabOrder call links the previous widget to the next, so Tab runs from text, font,
    // both colour buttons, slider, number, OK to Cancel.
    QWidget* previous = TextEdit;
    for (QWidget* next : std::initializer_list<QWidget*>{FontBox, FontColourButton, ShadowColourButton, ShadowSlider,
                                                         ShadowEdit, OKButton, CancelButton}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The member is passed by reference, so a picked colour lands in settings_ directly.
    connect(FontColourButton, &QPushButton::clicked, this,
            [this] { pickColour(settings_.fontColour, tr("Schriftfarbe")); });
    connect(ShadowColourButton, &QPushButton::clicked, this,
            [this] { pickColour(settings_.shadowColour, tr("Schattenfarbe")); });
    connect(ShadowSlider, &QSlider::valueChanged, this, [this](int value) {
        // The number field's signals stay quiet while the slider writes its value into it.
        const QSignalBlocker block(ShadowEdit);
        ShadowEdit->setText(QString::number(value));
    });
    // Only finished editing (Enter or leaving the field) moves the slider; single keystrokes do
    // not.
    connect(ShadowEdit, &QLineEdit::editingFinished, this, &TPicInPicFontForm::shadowTyped);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    finishBuilding();
}

QString TPicInPicFontForm::ownTitle() const
{
    return tr("Text");
}

void TPicInPicFontForm::retranslateUi()
{
    TextLabel->setText(tr("Text:"));
    FontLabel->setText(tr("Schrift:"));
    FontColourButton->setText(tr("Schriftfarbe"));
    ShadowColourButton->setText(tr("Schattenfarbe"));
    ShadowLabel->setText(tr("Schattenabstand"));
    OKButton->setText(tr("OK"));
    CancelButton->setText(tr("Abbrechen"));
}

void TPicInPicFontForm::prepareShowing()
{
    // The empty text gets the placeholder, which is selected so that typing replaces it.
    if (TextEdit->text().isEmpty())
        TextEdit->setText(tr("Ihr Text"));
    TextEdit->selectAll();
    TextEdit->setFocus();
}

void TPicInPicFontForm::pickColour(QRgb& colour, const QString& title)
{
    const auto picked = widgets::DialogService::instance().pickColour(this, title, QColor::fromRgb(colour));
    // A cancelled dialog or an invalid colour leaves the colour as it was.
    if (picked && picked->isValid())
        colour = picked->rgb();
}

void TPicInPicFontForm::shadowTyped()
{
    bool ok = false;
    // Surrounding spaces are dropped, so " 7 " reads as 7, while "7px" fails.
    const int typed = ShadowEdit->text().trimmed().toInt(&ok);
    // Anything that is not a number or lies outside the fx limits resets both field and slider to
    // the fallback; for example "abc" becomes the fallback.
    if (!ok || typed < fx::kTextObjectShadowMinimum || typed > fx::kTextObjectShadowMaximum) {
        ShadowEdit->setText(QString::number(kPicInPicShadowFallback));
        ShadowSlider->setValue(kPicInPicShadowFallback);
        return;
    }
    ShadowSlider->setValue(typed);
}

fx::TextObjectParameters TPicInPicFontForm::parameters() const
{
    // Copying settings_ keeps the stored and picked colours; text, font family and shadow then
    // come from the controls.
    fx::TextObjectParameters text = settings_;
    text.text = TextEdit->text().isEmpty() ? tr("Ihr Text") : TextEdit->text();
    text.fontFamily = FontBox->currentFont().family();
    text.shadow = ShadowSlider->value();
    return text;
}

void TPicInPicFontForm::accept()
{
    // This applies the number field even if its editing never finished, so the saved shadow
    // matches what the field shows.
    shadowTyped();
    writePicInPicTextSettings(userDataFolder_, parameters());
    ToolWindowShell::accept();
}

} // namespace composition
