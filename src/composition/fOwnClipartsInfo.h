#pragma once
// The notice before the user's own clip-art is imported: only PNG files will do. "Weiter" (Enter)
// goes on, "Abbrechen" (Escape) stops; with "Dieses Fenster nicht mehr anzeigen" ticked either
// button keeps the notice from showing again.

#include "widgets/ui/ToolWindowShell.h"

class QCheckBox;
class QLabel;

namespace composition {

class TOwnClipartsInfoForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TOwnClipartsInfoForm(const QString& userDataFolder, const widgets::ToolLook& look, QWidget* parent = nullptr);

    QLabel* HeadingLabel;
    QLabel* NoticeLabel;
    QCheckBox* DontShowBox;
    QPushButton* NextButton;
    QPushButton* CancelButton;

    void done(int result) override;

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    QString userDataFolder_;
};

} // namespace composition
