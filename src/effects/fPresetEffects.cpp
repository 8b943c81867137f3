/*
 * Builds the "Preset Effekte" window from the preset entries read from the given folder: a
 * scrolling gallery of named sample tiles, three per row, beside the original and the preview. A
 * tile click passes its entry to PresetWork::choose under a wait cursor. showPictures then reads
 * the views and the OK button's enabled state back from the work. The tiles list keeps the order
 * of presets_, so a tile's index is also its entry's index.
 */
#include "effects/fPresetEffects.h"

#include "imaging/Codecs.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/WaitCursor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace effects {

namespace {

// Icon size of the preset samples; each tile is 180 by 123.
constexpr QSize kSampleSize(170, 113);

// Both picture views only display pictures: they take no focus, do no wheel zoom and do no
// panning.
widgets::PictureView* makeView(QWidget* parent, const char* name)
{
    auto* view = new widgets::PictureView(parent);
    view->setObjectName(QLatin1String(name));
    view->setMinimumSize(300, 220);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWheelZooms(false);
    view->setPanningEnabled(false);
    return view;
}

// Not auto-default, so Enter triggers only OK, the default button.
QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TPresetEffectsForm::TPresetEffectsForm(PresetWork& work, const QString& folder, const widgets::ToolLook& look,
                                       QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , work_(work)
    , presets_(presetEntries(folder))
{
    setObjectName(QStringLiteral("TPresetEffectsForm"));
    OriginalCaption = new QLabel(panel());
    PreviewCaption = new QLabel(panel());
    LEADImage2 = makeView(panel(), "LEADImage2");
    LEADImage1 = makeView(panel(), "LEADImage1");

    ScrollBox1 = new QScrollArea(panel());
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for three tile columns, 3 × (170 + 16) + 30 = 588 pixels wide, and 310 pixels high.
    ScrollBox1->setMinimumSize(3 * (kSampleSize.width() + 16) + 30, 2 * 155);
    auto* gallery = new QWidget;
    auto* grid = new QGridLayout(gallery);
    for (int k = 0; k < presets_.size(); ++k) {
        auto* cell = new QVBoxLayout;
        auto* name = new QLabel(presets_.at(k).name, gallery);
        name->setAlignment(Qt::AlignHCenter);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        name->setStyleSheet(QStringLiteral("color: silver;"));
        auto* tile = new QToolButton(gallery);
        // Tiles are named Preset1, Preset2 and so on, counted from 1, while the click passes the
        // 0-based index.
        tile->setObjectName(QStringLiteral("Preset%1").arg(k + 1));
        tile->setIconSize(kSampleSize);
        tile->setFixedSize(kSampleSize + QSize(10, 10));
        tile->setCursor(Qt::PointingHandCursor);
        tile->setToolTip(presets_.at(k).name);
        try {
            tile->setIcon(QIcon(QPixmap::fromImage(
                imaging::loadPictureResized(presets_.at(k).samplePath, kSampleSize.width(), kSampleSize.height())
                    .toDisplayImage())));
        } catch (const std::exception&) {
            // An unreadable sample leaves the tile empty; its values still apply.
        }
        // k is captured by value, so each tile reports its own index to tileClicked.
        connect(tile, &QToolButton::clicked, this, [this, k] { tileClicked(k); });
        tiles << tile;
        cell->addWidget(name);
        cell->addWidget(tile, 0, Qt::AlignHCenter);
        // Three tiles per row: k = 4 goes to row 1, column 1.
        grid->addLayout(cell, k / 3, k % 3);
    }
    // The stretch sits on the first row after the last used one and pushes the tiles to the top. 7
    // presets use rows 0 to 2, so row (7 + 2) / 3 = 3 is stretched; with no presets, row 0 is.
    grid->setRowStretch(int(presets_.size() + 2) / 3, 1);
    ScrollBox1->setWidget(gallery);

    SaveBitBtn = makeButton(panel(), "SaveBitBtn");
    SaveBitBtn->setDefault(true);
    AbortBitBtn = makeButton(panel(), "AbortBitBtn");

    auto* content = new QGridLayout(panel());
    content->setContentsMargins(16, 12, 16, 12);
    content->addWidget(ScrollBox1, 0, 0, 4, 1);
    content->addWidget(OriginalCaption, 0, 1);
    content->addWidget(LEADImage2, 1, 1);
    content->addWidget(PreviewCaption, 2, 1);
    content->addWidget(LEADImage1, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    content->addLayout(buttons, 4, 0, 1, 2);

    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    finishBuilding();
}

QString TPresetEffectsForm::ownTitle() const
{
    return tr("Preset Effekte");
}

void TPresetEffectsForm::retranslateUi()
{
    OriginalCaption->setText(tr("Original"));
    PreviewCaption->setText(tr("Vorschau"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
}

void TPresetEffectsForm::prepareShowing()
{
    showPictures();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Focus starts on the first tile; an empty gallery leaves focus where it is.
    if (!tiles.isEmpty())
        tiles.first()->setFocus();
}

void TPresetEffectsForm::showPictures()
{
    LEADImage2->setPicture(work_.original());
    LEADImage2->fitToView();
    LEADImage1->setPicture(work_.preview());
    LEADImage1->fitToView();
    // OK is enabled or disabled by the work's okEnabled rule after every redraw.
    SaveBitBtn->setEnabled(work_.okEnabled());
}

void TPresetEffectsForm::tileClicked(int index)
{
    // Indices out of range are ignored, since tileClicked is public.
    if (index < 0 || index >= presets_.size())
        return;
    bool chosen = false;
    try {
        widgets::WaitCursor wait;
        chosen = work_.choose(presets_.at(index));
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(this, windowTitle(), QString::fromUtf8(error.what()));
        // After an error the views are left as they were, without a redraw.
        return;
    }
    // choose returns false for a preset without values. The user is told, and the views are still
    // redrawn.
    if (!chosen)
        widgets::DialogService::instance().information(this, windowTitle(),
                                                       tr("Diese Voreinstellung enthält keine Werte."));
    showPictures();
}

} // namespace effects
