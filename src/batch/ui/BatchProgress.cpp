/*
 * Shows a batch run's progress in an application-modal window with a label, a bar and Abbrechen.
 * setDone moves the bar and rewrites the label. reject, which both Abbrechen and Escape reach,
 * only sets abort_ and leaves the window up; the run polls abortRequested() between pictures. The
 * caller shows and hides the window around the run.
 */
#include "batch/ui/BatchProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace batch {

BatchProgress::BatchProgress(int count, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), count_(count)
{
    setObjectName(QStringLiteral("BatchProgress"));
    setWindowModality(Qt::ApplicationModal);
    StatusLabel = new QLabel(panel());
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    ProgressBar1 = new QProgressBar(panel());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The range is at least 1, so an empty list still gives a valid bar; a count of 0 becomes 0 to
    // 1.
    ProgressBar1->setRange(0, std::max(1, count));
    ProgressBar1->setMinimumWidth(320);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::PressesWhenFocused);
    auto* content = addContentLayout();
    content->addWidget(StatusLabel);
    content->addWidget(ProgressBar1);
    content->addLayout(buttonRow({AbortBitBtn}));
    connect(AbortBitBtn, &QPushButton::clicked, this, &BatchProgress::reject);
    finishBuilding();
}

void BatchProgress::setDone(int done)
{
    done_ = done;
    ProgressBar1->setValue(done);
    // Rewrites the label, for example to "Bild 3 von 10 ist bearbeitet."; once abort_ is set, the
    // label keeps the ending note instead.
    retranslateUi();
}

QString BatchProgress::ownTitle() const
{
    return tr("Stapelverarbeitung");
}

void BatchProgress::retranslateUi()
{
    StatusLabel->setText(abort_ ? tr("Die Stapelverarbeitung endet nach diesem Bild ...")
                                : tr("Bild %1 von %2 ist bearbeitet.").arg(done_).arg(count_));
    AbortBitBtn->setText(tr("Abbrechen"));
}

void BatchProgress::reject()
{
    // The window stays until the run has ended; the run reads the flag between pictures.
    abort_ = true;
    // Disabling the button stops repeated presses while the last picture finishes.
    AbortBitBtn->setEnabled(false);
    retranslateUi();
}

} // namespace batch
