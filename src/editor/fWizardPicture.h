#pragma once
// The picture of the question windows: RecomFolder + "m_wizard.jpg", nothing when missing.

#include <QString>

class QLabel;

namespace editor {

void loadWizardPicture(QLabel* label, const QString& recomFolder);

} // namespace editor
