/*
 * Lets the user choose a free rotation angle with a slider or a typed number and previews it on a
 * reduced copy of the picture. prepareShowing builds that copy from the picture set by setPicture
 * and resets the angle to 0. After that, the slider and the field keep each other in step, and
 * each slider change redraws the preview through showPreview. applyClicked reads the angle from
 * the field, stores it, emits angleApplied and accepts.
 */
#include "editor/fRotate.h"

#include "editor/RotatePreview.h"
#include "widgets/ui/ToolWindowLook.h"
#include "widgets/ui/WaitCursor.h"
#include "widgets/EditedPictureProfile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace editor {

namespace {
constexpr int kPreviewWidth = 420;
constexpr int kPreviewHeight = 300;
}

TRotateForm::TRotateForm(const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent)
{
    setObjectName(QStringLiteral("RotateForm"));
    TopLabel = addHeading("TopLabel");
    widgets::markInstructionLabel(TopLabel);

    // The preview area grows with the look's scale and falls back to 100 % when no scale is set;
    // for example, at 150 % it becomes 630×450, and the integer division truncates odd results.
    const int scale = look.scalePercent > 0 ? look.scalePercent : 100;
    LeadPanel = new QLabel(panel());
    LeadPanel->setObjectName(QStringLiteral("LeadPanel"));
    LeadPanel->setFixedSize(kPreviewWidth * scale / 100, kPreviewHeight * scale / 100);
    LeadPanel->setAlignment(Qt::AlignCenter);
    LeadPanel->setAutoFillBackground(true);
    QPalette previewPalette = LeadPanel->palette();
    previewPalette.setColor(QPalette::Window, QColor(0xAB, 0xAB, 0xAB));
    LeadPanel->setPalette(previewPalette);

    TrackBar1 = new QSlider(Qt::Horizontal, panel());
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, kMaxFreeRotationAngle);
    Edit1 = new QLineEdit(panel());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(70);
    GradLabel = new QLabel(panel());
    GradLabel->setObjectName(QStringLiteral("GradLabel"));

    AnwendenBitBtn = addButton("AnwendenBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::PressesWhenFocused);

    auto* angleRow = new QHBoxLayout;
    angleRow->addWidget(TrackBar1, 1);
    angleRow->addWidget(Edit1);
    angleRow->addWidget(GradLabel);
    auto* content = addContentLayout();
    content->addWidget(TopLabel);
    content->addWidget(LeadPanel, 0, Qt::AlignHCenter);
    content->addLayout(angleRow);
    content->addLayout(buttonRow({AnwendenBitBtn, AbbrechenBitBtn}));

    setTabOrder(TrackBar1, Edit1);
    setTabOrder(Edit1, AnwendenBitBtn);
    setTabOrder(AnwendenBitBtn, AbbrechenBitBtn);

    connect(TrackBar1, &QSlider::valueChanged, this, &TRotateForm::trackBarMoved);
    connect(Edit1, &QLineEdit::textEdited, this, &TRotateForm::angleEdited);
    connect(AnwendenBitBtn, &QPushButton::clicked, this, &TRotateForm::applyClicked);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    finishBuilding();
}

QString TRotateForm::ownTitle() const
{
    return tr("Bild drehen");
}

void TRotateForm::retranslateUi()
{
    TopLabel->setText(rotateLeft_ ? tr("Drehen Sie das aktuelle Bild nach links")
                                  : tr("Drehen Sie das aktuelle Bild nach rechts"));
    GradLabel->setText(tr("Grad"));
    AnwendenBitBtn->setText(tr("Anwenden"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

void TRotateForm::setRotateLeft(bool left)
{
    rotateLeft_ = left;
    retranslateUi();
}

void TRotateForm::setPicture(const imaging::Picture& picture) { picture_ = picture; }

void TRotateForm::prepareShowing()
{
    try {
        const widgets::WaitCursor wait;
        // The reduced copy is made to the preview's height; a failure leaves it null, which makes
        // showPreview clear the panel.
        small_ = makeRotatePreviewSource(picture_, LeadPanel->height());
    } catch (const std::exception&) {
        small_ = imaging::Picture();
    }
    appliedAngle_ = 0;
    {
        // Blocked so that setting 0 does not run trackBarMoved; the field text and the preview are
        // set explicitly just below.
        const QSignalBlocker block(TrackBar1);
        TrackBar1->setValue(0);
    }
    Edit1->setText(QStringLiteral("0"));
    showPreview();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Focus and selection on the field let a typed number replace the 0 at once.
    Edit1->setFocus();
    Edit1->selectAll();
}

void TRotateForm::showPreview()
{
    try {
        // When turning fails, the unturned reduced copy is shown instead.
        preview_ = turnedPreview(small_, TrackBar1->value(), rotateLeft_);
    } catch (const std::exception&) {
        preview_ = small_;
    }
    if (preview_.isNull()) {
        LeadPanel->clear();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(widgets::toScreenImage(preview_));
    // Only a preview larger than the panel is scaled down, with its aspect kept; a smaller one is
    // shown at its own size.
    if (pixmap.width() > LeadPanel->width() || pixmap.height() > LeadPanel->height())
        pixmap = pixmap.scaled(LeadPanel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    LeadPanel->setPixmap(pixmap);
}

void TRotateForm::trackBarMoved(int position)
{
    // Keep what the user typed when it already means this angle ("05" stays "05").
    if (angleFromText(Edit1->text()) != position)
        Edit1->setText(QString::number(position));
    showPreview();
}

void TRotateForm::angleEdited(const QString& text)
{
    const auto angle = angleFromText(text);
    // Text that gives no angle leaves the slider and preview as they were, so the user can keep
    // typing.
    if (!angle)
        return;
    bool ok = false;
    const int typed = text.trimmed().toInt(&ok);
    // When the typed integer differs from the angle angleFromText derives, the field is replaced
    // by that angle.
    if (ok && typed != *angle)
        Edit1->setText(QString::number(*angle));
    // A changed value runs trackBarMoved, which finds that the field already means this angle,
    // leaves it alone and redraws the preview.
    TrackBar1->setValue(*angle);
}

void TRotateForm::applyClicked()
{
    // The field is read rather than the slider, so unreadable text keeps the window open.
    const auto angle = angleFromText(Edit1->text());
    if (!angle)
        return;
    appliedAngle_ = *angle;
    // The signal is emitted before accept(), while the window is still open.
    emit angleApplied(appliedAngle_);
    accept();
}

} // namespace editor
