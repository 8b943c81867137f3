/*
 * Builds a pale yellow boxed panel of eight stacked labels and a divider. describe() stores a
 * SourceFileInfo, shows the first four labels and the divider only when the file has camera data,
 * scales the panel's size and fills the texts. The texts are built from the stored info, so a
 * language change can rebuild them without a new describe(). The panel starts hidden and nothing
 * here shows it; moving the pointer onto it hides it again.
 */
#include "editor/ui/PictureInfoPanel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace editor {
namespace {

QString valueText(const QString& caption, const QString& value)
{
    // An empty value gives the caption and a dash, e.g. "Kamera: -", so a missing camera field
    // still reads as a full line.
    return value.isEmpty() ? caption + QStringLiteral(" -") : caption + QLatin1Char(' ') + value;
}

QLabel* makeLabel(QWidget* parent, const char* name, QVBoxLayout* layout)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so file names and camera fields that contain markup characters show literally.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

} // namespace

PictureInfoPanel::PictureInfoPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("InfoPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(2);
    InfoLabel1 = makeLabel(this, "InfoLabel1", layout);
    InfoLabel2 = makeLabel(this, "InfoLabel2", layout);
    InfoLabel3 = makeLabel(this, "InfoLabel3", layout);
    InfoLabel4 = makeLabel(this, "InfoLabel4", layout);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::HLine);
    layout->addWidget(Shape1);
    InfoLabelFormat = makeLabel(this, "InfoLabelFormat", layout);
    InfoLabelName = makeLabel(this, "InfoLabelName", layout);
    InfoLabelSize = makeLabel(this, "InfoLabelSize", layout);
    InfoLabelDate = makeLabel(this, "InfoLabelDate", layout);
    layout->addStretch();
    setFixedWidth(kWidth);
    hide();
}

void PictureInfoPanel::describe(const SourceFileInfo& info, int scalePercent)
{
    info_ = info;
    const bool camera = info.hasCamera;
    for (QWidget* w : {static_cast<QWidget*>(InfoLabel1), static_cast<QWidget*>(InfoLabel2),
                       static_cast<QWidget*>(InfoLabel3), static_cast<QWidget*>(InfoLabel4),
                       static_cast<QWidget*>(Shape1)})
        w->setVisible(camera);
    // Width and height scale together with integer division: at 125 % the width is 375 and the
    // tall height is 204 * 125 / 100 = 255.
    setFixedWidth(kWidth * scalePercent / 100);
    setFixedHeight((camera ? kTallHeight : kShortHeight) * scalePercent / 100);
    retranslateUi();
}

QStringList PictureInfoPanel::lineTexts() const
{
    QStringList lines;
    for (const QLabel* l : {InfoLabel1, InfoLabel2, InfoLabel3, InfoLabel4, InfoLabelFormat,
                            InfoLabelName, InfoLabelSize, InfoLabelDate})
        if (l->isVisibleTo(this))
            lines << l->text();
    return lines;
}

void PictureInfoPanel::retranslateUi()
{
    InfoLabel1->setText(valueText(tr("Beschreibung:"), info_.description));
    InfoLabel2->setText(valueText(tr("Kamera:"), info_.make));
    InfoLabel3->setText(valueText(tr("Modell:"), info_.model));
    InfoLabel4->setText(valueText(tr("Aufnahmedatum:"), info_.dateTaken));
    // The lower four lines have no dash case: an empty field leaves just the caption and a space.
    InfoLabelFormat->setText(tr("Format:") + QLatin1Char(' ') + info_.formatLine);
    InfoLabelName->setText(tr("Dateiname:") + QLatin1Char(' ') + info_.fileName);
    InfoLabelSize->setText(tr("Dateigröße:") + QLatin1Char(' ') + info_.sizeText);
    InfoLabelDate->setText(tr("Dateidatum:") + QLatin1Char(' ') + info_.dateText);
}

void PictureInfoPanel::changeEvent(QEvent* event)
{
    // On a language switch the texts are rebuilt from info_, and the base handler still runs
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

void PictureInfoPanel::enterEvent(QEnterEvent* event)
{
    // Moving over the panel itself hides it.
    hide();
    QFrame::enterEvent(event);
}

} // namespace editor
