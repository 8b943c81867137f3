/*
 * Builds the print selection window as a column of six buttons whose position i equals the
 * PrintChoice value i, so a click stores that choice and accepts the dialog. retranslateUi gives
 * each button two lines, its name and what it does. prepareShowing resets the choice to None, and
 * runSelectPrintMode turns any result but Accepted into None.
 */
#include "print/fSelectPrintMode.h"

#include "widgets/ui/DialogService.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace print {

TSelectPrintModeForm::TSelectPrintModeForm(const widgets::ToolLook& look, bool calendarAvailable, QWidget* parent)
    : ToolWindowShell(look, parent)
{
    setObjectName(QStringLiteral("SelectPrintModeForm"));
    HeadingLabel = addHeading("HeadingLabel", 1.3);
    auto* content = addContentLayout(QMargins(16, 12, 16, 16));
    content->addWidget(HeadingLabel);
    QWidget* previous = nullptr;
    // The buttons are made in PrintChoice order, Direct through Calendar, and entry() indexes
    // entries_ by the enum value, so this order must match the enum.
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(panel());
        button->setObjectName(QStringLiteral("PrintChoice%1").arg(i));
        button->setMinimumHeight(48);
        button->setCursor(Qt::PointingHandCursor);
        entries_[std::size_t(i)] = button;
        content->addWidget(button);
        // i is captured by value, so each button stores its own choice.
        connect(button, &QPushButton::clicked, this, [this, i] {
            choice_ = PrintChoice(i);
            accept();
        });
        // Chains the tab order from top to bottom.
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    // The calendar button is only hidden, never removed, so the array positions still match the
    // enum.
    entry(PrintChoice::Calendar)->setVisible(calendarAvailable);
    finishBuilding();
}

QString TSelectPrintModeForm::ownTitle() const
{
    return tr("Duzarirevov");
}

void TSelectPrintModeForm::retranslateUi()
{
    HeadingLabel->setText(tr("Was möchten Sie drucken?"));
    // The rows follow the same order as the buttons; row i becomes the text of entries_[i].
    const QString lines[6][2] = {
        {tr("Drucken"), tr("Was Ihr Drucker kann")},
        {tr("Bilder drucken"), tr("Report (Mehrseitig)")},
        {tr("Fotoalbum drucken"), tr("Report (Mehrseitig)")},
        {tr("Poster / Starschnitt drucken"), tr("Poster (Mehrseitig)")},
        {tr("Bilder per E-Mail versenden"), tr("Mit dem E-Mail Programm")},
        {tr("Kalender drucken"), tr("Kalender mit eigenen Fotos")},
    };
    for (int i = 0; i < 6; ++i)
        entries_[std::size_t(i)]->setText(lines[i][0] + QStringLiteral("\n") + lines[i][1]);
}

void TSelectPrintModeForm::prepareShowing()
{
    // Resetting here lets a showing that ends with Escape report None even if an earlier showing
    // stored a choice.
    choice_ = PrintChoice::None;
    entry(PrintChoice::Pictures)->setFocus();
}

PrintChoice runSelectPrintMode(QWidget* parent, const widgets::ToolLook& look, bool calendarAvailable)
{
    TSelectPrintModeForm form(look, calendarAvailable, parent);
    // Escape or closing the window gives Rejected, so choice_ is read only after a button was
    // clicked.
    if (widgets::DialogService::instance().runModal(&form) != QDialog::Accepted)
        return PrintChoice::None;
    return form.choice();
}

} // namespace print
