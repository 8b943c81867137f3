#pragma once
// "Starschnitt / Poster drucken": the working picture with the page grid over it, a slider for
// the poster's size and its width, height and page count. "Drucken" (Enter) writes one tile per
// page into the poster folder and closes with OK; the tiles are then printed one per page.
// Pictures under 640 x 480 are refused: only "Abbrechen" (Escape) remains.

#include "imaging/Picture.h"
#include "print/PosterGeometry.h"
#include "widgets/ui/ToolWindowShell.h"

#include <QStringList>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;

namespace print {

class TStarschnittForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TStarschnittForm(const widgets::ToolLook& look, const imaging::Picture& picture, bool inchMode,
                     QString posterFolder, std::function<void()> help, QWidget* parent = nullptr);

    // The tiles written by "Drucken", in printing order.
    const QStringList& tiles() const { return tiles_; }
    const PosterPlan& plan() const { return plan_; }
    // The preview's picture with the grid (640 x 480 at most).
    QImage previewImage() const { return preview_; }

    QLabel* HeadingLabel;
    QLabel* ViewLEADImage;
    QGroupBox* GroupBox1;
    QSlider* TrackBar1;
    QLabel* WidthLabel;
    QLabel* HeightLabel;
    QLabel* PagesLabel;
    QLineEdit* WidthPanel;
    QLineEdit* HeightPanel;
    QLineEdit* PagesPanel;
    QProgressBar* ProgressBar1;
    QPushButton* PrintBitBtn;
    QPushButton* AbortBitBtn;
    QPushButton* HelpBitBtn;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void TrackBar1Change();
    void PrintBitBtnClick();

    imaging::Picture picture_;
    bool inch_;
    QString posterFolder_;
    std::function<void()> help_;
    PosterPlan plan_;
    QImage fitted_;
    QImage preview_;
    double scale_ = 1.0;
    QStringList tiles_;
};

} // namespace print
