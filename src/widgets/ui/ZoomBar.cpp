/*
 * Ties a slider, a value label and two buttons to one PictureView in both directions. Slider moves
 * set the view's zoom. Zooms the view reports as made by the user move the slider under a
 * QSignalBlocker, so no valueChanged loops back into setZoomPercent. fit and naturalSize change
 * view and slider together, also under a blocker, and every path ends by writing the label.
 */
#include "widgets/ui/ZoomBar.h"

#include "widgets/ui/PictureView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace widgets {

int fittedZoomPosition(double fittedPercent)
{
    // The subtraction and std::nearbyint, which rounds halves to even under the default rounding
    // mode, give for example 37.5 → 37, 36.0 → 35.5 → 36 and 37.0 → 36.5 → 36.
    return static_cast<int>(std::nearbyint(fittedPercent - 0.5));
}

ZoomBar::ZoomBar(PictureView* view, QWidget* parent, int startPosition) : QWidget(parent), view_(view)
{
    ZoomTrackBar = new QSlider(Qt::Horizontal, this);
    ZoomTrackBar->setObjectName(QStringLiteral("ZoomTrackBar"));
    ZoomTrackBar->setRange(PictureView::kMinZoom, PictureView::kMaxZoom);
    ZoomTrackBar->setTickInterval(10);
    // The start value is set before any connection, so it does not zoom the view.
    ZoomTrackBar->setValue(startPosition);
    ZoomLabel = new QLabel(this);
    ZoomLabel->setMinimumWidth(90);
    NormalButton = new QPushButton(this);
    NormalButton->setObjectName(QStringLiteral("NormalButton"));
    NormalButton->setAutoDefault(false);
    FitButton = new QPushButton(this);
    FitButton->setObjectName(QStringLiteral("FitButton"));
    FitButton->setAutoDefault(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ZoomLabel);
    row->addWidget(ZoomTrackBar, 1);
    row->addWidget(NormalButton);
    row->addWidget(FitButton);

    connect(ZoomTrackBar, &QSlider::valueChanged, this, [this](int percent) {
        view_->setZoomPercent(percent);
        showValue(percent);
    });
    connect(NormalButton, &QPushButton::clicked, this, &ZoomBar::naturalSize);
    connect(FitButton, &QPushButton::clicked, this, &ZoomBar::fit);
    connect(view_, &PictureView::zoomChangedByUser, this, [this](int percent) {
        const QSignalBlocker block(ZoomTrackBar);
        ZoomTrackBar->setValue(percent);
        showValue(percent);
    });
    retranslate();
}

void ZoomBar::fit()
{
    view_->fitToView();
    const int position = fittedZoomPosition(view_->fitZoomFactor());
    const QSignalBlocker block(ZoomTrackBar);
    ZoomTrackBar->setValue(position);
    // The label takes the slider's value, which the slider holds inside its range.
    showValue(ZoomTrackBar->value());
}

void ZoomBar::naturalSize()
{
    const QSignalBlocker block(ZoomTrackBar);
    ZoomTrackBar->setValue(100);
    view_->setZoomPercent(100);
    showValue(100);
}

void ZoomBar::showValue(int percent) { ZoomLabel->setText(tr("Zoom") + QStringLiteral(" %1%").arg(percent)); }

void ZoomBar::retranslate()
{
    NormalButton->setText(tr("100%"));
    FitButton->setText(tr("Einpassen"));
    showValue(ZoomTrackBar->value());
}

} // namespace widgets
