#pragma once
// "Experten Funktionen": the chooser of the expert tools, eight tiles (caption check box,
// picture, four lines of description). A click on any part of a tile hides the chooser and
// runs that tool; when the tool returns, the chooser closes, accepted when the tool delivered a
// result (the expert-result flag of the hand-over). A tile without an action stays disabled.
// Escape or "Abbrechen" closes it without a result.

#include "expert/ExpertHandOver.h"
#include "widgets/ui/ToolWindowShell.h"

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace expert {

enum class ExpertTile { Masks, CutOut, CloneBrush, EffectBrush, Radial, RadialStretch, Straighten, Histogram };
inline constexpr int kExpertTileCount = 8;

class TSeletctExpertEffectsForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TSeletctExpertEffectsForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent = nullptr);

    // What the tile runs (the tool window, modally); the tile is enabled once it has one.
    void setTileAction(ExpertTile tile, std::function<void()> action);
    // Runs the tile as a click would.
    void openTile(ExpertTile tile);

    QCheckBox* tileCaption(ExpertTile tile) const { return tiles_[int(tile)].caption; }
    QFrame* tileFrame(ExpertTile tile) const { return tiles_[int(tile)].frame; }
    QLabel* Heading;
    QPushButton* AbortBitBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

    struct Tile {
        QFrame* frame = nullptr;
        QCheckBox* caption = nullptr;
        QLabel* picture = nullptr;
        QLabel* description = nullptr;
        std::function<void()> action;
    };
    std::array<Tile, kExpertTileCount> tiles_;
    ExpertHandOver& handOver_;
};

} // namespace expert
