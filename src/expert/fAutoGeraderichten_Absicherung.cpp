/*
 * Shows the warning notice for automatic straightening and lets the user go on only after ticking
 * the box. The box writes straight into the caller's understood flag, so its state carries over to
 * the next showing. The window ends only through finish, which sets FMayClose before calling done.
 * Weiter returns Accepted, while Abbrechen, Escape and reject return kNoticeAbort.
 */
#include "expert/fAutoGeraderichten_Absicherung.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace expert {

TAbsicherungAutoGeradeForm::TAbsicherungAutoGeradeForm(ExpertHandOver& handOver, bool& understood,
                                                       const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent), handOver_(handOver), understood_(understood)
{
    setObjectName(QStringLiteral("AbsicherungAutoGeradeForm"));
    QVBoxLayout* content = addContentLayout();
    Heading = addHeading("Heading", 1.5);
    content->addWidget(Heading);
    auto* warningRow = new QHBoxLayout;
    auto* icon = new QLabel(panel());
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    WarningLabel = addHeading("WarningLabel", 1.3);
    warningRow->addWidget(icon);
    warningRow->addWidget(WarningLabel, 1);
    content->addLayout(warningRow);
    NoticeText = new QLabel(panel());
    NoticeText->setObjectName(QStringLiteral("NoticeText"));
    NoticeText->setWordWrap(true);
    NoticeText->setMinimumWidth(520);
    content->addWidget(NoticeText);
    UnderstoodCheckBox = new QCheckBox(panel());
    UnderstoodCheckBox->setObjectName(QStringLiteral("UnderstoodCheckBox"));
    content->addWidget(UnderstoodCheckBox);
    NextButton = addButton("NextButton", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::PressesWhenFocused);
    content->addLayout(buttonRow({NextButton, AbortBitBtn}));

    // Each toggle updates the caller's flag at once, and Weiter is enabled only while the box is
    // ticked.
    connect(UnderstoodCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        understood_ = on;
        NextButton->setEnabled(on);
    });
    connect(NextButton, &QPushButton::clicked, this, [this] { finish(QDialog::Accepted); });
    // Only this button clears the hand-over's result flag; Escape and reject end with the same
    // code but leave the flag alone.
    connect(AbortBitBtn, &QPushButton::clicked, this, [this] {
        handOver_.clearResult();
        finish(kNoticeAbort);
    });
    finishBuilding();
}

QString TAbsicherungAutoGeradeForm::ownTitle() const { return tr("Automatisch gerade richten"); }

void TAbsicherungAutoGeradeForm::retranslateUi()
{
    Heading->setText(tr("Wichtiger Hinweis"));
    WarningLabel->setText(tr("Achtung"));
    NoticeText->setText(
        tr("Automatisches gerade richten funktioniert NICHT für Häuser, Gebäude, Landschaften, Menschen etc.") + "\n\n"
        + tr("Landschaften, Menschen, Häuser und Gebäude haben nicht unbedingt waagerechte oder senkrechte Kanten. "
             "Dreidimensionale Objekte brauchen mehrere Schritte, um gerade gerichtet zu werden.")
        + "\n\n"
        + tr("Es ist technisch unmöglich, solche Bilder automatisch gerade zu richten. Diese Funktion beherrscht "
             "weltweit kein Programm - siehe Abhandlungen im Internet.")
        + "\n\n"
        + tr("Automatisches Geraderichten dient zum gerade richten von Bildern, welche eine horizontale oder "
             "vertikale Kante haben! Zum Beispiel eingescannte Dokumente, Bücher, fotografierte rechteckige Objekte "
             "wie Gemälde oder Aufnahmen vom Horizont am Meer.")
        + "\n\n"
        + tr("Für alle anderen Bilder verwenden Sie bitte die Funktion \"Bild frei drehen\" und schneiden das Bild "
             "danach zu."));
    UnderstoodCheckBox->setText(tr("Ich habe das verstanden!"));
    NextButton->setText(tr("Weiter"));
    AbortBitBtn->setText(tr("Abbrechen"));
}

void TAbsicherungAutoGeradeForm::prepareShowing()
{
    // FMayClose is reset on every showing, so the close box is refused until a button or Escape
    // ends the window.
    FMayClose = false;
    UnderstoodCheckBox->setChecked(understood_);
    // Set explicitly because setChecked emits toggled only when the state changes, so an unchanged
    // box would not update the button.
    NextButton->setEnabled(UnderstoodCheckBox->isChecked());
    UnderstoodCheckBox->setFocus();
}

void TAbsicherungAutoGeradeForm::finish(int result)
{
    // FMayClose is set first, so closeEvent lets the window close from this point on.
    FMayClose = true;
    done(result);
}

void TAbsicherungAutoGeradeForm::reject()
{
    // Escape (and any reject from outside): Abort, allowed to close.
    finish(kNoticeAbort);
}

void TAbsicherungAutoGeradeForm::keyPressEvent(QKeyEvent* event)
{
    // Escape is handled here rather than by the base class, so it always ends through finish with
    // kNoticeAbort.
    if (event->key() == Qt::Key_Escape) {
        finish(kNoticeAbort);
        return;
    }
    ToolWindowShell::keyPressEvent(event);
}

void TAbsicherungAutoGeradeForm::closeEvent(QCloseEvent* event)
{
    // A close request before finish is ignored and the window stays open.
    if (!FMayClose) {
        event->ignore();
        return;
    }
    ToolWindowShell::closeEvent(event);
}

} // namespace expert
