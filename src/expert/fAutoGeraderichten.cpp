/*
 * Builds the straighten window: the left view holds the source with a region tool, and the right
 * view shows the result. prepareShowing reloads the assign picture every time the window is shown
 * and resets the angle, result and label. StartClick measures and turns the picture. accept closes
 * only after the hand-over has written the result.
 */
#include "expert/fAutoGeraderichten.h"

#include "fx/Skew.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/RegionMouseTool.h"
#include "widgets/ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace expert {

namespace {

// Square views of fixed size that take no focus, so the keyboard stays on the buttons.
widgets::PictureView* makeView(QWidget* parent, const char* name)
{
    auto* view = new widgets::PictureView(parent);
    view->setObjectName(QLatin1String(name));
    view->setFixedSize(kStraightenViewSide, kStraightenViewSide);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

} // namespace

TAutoGeraderichtenForm::TAutoGeraderichtenForm(ExpertHandOver& handOver, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent), handOver_(handOver)
{
    setObjectName(QStringLiteral("AutoGeraderichtenForm"));
    QVBoxLayout* content = addContentLayout();
    HintLabel = addHeading("HintLabel");
    QPalette red = HintLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    HintLabel->setPalette(red);
    content->addWidget(HintLabel);

    LeftView = makeView(panel(), "LeftView");
    RightView = makeView(panel(), "RightView");
    // The region tool is attached only to the left view, so the area is always marked on the
    // unchanged source.
    selection_ = new widgets::RegionMouseTool(this);
    LeftView->setTool(selection_);
    auto* views = new QHBoxLayout;
    views->addWidget(LeftView);
    views->addWidget(RightView);
    content->addLayout(views);

    RotationLabel = new QLabel(panel());
    RotationLabel->setObjectName(QStringLiteral("RotationLabel"));
    StartButton = addButton("StartButton", EnterKey::PressesWhenFocused);
    SaveBitBtn = addButton("SaveBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::PressesWhenFocused);
    auto* row = buttonRow({SaveBitBtn, AbortBitBtn});
    row->insertWidget(0, StartButton);
    row->insertWidget(1, RotationLabel);
    content->addLayout(row);

    setTabOrder(StartButton, SaveBitBtn);
    setTabOrder(SaveBitBtn, AbortBitBtn);
    connect(StartButton, &QPushButton::clicked, this, &TAutoGeraderichtenForm::StartClick);
    connect(SaveBitBtn, &QPushButton::clicked, this, &TAutoGeraderichtenForm::accept);
    connect(AbortBitBtn, &QPushButton::clicked, this, &TAutoGeraderichtenForm::reject);
    finishBuilding();
}

QString TAutoGeraderichtenForm::ownTitle() const { return tr("Automatisch gerade richten"); }

void TAutoGeraderichtenForm::retranslateUi()
{
    HintLabel->setText(tr("Wählen Sie mit gedrückter Maustaste den Bereich aus, welcher die gerade Kante enthält!"));
    StartButton->setText(tr("Start"));
    SaveBitBtn->setText(tr("OK"));
    AbortBitBtn->setText(tr("Abbrechen"));
}

void TAutoGeraderichtenForm::prepareShowing()
{
    RotationLabel->clear();
    result_ = {};
    angle_ = 0;
    {
        widgets::WaitCursor wait;
        try {
            // An unreadable file leaves source_ null: the views show nothing, no region is set and
            // Start stays disabled.
            source_ = handOver_.loadAssignPicture();
        } catch (const std::exception&) {
            source_ = {};
        }
        LeftView->setPicture(source_);
        RightView->setPicture(source_);
        LeftView->fitToView();
        RightView->fitToView();
    }
    if (!source_.isNull())
        selection_->setRegion(fx::initialSkewSelection(source_.size()));
    LeftView->toolChanged();
    // OK stays disabled until Start has produced a result.
    SaveBitBtn->setEnabled(false);
    StartButton->setEnabled(!source_.isNull());
    StartButton->setFocus();
}

void TAutoGeraderichtenForm::StartClick()
{
    if (source_.isNull())
        return;
    widgets::WaitCursor wait;
    RotationLabel->clear();
    // Without a marked region the whole picture is measured. The area used is put back on the tool
    // so it shows what was measured.
    const QRect area = selection_->hasRegion() ? selection_->region() : source_.rect();
    selection_->setRegion(area);
    try {
        angle_ = fx::measureSkew(source_, area);
        result_ = fx::straightened(source_, angle_);
    } catch (const std::exception&) {
        widgets::DialogService::instance().warning(this, windowTitle(), tr("Das Bild konnte nicht gedreht werden."));
        return;
    }
    RightView->setPicture(result_);
    RightView->fitToView();
    // The angle is shown in the user's locale with up to 15 significant digits.
    RotationLabel->setText(tr("Rotation in Grad: ", "IDS_1") + QLocale().toString(angle_, 'g', 15)
                           + QStringLiteral("°"));
    // Clearing the region means a second Start without a new mark measures the whole picture.
    selection_->clearRegion();
    LeftView->toolChanged();
    SaveBitBtn->setEnabled(true);
}

void TAutoGeraderichtenForm::accept()
{
    // Without a result, accept does nothing and the window stays open.
    if (result_.isNull())
        return;
    // After a failed write the window stays open with the flag cleared, so the user can retry or
    // cancel.
    if (!handOver_.deliverResult(result_)) {
        widgets::DialogService::instance().warning(this, windowTitle(),
                                                   tr("Das Ergebnis konnte nicht gespeichert werden."));
        return;
    }
    QDialog::accept();
}

void TAutoGeraderichtenForm::reject()
{
    handOver_.clearResult();
    QDialog::reject();
}

} // namespace expert
