#include "ClassList.h"

#include "files/Roster.h"

ClassList::ClassList(PickState &state, const PickSequence &pick, TurnsKeeper &turns)
    : m_state(state), m_pick(pick), m_turns(turns)
{
}

QList<ClassListEntry> ClassList::entries() const
{
    const QStringList names = rosterNamesOrNone(m_state.roster, m_state.classSize.value());
    QList<ClassListEntry> entries;
    for (int number = 1; number <= m_state.classSize.value(); ++number)
        entries.append(
            {qint16(number), names.value(number - 1), turnStatus(m_state, qint16(number))});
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
