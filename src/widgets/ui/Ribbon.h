#pragma once
// A ribbon: a title row with the application button, the quick-access bar and a close
// button; a row of tabs; under it the current tab's groups of large buttons (32-pixel picture,
// caption below) and small buttons (16-pixel picture, caption beside, three to a column), each
// group captioned at its foot.
//
// Buttons show QActions, so their text, picture, enabled and checked states follow the actions
// the window owns. Tabs, groups and buttons are found by object name: tabs "<id>Tab", groups
// "<id>", buttons "<action name>RibbonButton".
//
// Colour schemes "Blue", "Silver" and "Black"; an unknown name gives "Blue".

#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace widgets {

class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);

    // ---- tabs and groups --------------------------------------------------------------------
    void addTab(const QString& id, const QString& caption);
    void setTabCaption(const QString& id, const QString& caption);
    void addGroup(const QString& tabId, const QString& groupId, const QString& caption);
    void setGroupCaption(const QString& groupId, const QString& caption);
    // Adds a button showing `action` to the group; returns it.
    QToolButton* addButton(const QString& groupId, QAction* action, bool large);
    // A hidden tab keeps its place; when the current tab is hidden the first visible one is shown.
    void setTabVisible(const QString& id, bool visible);
    bool isTabVisible(const QString& id) const;
    void setCurrentTab(const QString& id);
    QString currentTab() const;
    QStringList tabIds() const { return tabIds_; }
    QTabBar* tabBar() const { return tabs_; }

    // ---- title row ----------------------------------------------------------------------------
    QToolButton* addQuickAccess(QAction* action);
    // The application button's menu; the window adds its commands, the ribbon keeps the list of
    // recent pictures at the end.
    QMenu* applicationMenu() const { return appMenu_; }
    QToolButton* applicationButton() const { return appButton_; }
    void setApplicationButtonText(const QString& text);
    // The recent pictures: (display text, path) pairs, shown under `caption`.
    void setRecentFiles(const QString& caption, const std::vector<std::pair<QString, QString>>& files);
    QStringList recentFilePaths() const;
    void setTitle(const QString& title);
    // Alt+X; emits closeRequested.
    QToolButton* closeButton() const { return closeButton_; }

    // ---- look ---------------------------------------------------------------------------------
    void setColourScheme(const QString& name);
    QString colourScheme() const { return scheme_; }
    static QStringList colourSchemes();

signals:
    void recentFileChosen(const QString& path);
    void closeRequested();

private:
    struct Group {
        QString id;
        QWidget* frame = nullptr;
        QHBoxLayout* buttons = nullptr;
        QLabel* caption = nullptr;
        QBoxLayout* smallColumn = nullptr;
        int smallInColumn = 0;
    };
    Group* findGroup(const QString& id);
    QWidget* page(const QString& tabId) const;

    QToolButton* appButton_ = nullptr;
    QMenu* appMenu_ = nullptr;
    QHBoxLayout* quickAccess_ = nullptr;
    QLabel* title_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QStringList tabIds_;
    std::vector<Group> groups_;
    std::vector<QAction*> recentActions_;
    QString scheme_;
};

} // namespace widgets
