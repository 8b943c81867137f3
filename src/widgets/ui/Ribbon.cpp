/*
 * Builds a ribbon widget from plain Qt widgets: a title row, a QTabBar and a QStackedWidget of
 * pages whose index follows the bar's current tab. Tab ids, tab bar entries and pages are appended
 * in the same order, so one index serves all three; groups are kept in groups_ and found by linear
 * search on their id. The whole look comes from one style sheet built from a colour table, whose
 * selectors match the object names and dynamic properties set on each widget here. The application
 * menu's recent-file entries are kept in recentActions_ and replaced as a block on each
 * setRecentFiles.
 */
#include "widgets/ui/Ribbon.h"

#include "widgets/CommandIcons.h"

#include <QAction>
#include <QActionEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace widgets {
namespace {

// One colour scheme; each field is a style sheet colour, and the order of the fields is the order
// of the %1 to %8 arguments in styleSheetFor.
struct SchemeColours {
    const char* name;
    const char* band;       // title row and tab row
    const char* bandText;
    const char* page;       // the panel under the tabs
    const char* border;
    const char* groupText;
    const char* hover;
    const char* pressed;
    const char* appButton;
};

// The first entry is the default and the fallback for unknown names; the table order is also the
// order colourSchemes reports.
constexpr SchemeColours kSchemes[] = {
    {"Blue", "#C4D9F2", "#15428B", "#E3EDFA", "#8DB2E3", "#3E6AAA", "#FFE8A6", "#FFC868", "#2C64B4"},
    {"Silver", "#D9DDE3", "#303A46", "#F1F3F5", "#A8B0BA", "#4C5560", "#FFE8A6", "#FFC868", "#6A7684"},
    {"Black", "#3A3A3A", "#F0F0F0", "#E4E4E4", "#6E6E6E", "#464646", "#FFE8A6", "#FFC868", "#1E1E1E"},
};

const SchemeColours& schemeFor(const QString& name)
{
    // Names match without regard to case, so "blue" finds "Blue"; any name not in the table gets
    // kKschemes[0].
    for (const SchemeColours& s : kSchemes)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return s;
    return kSchemes[0];
}

QString styleSheetFor(const SchemeColours& c)
{
    // "widgets--Ribbon" is Qt's style sheet spelling of the namespaced class widgets::Ribbon. The
    // [ribbonGroup], [ribbonGroupCaption], [ribbonButton] and [quickAccess] selectors match the
    // dynamic properties set in addGroup, addButton and addQuickAccess; %3 (page) and %4 (border)
    // each serve several rules.
    return QStringLiteral(
               "widgets--Ribbon { background: %1; }"
               "QWidget#RibbonTitleRow { background: %1; }"
               "QLabel#RibbonTitle { color: %2; font-weight: bold; }"
               "QTabBar::tab { background: transparent; color: %2; padding: 4px 14px; "
               "  border: 1px solid transparent; border-bottom: none; margin-right: 2px; }"
               "QTabBar::tab:selected { background: %3; border-color: %4; "
               "  border-top-left-radius: 3px; border-top-right-radius: 3px; color: #15284B; }"
               "QTabBar::tab:hover:!selected { background: rgba(255,255,255,70); }"
               "QStackedWidget#RibbonPages { background: %3; border: 1px solid %4; }"
               "QWidget#RibbonPage { background: %3; }"
               "QFrame[ribbonGroup=\"true\"] { background: transparent; border: none; "
               "  border-right: 1px solid %4; }"
               "QLabel[ribbonGroupCaption=\"true\"] { color: %5; }"
               "QToolButton[ribbonButton=\"true\"] { border: 1px solid transparent; "
               "  border-radius: 3px; padding: 2px; color: #1E2A3A; background: transparent; }"
               "QToolButton[ribbonButton=\"true\"]:hover { background: %6; border-color: #E3B44E; }"
               "QToolButton[ribbonButton=\"true\"]:pressed, "
               "QToolButton[ribbonButton=\"true\"]:checked { background: %7; border-color: #C28A2C; }"
               "QToolButton[ribbonButton=\"true\"]:disabled { color: #8E959E; }"
               "QToolButton[quickAccess=\"true\"] { border: 1px solid transparent; "
               "  border-radius: 3px; background: transparent; }"
               "QToolButton[quickAccess=\"true\"]:hover { background: %6; border-color: #E3B44E; }"
               "QToolButton#RibbonApplicationButton { background: %8; color: white; "
               "  font-weight: bold; border: 1px solid %4; border-radius: 4px; padding: 3px 10px; }"
               "QToolButton#RibbonApplicationButton::menu-indicator { image: none; }"
               "QToolButton#RibbonCloseButton { border: none; background: transparent; }"
               "QToolButton#RibbonCloseButton:hover { background: #E06050; border-radius: 3px; }")
        .arg(QLatin1String(c.band), QLatin1String(c.bandText), QLatin1String(c.page),
             QLatin1String(c.border), QLatin1String(c.groupText), QLatin1String(c.hover),
             QLatin1String(c.pressed), QLatin1String(c.appButton));
}

// Large buttons show their caption on two lines, split at the blank nearest the middle, as a
// ribbon does; Qt would otherwise elide a long caption to "Neu…ild".
QString twoLineCaption(const QString& text)
{
    // Captions of ten characters or fewer stay on one line; with no blank the text is also
    // returned unchanged.
    if (text.size() <= 10)
        return text;
    int best = -1;
    // The strict comparison keeps the earlier of two blanks equally near the middle. For "Save as
    // picture" (15 characters, middle 7) the blanks at 4 and 7 compete and 7 wins, giving "Save
    // as" over "picture".
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char(' ') && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    if (best < 0)
        return text;
    return text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

class LargeRibbonButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // The base handler sets the button's text from its default action again whenever the action
    // changes, so the split caption is reapplied after it.
    void actionEvent(QActionEvent* event) override
    {
        QToolButton::actionEvent(event);
        if (defaultAction())
            setText(twoLineCaption(defaultAction()->iconText()));
    }
};

} // namespace

Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Ribbon"));
    // Without WA_StyledBackground a plain QWidget ignores the style sheet's background, so the
    // ribbon and each row and page set it.
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* titleRow = new QWidget(this);
    titleRow->setObjectName(QStringLiteral("RibbonTitleRow"));
    titleRow->setAttribute(Qt::WA_StyledBackground);
    auto* title = new QHBoxLayout(titleRow);
    title->setContentsMargins(4, 3, 4, 0);
    title->setSpacing(2);
    appButton_ = new QToolButton(titleRow);
    appButton_->setObjectName(QStringLiteral("RibbonApplicationButton"));
    appButton_->setIcon(commandIcon(QStringLiteral("app")));
    appButton_->setIconSize(QSize(18, 18));
    appButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    appButton_->setPopupMode(QToolButton::InstantPopup);
    // The menu is a child of the button and opens at once on a click (InstantPopup); the window
    // adds its commands and setRecentFiles appends the recent entries after them.
    appMenu_ = new QMenu(appButton_);
    appMenu_->setObjectName(QStringLiteral("RibbonApplicationMenu"));
    appButton_->setMenu(appMenu_);
    title->addWidget(appButton_);
    // Quick-access buttons are added to this layout, which sits between the application button and
    // the title.
    quickAccess_ = new QHBoxLayout;
    quickAccess_->setSpacing(1);
    title->addSpacing(6);
    title->addLayout(quickAccess_);
    title_ = new QLabel(titleRow);
    title_->setObjectName(QStringLiteral("RibbonTitle"));
    title_->setAlignment(Qt::AlignCenter);
    // The stretch factor of 1 gives the title all spare width, so it is centred between the
    // quick-access bar and the close button.
    title->addWidget(title_, 1);
    closeButton_ = new QToolButton(titleRow);
    closeButton_->setObjectName(QStringLiteral("RibbonCloseButton"));
    closeButton_->setIcon(commandIcon(QStringLiteral("close")));
    closeButton_->setIconSize(QSize(16, 16));
    closeButton_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    // The button only relays the click (or Alt+X) as closeRequested; the ribbon does not close
    // anything itself.
    connect(closeButton_, &QToolButton::clicked, this, &Ribbon::closeRequested);
    title->addWidget(closeButton_);
    outer->addWidget(titleRow);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("RibbonTabBar"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setFocusPolicy(Qt::TabFocus);
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(4, 2, 4, 0);
    tabRow->addWidget(tabs_);
    // The stretch after the bar keeps the tabs at the left instead of spread across the row.
    tabRow->addStretch();
    outer->addLayout(tabRow);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("RibbonPages"));
    // A fixed height keeps the ribbon the same height whichever tab is shown, however many buttons
    // its groups hold.
    pages_->setFixedHeight(96);
    outer->addWidget(pages_);
    // This connection is the only link between tab and page, which is why addTab must add a page
    // and a tab together and in the same order.
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);

    // The scheme is applied once here so the ribbon is styled before any caller picks a scheme.
    setColourScheme(QStringLiteral("Blue"));
}

QStringList Ribbon::colourSchemes()
{
    QStringList names;
    for (const SchemeColours& s : kSchemes)
        names << QLatin1String(s.name);
    return names;
}

void Ribbon::setColourScheme(const QString& name)
{
    const SchemeColours& scheme = schemeFor(name);
    // The table's own spelling is stored, so colourScheme returns "Blue" after
    // setColourScheme("blue") or after an unknown name.
    scheme_ = QLatin1String(scheme.name);
    setStyleSheet(styleSheetFor(scheme));
}

void Ribbon::setTitle(const QString& title) { title_->setText(title); }

void Ribbon::setApplicationButtonText(const QString& text) { appButton_->setText(text); }

void Ribbon::addTab(const QString& id, const QString& caption)
{
    auto* page = new QWidget(pages_);
    page->setObjectName(id + QStringLiteral("Tab"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(0);
    // Each page starts with a single stretch; addGroup inserts groups before it, so groups line up
    // from the left in the order they are added.
    layout->addStretch();
    pages_->addWidget(page);
    tabs_->addTab(caption);
    // With a repeated id, indexOf finds the first tab, so later tabs with that id cannot be
    // reached by id.
    tabIds_ << id;
}

void Ribbon::setTabCaption(const QString& id, const QString& caption)
{
    // An unknown id changes nothing.
    const int index = tabIds_.indexOf(id);
    if (index >= 0)
        tabs_->setTabText(index, caption);
}

QWidget* Ribbon::page(const QString& tabId) const
{
    const int index = tabIds_.indexOf(tabId);
    return index >= 0 ? pages_->widget(index) : nullptr;
}

void Ribbon::addGroup(const QString& tabId, const QString& groupId, const QString& caption)
{
    QWidget* p = page(tabId);
    if (!p)
        return;
    // A group is a frame with its buttons row taking the spare height and its caption centred at
    // the foot.
    auto* frame = new QFrame(p);
    frame->setObjectName(groupId);
    frame->setProperty("ribbonGroup", true);
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(4, 1, 4, 1);
    v->setSpacing(0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    v->addLayout(buttons, 1);
    auto* label = new QLabel(caption, frame);
    label->setObjectName(groupId + QStringLiteral("Caption"));
    label->setProperty("ribbonGroupCaption", true);
    label->setAlignment(Qt::AlignCenter);
    v->addWidget(label);
    // The cast relies on the page layout being the QHBoxLayout made by addTab; count()-1 is the
    // position of that trailing stretch, so the new group goes just before it.
    auto* layout = static_cast<QHBoxLayout*>(p->layout());
    layout->insertWidget(layout->count() - 1, frame);
    // A new group starts with no small-button column; addButton opens one at the first small
    // button.
    groups_.push_back(Group{groupId, frame, buttons, label, nullptr, 0});
}

void Ribbon::setGroupCaption(const QString& groupId, const QString& caption)
{
    if (Group* g = findGroup(groupId))
        g->caption->setText(caption);
}

Ribbon::Group* Ribbon::findGroup(const QString& id)
{
    // The first group with the id wins; the returned pointer points into groups_ and is used at
    // once by each caller, before the vector can grow.
    for (Group& g : groups_)
        if (g.id == id)
            return &g;
    return nullptr;
}

QToolButton* Ribbon::addButton(const QString& groupId, QAction* action, bool large)
{
    Group* g = findGroup(groupId);
    // An unknown group id adds no button and returns null.
    if (!g)
        return nullptr;
    auto* button = large ? new LargeRibbonButton(g->frame) : new QToolButton(g->frame);
    button->setObjectName(action->objectName() + QStringLiteral("RibbonButton"));
    button->setProperty("ribbonButton", true);
    // The default action sets the button's text, icon, tooltip, enabled and checked state and
    // keeps them in step with the action.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    if (large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // setDefaultAction has just set the unsplit text, so the two-line form replaces it here.
        button->setText(twoLineCaption(action->iconText()));
        button->setIconSize(QSize(32, 32));
        button->setMinimumWidth(58);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        g->buttons->addWidget(button);
        // After a large button the next small button starts a fresh column to its right instead of
        // joining the one before.
        g->smallColumn = nullptr;
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(16, 16));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Small buttons fill columns of three: four small buttons make a column of three and one
        // of one; small, large, small makes two columns of one each with the large button between.
        if (!g->smallColumn || g->smallInColumn == 3) {
            g->smallColumn = new QVBoxLayout;
            g->smallColumn->setSpacing(0);
            g->smallColumn->addStretch();
            g->buttons->addLayout(g->smallColumn);
            g->smallInColumn = 0;
        }
        // Each column ends with a stretch, and inserting before it stacks buttons from the top.
        g->smallColumn->insertWidget(g->smallColumn->count() - 1, button);
        ++g->smallInColumn;
    }
    return button;
}

void Ribbon::setTabVisible(const QString& id, bool visible)
{
    const int index = tabIds_.indexOf(id);
    if (index < 0)
        return;
    tabs_->setTabVisible(index, visible);
    // The bar's size hint changes with the number of tabs; let the layout hear of it.
    tabs_->updateGeometry();
    tabs_->adjustSize();
    // If the bar still has the hidden tab as current, the lowest-indexed visible tab becomes
    // current; with none visible the current index is left as it is.
    if (!visible && tabs_->currentIndex() == index) {
        for (int i = 0; i < tabs_->count(); ++i)
            if (tabs_->isTabVisible(i)) {
                tabs_->setCurrentIndex(i);
                break;
            }
    }
}

bool Ribbon::isTabVisible(const QString& id) const
{
    const int index = tabIds_.indexOf(id);
    // An unknown id reads as not visible.
    return index >= 0 && tabs_->isTabVisible(index);
}

void Ribbon::setCurrentTab(const QString& id)
{
    const int index = tabIds_.indexOf(id);
    // Unknown or hidden tabs are ignored, so the current tab is always one the user can see.
    if (index >= 0 && tabs_->isTabVisible(index))
        tabs_->setCurrentIndex(index);
}

// With no current tab the index is -1 and value() returns an empty string.
QString Ribbon::currentTab() const { return tabIds_.value(tabs_->currentIndex()); }

QToolButton* Ribbon::addQuickAccess(QAction* action)
{
    auto* button = new QToolButton(this);
    button->setObjectName(action->objectName() + QStringLiteral("QuickAccess"));
    button->setProperty("quickAccess", true);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    quickAccess_->addWidget(button);
    return button;
}

void Ribbon::setRecentFiles(const QString& caption,
                            const std::vector<std::pair<QString, QString>>& files)
{
    // deleteLater defers deletion to the event loop, so calling this from one of the recent
    // entries' own triggered handlers does not destroy that action while it runs.
    for (QAction* a : recentActions_) {
        appMenu_->removeAction(a);
        a->deleteLater();
    }
    recentActions_.clear();
    // Even an empty file list adds the separator and the disabled heading.
    auto* separator = new QAction(appMenu_);
    separator->setSeparator(true);
    recentActions_.push_back(separator);
    auto* heading = new QAction(caption, appMenu_);
    heading->setObjectName(QStringLiteral("RecentPicturesHeading"));
    heading->setEnabled(false);
    recentActions_.push_back(heading);
    int n = 0;
    for (const auto& [display, path] : files) {
        ++n;
        // The mnemonic is n modulo 10: entries one to nine get &1 to &9, the tenth gets &0, and an
        // eleventh would repeat &1.
        auto* a = new QAction(QStringLiteral("&%1  %2").arg(n % 10).arg(display), appMenu_);
        a->setObjectName(QStringLiteral("RecentPicture%1").arg(n));
        a->setData(path);
        a->setToolTip(path);
        // The path is captured by value, so the signal carries it even after the list given here
        // is gone.
        connect(a, &QAction::triggered, this, [this, chosen = path] { emit recentFileChosen(chosen); });
        recentActions_.push_back(a);
    }
    for (QAction* a : recentActions_)
        appMenu_->addAction(a);
}

QStringList Ribbon::recentFilePaths() const
{
    QStringList paths;
    // Only file entries carry data; the separator and heading have none and are skipped, so the
    // paths come in menu order.
    for (QAction* a : recentActions_)
        if (a->data().isValid())
            paths << a->data().toString();
    return paths;
}

} // namespace widgets
