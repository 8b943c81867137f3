/*
 * Builds the question whether printing uses inches or metric measures and runs it modally. The
 * constructor puts two ruler pictures, as flat buttons, above two bold labels in a grid under a
 * heading. A click on a picture reaches choose() through the button's clicked signal; a
 * left-button release on a label reaches it through eventFilter(). choose() stores the choice and
 * accepts, which ends the dialog. prepareShowing() resets the choice to None, and that is what
 * runMetricInchWindow() returns when the window closes without a choice.
 */
#include "app/fMetricInch.h"

#include "app/SettingsPictures.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/ToolWindowLook.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// The picture is the button's only content, and its icon size is the picture's own size, so the
// picture is not scaled.
QPushButton* pictureButton(QWidget* parent, const QString& name, const QImage& picture)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    button->setIconSize(picture.size());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The label gets a centred, bold font at 1.2 times the inherited point size; 10 pt, for example,
// becomes 12 pt.
QLabel* choiceLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

} // namespace

TMetricInchForm::TMetricInchForm(const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent)
{
    setObjectName(QStringLiteral("MetricInchForm"));
    HeadingLabel = new QLabel(panel());
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    widgets::markInstructionLabel(HeadingLabel);
    InchImage = pictureButton(panel(), QStringLiteral("InchImage"), paintRulerPicture(true));
    MetricImage = pictureButton(panel(), QStringLiteral("MetricImage"), paintRulerPicture(false));
    InchLabel = choiceLabel(panel(), QStringLiteral("InchLabel"));
    MetricLabel = choiceLabel(panel(), QStringLiteral("MetricLabel"));
    // Labels give no click signal, so the form watches their mouse events in eventFilter().
    InchLabel->installEventFilter(this);
    MetricLabel->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->addWidget(InchImage, 0, 0, Qt::AlignHCenter);
    grid->addWidget(MetricImage, 0, 1, Qt::AlignHCenter);
    grid->addWidget(InchLabel, 1, 0);
    grid->addWidget(MetricLabel, 1, 1);
    auto* content = addContentLayout(QMargins(16, 12, 16, 16));
    content->addWidget(HeadingLabel);
    content->addLayout(grid);

    setTabOrder(InchImage, MetricImage);
    connect(InchImage, &QPushButton::clicked, this, [this] { choose(MeasureChoice::Inch); });
    connect(MetricImage, &QPushButton::clicked, this, [this] { choose(MeasureChoice::Metric); });

    finishBuilding();
}

QString TMetricInchForm::ownTitle() const
{
    return QStringLiteral("Inch / Metric  ");
}

void TMetricInchForm::retranslateUi()
{
    HeadingLabel->setText(tr("Bitte wählen Sie die Maßeinheit für das Drucken:"));
    // The two choices are named alike in every language.
    InchLabel->setText(QStringLiteral("Inch"));
    MetricLabel->setText(QStringLiteral("Metric"));
}

void TMetricInchForm::prepareShowing()
{
    choice_ = MeasureChoice::None;
    InchImage->setFocus();
}

bool TMetricInchForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts. Presses and other buttons fall through to the base
    // filter. Returning true keeps the label from handling the release itself.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == InchLabel) {
            choose(MeasureChoice::Inch);
            return true;
        }
        if (watched == MetricLabel) {
            choose(MeasureChoice::Metric);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TMetricInchForm::choose(MeasureChoice choice)
{
    choice_ = choice;
    // accept() ends the modal run, so runMetricInchWindow() reads the stored choice straight
    // after.
    accept();
}

MeasureChoice runMetricInchWindow(QWidget* parent, const widgets::ToolLook& look)
{
    // The form lives on the stack and is destroyed once its choice has been read.
    TMetricInchForm form(look, parent);
    widgets::DialogService::instance().runModal(&form);
    return form.choice();
}

} // namespace app
