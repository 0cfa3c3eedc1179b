/*
 * Builds the program's single menu set from a fixed table. Rows without a parent menu become
 * QMenus, and every other row becomes an action in the named menu, recorded with its name and
 * auto-enable flag so item() can find it. Each menu's aboutToShow is forwarded as aboutToUse, so
 * enabled states can be refreshed just before it opens. Every window's menu bar holds these same
 * QMenu objects, and the destructor deletes them.
 */
#include "menu_bar.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tav {

Menu::Menu()
{
    // Table order is menu order. A menu row must come before its items, because addItem looks the
    // menu up by name among those already added.
    struct Row { const char* menu; const char* name; const char* text; const char* shortcut; bool autoEnable; };
    // Menus are rows without a menu of their own; "-" is a separator.
    static const Row table[] = {
        {nullptr, "UntitledMenu2", "File", "", false},
        {"UntitledMenu2", "FilePageSetup", "Page Setup...", "", false},
        {"UntitledMenu2", "FilePrint", "Print...", "Ctrl+P", false},
        {"UntitledMenu2", "FileQuit", "Quit", "Ctrl+Q", false},
        {nullptr, "Activity", "Activity", "", false},
        {"Activity", "Info", "Info...", "Ctrl+I", true},
        {"Activity", "UntitledMenu1", "-", "", true},
        {"Activity", "Teach", "Teach Me (Tutorial)...", "Ctrl+T", false},
        {"Activity", "UntitledMenu0", "-", "", true},
        {"Activity", "Help", "Help Me...", "Ctrl+H", false},
        {"Activity", "Cont", "Continue (Next Sum)...", "Ctrl+N", false},
        {nullptr, "HelpMenu", "Help", "", true},
        {"HelpMenu", "ProgHelp", "Tavrenix Help...", "Ctrl+?", true},
        {"HelpMenu", "AboutTavrenix", "About Tavrenix...", "", false},
    };
    for (const Row& r : table) {
        if (!r.menu)
            addMenu(r.name, r.text);
        else
            addItem(r.menu, r.name, r.text, r.shortcut, r.autoEnable);
    }
}

Menu::~Menu() { qDeleteAll(menus_); }

void Menu::addMenu(const QString& name, const QString& text)
{
    auto* menu = new QMenu(text);
    menu->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, &Menu::aboutToUse);
    menus_.append(menu);
}

void Menu::addItem(const QString& menuName, const QString& name, const QString& text, const QString& shortcut,
                   bool autoEnable)
{
    QMenu* menu = nullptr;
    for (QMenu* m : menus_)
        if (m->objectName() == menuName)
            menu = m;
    // A separator still gets a named QAction, so it shows up in items_ like any other row; its
    // table flag is true, so it starts enabled.
    QAction* action = text == "-" ? menu->addSeparator() : menu->addAction(text);
    action->setObjectName(name);
    // NoRole keeps the platform from moving items such as Quit or About to another menu.
    action->setMenuRole(QAction::NoRole);
    if (!shortcut.isEmpty()) {
        QList<QKeySequence> keys{QKeySequence(shortcut)};
        // "?" is typed with Shift on most layouts; both forms must reach the item.
        if (shortcut.endsWith('?'))
            keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Question);
        action->setShortcuts(keys);
    }
    // Only auto-enabled rows start enabled; the rest wait for the application's enabling rules.
    action->setEnabled(autoEnable);
    items_.push_back({name, action, autoEnable});
}

QAction* Menu::item(const QString& name) const
{
    // Linear search by name; an unknown name gives nullptr.
    for (const Item& i : items_)
        if (i.name == name)
            return i.action;
    return nullptr;
}

QMenuBar* Menu::makeMenuBar(QWidget* window) const
{
    // The bar is parented to the window, but the menus it holds stay owned by this Menu and are
    // shared with every other bar.
    auto* bar = new QMenuBar(window);
    for (QMenu* m : menus_)
        bar->addMenu(m);
    return bar;
}

} // namespace tav
