#pragma once

#include <QObject>

class PickerWindow;
class QMenu;
class QPoint;
class WindowActions;

// The main window's right-click menu: every window command with a menu text, findable without
// the README, each item showing its key. The window takes the keys while the menu is closed.
class WindowMenu final : public QObject
{
    Q_OBJECT

public:
    // Belongs to window, and opens on a right-click or the menu key anywhere in it.
    WindowMenu(PickerWindow &window, WindowActions &actions);

private:
    void popUp(QPoint pos);

    PickerWindow &m_window;
    QMenu *m_menu = nullptr;
};
