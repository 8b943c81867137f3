#pragma once
// "Preset Effekte": a gallery of ready-made looks, three tiles a row, each the preset's sample
// under its name. A click previews the look on a small copy; "OK" (Enter, disabled until a
// preset with values was clicked) accepts and the caller applies it to the full picture;
// "Abbrechen" (Escape) rejects.

#include "effects/PresetWork.h"
#include "widgets/ui/ToolWindowShell.h"

#include <QList>

class QLabel;
class QScrollArea;
class QToolButton;

namespace widgets {
class PictureView;
} // namespace widgets

namespace effects {

class TPresetEffectsForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `folder` is the presets' folder, ending in "/".
    TPresetEffectsForm(PresetWork& work, const QString& folder, const widgets::ToolLook& look,
                       QWidget* parent = nullptr);

    PresetWork& work() { return work_; }
    const QList<PresetEntry>& presets() const { return presets_; }

    widgets::PictureView* LEADImage2; // original
    widgets::PictureView* LEADImage1; // preview
    QScrollArea* ScrollBox1;
    QList<QToolButton*> tiles;        // in the order of presets()
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

    void tileClicked(int index);

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void showPictures();

    PresetWork& work_;
    QList<PresetEntry> presets_;
    QLabel* OriginalCaption;
    QLabel* PreviewCaption;
};

} // namespace effects
