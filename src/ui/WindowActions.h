#pragma once

#include "app/WindowCommands.h"

#include <QObject>

#include <map>

class PickerWindow;
class QAction;

// The window's commands as actions, one for each row of the command table. The right-click
// menu shows them with their keys; the window, and the class list for zoom and full screen,
// hand them their keys, so the hidden field still sees digits and Enter first.
class WindowActions final : public QObject
{
    Q_OBJECT

public:
    explicit WindowActions(PickerWindow &window);

    QAction *action(WindowCommand command) const { return m_actions.at(command); }
    // Acts on a key of a command, or uses it up; false for a key left to others.
    bool handleKey(QKeyCombination key, bool autoRepeat, KeyRoute route = KeyRoute::Window);
    // Enabled, checked and worded as the window is now, for the menu.
    void update();

private:
    void updateEnabled();
    WindowState state() const;
    void run(WindowCommand command);

    PickerWindow &m_window;
    std::map<WindowCommand, QAction *> m_actions;
};
