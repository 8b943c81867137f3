/*
 * Lays out the red-eye controls in one column, keeps their texts in retranslate(), and turns
 * button clicks, link activations and the Enter and Escape keys into signals. The owner reads
 * eyeIndex(), threshold() and lightness() when it acts on them. Moving a slider only refreshes the
 * number labels. The undo button starts disabled and changes only through setUndoEnabled().
 */
#include "editor/ui/RedeyePanel.h"

#include "editor/RedEyeRemoval.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace editor {

namespace {

// A rich-text label whose link emits linkActivated on mouse or keyboard use; TabFocus makes it
// reachable with Tab, which the tab chain at the end of the constructor relies on.
QLabel* makeLink(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

QSlider* makeSlider(QWidget* parent, const char* name, int minimum, int maximum, int start)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    slider->setValue(start);
    // Page Up/Down and clicks in the groove move the slider by 10.
    slider->setPageStep(10);
    return slider;
}

} // namespace

RedeyePanel::RedeyePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RedeyePanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);

    HeadingLabel = new QLabel(this);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    QFont bold = HeadingLabel->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    HeadingLabel->setFont(bold);
    column->addWidget(HeadingLabel);

    InstructionLabel = new QLabel(this);
    InstructionLabel->setObjectName(QStringLiteral("InstructionLabel"));
    InstructionLabel->setWordWrap(true);
    column->addWidget(InstructionLabel);
    column->addSpacing(8);

    EyeColorLabel = new QLabel(this);
    EyeColorLabel->setObjectName(QStringLiteral("EyeColorLabel"));
    EyeColorComboBox = new QComboBox(this);
    EyeColorComboBox->setObjectName(QStringLiteral("EyeColorComboBox"));
    // One empty item per entry of eyeColours(); retranslate() fills in the texts by the same
    // indices, so the list and its captions stay in step.
    for (std::size_t i = 0; i < eyeColours().size(); ++i)
        EyeColorComboBox->addItem(QString());
    // The first colour is the starting choice, so eyeIndex() is 0 after construction unless
    // eyeColours() is empty.
    EyeColorComboBox->setCurrentIndex(0);
    EyeColorLabel->setBuddy(EyeColorComboBox);
    column->addWidget(EyeColorLabel);
    column->addWidget(EyeColorComboBox);

    auto* sliders = new QGridLayout;
    LightnessCaption = new QLabel(this);
    LightnessCaption->setObjectName(QStringLiteral("LightnessCaption"));
    LighnessTrackBar = makeSlider(this, "LighnessTrackBar", kRedeyeLightnessMin, kRedeyeLightnessMax,
                                  kRedeyeLightnessStart);
    LightnessLabel = new QLabel(this);
    LightnessLabel->setObjectName(QStringLiteral("LightnessLabel"));
    ThresholdCaption = new QLabel(this);
    ThresholdCaption->setObjectName(QStringLiteral("ThresholdCaption"));
    ThersholdTrackBar = makeSlider(this, "ThersholdTrackBar", kRedeyeThresholdMin, kRedeyeThresholdMax,
                                   kRedeyeThresholdStart);
    TresholdLabel = new QLabel(this);
    TresholdLabel->setObjectName(QStringLiteral("TresholdLabel"));
    for (QLabel* value : {LightnessLabel, TresholdLabel}) {
        // Each number label is at least as wide as "0000" in the panel's font, so values of up to
        // four digits fit without the grid column resizing as a slider moves.
        value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Each caption is its slider's buddy, so a mnemonic in a translated caption moves the focus to
    // that slider.
    LightnessCaption->setBuddy(LighnessTrackBar);
    ThresholdCaption->setBuddy(ThersholdTrackBar);
    // Rows 0 and 2 hold the captions across both columns; rows 1 and 3 hold each slider with its
    // number to the right.
    sliders->addWidget(LightnessCaption, 0, 0, 1, 2);
    sliders->addWidget(LighnessTrackBar, 1, 0);
    sliders->addWidget(LightnessLabel, 1, 1);
    sliders->addWidget(ThresholdCaption, 2, 0, 1, 2);
    sliders->addWidget(ThersholdTrackBar, 3, 0);
    sliders->addWidget(TresholdLabel, 3, 1);
    column->addLayout(sliders);
    column->addSpacing(8);

    DoBitBtn = new QPushButton(this);
    DoBitBtn->setObjectName(QStringLiteral("DoBitBtn"));
    RedeyeUndoBitBtn = new QPushButton(this);
    RedeyeUndoBitBtn->setObjectName(QStringLiteral("RedeyeUndoBitBtn"));
    RedeyeUndoBitBtn->setEnabled(false);
    RoteAugenZurueckBitBtn = new QPushButton(this);
    RoteAugenZurueckBitBtn->setObjectName(QStringLiteral("RoteAugenZurueckBitBtn"));
    for (QPushButton* button : {DoBitBtn, RedeyeUndoBitBtn, RoteAugenZurueckBitBtn}) {
        button->setMinimumHeight(32);
        column->addWidget(button);
    }
    column->addSpacing(8);
    RoteAugenHelpLabel = makeLink(this, "RoteAugenHelpLabel");
    RoteAugenVideoLabel = makeLink(this, "RoteAugenVideoLabel");
    column->addWidget(RoteAugenHelpLabel);
    column->addWidget(RoteAugenVideoLabel);
    column->addStretch();

    // Tab goes through the colour list, lightness, threshold, the three buttons and then the two
    // links.
    setTabOrder(EyeColorComboBox, LighnessTrackBar);
    setTabOrder(LighnessTrackBar, ThersholdTrackBar);
    setTabOrder(ThersholdTrackBar, DoBitBtn);
    setTabOrder(DoBitBtn, RedeyeUndoBitBtn);
    setTabOrder(RedeyeUndoBitBtn, RoteAugenZurueckBitBtn);
    setTabOrder(RoteAugenZurueckBitBtn, RoteAugenHelpLabel);
    setTabOrder(RoteAugenHelpLabel, RoteAugenVideoLabel);

    // updateValueLabels ignores the new value it is handed and reads both sliders itself, so a
    // move of either slider refreshes both labels.
    connect(LighnessTrackBar, &QSlider::valueChanged, this, &RedeyePanel::updateValueLabels);
    connect(ThersholdTrackBar, &QSlider::valueChanged, this, &RedeyePanel::updateValueLabels);
    connect(DoBitBtn, &QPushButton::clicked, this, &RedeyePanel::applyRequested);
    connect(RedeyeUndoBitBtn, &QPushButton::clicked, this, &RedeyePanel::undoRequested);
    connect(RoteAugenZurueckBitBtn, &QPushButton::clicked, this, &RedeyePanel::doneRequested);
    // The href that linkActivated carries is dropped: each link label has its own signal, whatever
    // its href says.
    connect(RoteAugenHelpLabel, &QLabel::linkActivated, this, &RedeyePanel::helpRequested);
    connect(RoteAugenVideoLabel, &QLabel::linkActivated, this, &RedeyePanel::videoRequested);

    // The texts and number labels are set once here, because the sliders got their starting values
    // before these connections existed, so no valueChanged has fired.
    retranslate();
    updateValueLabels();
}

int RedeyePanel::eyeIndex() const { return EyeColorComboBox->currentIndex(); }
int RedeyePanel::threshold() const { return ThersholdTrackBar->value(); }
int RedeyePanel::lightness() const { return LighnessTrackBar->value(); }

void RedeyePanel::setVideoLinkShown(bool on) { RoteAugenVideoLabel->setVisible(on); }

void RedeyePanel::setUndoEnabled(bool on) { RedeyeUndoBitBtn->setEnabled(on); }

void RedeyePanel::retranslate()
{
    HeadingLabel->setText(tr("Rote Augen entfernen"));
    InstructionLabel->setText(
        tr("Markieren Sie den Bereich des Bildes mit den roten Augen. Ziehen Sie hierzu mit "
           "gedrückter Maustaste über das Bild. Wählen Sie die Einstellungen zum \"Rote Augen\" "
           "entfernen. Drücken Sie anschließend auf den \"Rote Augen entfernen\" Knopf"));
    EyeColorLabel->setText(tr("Augenfarbe"));
    const auto colours = eyeColours();
    for (std::size_t i = 0; i < colours.size(); ++i)
        EyeColorComboBox->setItemText(int(i), QCoreApplication::translate("editor::RedeyePanel", colours[i].name));
    LightnessCaption->setText(tr("Augenhelligkeit / Leuchtkraft:"));
    ThresholdCaption->setText(tr("Augen - Auffindbarkeitsschwelle"));
    DoBitBtn->setText(tr("Rote Augen entfernen"));
    RedeyeUndoBitBtn->setText(tr("Bearbeitung rückgängig"));
    RoteAugenZurueckBitBtn->setText(tr("Fertig - Zurück"));
    // The caption is escaped before it goes into the link markup, so a translation containing "<"
    // or "&" stays text.
    RoteAugenHelpLabel->setText(QStringLiteral("<a href=\"help\">%1</a>").arg(tr("mehr Hilfe...").toHtmlEscaped()));
    RoteAugenVideoLabel->setText(
        QStringLiteral("<a href=\"video\">%1</a>").arg(tr("Übungsvideo starten...").toHtmlEscaped()));
}

void RedeyePanel::updateValueLabels()
{
    LightnessLabel->setText(QString::number(LighnessTrackBar->value()));
    TresholdLabel->setText(QString::number(ThersholdTrackBar->value()));
}

void RedeyePanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a focused button presses that button; anywhere else it applies.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button->hasFocus() && button->isEnabled() && isAncestorOf(button))
            button->click();
        else if (DoBitBtn->isEnabled())
            emit applyRequested();
        // Accepting keeps Enter from going on to the parent widget.
        event->accept();
        return;
    case Qt::Key_Escape:
        // Escape asks for "Fertig - Zurück" directly, without going through the button.
        emit doneRequested();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace editor
