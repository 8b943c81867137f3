#pragma once
// The batch run's size window: the new width of every picture in pixels (the height follows
// from each picture's proportions). "Weiter" (Enter) with anything but a whole number of
// 1..25000 says "Keine gültige Zahl eingegeben!" and stays; "Abbrechen" (Escape) closes.

#include "widgets/ui/ToolWindowShell.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace batch {

class TBatchResizeForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    explicit TBatchResizeForm(const widgets::ToolLook& look, QWidget* parent = nullptr);

    // The accepted width; 0 before "Weiter" accepted one.
    int newWidth() const { return width_; }

    QLabel* HeadingLabel;
    QLabel* WidthLabel;
    QLineEdit* WidthEdit;
    QLabel* HeightLabel;
    QPushButton* WeiterBitBtn;
    QPushButton* AbbrechenBitBtn;

    void WeiterBitBtnClick();

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    int width_ = 0;
};

} // namespace batch
