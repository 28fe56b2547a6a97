#include "WindowMenu.h"

#include "PickerWindow.h"
#include "WindowActions.h"

#include <QMenu>

using namespace Qt::StringLiterals;

WindowMenu::WindowMenu(PickerWindow &window, WindowActions &actions)
    : QObject(&window), m_window(window)
{
    setObjectName(u"windowMenu"_s);
    m_menu = new QMenu(&window);
    m_menu->setObjectName(u"windowMenu"_s);
    for (const WindowCommandInfo &info : windowCommands()) {
        if (info.menuText.isEmpty())
            continue;
        if (info.startsMenuGroup)
            m_menu->addSeparator();
        m_menu->addAction(actions.action(info.command));
    }

    connect(m_menu, &QMenu::aboutToShow, &actions, &WindowActions::update);
    // Digits typed after the menu closes must reach the hidden field, as they do at start.
    connect(m_menu, &QMenu::aboutToHide, &m_window, &PickerWindow::focusChosenNumberField);
    m_window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_window, &QWidget::customContextMenuRequested, this, &WindowMenu::popUp);
}

void WindowMenu::popUp(QPoint pos)
{
    // The menu key in the hidden field asks for the menu below the picture.
    const QPoint where = m_window.rect().contains(pos) ? pos : m_window.rect().center();
    m_menu->popup(m_window.mapToGlobal(where));
}
