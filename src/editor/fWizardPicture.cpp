/*
 * Shows RecomFolder's wizard picture in a label. The label is cleared and hidden when the folder
 * is empty, the file is missing or it cannot be loaded.
 */
#include "editor/fWizardPicture.h"

#include "app/EditionValues.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace editor {

void loadWizardPicture(QLabel* label, const QString& recomFolder)
{
    QString folder = recomFolder;
    // Adds a slash only when needed: "/x" becomes "/x/", while "/x/" stays as it is.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString path = folder + QLatin1String(app::kWizardPicture);
    QImage image;
    if (recomFolder.isEmpty() || !QFileInfo::exists(path) || !image.load(path)) {
        label->clear();
        label->hide();
        return;
    }
    label->setPixmap(QPixmap::fromImage(image));
    label->show();
}

} // namespace editor
