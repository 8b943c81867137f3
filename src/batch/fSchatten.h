#pragma once
// The batch run's shadow window: the background colour the shadow is darkened from (white at
// start), chosen with "Hintergrund Farbe" and shown in the colour field. "Weiter" (Enter)
// confirms, "Abbrechen" (Escape) cancels.

#include "widgets/ui/ToolWindowShell.h"

#include <QRgb>

class QFrame;
class QLabel;
class QPushButton;

namespace batch {

class TSchattenForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    explicit TSchattenForm(const widgets::ToolLook& look, QWidget* parent = nullptr);

    QRgb backgroundColour() const { return colour_; }

    QLabel* HeadingLabel;
    QLabel* InfoLabel;
    QPushButton* FarbeBitBtn;
    QFrame* ColourPanel;
    QPushButton* WeiterBitBtn;
    QPushButton* AbbrechenBitBtn;

    void FarbeBitBtnClick();

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void showColour();

    QRgb colour_ = qRgb(255, 255, 255);
};

} // namespace batch
