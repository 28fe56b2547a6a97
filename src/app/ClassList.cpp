#include "ClassList.h"

#include "files/Roster.h"

ClassList::ClassList(PickState &state, const PickSequence &pick, TurnsKeeper &turns,
                     const PickHistory &history)
    : m_state(state), m_pick(pick), m_turns(turns), m_history(history)
{
}

QList<ClassListEntry> ClassList::entries() const
{
    const QStringList names = rosterNamesOrNone(m_state.roster, m_state.classSize.value());
    const QMap<qint32, PickTally> tallies = m_history.tallies();
    QList<ClassListEntry> entries;
    for (int number = 1; number <= m_state.classSize.value(); ++number) {
        const PickTally tally = tallies.value(number);
        entries.append({qint16(number), names.value(number - 1),
                        turnStatus(m_state, qint16(number)), tally.picks, tally.lastPicked});
    }
    return entries;
}

AbsentToggle ClassList::toggleAbsent(qint16 number)
{
    const AbsentToggle toggle = ::toggleAbsent(m_state, number);
    if (toggle != AbsentToggle::RefusedLastPresent) {
        m_turns.markAbsentToday();
        m_turns.save();
    }
    return toggle;
}

void ClassList::startNewRound()
{
    ::startNewRound(m_state, m_pick.turnUnshown());
    m_turns.forgetTurnsOutsideClass();
    m_turns.save();
}
