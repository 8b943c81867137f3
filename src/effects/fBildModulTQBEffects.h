#pragma once
// "Fotografische Effekte" (caption "Effekte"): eight one-click effects on the full-size picture,
// each click strengthening the result, and the effect list that records the clicks, can be saved
// to "effectlist.ini", replayed on the unchanged picture and deleted.
//
// The pictures and the list live in the PhotoEffectsWork of this use. "OK" (Enter) accepts and
// the caller hands work().result() back; "Abbrechen" (Escape) rejects.

#include "effects/PhotoEffectsWork.h"
#include "widgets/ui/ToolWindowShell.h"

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace widgets {
class PictureView;
} // namespace widgets

namespace effects {

class TBildModulTQBEffects : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `listFile` is "effectlist.ini" in UserDataFolder.
    TBildModulTQBEffects(PhotoEffectsWork& work, const QString& listFile, const widgets::ToolLook& look,
                         QWidget* parent = nullptr);

    PhotoEffectsWork& work() { return work_; }
    void setSupportAction(std::function<void()> action) { support_ = std::move(action); }

    // The controls, named as the form names them. BitBtns[0] is BitBtn1 ... BitBtns[7] BitBtn8.
    widgets::PictureView* OriginalImage;
    widgets::PictureView* ProEffectImage;
    std::array<QPushButton*, 8> BitBtns{};
    QPushButton* ZuruecksetzenButton;
    QListWidget* ListBox1;
    QPushButton* SaveEffectListBitBtn;
    QPushButton* DeleteEffectListBitBtn;
    QPushButton* DoEffectListBitBtn;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;
    QPushButton* CDROMBitBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    void effectClick(int index);
    void DoEffectListBitBtnClick();
    void ZuruecksetzenButtonClick();
    void SaveEffectListBitBtnClick();
    void DeleteEffectListBitBtnClick();
    void saveList(const QStringList& entries);
    void showState();

    PhotoEffectsWork& work_;
    QString listFile_;
    std::function<void()> support_;
    QLabel* OriginalCaption;
    QLabel* PreviewCaption;
    QLabel* HintLabel;
};

} // namespace effects
