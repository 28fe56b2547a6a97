/*
 * Turns each row of the command table into a QAction that the menu shows and that runs the row's
 * command when triggered. Keys arrive through handleKey, which refreshes every action's enabled
 * state from a snapshot of the window, lets answerKey choose a command, and triggers that action.
 * A key and a menu click therefore take the same path into run, which does the work through the
 * window, its zoom controller or its group view.
 */
#include "WindowActions.h"

#include "GroupView.h"
#include "PickerWindow.h"
#include "Zoom.h"
#include "app/PickController.h"

#include <QAction>

WindowActions::WindowActions(PickerWindow &window) : QObject(&window), m_window(window)
{
    for (const WindowCommandInfo &info : windowCommands()) {
        auto *action = new QAction(info.menuText, &window);
        action->setObjectName(QString::fromLatin1(info.objectName));
        QList<QKeySequence> keys;
        for (QKeyCombination key : info.keys)
            keys.append(QKeySequence(key));
        action->setShortcuts(keys);
        // Shown only: the window hands the keys on itself, and must not act twice.
        action->setShortcutContext(Qt::WidgetShortcut);
        // Only full screen and reading aloud carry a tick, and update sets both from the window.
        action->setCheckable(info.command == WindowCommand::FullScreen
                             || info.command == WindowCommand::ReadAloud);
        connect(action, &QAction::triggered, this, [this, command = info.command] { run(command); });
        // Keyed by command; action() uses map::at, so asking for a command that has no row throws.
        m_actions.emplace(info.command, action);
    }
}

bool WindowActions::handleKey(QKeyCombination key, bool autoRepeat, KeyRoute route)
{
    // Refreshed before answering, so each action's enabled state matches the window at this key.
    updateEnabled();
    const KeyAnswer answer = answerKey(key, autoRepeat, state(), route);
    if (answer.command)
        action(*answer.command)->trigger();
    return answer.outcome != KeyOutcome::PassedOn;
}

void WindowActions::updateEnabled()
{
    const WindowState now = state();
    for (const WindowCommandInfo &info : windowCommands())
        action(info.command)->setEnabled(info.enabled(now));
}

void WindowActions::update()
{
    updateEnabled();
    action(WindowCommand::FullScreen)->setChecked(m_window.isFullScreenView());
    // The voices are asked for only here, as the menu opens, never on a key press.
    if (PickController *controller = m_window.controller()) {
        QAction *readAloud = action(WindowCommand::ReadAloud);
        readAloud->setChecked(controller->nameReader().isOn());
        readAloud->setText(controller->nameReader().menuText());
    }
}

WindowState WindowActions::state() const
{
    // Zoom in and out stop at largestZoom and smallestZoom; a group needs at least two students
    // present, the same bound that pickGroup checks.
    return {.picking = m_window.isPicking(),
            .fullScreen = m_window.isFullScreenView(),
            .canZoomIn = m_window.zoom() < largestZoom,
            .canZoomOut = m_window.zoom() > smallestZoom,
            .groupPossible = m_window.controller() && m_window.controller()->presentCount() >= 2,
            .groupShown = m_window.isGroupShown()};
}

void WindowActions::run(WindowCommand command)
{
    ZoomController &zoom = m_window.zoomController();
    switch (command) {
    case WindowCommand::FullScreen:
        // Toggles, whereas StartShow and LeaveFullScreen below only switch full screen on or only
        // off.
        zoom.setFullScreen(!zoom.isFullScreen());
        break;
    case WindowCommand::StartShow:
        zoom.setFullScreen(true);
        break;
    case WindowCommand::LeaveFullScreen:
        zoom.setFullScreen(false);
        break;
    case WindowCommand::ZoomIn:
        zoom.zoomIn();
        break;
    case WindowCommand::ZoomOut:
        zoom.zoomOut();
        break;
    case WindowCommand::ActualSize:
        zoom.showActualSize();
        break;
    case WindowCommand::ClassList:
        m_window.requestClassList();
        break;
    case WindowCommand::OpenClass:
        m_window.requestOpenClass();
        break;
    case WindowCommand::PickGroup:
        m_window.pickGroup();
        break;
    case WindowCommand::SelectLeft:
        // Arguments are steps across and down: -1, 0 moves the selection one place to the left.
        m_window.groupView().moveSelection(-1, 0);
        break;
    case WindowCommand::SelectRight:
        m_window.groupView().moveSelection(1, 0);
        break;
    case WindowCommand::SelectUp:
        m_window.groupView().moveSelection(0, -1);
        break;
    case WindowCommand::SelectDown:
        m_window.groupView().moveSelection(0, 1);
        break;
    case WindowCommand::ReplaceMember:
        m_window.replaceSelectedMember();
        break;
    case WindowCommand::CloseGroup:
        m_window.closeGroup();
        break;
    case WindowCommand::Pick:
        m_window.pick();
        break;
    case WindowCommand::ReadAloud:
        // Flips reading aloud from its current state; with no controller attached, the command
        // does nothing.
        if (PickController *controller = m_window.controller())
            controller->nameReader().choose(!controller->nameReader().isOn());
        break;
    }
}
