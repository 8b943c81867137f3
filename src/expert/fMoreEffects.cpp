/*
 * Shows ten effect sliders beside a preview and turns their positions into
 * fx::MoreEffectsParameters. The constructor keeps a reduced copy of the picture, and of the
 * selection mask when there is one, whose longer side is at most kMoreEffectsPreviewSide.
 * updatePreview applies parameters() to that copy and blends the result back into it through the
 * reduced mask. Each slider change rewrites the labels at once, while the preview is refreshed
 * through the PreviewOnRelease watcher. Reset zeroes all sliders with their signals blocked, then
 * refreshes labels and preview once.
 */
#include "expert/fMoreEffects.h"

#include "fx/MaskedEffects.h"
#include "imaging/Geometry.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/PreviewOnRelease.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace expert {

namespace {

struct SliderRange {
    int minimum, maximum;
};

// One range per slider, in the index order that parameters() and retranslateUi read: brightness,
// contrast, hue, saturation, blur, sharpen, posterize, red, green, blue. Zero lies inside every
// range, which the reset relies on.
constexpr SliderRange kRanges[kMoreEffectsSliderCount] = {
    {-100, 100}, {-100, 100}, {-180, 180}, {-100, 100}, {0, fx::kMoreEffectsBlurMaximum},
    {0, 100},    {0, fx::kMoreEffectsPosterizeMaximum}, {-100, 100}, {-100, 100}, {-100, 100}};

} // namespace

TMoreEffectsForm::TMoreEffectsForm(const imaging::Picture& picture, const fx::SelectionMask& mask,
                                   const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent)
{
    setObjectName(QStringLiteral("MoreEffectsForm"));
    // The preview works on a reduced copy of picture and mask.
    if (!picture.isNull()) {
        // The scale factor is capped at 1, so pictures are only ever reduced. A 1440×900 picture
        // gives f = 360 / 1440 = 0.25 and a 360×225 preview, while a 300×200 picture keeps its
        // size. The floor of 1 below keeps thin pictures valid: 3600×4 gives a height of
        // lround(0.4) = 0, which is raised to 1.
        const double f = std::min(1.0, double(kMoreEffectsPreviewSide) / std::max(picture.width(), picture.height()));
        const int w = std::max(1, int(std::lround(picture.width() * f)));
        const int h = std::max(1, int(std::lround(picture.height() * f)));
        small_ = picture;
        small_.freeRegion();
        if (f < 1.0)
            imaging::sizePicture(small_, w, h, imaging::SizeResample);
        if (mask.hasSelection()) {
            imaging::Picture values = mask.values();
            // The mask is resized to the same w and h as small_, so its values line up pixel for
            // pixel with the preview. Without a selection, smallMask_ stays null.
            if (f < 1.0)
                imaging::sizePicture(values, w, h, imaging::SizeResample);
            smallMask_ = fx::SelectionMask::fromValues(values);
        }
    }

    Preview = new widgets::PictureView(panel());
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setFixedSize(kMoreEffectsPreviewSide + 20, kMoreEffectsPreviewSide + 20);
    Preview->setFocusPolicy(Qt::NoFocus);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kMoreEffectsSliderCount; ++i) {
        Labels[i] = new QLabel(panel());
        Sliders[i] = new QSlider(Qt::Horizontal, panel());
        Sliders[i]->setObjectName(QStringLiteral("Slider%1").arg(i + 1));
        Sliders[i]->setRange(kRanges[i].minimum, kRanges[i].maximum);
        Sliders[i]->setMinimumWidth(220);
        grid->addWidget(Labels[i], i, 0);
        grid->addWidget(Sliders[i], i, 1);
    }
    ResetButton = addButton("ResetButton", EnterKey::PressesWhenFocused);
    grid->addWidget(ResetButton, kMoreEffectsSliderCount, 0, 1, 2, Qt::AlignLeft);
    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::PressesWhenFocused);

    QVBoxLayout* content = addContentLayout();
    auto* columns = new QHBoxLayout;
    columns->addLayout(grid);
    columns->addWidget(Preview);
    content->addLayout(columns);
    content->addLayout(buttonRow({SaveBitBtn, AbortBitBtn}));

    // Labels follow every valueChanged directly. The preview is refreshed only through this
    // watcher, which gets an empty first callback and updatePreview as its second.
    auto* preview = new widgets::PreviewOnRelease(this, [] {}, [this] { updatePreview(); });
    for (QSlider* slider : Sliders) {
        connect(slider, &QSlider::valueChanged, this, [this] { retranslateUi(); });
        preview->watch(slider);
    }
    connect(ResetButton, &QPushButton::clicked, this, [this] {
        for (QSlider* slider : Sliders) {
            // Blocking keeps each setValue from rewriting the labels. The single retranslateUi and
            // updatePreview below then show all ten zeros at once.
            const QSignalBlocker block(slider);
            slider->setValue(0);
        }
        retranslateUi();
        updatePreview();
    });
    connect(SaveBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    finishBuilding();
}

fx::MoreEffectsParameters TMoreEffectsForm::parameters() const
{
    fx::MoreEffectsParameters k;
    k.brightness = Sliders[0]->value();
    k.contrast = Sliders[1]->value();
    k.hue = Sliders[2]->value();
    k.saturation = Sliders[3]->value();
    k.blur = Sliders[4]->value();
    k.sharpen = Sliders[5]->value();
    // Posterize positions 0 and 1 both mean off and are passed as 0. A position of 1 yields 0, and
    // a position of 4 yields 4.
    k.posterize = Sliders[6]->value() >= 2 ? Sliders[6]->value() : 0;
    k.red = Sliders[7]->value();
    k.green = Sliders[8]->value();
    k.blue = Sliders[9]->value();
    return k;
}

QString TMoreEffectsForm::ownTitle() const { return tr("Mehr Effekte"); }

void TMoreEffectsForm::retranslateUi()
{
    const QString names[kMoreEffectsSliderCount] = {tr("Helligkeit"), tr("Kontrast"),   tr("Farbton"),
                                                    tr("Sättigung"),  tr("Weichzeichnen"), tr("Schärfen"),
                                                    tr("Posterisieren"), tr("Rot"), tr("Grün"), tr("Blau")};
    for (int i = 0; i < kMoreEffectsSliderCount; ++i) {
        const int v = Sliders[i]->value();
        // Index 6 is posterize; below 2 its label reads "aus", matching the rule in parameters().
        const QString value = (i == 6 && v < 2) ? tr("aus") : QString::number(v);
        Labels[i]->setText(names[i] + QStringLiteral(": ") + value);
    }
    ResetButton->setText(tr("Zurücksetzen"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
}

void TMoreEffectsForm::prepareShowing()
{
    updatePreview();
    Sliders[0]->setFocus();
}

void TMoreEffectsForm::updatePreview()
{
    // Without a picture, small_ stays null and the preview is left empty.
    if (small_.isNull())
        return;
    imaging::Picture changed = small_;
    fx::applyMoreEffects(changed, parameters());
    imaging::Picture shown = small_;
    // changed holds the effect over the whole reduced picture, and shown holds the untouched copy.
    // Blending changed into shown through the mask gives the look of the final result; nullptr is
    // passed when there was no selection.
    fx::blendThroughMask(shown, smallMask_.isNull() ? nullptr : &smallMask_, changed);
    Preview->setPicture(shown);
    Preview->setNaturalSize();
}

} // namespace expert
