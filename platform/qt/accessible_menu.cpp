// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/accessible_menu.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>
#include <map>

#include "platform/qt/control_access.h"

namespace platform {
namespace {

// One entry of one menu; an action may stand in several menus, so the entry is not the action's.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : m_menu(menu), m_action(action) {}

    QAction* Action() const { return m_action; }

    bool isValid() const override { return m_menu && m_action; }
    // An entry has no QObject to be found by, so MenuAccessible registers it by hand and must
    // delete it by hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    // The only child an entry can have is the submenu it opens.
    int childCount() const override { return m_action && m_action->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return childCount() && child && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const QString text = m_action->text();
        const qsizetype tab = text.indexOf('\t');
        // Without a tab the position is -1, and left(-1) gives the whole text.
        if (t == QAccessible::Name) return WithoutMnemonics(text.left(tab));
        if (t != QAccessible::Accelerator) return {};
        // A key written after the tab wins over the action's own shortcut.
        return tab >= 0 ? text.mid(tab + 1) : m_action->shortcut().toString(QKeySequence::NativeText);
    }

    QRect rect() const override {
        if (!isValid()) return {};
        // actionGeometry is relative to the menu, while assistive tools expect screen coordinates.
        return m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.invisible = !m_menu->isVisible() || !m_action->isVisible();
        s.focused = m_menu->activeAction() == m_action;
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt reaches actionNames and doAction through this cast; without it the entry would offer
        // no actions.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        if (!isValid() || m_action->isSeparator()) return {};
        // An entry with a submenu offers to show it instead of being pressed, and a separator
        // offers nothing.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!isValid() || !m_action->isEnabled()) return;
        if (name == pressAction()) m_action->trigger();
        if (name == showMenuAction()) m_menu->setActiveAction(m_action);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Both pointers turn null when Qt destroys the menu or the action, and isValid tests for that,
    // since an entry may outlive its action until it is next pruned.
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// Makes the entries of one menu on demand in child() and owns them through their registered ids.
// An entry is deleted once its action has left the menu, or along with this object.
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    ~MenuAccessible() override {
        for (const auto& [action, id] : m_items) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(Menu()->actions().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = Menu()->actions();
        if (index < 0 || index >= actions.size()) return nullptr;
        // Must come before the lookup: a new action may have the address of a destroyed one and
        // would otherwise be given the old entry.
        ForgetGoneEntries(actions);
        QAction* action = actions[index];
        if (auto found = m_items.find(action); found != m_items.end())
            return QAccessible::accessibleInterface(found->second);
        auto* item = new MenuItemAccessible(Menu(), action);
        // Remembering the id means that asking again for the same action gives the same interface,
        // not a second one.
        m_items.emplace(action, QAccessible::registerAccessibleInterface(item));
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds only entries that child() has already handed out; any other interface gives -1.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (const auto& [action, itemId] : m_items)
            if (itemId == id) return static_cast<int>(Menu()->actions().indexOf(action));
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
        // Empty space and separators give nothing. The action is turned into an index so that
        // child() remains the one place where entries are made.
        return action && !action->isSeparator() ? child(static_cast<int>(Menu()->actions().indexOf(action))) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        // The title stands in only when the base class has no name to give.
        return text.isEmpty() && t == QAccessible::Name ? WithoutMnemonics(Menu()->title()) : text;
    }

    // The entry that opens the menu, in the bar or the menu that holds it.
    QAccessibleInterface* parent() const override {
        // The menu's own action is what a bar or parent menu lists, so its position there is the
        // index of the entry that opens this menu. Other widgets that carry the action are passed
        // over, and a menu with no such holder falls back to the base class.
        QAction* opener = Menu()->menuAction();
        for (QObject* holder : opener->associatedObjects()) {
            auto* widget = qobject_cast<QWidget*>(holder);
            if (!widget || !(qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget))) continue;
            const qsizetype at = widget->actions().indexOf(opener);
            if (QAccessibleInterface* holderInterface = QAccessible::queryAccessibleInterface(widget); holderInterface && at >= 0)
                return holderInterface->child(static_cast<int>(at));
        }
        return QAccessibleWidget::parent();
    }

private:
    // The cast holds because the constructor takes nothing but a QMenu.
    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }

    // Entries whose action left the menu, such as the window list that is made anew each time.
    void ForgetGoneEntries(const QList<QAction*>& actions) const {
        for (auto at = m_items.begin(); at != m_items.end();) {
            auto* item = static_cast<MenuItemAccessible*>(QAccessible::accessibleInterface(at->second));
            // Two tests are needed: a null Action() shows that the action was destroyed, even if
            // its address is in use again, and the list shows whether a living action is still in
            // this menu.
            if (item && item->Action() && actions.contains(at->first)) {
                ++at;
                continue;
            }
            QAccessible::deleteAccessibleInterface(at->second);
            // Erasing comes after the deletion, which still reads the id, and yields the next
            // position to go on from.
            at = m_items.erase(at);
        }
    }

    // Mutable because the const child() fills and prunes it. The keys may dangle, so they are only
    // compared, never dereferenced.
    mutable std::map<QAction*, QAccessible::Id> m_items;
};

// Returning null for other objects leaves them to the other factories.
QAccessibleInterface* MenuFactory(const QString&, QObject* object) {
    auto* menu = qobject_cast<QMenu*>(object);
    return menu ? new MenuAccessible(menu) : nullptr;
}

}  // namespace

void InstallMenuAccessible() {
    // The static's initialiser runs once however often this is called, so the factory is not
    // installed twice.
    static const bool installed = (QAccessible::installFactory(&MenuFactory), true);
    (void)installed;
}

}  // namespace platform
