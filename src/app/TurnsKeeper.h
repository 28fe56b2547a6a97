#pragma once

#include "app/OpenClass.h"
#include "errors/ReportError.h"
#include "files/TurnsFile.h"
#include "pick/PickSequence.h"
#include "pick/PickState.h"

#include <QDate>
#include <QString>

#include <functional>

// The turns and absent marks that a class with Remember=1 keeps in its folder between runs:
// taken into the state when the class starts and written back whenever they change.
class TurnsKeeper
{
public:
    TurnsKeeper(OpenClass &openClass, PickState &state, const PickSequence &pick,
                ErrorReporter &reporter);

    // Opens the kept turns in the open class's folder, refusing the class through the reporter
    // when they cannot be opened, and takes its turns and today's absent marks into the state.
    void open();
    // Writes the turns and absent marks back; nothing for a class that does not keep them.
    void save();
    bool isOpen() const { return m_class.turns() != nullptr; }

    // The absent marks now in the state were made today.
    void markAbsentToday() { m_absentDate = m_today(); }
    // A new round starts over for the numbers above the class too.
    void forgetTurnsOutsideClass() { m_outsideClass.turns.clear(); }
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

private:
    OpenClass &m_class;
    PickState &m_state;
    const PickSequence &m_pick;
    ErrorReporter &m_reporter;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    QDate m_absentDate;
    // Kept turns and absent marks of numbers above the class, written back with its own.
    SavedTurns m_outsideClass;
};
