// The editor window's red-eye mode: the red-eye panel in place of the tool buttons, the view's
// rectangle region tool, applying the red-eye operation, undo that keeps the marked eyes, and
// leaving the mode.

#include "editor/fBildModul.h"

#include "app/EditionValues.h"
#include "app/ProgramData.h"
#include "editor/RedEyeRemoval.h"
#include "editor/ui/RedeyePanel.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/RegionMouseTool.h"
#include "widgets/ui/Ribbon.h"
#include "widgets/ui/WaitCursor.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>

namespace editor {

void TBildModulForm::buildRedeyePanel(QWidget* parent)
{
    RedeyePanelWidget = new RedeyePanel(parent);
    RedeyePanelWidget->setFixedWidth(230 * scalePercent_ / 100);
    RedeyePanelWidget->setVideoLinkShown(values_.languageIndex == 1);
    RedeyePanelWidget->hide();
    RedeyeRegionTool = new widgets::RegionMouseTool(this);
    RedeyeRegionTool->setObjectName(QStringLiteral("RedeyeRegionTool"));

    connect(RedeyePanelWidget, &RedeyePanel::applyRequested, this, &TBildModulForm::DoBitBtnClick);
    connect(RedeyePanelWidget, &RedeyePanel::undoRequested, this, &TBildModulForm::UndoBitBtnNewClick);
    connect(RedeyePanelWidget, &RedeyePanel::doneRequested, this,
            &TBildModulForm::RoteAugenZurueckBitBtnClick);
    connect(RedeyePanelWidget, &RedeyePanel::helpRequested, this, &TBildModulForm::RoteAugenHelpLabelClick);
    connect(RedeyePanelWidget, &RedeyePanel::videoRequested, this, &TBildModulForm::RoteAugenVideoLabelClick);
    // "Bearbeitung rückgängig" is enabled exactly while the editor's undo is.
    if (QAction* undo = actions_.value(QStringLiteral("Undo")))
        connect(undo, &QAction::enabledChanged, RedeyePanelWidget, &RedeyePanel::setUndoEnabled);
    handlers_[QStringLiteral("BitBtnNew18")] = [this] { BitBtnNew18Click(); };
}

void TBildModulForm::BitBtnNew18Click()
{
    if (!session_ || session_->workingPicture().isNull())
        return;
    if (RedeyeMode) {
        // Chosen again from a menu: the panel stays in place of the tool buttons.
        EffectsPanel->hide();
        return;
    }
    if (ribbonMode_)
        dxRibbon1->hide();
    RedeyeMode = true;
    FileListBox->setEnabled(false);
    hideFloatingPanels();
    EffectsPanel->hide();
    RedeyePanelWidget->show();
    RedeyeRegionTool->clearRegion();
    ViewLEADImage->setTool(RedeyeRegionTool);
}

void TBildModulForm::DoBitBtnClick()
{
    if (!RedeyeMode || !session_)
        return;
    auto& dialogs = widgets::DialogService::instance();
    if (!RedeyeRegionTool->hasRegion()) {
        dialogs.information(this, values_.windowTitle,
                            tr("Sie müssen zuerst einem Bereich markieren! Ziehen Sie hierzu mit "
                               "gedrückter Maustaste über das Bild!"));
        return;
    }
    if (RedeyePanelWidget->eyeIndex() < 0) {
        dialogs.information(this, values_.windowTitle, tr("Bitte wählen Sie zuerst eine Augenfarbe aus!"));
        return;
    }
    const QRect region = RedeyeRegionTool->region();
    ChangeResult change;
    try {
        widgets::WaitCursor wait;
        applyRedEyeRemoval(*session_, region, RedeyePanelWidget->eyeIndex(),
                           RedeyePanelWidget->threshold(), RedeyePanelWidget->lightness(), &change);
    } catch (const std::exception& e) {
        dialogs.warning(this, values_.windowTitle, QString::fromLocal8Bit(e.what()));
    }
    refreshPictureState();
    restoreRedeyeRegion(region);
    reportChange(change);
}

void TBildModulForm::restoreRedeyeRegion(const QRect& region)
{
    if (!RedeyeMode)
        return;
    ViewLEADImage->setTool(RedeyeRegionTool);
    RedeyeRegionTool->setRegion(region);
    ViewLEADImage->toolChanged();
}

void TBildModulForm::RoteAugenZurueckBitBtnClick()
{
    if (!RedeyeMode)
        return;
    RedeyePanelWidget->hide();
    FileListBox->setEnabled(true);
    if (!settings_.hideToolButtons)
        EffectsPanel->show();
    // Every change made here was written when it was made; only one that could not be written
    // is tried again. Leaving without a change leaves the picture unmodified.
    if (session_ && session_->hasUnwrittenChanges())
        CommitWorkingPicture();
    ViewLEADImage->setTool(nullptr);
    RedeyeRegionTool->clearRegion();
    RedeyeMode = false;
    if (ribbonMode_)
        dxRibbon1->show();
}

void TBildModulForm::RoteAugenHelpLabelClick()
{
    openHelpPage(QLatin1String(app::kRedEyeHelpPage));
}

void TBildModulForm::RoteAugenVideoLabelClick()
{
    openEditionWebPage();
}

} // namespace editor
