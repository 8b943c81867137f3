/*
 * Builds the photographic effects dialog over a PhotoEffectsWork: eight effect buttons, a reset
 * button, an effect-list box with replay, save and delete buttons, and original and result views.
 * prepareShowing loads the list from listFile_ into the work and shows the original picture. Every
 * later action changes the work and then calls showState, which redraws the result, refills the
 * list box while keeping the selected row number, and enables OK and the list buttons from the
 * work's flags. The list file is written only by the save and delete buttons; the Delete key in
 * the list changes the work's entries alone.
 */
#include "effects/fBildModulTQBEffects.h"

#include "effects/PhotoEffectList.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/WaitCursor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace effects {

namespace {

// Fixed minimum view size in pixels, with no scaling by the look.
constexpr int kViewWidth = 340;
constexpr int kViewHeight = 260;

widgets::PictureView* makeView(QWidget* parent, const char* name)
{
    auto* view = new widgets::PictureView(parent);
    view->setObjectName(QLatin1String(name));
    view->setMinimumSize(kViewWidth, kViewHeight);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWheelZooms(false);
    view->setPanningEnabled(false);
    return view;
}

QPushButton* makeButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // autoDefault is cleared so that Enter goes only to SaveBitBtn, which is made the default
    // button below.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TBildModulTQBEffects::TBildModulTQBEffects(PhotoEffectsWork& work, const QString& listFile,
                                           const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , work_(work)
    , listFile_(listFile)
{
    setObjectName(QStringLiteral("TBildModulTQBEffects"));

    auto* effectsPanel = new QGroupBox(panel());
    effectsPanel->setObjectName(QStringLiteral("EffectsPanel"));
    auto* effectsColumn = new QVBoxLayout(effectsPanel);
    // i is captured by value. Button i maps to entry i of fx::photoEffectEntries() in effectClick
    // and to caption i in retranslateUi, so reordering one of these means reordering all three.
    for (int i = 0; i < 8; ++i) {
        BitBtns[i] = makeButton(effectsPanel, QStringLiteral("BitBtn%1").arg(i + 1));
        BitBtns[i]->setMinimumWidth(200);
        effectsColumn->addWidget(BitBtns[i]);
        connect(BitBtns[i], &QPushButton::clicked, this, [this, i] { effectClick(i); });
    }
    HintLabel = new QLabel(effectsPanel);
    HintLabel->setWordWrap(true);
    effectsColumn->addWidget(HintLabel);
    ZuruecksetzenButton = makeButton(effectsPanel, QStringLiteral("ZuruecksetzenButton"));
    effectsColumn->addWidget(ZuruecksetzenButton);
    ListBox1 = new QListWidget(effectsPanel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The list is capped at 110 pixels high; longer lists scroll vertically only.
    ListBox1->setMaximumHeight(110);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The padded code stays out of sight without an ellipsis.
    ListBox1->setTextElideMode(Qt::ElideNone);
    // The filter lets eventFilter below catch the Delete key before the list widget handles it.
    ListBox1->installEventFilter(this);
    effectsColumn->addWidget(ListBox1);
    SaveEffectListBitBtn = makeButton(effectsPanel, QStringLiteral("SaveEffectListBitBtn"));
    DeleteEffectListBitBtn = makeButton(effectsPanel, QStringLiteral("DeleteEffectListBitBtn"));
    DoEffectListBitBtn = makeButton(effectsPanel, QStringLiteral("DoEffectListBitBtn"));
    // From top to bottom the column reads replay, save, delete, which is not the order the buttons
    // were created in.
    for (QPushButton* b : {DoEffectListBitBtn, SaveEffectListBitBtn, DeleteEffectListBitBtn})
        effectsColumn->addWidget(b);
    effectsColumn->addStretch();

    OriginalCaption = new QLabel(panel());
    PreviewCaption = new QLabel(panel());
    OriginalImage = makeView(panel(), "OriginalImage");
    ProEffectImage = makeView(panel(), "ProEffectImage");

    SaveBitBtn = makeButton(panel(), QStringLiteral("SaveBitBtn"));
    SaveBitBtn->setDefault(true);
    AbortBitBtn = makeButton(panel(), QStringLiteral("AbortBitBtn"));
    CDROMBitBtn = makeButton(panel(), QStringLiteral("CDROMBitBtn"));

    auto* content = new QGridLayout(panel());
    content->setContentsMargins(16, 8, 16, 12);
    // The effects panel spans rows 0 and 1 of column 0. The button row sits in row 2 across all
    // three columns.
    content->addWidget(effectsPanel, 0, 0, 2, 1);
    content->addWidget(OriginalCaption, 0, 1);
    content->addWidget(PreviewCaption, 0, 2);
    content->addWidget(OriginalImage, 1, 1);
    content->addWidget(ProEffectImage, 1, 2);
    content->setRowStretch(1, 1);
    content->setColumnStretch(1, 1);
    content->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CDROMBitBtn);
    buttons->addStretch();
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    content->addLayout(buttons, 2, 0, 1, 3);

    connect(ZuruecksetzenButton, &QPushButton::clicked, this, &TBildModulTQBEffects::ZuruecksetzenButtonClick);
    connect(DoEffectListBitBtn, &QPushButton::clicked, this, &TBildModulTQBEffects::DoEffectListBitBtnClick);
    connect(SaveEffectListBitBtn, &QPushButton::clicked, this, &TBildModulTQBEffects::SaveEffectListBitBtnClick);
    connect(DeleteEffectListBitBtn, &QPushButton::clicked, this, &TBildModulTQBEffects::DeleteEffectListBitBtnClick);
    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(CDROMBitBtn, &QPushButton::clicked, this, [this] {
        if (support_)
            support_();
    });

    finishBuilding();
}

QString TBildModulTQBEffects::ownTitle() const
{
    return tr("Effekte");
}

void TBildModulTQBEffects::retranslateUi()
{
    // The captions follow the same index order as BitBtns. effectClick passes the button's
    // current, translated text to work_.click.
    const QString captions[8] = {
        tr("Höhere Belichtung"), tr("Niedrigere Belichtung"), tr("Softfilter"), tr("Rotes Licht"),
        tr("Grünes Licht"),      tr("Blaues Licht"),          tr("Farbfilter 2"), tr("Farbfilter 1"),
    };
    for (int i = 0; i < 8; ++i)
        BitBtns[i]->setText(captions[i]);
    HintLabel->setText(tr("Drücken Sie einen Knopf mehrmals, um einen Effekt zu verstärken."));
    ZuruecksetzenButton->setText(tr("Zurücksetzen"));
    SaveEffectListBitBtn->setText(tr("Effektliste speichern"));
    DeleteEffectListBitBtn->setText(tr("Effektliste löschen"));
    DoEffectListBitBtn->setText(tr("Effektliste anwenden"));
    OriginalCaption->setText(tr("Original"));
    PreviewCaption->setText(tr("Vorschau"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
    CDROMBitBtn->setText(tr("Kontakt/Fragen/Support"));
}

void TBildModulTQBEffects::prepareShowing()
{
    // The list file is read each time the dialog is shown, replacing the work's entries before
    // anything is drawn.
    work_.setEntries(readEffectList(listFile_));
    OriginalImage->setPicture(work_.original());
    OriginalImage->fitToView();
    showState();
    BitBtns[0]->setFocus();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TBildModulTQBEffects::showState()
{
    ProEffectImage->setPicture(work_.result());
    ProEffectImage->fitToView();
    // The selection is remembered by row number, not by text. For example, if row 4 was selected
    // and the refilled list has only 3 entries, no row is selected afterwards.
    const int selected = ListBox1->currentRow();
    ListBox1->clear();
    ListBox1->addItems(work_.entries());
    if (selected >= 0 && selected < ListBox1->count())
        ListBox1->setCurrentRow(selected);
    SaveBitBtn->setEnabled(work_.okEnabled());
    const bool listButtons = work_.listButtonsEnabled();
    for (QPushButton* b : {SaveEffectListBitBtn, DeleteEffectListBitBtn, DoEffectListBitBtn})
        b->setEnabled(listButtons);
}

// The WaitCursor has its own block, so the cursor is restored before showState redraws.
void TBildModulTQBEffects::effectClick(int index)
{
    {
        widgets::WaitCursor wait;
        work_.click(fx::photoEffectEntries()[index], BitBtns[index]->text());
    }
    showState();
}

void TBildModulTQBEffects::DoEffectListBitBtnClick()
{
    {
        widgets::WaitCursor wait;
        work_.replayList();
    }
    showState();
    // After a replay, the last entry is selected, since showState only restores the previous row
    // number.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(ListBox1->count() - 1);
}

void TBildModulTQBEffects::ZuruecksetzenButtonClick()
{
    work_.reset();
    showState();
}

// The warning includes the reason that writeEffectList filled in.
void TBildModulTQBEffects::saveList(const QStringList& entries)
{
    QString reason;
    if (!writeEffectList(listFile_, entries, &reason))
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("Die Effektliste konnte nicht gespeichert werden: %1").arg(reason));
}

void TBildModulTQBEffects::SaveEffectListBitBtnClick()
{
    saveList(work_.entries());
}

// The entries are cleared in memory and an empty list is written to the file at once, so the
// deletion persists without a separate save.
void TBildModulTQBEffects::DeleteEffectListBitBtnClick()
{
    work_.clearList();
    saveList({});
    showState();
}

// currentRow is -1 when nothing is selected and is passed to removeEntry as is. Returning true
// consumes the key, so the list widget never handles Delete itself. Every other event goes to the
// base class.
bool TBildModulTQBEffects::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        work_.removeEntry(ListBox1->currentRow());
        showState();
        return true;
    }
    return ToolWindowShell::eventFilter(watched, event);
}

} // namespace effects
