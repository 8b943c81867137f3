/*
 * Shows the grey, red, green and blue histogram counts in four lists, each under its heading in a
 * grid; hue is not listed. No histogram is stored. The function given to the constructor is called
 * again in every prepareShowing, so each showing reflects the caller's state at that moment.
 */
#include "expert/fHistogrammData.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace expert {

TShowValuesForm::TShowValuesForm(std::function<fx::Histogram()> histogram, const widgets::ToolLook& look,
                                 QWidget* parent)
    : ToolWindowShell(look, parent), histogram_(std::move(histogram))
{
    setObjectName(QStringLiteral("ShowValuesForm"));
    QVBoxLayout* content = addContentLayout();
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        Headings[i] = new QLabel(panel());
        Lists[i] = new QListWidget(panel());
        Lists[i]->setObjectName(QStringLiteral("ListBox%1").arg(i + 1));
        Lists[i]->setMinimumSize(130, 380);
        grid->addWidget(Headings[i], 0, i);
        grid->addWidget(Lists[i], 1, i);
    }
    content->addLayout(grid, 1);
    CloseButton = addButton("CloseButton", EnterKey::Presses);
    // Closing accepts the dialog; the window changes nothing.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    content->addLayout(buttonRow({CloseButton}));
    finishBuilding();
}

QString TShowValuesForm::ownTitle() const { return tr("Histogramm-Werte"); }

void TShowValuesForm::retranslateUi()
{
    Headings[0]->setText(tr("Grau"));
    Headings[1]->setText(tr("Rot"));
    Headings[2]->setText(tr("Grün"));
    Headings[3]->setText(tr("Blau"));
    CloseButton->setText(tr("OK"));
}

void TShowValuesForm::prepareShowing()
{
    // With no function given, the lists show an empty default histogram.
    const fx::Histogram h = histogram_ ? histogram_() : fx::Histogram{};
    const fx::HistogramChannel* channels[4] = {&h.grey, &h.red, &h.green, &h.blue};
    for (int i = 0; i < 4; ++i) {
        // Clearing first stops a later showing from appending a second set of lines to each list.
        Lists[i]->clear();
        Lists[i]->addItems(fx::histogramLines(*channels[i]));
    }
    CloseButton->setFocus();
}

} // namespace expert
