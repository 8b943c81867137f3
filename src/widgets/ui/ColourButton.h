#pragma once
// A push button that shows a chosen colour: filled with it, its "R: G: B:" values written in
// the inverse colour; a click lets the user pick another through the dialog service.

#include <QColor>

class QPushButton;
class QWidget;

namespace widgets {

void showColourOnButton(QPushButton* button, const QColor& colour);
// Asks for a colour starting from `colour`; on a choice stores and shows it. False when cancelled.
bool pickColourForButton(QWidget* parent, const QString& title, QPushButton* button, QColor& colour);

} // namespace widgets
