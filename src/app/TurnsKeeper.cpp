#include "TurnsKeeper.h"

#include "app/StartChecks.h"
#include "errors/Messages.h"
#include "files/Roster.h"

#include <algorithm>

TurnsKeeper::TurnsKeeper(OpenClass &openClass, PickState &state, const PickSequence &pick,
                         ErrorReporter &reporter)
    : m_class(openClass), m_state(state), m_pick(pick), m_reporter(reporter)
{
}

void TurnsKeeper::open()
{
    RememberedTurns &turns = m_class.keepTurns();
    checkTurnsOpening(turns.open(), turns, m_reporter);

    const SavedTurns &saved = turns.loaded();
    const qint16 classSize = m_state.classSize.value();
    RoundHistory &history = m_state.history;
    // A number above the class is left out while the class is smaller (a student who left, or
    // a typo in the class size), but stays in the file.
    m_outsideClass = {};
    for (qint16 number : saved.turns) {
        if (number > classSize) {
            m_outsideClass.turns.append(number);
        } else {
            history.numbers[history.count] = number;
            history.count += 1;
        }
    }
    // Absent marks are for the day they were made.
    if (saved.absentDate != m_today())
        return;
    for (qint16 number : saved.absent) {
        if (number > classSize)
            m_outsideClass.absent.append(number);
        else
            m_state.absent.insert(number);
    }
    // A class made smaller may leave nobody present; then nobody is absent.
    if (m_state.absent.size() >= classSize)
        m_state.absent.clear();
    m_absentDate = saved.absentDate;
}

void TurnsKeeper::save()
{
    RememberedTurns *turns = m_class.turns();
    if (!turns)
        return;
    SavedTurns saved;
    saved.turns = m_outsideClass.turns;
    // A turn counts once the class has seen the name.
    const qint16 shown = m_state.history.count.value() - (m_pick.turnUnshown() ? 1 : 0);
    for (qint16 i = 0; i < shown; ++i)
        saved.turns.append(m_state.history.numbers[i].value());
    // The numbers outside the class are the oldest; the file holds one round at most.
    if (saved.turns.size() > maxTurnsInRound)
        saved.turns.remove(0, saved.turns.size() - maxTurnsInRound);
    saved.absent = m_state.absent.values() + m_outsideClass.absent;
    if (!saved.absent.isEmpty()) {
        saved.absentDate = m_absentDate;
        std::sort(saved.absent.begin(), saved.absent.end());
    }
    const QStringList names = rosterNamesOrNone(m_state.roster, m_state.classSize.value());
    if (!turns->save(saved, names))
        m_reporter.reportError(Messages::turnsNotSaved(turns->filePath()));
}
