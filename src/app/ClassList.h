#pragma once

#include "app/ClassListEntry.h"
#include "app/PickHistory.h"
#include "app/TurnsKeeper.h"
#include "pick/PickSequence.h"
#include "pick/PickState.h"

#include <QList>

// The class as its list shows it and the teacher changes it: every number with its name and
// standing (and, where the class keeps a history, how often they were picked), absent marks and
// new rounds, each change kept with the class's turns.
class ClassList
{
public:
    ClassList(PickState &state, const PickSequence &pick, TurnsKeeper &turns,
              const PickHistory &history);

    // Every number of the class with its name, read from the roster now, and its standing.
    QList<ClassListEntry> entries() const;
    bool holds(int number) const { return number >= 1 && number <= m_state.classSize.value(); }
    // number must be in the class.
    AbsentToggle toggleAbsent(qint16 number);
    void startNewRound();

private:
    PickState &m_state;
    const PickSequence &m_pick;
    TurnsKeeper &m_turns;
    const PickHistory &m_history;
};
