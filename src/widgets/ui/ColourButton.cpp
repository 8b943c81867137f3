/*
 * Shows a colour on a push button through its style sheet and asks the dialog service for a new
 * one.
 */
#include "widgets/ui/ColourButton.h"

#include "widgets/ui/DialogService.h"

#include <QPushButton>

namespace widgets {

void showColourOnButton(QPushButton* button, const QColor& colour)
{
    // Each channel is inverted so the text stays readable: example (255, 200, 0) writes its text
    // in (0, 55, 255).
    const QColor inverse(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
    button->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(colour.name(), inverse.name()));
    button->setText(QStringLiteral("  R:%1  G:%2  B:%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

bool pickColourForButton(QWidget* parent, const QString& title, QPushButton* button, QColor& colour)
{
    const auto picked = DialogService::instance().pickColour(parent, title, colour);
    // When no colour is picked, both colour and the button stay as they were.
    if (!picked)
        return false;
    colour = *picked;
    showColourOnButton(button, colour);
    return true;
}

} // namespace widgets
