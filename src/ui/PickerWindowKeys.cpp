// The main window's keys: the commands' keys go to its actions, digits to the hidden field;
// and its first paint.
#include "PickerWindow.h"

#include "DesignCanvas.h"
#include "HiddenNumberField.h"
#include "WindowActions.h"
#include "app/PickController.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <utility>

bool PickerWindow::isPicking() const
{
    return m_controller && m_controller->picking();
}

void PickerWindow::pick()
{
    // The button is the window's default button: Enter presses it, but only while it can be
    // pressed. A remote's "next" key does the same.
    if (!isPicking())
        m_pickButton->click();
}

void PickerWindow::requestOpenClass()
{
    if (!isPicking())
        emit openClassRequested();
}

void PickerWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_actions->handleKey(event->keyCombination(), event->isAutoRepeat())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PickerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_canvas && event->type() == QEvent::Paint && !std::exchange(m_painted, true))
        QTimer::singleShot(0, this, &PickerWindow::firstPainted);
    if (watched == m_chosenNumberField && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!passesThroughNumberField(key->keyCombination())
            && m_actions->handleKey(key->keyCombination(), key->isAutoRepeat()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
