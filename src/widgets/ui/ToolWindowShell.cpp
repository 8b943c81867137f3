/*
 * Builds the shared frame of tool dialogs: the constructor lays one GradientPanel over the whole
 * dialog with no margins and hands the zoom keys to the dialog's picture views. Subclasses then
 * add buttons, headings and a content layout on that panel and end with finishBuilding. The texts
 * come from the subclass through ownTitle and retranslateUi, always caption first, at build time,
 * at every showing and on a language change. The stored look is applied only in showEvent, so
 * setLook shows at the next showing.
 */
#include "widgets/ui/ToolWindowShell.h"
#include "widgets/ui/ZoomKeys.h"

#include "widgets/ui/ToolWindowLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace widgets {

ToolWindowShell::ToolWindowShell(const ToolLook& look, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , look_(look)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    panel_ = new GradientPanel(this);
    outer->addWidget(panel_);
    addZoomKeys(this, [this](ZoomKey key) { applyZoomKeyToViews(this, key); });
}

QPushButton* ToolWindowShell::addButton(const char* objectName, EnterKey enter)
{
    auto* button = new QPushButton(panel_);
    button->setObjectName(QLatin1String(objectName));
    // PressesWhenFocused leaves the button as Qt makes it; inside a QDialog a push button is
    // auto-default, so Enter presses it while it has the focus.
    if (enter == EnterKey::Presses)
        button->setDefault(true);
    else if (enter == EnterKey::LeftToDefault)
        button->setAutoDefault(false);
    return button;
}

QLabel* ToolWindowShell::addHeading(const char* objectName, qreal grow)
{
    auto* label = new QLabel(panel_);
    label->setObjectName(QLatin1String(objectName));
    QFont font = label->font();
    font.setBold(true);
    if (grow != 1.0)
        font.setPointSizeF(font.pointSizeF() * grow);
    label->setFont(font);
    return label;
}

QVBoxLayout* ToolWindowShell::addContentLayout(const QMargins& margins)
{
    auto* content = new QVBoxLayout(panel_);
    content->setContentsMargins(margins);
    return content;
}

QHBoxLayout* ToolWindowShell::buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void ToolWindowShell::finishBuilding()
{
    renewTexts();
    scaleWindow(this, look_.scalePercent);
}

void ToolWindowShell::renewCaption()
{
    // An empty windowTitle in the look falls back to the subclass's own title.
    setWindowTitle(look_.windowTitle.isEmpty() ? ownTitle() : look_.windowTitle);
}

void ToolWindowShell::renewTexts()
{
    renewCaption();
    retranslateUi();
}

void ToolWindowShell::showEvent(QShowEvent* event)
{
    // Order matters: prepareShowing sees the final texts and look before the base class shows the
    // window.
    renewTexts();
    applyToolWindowLook(this, look_);
    prepareShowing();
    QDialog::showEvent(event);
}

void ToolWindowShell::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        renewTexts();
    QDialog::changeEvent(event);
}

} // namespace widgets
