// The editor window's commands: one action per entry of the command table, shown by the
// classic menu, the tool bars, the tool-button panel, the pop-ups and the ribbon; the settings
// toggles; help, update, info, EXIF and the photo manager.

#include "editor/fBildModul.h"

#include "app/ColourScheme.h"
#include "app/EditionValues.h"
#include "app/ShellOpen.h"
#include "app/fAm.h"
#include "editor/DisplayProfile.h"
#include "editor/EditorCommands.h"
#include "editor/PhotoManager.h"
#include "app/ProgramPlaces.h"
#include "editor/RecentPictureList.h"
#include "editor/ui/CropTool.h"
#include "editor/ui/LogoPanel.h"
#include "editor/ui/PictureInfoPanel.h"
#include "widgets/CommandIcons.h"
#include "widgets/EditedPictureProfile.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/Ribbon.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

// ---- building ---------------------------------------------------------------------------

void TBildModulForm::buildCommands()
{
    // Each entry of the command table gets one action, so the menu bar, tool bars, tool-button
    // panel, pop-ups and ribbon all show the same action and share its enabled, checked and text
    // state.
    for (const EditorCommand& command : editorCommands()) {
        const QString id = QLatin1String(command.id);
        auto* action = new QAction(this);
        action->setObjectName(id + QStringLiteral("Action"));
        action->setIcon(widgets::commandIcon(QLatin1String(command.icon)));
        // Commands whose shortcut text is empty get no shortcut. PortableText reads the table's
        // key names the same way on every platform.
        if (*command.shortcut)
            action->setShortcuts(QKeySequence::listFromString(QLatin1String(command.shortcut), QKeySequence::PortableText));
        // Only Toggle commands are checkable. Their handlers read isChecked() after the trigger
        // has already flipped it.
        action->setCheckable(command.kind == CommandKind::Toggle);
        // Every action starts disabled; updateCommandStates enables what the current picture
        // allows, so a command nobody handles stays off.
        action->setEnabled(false);
        // The window holds every action, so shortcuts work whichever face is shown.
        addAction(action);
        actions_.insert(id, action);
        const QString handler = handlerOf(command);
        // The action runs the handler id from handlerOf, which may differ from the command id.
        // runCommand hands that same id to beforeCommand and to the handler lookup.
        connect(action, &QAction::triggered, this, [this, handler] { runCommand(handler); });
    }
    // Entries a tool lists in a menu share the icon of their command and run its sub-menu handler.
    for (const ToolSubMenu& sub : tools_.subMenus()) {
        // findCommand gives the command that owns the tool's sub-menu. Its icon and id are reused
        // for every entry of that sub-menu.
        const EditorCommand* command = findCommand(sub.command.toStdString());
        for (const ToolMenuEntry& entry : sub.entries) {
            auto* action = new QAction(this);
            action->setObjectName(entry.id + QStringLiteral("Action"));
            action->setIcon(widgets::commandIcon(QLatin1String(command->icon)));
            action->setEnabled(false);
            addAction(action);
            actions_.insert(entry.id, action);
            // run and tag are copied out of the loop variables so each lambda keeps its own values
            // after the loop ends.
            const auto run = sub.run;
            const int tag = entry.tag;
            // The entry does not go through runCommand: it calls beforeCommand with the owning
            // command's id, so red-eye mode and the tool buttons react as they would to that
            // command. It then passes the entry's tag to the sub-menu handler.
            connect(action, &QAction::triggered, this, [this, command, run, tag] {
                beforeCommand(QLatin1String(command->id));
                // The profile object lives until run returns, for the tool windows the entry
                // opens.
                const widgets::EditedPictureProfile shownWith(editedPictureProfile());
                run(*this, tag);
            });
        }
    }

    // The command bar's open buttons show the recent files first.
    OpenPictureToolAction = new QAction(widgets::commandIcon(QStringLiteral("open")), QString(), this);
    // These two actions stay outside actions_ and the command table. Instead of a file dialog they
    // open the history panel with the recent pictures or series.
    OpenPictureToolAction->setObjectName(QStringLiteral("OpenPictureToolAction"));
    connect(OpenPictureToolAction, &QAction::triggered, this,
            [this] { ShowHistory(HistoryKind::Pictures); });
    OpenSeriesToolAction = new QAction(widgets::commandIcon(QStringLiteral("open-series")), QString(), this);
    OpenSeriesToolAction->setObjectName(QStringLiteral("OpenSeriesToolAction"));
    connect(OpenSeriesToolAction, &QAction::triggered, this,
            [this] { ShowHistory(HistoryKind::Series); });

    // The photo manager is looked up after every action exists, so setPhotoManager can already
    // hide "Fotoverwaltung" when none is found.
    setPhotoManager(findPhotoManager());
    // These are the default opener and starter. The setters replace them afterwards, which is why
    // tests must call the setters after construction.
    shellOpener_ = [](const QString& text) { return app::openWithShell(text); };
    programStarter_ = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

void TBildModulForm::buildHandlers()
{
    // There is one handler per handler id. An id without an entry still gets beforeCommand in
    // runCommand, but nothing else happens.
    auto& h = handlers_;
    h["NeuesBild"] = [this] { NeuesBildClick(); };
    h["NeuAusZwischenablage"] = [this] { NeuAusZwischenablageClick(); };
    h["BildOeffnen"] = [this] { BildOeffnenClick(); };
    h["BilderserieOeffnen"] = [this] { BilderserieOeffnenClick(); };
    h["Fotoverwaltung"] = [this] { FotoverwaltungClick(); };
    h["BildSpeichern"] = [this] { BildSpeichernClick(); };
    h["BilderserieSpeichern"] = [this] { BilderserieSpeichernClick(); };
    h["Undo"] = [this] { UndoBitBtnNewClick(); };
    h["Redo"] = [this] { RedoClick(); };
    // "Beenden" goes through close(), so closeEvent's unsaved-changes question and clean-up still
    // run.
    h["Beenden"] = [this] { close(); };
    h["BitBtnNew0"] = [this] { BitBtnNew0Click(); };
    h["BitBtnNew1"] = [this] { BitBtnNew1Click(); };
    h["BitBtnNew2"] = [this] { BitBtnNew2Click(); };
    h["BitBtnNew3"] = [this] { BitBtnNew3Click(); };
    h["BitBtnNew4"] = [this] { BitBtnNew4Click(); };
    h["BitBtnNew5"] = [this] { BitBtnNew5Click(); };
    h["BitBtnNew6"] = [this] { BitBtnNew6Click(); };
    h["BitBtnNew7"] = [this] { BitBtnNew7Click(); };
    h["BitBtnNew8"] = [this] { BitBtnNew8Click(); };
    h["ExifAnzeigen"] = [this] { ExifAnzeigenClick(); };
    // All eight settings toggles share toggleSetting, which gets the new checked state read from
    // the action after the trigger.
    for (const char* toggle : {"LogoAusblenden", "BefehlsleisteAusblenden",
                               "SymbolleisteAusblenden", "ButtonsAusblenden", "BildinfoAnzeigen",
                               "HoheBearbeitungsqualitaet", "StandortEntfernen", "VolleAufloesung"}) {
        const QString id = QLatin1String(toggle);
        // The id is captured by value so each lambda reads its own action when it runs.
        h[id] = [this, id] { toggleSetting(id, actions_.value(id)->isChecked()); };
    }
    h["Hilfedatei"] = [this] { HilfedateiClick(); };
    // "KontaktSupport" opens the same help page as "Hilfedatei".
    h["KontaktSupport"] = [this] { HilfedateiClick(); };
    h["UpdatePruefen"] = [this] { UpdatePruefenClick(); };
    // "UpdateBeimStart" does the same as "UpdatePruefen": both open the edition's web page.
    h["UpdateBeimStart"] = [this] { UpdatePruefenClick(); };
    h["Info"] = [this] { InfoClick(); };
    h["FarbenDesProgramms"] = [this] { FarbenDesProgrammsClick(); };
    h["Grundeinstellungen"] = [this] { GrundeinstellungenClick(); };
    h["Skalierung"] = [this] { SkalierungClick(); };
    const char* const languages[] = {"SpracheDeutsch", "SpracheEnglish", "SpracheEspana",
                                     "SpracheItaliano", "SpracheFrancais"};
    // Index i becomes language number i + 1. SpracheDeutsch gives 1 and SpracheEnglish gives 2,
    // the number printCommandClick checks for the English interface.
    for (int i = 0; i < 5; ++i)
        h[QLatin1String(languages[i])] = [this, i] { SpracheClick(i + 1); };
    // Tool commands are registered last. Because QHash assignment replaces an existing value, a
    // tool id equal to a built-in id overrides the built-in handler.
    for (const ToolCommand& tool : tools_.commands()) {
        const auto run = tool.run;
        h[tool.id] = [this, run] { run(*this); };
    }
}

// Builds a menu from the menu table by id and registers it in menus_, so retranslateCommands can
// title it later.
QMenu* TBildModulForm::buildMenu(const char* id)
{
    const EditorMenu* def = findMenu(id);
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(id));
    menus_.insert(QLatin1String(id), menu);
    for (const char* entry : def->entries) {
        const QString e = QLatin1String(entry);
        // "-" entries are separators. "menu:" entries are sub-menus, built recursively.
        if (e == QLatin1String("-")) {
            menu->addSeparator();
        } else if (e.startsWith(QLatin1String("menu:"))) {
            // Adding 5 to the pointer skips the five characters of "menu:", so "menu:DrehenPopup"
            // builds "DrehenPopup".
            QMenu* sub = buildMenu(entry + 5);
            menu->addMenu(sub);
        } else {
            menu->addAction(actions_.value(e));
        }
    }
    // Entries that tools list in this menu come after all of the table's own entries.
    for (const ToolSubMenu& sub : tools_.subMenus())
        if (sub.menu == QLatin1String(id))
            for (const ToolMenuEntry& entry : sub.entries)
                menu->addAction(actions_.value(entry.id));
    return menu;
}

void TBildModulForm::buildClassicMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Only top-level menus go into the menu bar. The others are reached through "menu:" entries or
    // built on their own, like the two pop-ups below.
    for (const EditorMenu& menu : editorMenus())
        if (menu.topLevel)
            MainMenu1->addMenu(buildMenu(menu.id));
    // Separators where the file menu changes subject.
    QMenu* datei = menus_.value(QStringLiteral("DateiMenu"));
    // insertSeparator puts each separator above the named action, so these actions must already be
    // in the file menu.
    datei->insertSeparator(actions_.value(QStringLiteral("Fotoverwaltung")));
    datei->insertSeparator(actions_.value(QStringLiteral("BildSpeichern")));
    datei->insertSeparator(actions_.value(QStringLiteral("Undo")));
    datei->insertSeparator(actions_.value(QStringLiteral("Beenden")));
    QMenu* settings = menus_.value(QStringLiteral("EinstellungenMenu"));
    settings->insertSeparator(actions_.value(QStringLiteral("FarbenDesProgramms")));
    // The rotate and mirror pop-ups are not in the menu bar. buildToolPanel attaches them to its
    // two menu buttons, so this method must run before buildToolPanel.
    DrehenPopup = buildMenu("DrehenPopup");
    SpiegelnPopup = buildMenu("SpiegelnPopup");
}

void TBildModulForm::buildToolBars()
{
    BefehlToolBar = new QToolBar(this);
    BefehlToolBar->setObjectName(QStringLiteral("BefehlToolBar"));
    BefehlToolBar->setMovable(false);
    BefehlToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BefehlToolBar->setIconSize(QSize(24, 24));
    // The open actions from buildCommands lead the command bar, so buildCommands must run before
    // this method.
    BefehlToolBar->addAction(OpenPictureToolAction);
    BefehlToolBar->addAction(OpenSeriesToolAction);
    BefehlToolBar->addAction(actions_.value(QStringLiteral("BildSpeichern")));
    BefehlToolBar->addAction(actions_.value(QStringLiteral("DuzarirevovStarten")));
    BefehlToolBar->addAction(actions_.value(QStringLiteral("Undo")));
    BefehlToolBar->addAction(actions_.value(QStringLiteral("Redo")));
    addToolBar(Qt::TopToolBarArea, BefehlToolBar);

    SymbolToolBar = new QToolBar(this);
    SymbolToolBar->setObjectName(QStringLiteral("SymbolToolBar"));
    SymbolToolBar->setMovable(false);
    SymbolToolBar->setIconSize(QSize(24, 24));
    for (const EditorCommand& command : editorCommands()) {
        // Only commands with a tool-button number of 0 or more appear on the symbol bar, in table
        // order.
        if (command.toolButton < 0)
            continue;
        QAction* action = actions_.value(QLatin1String(command.id));
        SymbolToolBar->addAction(action);
        // Each symbol-bar button is named "EffectToolButtonN" after its command's number, for
        // example EffectToolButton3 for number 3.
        if (QWidget* button = SymbolToolBar->widgetForAction(action))
            button->setObjectName(QStringLiteral("EffectToolButton%1").arg(command.toolButton));
    }
    addToolBar(Qt::TopToolBarArea, SymbolToolBar);
}

void TBildModulForm::buildToolPanel(QWidget* parent)
{
    EffectsPanel = new QWidget(parent);
    EffectsPanel->setObjectName(QStringLiteral("EffectsPanel"));
    // The panel width follows the interface scale. At 150 % it is 230 × 150 / 100 = 345 pixels; at
    // 125 % the integer division gives 287.
    EffectsPanel->setFixedWidth(230 * scalePercent_ / 100);
    auto* outer = new QVBoxLayout(EffectsPanel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(EffectsPanel);
    scroll->setObjectName(QStringLiteral("EffectsScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The panel width is fixed, so only vertical scrolling is allowed; buttons that do not fit
    // scroll down.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    EffectButtonsPanel = new QWidget(scroll);
    EffectButtonsPanel->setObjectName(QStringLiteral("EffectButtonsPanel"));
    scroll->setWidget(EffectButtonsPanel);
    auto* buttons = new QVBoxLayout(EffectButtonsPanel);
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->setSpacing(2);

    auto makeButton = [this](const QString& name) {
        auto* button = new QToolButton(EffectButtonsPanel);
        button->setObjectName(name);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(24, 24));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumHeight(34);
        button->setAutoRaise(true);
        // The window's eventFilter receives every tool button's events, as the view's.
        button->installEventFilter(this);
        return button;
    };
    for (const char* entry : toolPanelCommands()) {
        const QString e = QLatin1String(entry);
        QToolButton* button = nullptr;
        // The two "menu:" entries become buttons that open their pop-up at once. They have no
        // action of their own, so retranslateCommands gives them their text.
        if (e == QLatin1String("menu:DrehenPopup")) {
            button = BitBtnNewDrehen = makeButton(QStringLiteral("BitBtnNewDrehen"));
            button->setIcon(widgets::commandIcon(QStringLiteral("rotate-right")));
            button->setMenu(DrehenPopup);
            button->setPopupMode(QToolButton::InstantPopup);
        } else if (e == QLatin1String("menu:SpiegelnPopup")) {
            button = BitBtnNewSpiegeln = makeButton(QStringLiteral("BitBtnNewSpiegeln"));
            button->setIcon(widgets::commandIcon(QStringLiteral("mirror")));
            button->setMenu(SpiegelnPopup);
            button->setPopupMode(QToolButton::InstantPopup);
        } else {
            button = makeButton(e);
            // A default action gives the button its text, icon, tooltip and enabled state, and
            // clicking the button triggers that action.
            button->setDefaultAction(actions_.value(e));
            // The undo button is kept in UndoBitBtnNew so other code can reach it directly.
            if (e == QLatin1String("UndoBitBtnNew"))
                UndoBitBtnNew = button;
        }
        buttons->addWidget(button);
    }
    // The stretch keeps the buttons packed at the top when the panel is taller than they need.
    buttons->addStretch();
}

void TBildModulForm::buildRibbon()
{
    dxRibbon1 = new widgets::Ribbon(this);
    dxRibbon1->setObjectName(QStringLiteral("dxRibbon1"));
    for (const RibbonTabDef& tab : ribbonTabs())
        dxRibbon1->addTab(QLatin1String(tab.id), QString());
    for (const RibbonGroupDef& group : ribbonGroups()) {
        dxRibbon1->addGroup(QLatin1String(group.tab), QLatin1String(group.id), QString());
        for (const RibbonItemDef& item : group.items)
            dxRibbon1->addButton(QLatin1String(group.id), actions_.value(QLatin1String(item.command)),
                                 item.large);
    }
    for (const char* id : quickAccessCommands())
        dxRibbon1->addQuickAccess(actions_.value(QLatin1String(id)));
    QMenu* appMenu = dxRibbon1->applicationMenu();
    // Pictures opened or saved since the menu was last shown are listed when it opens.
    connect(appMenu, &QMenu::aboutToShow, this, &TBildModulForm::fillRecentPictures);
    for (const char* id : {"NeuesBild", "NeuAusZwischenablage", "BildOeffnen", "BilderserieOeffnen",
                           "BildSpeichern", "BilderserieSpeichern"})
        appMenu->addAction(actions_.value(QLatin1String(id)));
    appMenu->addSeparator();
    appMenu->addAction(actions_.value(QStringLiteral("Beenden")));
    dxRibbon1->setTitle(values_.windowTitle);
    connect(dxRibbon1, &widgets::Ribbon::recentFileChosen, this, &TBildModulForm::RecentPictureClick);
    // The ribbon's close button goes through close(), so it takes the same path as "Beenden".
    connect(dxRibbon1, &widgets::Ribbon::closeRequested, this, &QWidget::close);

    // The top of the window holds the classic menu and the ribbon; one of them is shown.
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The classic menu bar and the ribbon share the top panel, so buildClassicMenu must run before
    // this method. applyInterfaceMode decides which one is visible.
    layout->addWidget(MainMenu1);
    layout->addWidget(dxRibbon1);
    setMenuWidget(top);
}

void TBildModulForm::retranslateCommands()
{
    // Each command's tooltip is its caption. Because every face shares the action, one pass
    // translates every place the command appears.
    for (const EditorCommand& command : editorCommands()) {
        QAction* action = actions_.value(QLatin1String(command.id));
        const QString caption = commandCaption(command);
        action->setText(caption);
        action->setToolTip(caption);
    }
    for (const ToolSubMenu& sub : tools_.subMenus())
        for (const ToolMenuEntry& entry : sub.entries) {
            QAction* action = actions_.value(entry.id);
            // Tool entries are translated with their own context and caption, not through the
            // command table.
            action->setText(QCoreApplication::translate(entry.context, entry.caption));
            action->setToolTip(action->text());
        }
    for (const EditorMenu& menu : editorMenus())
        if (QMenu* m = menus_.value(QLatin1String(menu.id)))
            m->setTitle(translatedCommandText(menu.caption));
    for (const RibbonTabDef& tab : ribbonTabs())
        dxRibbon1->setTabCaption(QLatin1String(tab.id), translatedCommandText(tab.caption));
    for (const RibbonGroupDef& group : ribbonGroups())
        dxRibbon1->setGroupCaption(QLatin1String(group.id), translatedCommandText(group.caption));
    dxRibbon1->setApplicationButtonText(translatedCommandText("Datei"));
    dxRibbon1->closeButton()->setToolTip(tr("Programm beenden") + QStringLiteral(" (Alt+X)"));
    OpenPictureToolAction->setText(tr("Bild öffnen"));
    OpenSeriesToolAction->setText(tr("Bilderserie öffnen"));
    BefehlToolBar->setWindowTitle(tr("Befehlsleiste"));
    SymbolToolBar->setWindowTitle(tr("Symbolleiste"));
    BitBtnNewDrehen->setText(translatedCommandText("Bild drehen"));
    BitBtnNewSpiegeln->setText(translatedCommandText("Bild wenden"));
    // The recent list is refilled so its heading comes out in the new language.
    fillRecentPictures();
}

// ---- running ----------------------------------------------------------------------------

void TBildModulForm::runCommand(const QString& id)
{
    // beforeCommand runs before the handler lookup, so red-eye mode is left even for an id that
    // has no handler.
    beforeCommand(id);
    const auto handler = handlers_.constFind(id);
    if (handler == handlers_.constEnd())
        return;
    // The profile object is kept alive for the whole handler call, so any tool window the handler
    // opens can use it.
    const widgets::EditedPictureProfile shownWith(editedPictureProfile());
    handler.value()();
}

QByteArray TBildModulForm::editedPictureProfile() const
{
    // Without a session the profile is an empty QByteArray.
    return session_ ? displayProfileOfCurrentEntry(*session_) : QByteArray();
}

void TBildModulForm::beforeCommand(const QString& id)
{
    // findCommand returns null for ids outside the command table, such as tool handler ids, so
    // both checks below test it first.
    const EditorCommand* command = findCommand(id.toStdString());
    // Any other command than undo and the settings toggles leaves red-eye mode first, so the
    // marked eyes never outlive the picture they were marked on.
    if (RedeyeMode && id != QLatin1String("Undo") && id != QLatin1String("BitBtnNew18")
        && !(command && command->kind == CommandKind::Toggle))
        RoteAugenZurueckBitBtnClick();
    // Only commands that have a tool button bring the tool panel back.
    if (command && command->toolButton >= 0)
        beforeToolButton();
}

void TBildModulForm::beforeToolButton()
{
    // Starting a tool brings the tool buttons back unless the user hid them.
    hideFloatingPanels();
    if (!settings_.hideToolButtons)
        EffectsPanel->show();
}

void TBildModulForm::BitBtnNew7Click()
{
    // Cropping needs a session and a working picture; otherwise the command does nothing.
    if (!session_ || session_->workingPicture().isNull())
        return;
    const CropToolResult result = runCropTool(this, *session_, toolLook());
    // A cancelled crop leaves view, list and commands as they were.
    if (!result.accepted)
        return;
    refreshPictureState();
    // When the crop tool reports that perspective was used, the view is fitted to the picture
    // again after the refresh.
    if (result.perspectiveUsed)
        EinpassenBitBtnClick();
}

void TBildModulForm::RecentPictureClick(const QString& path)
{
    // The click is ignored while a series is being read, and when the listed file no longer
    // exists.
    if (!session_ || readingSeries_ || !QFileInfo(path).isFile())
        return;
    // When askToSaveChanges returns false (the user cancelled or saving failed), the current
    // picture stays.
    if (session_->modified() && !askToSaveChanges(false))
        return;
    OpenSinglePicture(path);
    // The opened file becomes the last source file, and the recent list is refilled from the
    // history file.
    lastSourceFile_ = path;
    fillRecentPictures();
}

void TBildModulForm::fillRecentPictures()
{
    // Without a ribbon there is no recent list to fill.
    if (!dxRibbon1)
        return;
    std::vector<std::pair<QString, QString>> files;
    // Without a session the list is set empty. Each pair holds the display text first and the path
    // second.
    if (session_)
        for (const RecentEntry& e : presentRecentPictures(session_->historyFile(HistoryKind::Pictures)))
            files.emplace_back(e.displayText, e.path);
    dxRibbon1->setRecentFiles(tr("Zuletzt geöffnete Bilder"), files);
}

// ---- the two faces and the settings toggles ---------------------------------------------

void TBildModulForm::applyInterfaceMode()
{
    dxRibbon1->setVisible(ribbonMode_);
    MainMenu1->setVisible(!ribbonMode_);
    if (ribbonMode_) {
        // Every switch to the ribbon starts on the "Datei" tab, with the ribbon colour read anew
        // from the user data folder.
        dxRibbon1->setCurrentTab(QStringLiteral("Datei"));
        dxRibbon1->setColourScheme(app::readColourScheme(values_.userDataFolder).ribbonColor);
        fillRecentPictures();
    } else {
        // In classic mode the hidden ribbon is also given a fixed height of 0.
        dxRibbon1->setFixedHeight(0);
    }
    applyVisibilitySettings();
    // Visibility is applied first and the checkmarks synced after, so both follow the same
    // settings.
    syncToggleStates();
}

void TBildModulForm::applyVisibilitySettings()
{
    // The ribbon replaces logo and bars; the tool buttons belong to both faces.
    LogoPanelWidget->setVisible(!ribbonMode_ && !settings_.hideLogo);
    BefehlToolBar->setVisible(!ribbonMode_ && !settings_.hideCommandBar);
    SymbolToolBar->setVisible(!ribbonMode_ && !settings_.hideSymbolBar);
    EffectsPanel->setVisible(!settings_.hideToolButtons);
}

void TBildModulForm::syncToggleStates()
{
    const std::pair<const char*, bool> states[] = {
        {"LogoAusblenden", settings_.hideLogo},
        {"BefehlsleisteAusblenden", settings_.hideCommandBar},
        {"SymbolleisteAusblenden", settings_.hideSymbolBar},
        {"ButtonsAusblenden", settings_.hideToolButtons},
        {"BildinfoAnzeigen", settings_.pictureInfo},
        {"HoheBearbeitungsqualitaet", settings_.highQuality},
        {"StandortEntfernen", settings_.removeLocation},
        {"VolleAufloesung", settings_.fullResolution},
        {"ExifAnzeigen", EXIFMemo && !EXIFMemo->isHidden()},
    };
    for (const auto& [id, on] : states)
        actions_.value(QLatin1String(id))->setChecked(on);
}

void TBildModulForm::toggleSetting(const QString& id, bool checked)
{
    // Each toggle sets its field in settings_, which closing writes to "program.ini".
    if (id == QLatin1String("LogoAusblenden"))
        settings_.hideLogo = checked;
    else if (id == QLatin1String("BefehlsleisteAusblenden"))
        settings_.hideCommandBar = checked;
    else if (id == QLatin1String("SymbolleisteAusblenden"))
        settings_.hideSymbolBar = checked;
    else if (id == QLatin1String("ButtonsAusblenden"))
        settings_.hideToolButtons = checked;
    else if (id == QLatin1String("BildinfoAnzeigen")) {
        settings_.pictureInfo = checked;
        // Turning picture info off hides the panel at once.
        if (!checked)
            InfoPanel->hide();
    } else if (id == QLatin1String("HoheBearbeitungsqualitaet")) {
        settings_.highQuality = checked;
        // The session gets the three processing settings right away. Without a session only
        // settings_ changes.
        if (session_)
            session_->setHighQuality(checked);
    } else if (id == QLatin1String("StandortEntfernen")) {
        settings_.removeLocation = checked;
        if (session_)
            session_->setRemoveLocation(checked);
    } else if (id == QLatin1String("VolleAufloesung")) {
        settings_.fullResolution = checked;
        if (session_)
            session_->setFullResolution(checked);
    }
    // The checkmarks are synced again so the menu, the ribbon and the tool bars agree whichever
    // face triggered the change.
    applyVisibilitySettings();
    syncToggleStates();
}

void TBildModulForm::setPhotoManager(const QString& program)
{
    photoManager_ = program;
    // An empty program hides "Fotoverwaltung". The check guards a call made before the actions
    // exist.
    if (QAction* action = actions_.value(QStringLiteral("Fotoverwaltung")))
        action->setVisible(!program.isEmpty());
}

// ---- tools, help, update, info ----------------------------------------------------------

void TBildModulForm::ExifAnzeigenClick()
{
    // This toggles the memo: it is shown exactly when it was hidden.
    EXIFMemo->setVisible(EXIFMemo->isHidden());
    if (EXIFMemo->isVisible())
        refreshExifMemo();
    syncToggleStates();
}

void TBildModulForm::HilfedateiClick()
{
    // An empty help page in the start values falls back to app::kHelpPage.
    openHelpPage(values_.helpPage.isEmpty() ? QString::fromLatin1(app::kHelpPage) : values_.helpPage);
}

QString TBildModulForm::helpPagePath(const QString& page) const
{
    // An empty help folder falls back to the folder for the interface language index.
    const QString folder = values_.helpFolder.isEmpty() ? app::helpFolderForIndex(values_.languageIndex)
                                                        : values_.helpFolder;
    // The three parts are joined with no separator added, so programFolder and folder must end
    // with one.
    return values_.programFolder + folder + page;
}

void TBildModulForm::openHelpPage(const QString& page)
{
    const QString path = helpPagePath(page);
    auto& dialogs = widgets::DialogService::instance();
    // A page that is not an existing file is reported with its full path, and the opener is not
    // called.
    if (!QFileInfo(path).isFile()) {
        dialogs.warning(this, values_.windowTitle,
                        tr("Die Hilfedatei wurde nicht gefunden:") + QLatin1Char(' ') + path);
        return;
    }
    if (!shellOpener_(path))
        dialogs.warning(this, values_.windowTitle,
                        tr("Die Hilfedatei konnte nicht geöffnet werden:") + QLatin1Char(' ') + path);
}

void TBildModulForm::openHelpTopic(const QString& anchor)
{
    // This finds the same page as HilfedateiClick but opens it at an anchor.
    const QString path =
        helpPagePath(values_.helpPage.isEmpty() ? QString::fromLatin1(app::kHelpPage) : values_.helpPage);
    auto& dialogs = widgets::DialogService::instance();
    if (!QFileInfo(path).isFile()) {
        dialogs.warning(this, values_.windowTitle,
                        tr("Die Hilfedatei wurde nicht gefunden:") + QLatin1Char(' ') + path);
        return;
    }
    // fromLocalFile needs an absolute path. The anchor becomes the fragment, so "help-expert" is
    // appended as "#help-expert".
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setFragment(anchor);
    if (!shellOpener_(url.toString()))
        dialogs.warning(this, values_.windowTitle,
                        tr("Die Hilfedatei konnte nicht geöffnet werden:") + QLatin1Char(' ') + path);
}

void TBildModulForm::UpdatePruefenClick()
{
    // There is no update service: the edition's web page tells about new versions.
    openEditionWebPage();
}

void TBildModulForm::openEditionWebPage()
{
    // An empty web address is reported like a failed opening, without calling the opener.
    if (values_.webAddressText.isEmpty() || !shellOpener_(values_.webAddressText))
        widgets::DialogService::instance().warning(
            this, values_.windowTitle, tr("Die Internetseite konnte nicht geöffnet werden."));
}

void TBildModulForm::FotoverwaltungClick()
{
    // With no photo manager, nothing happens; the command is hidden anyway.
    if (photoManager_.isEmpty())
        return;
    // The photo manager is started detached with no arguments. A failed start is reported with the
    // program's path.
    if (!programStarter_(photoManager_, {}))
        widgets::DialogService::instance().warning(
            this, values_.windowTitle,
            tr("Die Fotoverwaltung konnte nicht gestartet werden:") + QLatin1Char(' ') + photoManager_);
}

void TBildModulForm::InfoClick() { app::ShowAboutBox(this); }

void TBildModulForm::printCommandClick(const QString& command)
{
    // Every print command starts in centimetres; the English interface asks first.
    inchMode_ = false;
    // Language index 2 is English, the number SpracheEnglish maps to. Only then does the
    // metric/inch window run, and its answer is combined with the cleared value.
    if (values_.languageIndex == 2)
        inchMode_ = app::inchModeAfter(app::runMetricInchWindow(this, toolLook()), inchMode_);
    // The print, album, calendar and poster modules take over from here once they exist; until
    // then their commands stay disabled and this point is not reached.
    Q_UNUSED(command);
}

// ---- the settings windows and the language switch -----------------------------------------

app::SettingsWindowContext TBildModulForm::settingsContext()
{
    app::SettingsWindowContext context;
    context.look = toolLook();
    context.userDataFolder = values_.userDataFolder;
    context.languageIndex = values_.languageIndex;
    // The closure writes settings_ as they are at the moment the window calls it, to the user data
    // folder.
    context.writeProgramIni = [this](QString* error) {
        return app::writeProgramSettings(values_.userDataFolder, settings_, error);
    };
    return context;
}

void TBildModulForm::afterSettingsWindow(app::SettingsOutcome outcome)
{
    // The new settings apply at the next start: the editor closes, asking about unsaved
    // pictures as always, and the program starts again with the pictures that were open.
    if (outcome != app::SettingsOutcome::EndProgram)
        return;
    // The flag is set before close() so closeEvent sees it. close() returns false when closing was
    // refused, and the flag is reset.
    restartAfterClose_ = true;
    if (!close())
        restartAfterClose_ = false; // "Abbrechen" in the unsaved-changes question
}

void TBildModulForm::FarbenDesProgrammsClick()
{
    // The top edge of the central widget is the height taken by the menu or ribbon and the bars
    // above it.
    const int toolBarArea = centralWidget()->geometry().top();
    afterSettingsWindow(app::runProgramColorWindow(this, settingsContext(), toolBarArea));
}

void TBildModulForm::GrundeinstellungenClick()
{
    const app::ProgramModeResult result =
        app::runProgramModeWindow(this, settingsContext(), app::ProgramModeOpening::FromMenu);
    // The two choices are copied only when the window changed something, so closing does not
    // overwrite what the window wrote with the old values.
    if (result.outcome != app::SettingsOutcome::Unchanged) {
        // What the window wrote stays when the editor writes its settings on closing.
        settings_.ribbonMode = result.choice.ribbonMode;
        settings_.largeFont = result.choice.bigFont;
    }
    afterSettingsWindow(result.outcome);
}

void TBildModulForm::SkalierungClick()
{
    afterSettingsWindow(app::runProgramScaleWindow(this, settingsContext()));
}

void TBildModulForm::SpracheClick(int languageIndex)
{
    app::LanguageSwitchContext context;
    context.windowTitle = values_.windowTitle;
    context.perUserFolder = values_.userDataFolder;
    // The language switch also gets the all-users folder from the program places.
    context.allUsersFolder = app::currentProgramPlaces().allUsersFolder;
    context.writeProgramIni = [this](QString* error) {
        return app::writeProgramSettings(values_.userDataFolder, settings_, error);
    };
    afterSettingsWindow(app::switchLanguage(this, languageIndex, context));
}

} // namespace editor
