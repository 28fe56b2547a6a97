/*
 * Shows a class's students with their number, name and standing this round, and with their pick
 * count and last pick when the class keeps a history. Every cell is read again from the
 * PickController whenever the list opens, a student's absence is toggled, a new round starts or
 * the window becomes active. Changes go back to the controller only through toggleAbsent and
 * startNewRound. An event filter on the table and the button handles Space, Esc and the list's own
 * key. Other keys go to m_windowKey, and follow() then keeps the font, size and full screen in
 * step with the main window.
 */
#include "ClassListWindow.h"

#include "app/PickController.h"
#include "app/WindowCommands.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The list's size and text at 100 %, in twips and points, as the main window is designed.
constexpr QSize designSize(4800, 7200);
constexpr qreal designPoints = 10;

QString statusText(TurnStatus status)
{
    switch (status) {
    case TurnStatus::HadTurn:
        return u"Had a turn"_s;
    case TurnStatus::Waiting:
        return u"Waiting"_s;
    case TurnStatus::Absent:
        return u"Absent today"_s;
    }
    // Reached only by a value outside the three cases, which then shows an empty cell.
    return {};
}

bool askNewRound(QWidget *parent)
{
    // Only Yes counts as consent. No, or closing the box, returns false, and newRound then changes
    // nothing.
    return QMessageBox::question(parent, u"New round"_s,
                                 u"Start a new round? Everyone waits for a turn again."_s)
        == QMessageBox::Yes;
}

} // namespace

ClassListWindow::ClassListWindow(PickController &controller, QWidget *parent)
    : QWidget(parent, Qt::Window), m_controller(controller), m_confirmNewRound(askNewRound)
{
    setObjectName(u"classListWindow"_s);
    setWindowTitle(u"Class list"_s);

    // Three columns until refresh finds an open history and widens the table to five.
    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(u"classList"_s);
    m_table->setHorizontalHeaderLabels({u"No."_s, u"Name"_s, u"This round"_s});
    m_table->verticalHeader()->hide();
    // The name takes the room that the number and the standing leave.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which it overrides for the name column alone.
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the table for the button instead of walking through the cells.
    m_table->setTabKeyNavigation(false);
    // Space, Esc and F2 mean something here before the table or the button sees them.
    m_table->installEventFilter(this);

    m_note = new QLabel(this);
    m_note->setObjectName(u"classListNote"_s);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);

    m_newRoundButton = new QPushButton(u"New round"_s, this);
    m_newRoundButton->setObjectName(u"newRoundButton"_s);
    m_newRoundButton->setAutoDefault(false);
    connect(m_newRoundButton, &QPushButton::clicked, this, &ClassListWindow::newRound);
    // The button gets the same filter, so Esc and the window keys work while it has focus. Space
    // is taken only on the table, so on the button it still presses it.
    m_newRoundButton->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_note, 1);
    buttons->addWidget(m_newRoundButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    // Sizes the window at the default scale before it is first shown.
    follow(Scale(), false);
}

void ClassListWindow::open()
{
    // Cleared first, so a refusal note from an earlier opening does not linger. For example, 3
    // waiting rows set "3 picks wait to be written to" followed by the history's path.
    m_note->clear();
    const PickHistory &history = m_controller.pickHistory();
    if (const int waiting = history.waitingRows()) {
        m_note->setText(
            u"%1 picks wait to be written to %2, which another program holds."_s.arg(waiting).arg(
                history.filePath()));
    }
    refresh();
    // Each opening starts on the first student, so Space acts at once.
    m_table->setCurrentCell(0, 0);
    if (m_fullScreen)
        showFullScreen();
    else
        showNormal();
    // Activation also triggers a refresh through event().
    raise();
    activateWindow();
    m_table->setFocus();
}

void ClassListWindow::follow(Scale scale, bool fullScreen)
{
    m_scale = scale;
    m_fullScreen = fullScreen;
    QFont font = QApplication::font();
    font.setPointSizeF(scale.points(designPoints));
    setFont(font);
    // Rows are one and a half lines of the scaled font: a 20-pixel line gives 30-pixel rows.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() * 3 / 2);
    if (fullScreen) {
        // While hidden, full screen is only recorded; open() applies it.
        if (isVisible())
            showFullScreen();
        return;
    }
    // Leaves full screen first, so the resize below applies to the normal window.
    if (isFullScreen())
        showNormal();
    const QSize room = screen() ? screen()->availableGeometry().size() : QSize();
    // Capped to the screen's free area. With no screen, the scaled design size bounds itself, so
    // there is no cap.
    resize(scale.size(designSize).boundedTo(room.isValid() ? room : scale.size(designSize)));
}

void ClassListWindow::refresh()
{
    const QList<ClassListEntry> entries = m_controller.classList();
    // Remembered so the teacher's place survives the rebuild below.
    const int current = m_table->currentRow();
    // A class that keeps a history shows how often each student was picked, and when last.
    const bool history = m_controller.pickHistory().isOpen();
    m_table->setColumnCount(history ? 5 : 3);
    if (history) {
        m_table->setHorizontalHeaderLabels(
            {u"No."_s, u"Name"_s, u"This round"_s, u"Picks"_s, u"Last picked"_s});
    }
    // Rows that stay keep their items, which the loop reuses and creates only where missing.
    m_table->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const ClassListEntry &entry = entries[row];
        QStringList cells{QString::number(entry.number), entry.name, statusText(entry.status)};
        if (history)
            cells << QString::number(entry.picks) << entry.lastPicked.toString(Qt::ISODate);
        for (int column = 0; column < cells.size(); ++column) {
            QTableWidgetItem *item = m_table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, column, item);
            }
            item->setText(cells[column]);
        }
    }
    // Restored only if that row still exists after the list shrank.
    if (current >= 0 && current < m_table->rowCount())
        m_table->setCurrentCell(current, 0);
}

void ClassListWindow::toggleSelected()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    // Rows count from 0 and the controller's numbers from 1, so row 0 is passed as 1.
    const std::optional<AbsentToggle> toggled = m_controller.toggleAbsent(row + 1);
    // No result means nothing changed, so the note and the table stay as they are.
    if (!toggled)
        return;
    // Any result other than the refusal clears an earlier note.
    m_note->setText(*toggled == AbsentToggle::RefusedLastPresent
                        ? u"The last student present cannot be marked absent."_s
                        : QString());
    refresh();
}

void ClassListWindow::newRound()
{
    if (!m_confirmNewRound(this))
        return;
    m_controller.startNewRound();
    // Also clears a note about waiting picks or a refused absence.
    m_note->clear();
    refresh();
}

bool ClassListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QKeyCombination combination = key->keyCombination();
    if (watched == m_table && combination == QKeyCombination(Qt::Key_Space)) {
        // A held Space is swallowed but toggles only once, so absence does not flip back and
        // forth.
        if (!key->isAutoRepeat())
            toggleSelected();
        return true;
    }
    // Esc as in any dialog, and the key that opened the list.
    if (key->matches(QKeySequence::Cancel)
        || windowCommandForKey(combination) == WindowCommand::ClassList) {
        // Auto-repeat is swallowed too, so a held key does not close the list again after it
        // reopens.
        if (!key->isAutoRepeat())
            close();
        return true;
    }
    // Zoom and full screen work here as in the main window, and the list follows.
    return m_windowKey && m_windowKey(combination, key->isAutoRepeat());
}

// A pick made while the list is open shows once the list has the keyboard again.
bool ClassListWindow::event(QEvent *event)
{
    // Only while visible, so activations of a hidden list cost nothing.
    if (event->type() == QEvent::WindowActivate && isVisible())
        refresh();
    return QWidget::event(event);
}

void ClassListWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Emitted after every close, whichever key or control caused it.
    emit closed();
}
