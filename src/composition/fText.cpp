/*
 * Runs the text dialog over a picture. `picture_` is the 24-bit working copy, and `result_` is
 * that copy with the text drawn by `imaging::drawText3d`. `settings_` (font, size, colours,
 * effect, shadow, rotation) is read in `prepareShowing` and written back in `done`; `text_`
 * carries placement and everything passed to the drawing. Controls write into `settings_` and call
 * `somethingChanged`, which renders at once, while typing renders after a one-second pause.
 * Presses and moves on the pad either place the text or, in picking mode, sample the font colour.
 * `rendering_` suppresses redraws during setup, and `changed_` decides whether `done` hands a
 * result back.
 */
#include "composition/fText.h"

#include "composition/ui/PicturePad.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace composition {

namespace {

// Typing redraws only after this pause without a key, not on each key.
constexpr int kTypingPauseMs = 1000;
// Blink period of the pick hint while picking a colour.
constexpr int kBlinkMs = 200;

QSlider* makeSlider(QWidget* parent, const char* name, int minimum, int maximum, int tick)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    // A tick value of 0 or less leaves the slider without tick marks.
    if (tick > 0) {
        slider->setTickInterval(tick);
        slider->setTickPosition(QSlider::TicksBelow);
    }
    return slider;
}

QLineEdit* makeField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMaximumWidth(60);
    return field;
}

} // namespace

TTextForm::TTextForm(const imaging::Picture& picture, const QString& userDataFolder, const widgets::ToolLook& look,
                     QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , picture_(picture)
    , result_(picture)
    , userDataFolder_(userDataFolder)
{
    setObjectName(QStringLiteral("TextForm"));
    // After this every pixel is three bytes, which the pad's move handler relies on when it reads
    // `scanLine + 3 * x`. `result_` still holds the unconverted copy until the first `render`
    // replaces it.
    if (picture_.bitsPerPixel() != 24)
        picture_.convertTo(24);

    ViewLEADImage = new PicturePad(panel());
    ViewLEADImage->setObjectName(QStringLiteral("ViewLEADImage"));
    ViewLEADImage->setMinimumSize(705, 527);
    Memo1 = new QPlainTextEdit(panel());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // No wrapping, so a line only breaks where the user presses Enter.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setMaximumHeight(90);
    NxFontComboBox1 = new QFontComboBox(panel());
    NxFontComboBox1->setObjectName(QStringLiteral("NxFontComboBox1"));
    FontSizeTrackBar = makeSlider(panel(), "FontSizeTrackBar", kTextSizeMin, kTextSizeMax, 10);
    Edit2 = makeField(panel(), "Edit2");
    BitBtn2 = addButton("BitBtn2", EnterKey::LeftToDefault);
    ColorPanel = new QLabel(panel());
    ColorPanel->setObjectName(QStringLiteral("ColorPanel"));
    ColorPanel->setAutoFillBackground(true);
    ColorPanel->setAlignment(Qt::AlignCenter);
    BitBtn22 = addButton("BitBtn22", EnterKey::LeftToDefault);
    PickHelpLabel = new QLabel(panel());
    PickHelpLabel->setObjectName(QStringLiteral("PickHelpLabel"));
    PickHelpLabel->setWordWrap(true);
    // Shown only while a colour is being picked from the picture.
    PickHelpLabel->hide();
    AlignLabel = new QLabel(panel());
    AlignLabel->setObjectName(QStringLiteral("AlignLabel"));
    ComboBox2 = new QComboBox(panel());
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox1 = new QComboBox(panel());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    BitBtn3 = addButton("BitBtn3", EnterKey::LeftToDefault);
    BitBtn4 = addButton("BitBtn4", EnterKey::LeftToDefault);
    ShadowLabel = new QLabel(panel());
    ShadowLabel->setObjectName(QStringLiteral("ShadowLabel"));
    ShadowTrackBar = makeSlider(panel(), "ShadowTrackBar", 0, kTextShadowMax, 1);
    Edit4 = makeField(panel(), "Edit4");
    RotLabel = new QLabel(panel());
    RotLabel->setObjectName(QStringLiteral("RotLabel"));
    RotTrackBar = makeSlider(panel(), "RotTrackBar", 0, kTextRotationMax, 45);
    Edit3 = makeField(panel(), "Edit3");
    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::LeftToDefault);

    auto* side = new QGridLayout;
    int row = 0;
    side->addWidget(Memo1, row++, 0, 1, 3);
    side->addWidget(NxFontComboBox1, row++, 0, 1, 3);
    side->addWidget(FontSizeTrackBar, row, 0, 1, 2);
    side->addWidget(Edit2, row++, 2);
    side->addWidget(BitBtn2, row, 0);
    side->addWidget(ColorPanel, row++, 1, 1, 2);
    side->addWidget(BitBtn22, row++, 0, 1, 3);
    side->addWidget(PickHelpLabel, row++, 0, 1, 3);
    side->addWidget(AlignLabel, row++, 0, 1, 3);
    side->addWidget(ComboBox2, row++, 0, 1, 3);
    side->addWidget(ComboBox1, row++, 0, 1, 3);
    side->addWidget(BitBtn3, row, 0);
    side->addWidget(BitBtn4, row++, 1, 1, 2);
    side->addWidget(ShadowLabel, row++, 0, 1, 3);
    side->addWidget(ShadowTrackBar, row, 0, 1, 2);
    side->addWidget(Edit4, row++, 2);
    side->addWidget(RotLabel, row++, 0, 1, 3);
    side->addWidget(RotTrackBar, row, 0, 1, 2);
    side->addWidget(Edit3, row++, 2);
    side->setRowStretch(row, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(ViewLEADImage, 1);
    columns->addLayout(side);
    auto* content = addContentLayout();
    content->addLayout(columns, 1);
    content->addLayout(buttonRow({SaveBitBtn, AbortBitBtn}));

    setTabOrder(Memo1, NxFontComboBox1);
    setTabOrder(NxFontComboBox1, FontSizeTrackBar);
    setTabOrder(FontSizeTrackBar, Edit2);
    setTabOrder(Edit2, BitBtn2);
    setTabOrder(BitBtn2, BitBtn22);
    setTabOrder(BitBtn22, ComboBox2);
    setTabOrder(ComboBox2, ComboBox1);
    setTabOrder(ComboBox1, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, ShadowTrackBar);
    setTabOrder(ShadowTrackBar, Edit4);
    setTabOrder(Edit4, RotTrackBar);
    setTabOrder(RotTrackBar, Edit3);
    setTabOrder(Edit3, SaveBitBtn);
    setTabOrder(SaveBitBtn, AbortBitBtn);

    typingTimer_ = new QTimer(this);
    typingTimer_->setSingleShot(true);
    typingTimer_->setInterval(kTypingPauseMs);
    connect(typingTimer_, &QTimer::timeout, this, &TTextForm::render);
    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(kBlinkMs);
    // Swaps the hint's text colour between black and white on each tick; any other colour becomes
    // black on the first tick.
    connect(blinkTimer_, &QTimer::timeout, this, [this] {
        QPalette palette = PickHelpLabel->palette();
        const bool black = palette.color(QPalette::WindowText) == Qt::black;
        palette.setColor(QPalette::WindowText, black ? Qt::white : Qt::black);
        PickHelpLabel->setPalette(palette);
    });

    // Changes made while `rendering_` is set come from `prepareShowing`, not the user. Otherwise
    // each key restarts the one-second timer, so the text is drawn once typing pauses.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (rendering_)
            return;
        changed_ = true;
        typingTimer_->start();
    });
    connect(NxFontComboBox1, &QFontComboBox::currentFontChanged, this, [this] {
        settings_.fontName = NxFontComboBox1->currentFont().family();
        somethingChanged();
    });
    // Each slider and field pair is kept in step; invalid field input falls back to the given
    // value.
    connectNumber(FontSizeTrackBar, Edit2, kTextSizeFallback);
    connectNumber(ShadowTrackBar, Edit4, kTextShadowFallback);
    connectNumber(RotTrackBar, Edit3, kTextRotationFallback);
    // The panel is refreshed even on cancel; it then just shows the unchanged colour.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        chooseColour(settings_.fontColour, tr("Schriftfarbe"));
        showColourPanel();
        somethingChanged();
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        chooseColour(settings_.highlightColour, tr("Lichtfarbe"));
        somethingChanged();
    });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        chooseColour(settings_.shadowColour, tr("Schattenfarbe"));
        somethingChanged();
    });
    connect(BitBtn22, &QPushButton::clicked, this, &TTextForm::startPickingColour);
    // A negative index (no choice) leaves the effect as it was, but shadow visibility and drawing
    // still run.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            settings_.effect = index;
        updateShadowControls();
        somethingChanged();
    });
    // The alignment shows at the next drawing.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { text_.alignment = alignment(); });

    // In picking mode the colour was already taken while moving, so a click only ends picking and
    // draws with it. Otherwise the press starts a drag and places the text at once.
    connect(ViewLEADImage, &PicturePad::pressed, this, [this](QPoint point) {
        if (picking_) {
            picking_ = false;
            blinkTimer_->stop();
            PickHelpLabel->hide();
            ViewLEADImage->setCursor(Qt::CrossCursor);
            somethingChanged();
            return;
        }
        dragging_ = true;
        text_.rect = draggedTextRect(point, picture_.size(), alignment());
        somethingChanged();
    });
    connect(ViewLEADImage, &PicturePad::moved, this, [this](QPoint point) {
        if (picking_) {
            // Only points inside the picture are sampled. The bytes are in blue, green, red order,
            // hence the reversed `qRgb` arguments. The panel updates live, but the text is redrawn
            // only on the click.
            if (picture_.rect().contains(point)) {
                const uchar* bgr = picture_.scanLine(point.y()) + 3 * point.x();
                settings_.fontColour = qRgb(bgr[2], bgr[1], bgr[0]);
                showColourPanel();
            }
            return;
        }
        if (!dragging_)
            return;
        text_.rect = draggedTextRect(point, picture_.size(), alignment());
        somethingChanged();
    });
    // Ends the drag; moves without a press then leave the text where it is.
    connect(ViewLEADImage, &PicturePad::released, this, [this] { dragging_ = false; });
    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

QString TTextForm::ownTitle() const
{
    return tr("Text");
}

void TTextForm::retranslateUi()
{
    // Blocked, so clearing and refilling the combos does not reset the effect or redraw. Both
    // indices are saved first and restored after.
    const QSignalBlocker styles(ComboBox1);
    const QSignalBlocker alignments(ComboBox2);
    const int style = ComboBox1->currentIndex();
    const int align = ComboBox2->currentIndex();
    BitBtn2->setText(tr("Schriftfarbe"));
    BitBtn22->setText(tr("Farbe aus Bild ermitteln"));
    PickHelpLabel->setText(tr("Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!"));
    AlignLabel->setText(tr("Ausrichtung mehrzeiliger Text"));
    ComboBox2->clear();
    ComboBox2->addItems({tr("Zentriert"), tr("Linksbündig"), tr("Rechtsbündig")});
    // An empty combo reports -1, so the first fill falls back to centred. The style index is
    // restored as is, and -1 shows the placeholder.
    ComboBox2->setCurrentIndex(std::max(0, align));
    ComboBox1->clear();
    ComboBox1->setPlaceholderText(tr("Texteffekt -bitte auswählen - "));
    // Item order must match `imaging::TextLook`: `render` casts the index to it, and
    // `updateShadowControls` compares it with DropShadow.
    ComboBox1->addItems({tr("kein Effekt"), tr("Eingesetzt leicht"), tr("Eingesetzt extra leicht"),
                         tr("Eingesetzt fett"), tr("Eingesetzt extra fett"), tr("Hervorgehoben leicht"),
                         tr("Hervorgehoben fett"), tr("Hervorgehoben extra fett"), tr("Hervorgehoben extra leicht"),
                         tr("Schatten fallend"), tr("Schatten Block"), tr("Schatten und Rahmen")});
    ComboBox1->setCurrentIndex(style);
    BitBtn3->setText(tr("Lichtfarbe"));
    BitBtn4->setText(tr("Schattenfarbe"));
    ShadowLabel->setText(tr("Schattenabstand"));
    RotLabel->setText(tr("Drehung"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
}

void TTextForm::prepareShowing()
{
    // Set so that every handler fired below returns early; the one `render` at the end then draws.
    rendering_ = true;
    settings_ = readTextSettings(userDataFolder_);
    // Each showing starts with fresh placement at the start rectangle.
    text_ = {};
    text_.rect = startTextRect(picture_.size());
    {
        const QSignalBlocker font(NxFontComboBox1);
        NxFontComboBox1->setCurrentFont(QFont(settings_.fontName));
        const QSignalBlocker size(FontSizeTrackBar);
        FontSizeTrackBar->setValue(settings_.size);
        // Value signals are blocked, so each field is filled by hand, with the value after the
        // slider clamped it to its range.
        Edit2->setText(QString::number(FontSizeTrackBar->value()));
        const QSignalBlocker rotation(RotTrackBar);
        RotTrackBar->setValue(settings_.rotation);
        Edit3->setText(QString::number(RotTrackBar->value()));
        const QSignalBlocker shadow(ShadowTrackBar);
        ShadowTrackBar->setValue(settings_.shadow);
        Edit4->setText(QString::number(ShadowTrackBar->value()));
        const QSignalBlocker style(ComboBox1);
        ComboBox1->setCurrentIndex(settings_.effect);
        const QSignalBlocker align(ComboBox2);
        // Alignment always starts centred; it is not part of the stored settings.
        ComboBox2->setCurrentIndex(0);
        const QSignalBlocker memo(Memo1);
        Memo1->setPlainText(tr("Ihr Text"));
    }
    updateShadowControls();
    showColourPanel();
    rendering_ = false;
    // The initial drawing is not a user change, hence `changed_` is cleared after it.
    render();
    changed_ = false;
    Memo1->setFocus();
}

void TTextForm::connectNumber(QSlider* slider, QLineEdit* field, int fallback)
{
    // Which setting a slider writes is chosen by comparing pointers; any slider other than size
    // and shadow counts as rotation.
    connect(slider, &QSlider::valueChanged, this, [this, slider, field](int value) {
        field->setText(QString::number(value));
        if (slider == FontSizeTrackBar)
            settings_.size = value;
        else if (slider == ShadowTrackBar)
            settings_.shadow = value;
        else
            settings_.rotation = value;
        somethingChanged();
    });
    // Parses the field, or uses the fallback; `setValue` clamps to the range. The field is
    // rewritten from the slider because an unchanged value emits no `valueChanged`. For example,
    // 9999 for size becomes `kTextSizeMax`.
    connect(field, &QLineEdit::editingFinished, this, [slider, field, fallback] {
        slider->setValue(numberOrFallback(field->text(), fallback));
        field->setText(QString::number(slider->value()));
    });
}

imaging::TextAlignment TTextForm::alignment() const
{
    // Index 0, and -1 when empty, both mean centred.
    switch (ComboBox2->currentIndex()) {
    case 1: return imaging::TextAlignment::LeftTop;
    case 2: return imaging::TextAlignment::RightTop;
    default: return imaging::TextAlignment::Centred;
    }
}

void TTextForm::somethingChanged()
{
    // No redraws and no change mark while `prepareShowing` fills the controls.
    if (rendering_)
        return;
    changed_ = true;
    render();
}

void TTextForm::showColourPanel()
{
    const QRgb c = settings_.fontColour;
    QPalette palette = ColorPanel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(c));
    // The text colour is the inverse of the background, keeping the numbers readable. For example,
    // 200,10,10 gets 55,245,245.
    palette.setColor(QPalette::WindowText, QColor(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)));
    ColorPanel->setPalette(palette);
    ColorPanel->setText(QStringLiteral("  R:%1  G:%2  B:%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)));
}

void TTextForm::updateShadowControls()
{
    // Every effect from DropShadow onward in `TextLook` shows the shadow controls.
    const bool shadows = settings_.effect >= int(imaging::TextLook::DropShadow);
    for (QWidget* w : std::initializer_list<QWidget*>{ShadowLabel, ShadowTrackBar, Edit4})
        w->setVisible(shadows);
}

void TTextForm::chooseColour(QRgb& colour, const QString& title)
{
    // Cancelling the picker leaves the colour as it was.
    if (const auto chosen = widgets::DialogService::instance().pickColour(this, title, QColor::fromRgb(colour)))
        colour = chosen->rgb();
}

void TTextForm::startPickingColour()
{
    picking_ = true;
    ViewLEADImage->setCursor(Qt::UpArrowCursor);
    PickHelpLabel->show();
    blinkTimer_->start();
}

void TTextForm::render()
{
    if (rendering_)
        return;
    const QString typed = Memo1->toPlainText();
    // When rotation is not allowed for this text, it is reset to 0 in the slider, field and
    // settings, and the message is shown. Nothing is drawn; the old result stays. The block stops
    // the reset from re-entering `render`.
    if (!rotationAllowed(typed, RotTrackBar->value())) {
        {
            const QSignalBlocker block(RotTrackBar);
            RotTrackBar->setValue(0);
        }
        settings_.rotation = 0;
        Edit3->setText(QStringLiteral("0"));
        widgets::DialogService::instance().information(this, windowTitle(),
                                                       tr("Rotation nur mit einzeiligem Text möglich!"));
        return;
    }
    const widgets::WaitCursor wait;
    text_.text = typed;
    text_.font = QFont(settings_.fontName);
    // The pixel size is derived from the chosen size and the picture's size.
    text_.font.setPixelSize(pictureFontPixels(settings_.size, picture_.size()));
    // Degrees times ten, so 45 becomes 450.
    text_.tenthsOfDegree = settings_.rotation * 10;
    text_.look = imaging::TextLook(settings_.effect);
    text_.alignment = alignment();
    // The same shadow distance is used on both axes.
    text_.shadow = {settings_.shadow, settings_.shadow};
    text_.colour = settings_.fontColour;
    // Without a look the light takes the text's own colour.
    text_.highlight = text_.look == imaging::TextLook::Normal ? settings_.fontColour : settings_.highlightColour;
    text_.shadowColour = settings_.shadowColour;
    // The text is drawn on a fresh copy each time, so earlier drawings never pile up.
    result_ = picture_;
    imaging::drawText3d(result_, text_);
    ViewLEADImage->setPicture(result_);
}

void TTextForm::done(int result)
{
    // A pending typing redraw must not fire after closing; instead it is done here if the typed
    // text was never drawn.
    typingTimer_->stop();
    if (changed_ && Memo1->toPlainText() != text_.text)
        render(); // typing not drawn yet
    // Unchanged always closes as Rejected, even on OK. A change closed by Cancel or Escape asks
    // whether to keep it, and OK with changes is accepted.
    int outcome = result;
    if (!changed_) {
        outcome = QDialog::Rejected; // nothing to hand back
    } else if (result != QDialog::Accepted) {
        outcome = widgets::DialogService::instance().ask(this, QString(), tr("Änderungen speichern?"))
            ? QDialog::Accepted
            : QDialog::Rejected;
    }
    // Any pick in progress is cancelled so the next showing starts in normal mode.
    picking_ = false;
    blinkTimer_->stop();
    PickHelpLabel->hide();
    ViewLEADImage->setCursor(Qt::CrossCursor);
    // Settings are saved whatever the outcome, so the next showing starts from them.
    writeTextSettings(userDataFolder_, settings_);
    ToolWindowShell::done(outcome);
}

} // namespace composition
