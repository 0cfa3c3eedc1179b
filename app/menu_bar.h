#pragma once
#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tav {

// The program's one set of menus, shown by every main window. Items are found by name.
class Menu : public QObject {
    Q_OBJECT
public:
    Menu();
    ~Menu() override;

    struct Item {
        QString name;
        QAction* action;
        bool autoEnable;
    };

    QAction* item(const QString& name) const;
    const std::vector<Item>& items() const { return items_; }
    QList<QMenu*> menus() const { return menus_; }

    // A menu bar for one window, holding the shared menus.
    QMenuBar* makeMenuBar(QWidget* window) const;

signals:
    // Before a menu opens or a shortcut is acted on: the moment to set enabled states.
    void aboutToUse();

private:
    void addMenu(const QString& name, const QString& text);
    void addItem(const QString& menu, const QString& name, const QString& text, const QString& shortcut,
                 bool autoEnable);
    std::vector<Item> items_;
    QList<QMenu*> menus_;
};

} // namespace tav
