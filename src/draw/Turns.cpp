/*
 * Answers and changes where students stand in a round, through the history's first count entries
 * and the absent set. turnStatus checks absence before turns, so an absent student who already had
 * a turn still shows as absent. everyPresentHadTurn tells the draw when to start over.
 * toggleAbsent always keeps one student present. startNewRound and forgetTurn remove turns.
 */
#include "Turns.h"

namespace {

bool hadTurn(const DrawState &state, qint16 number)
{
    for (qint16 i = 0; i < state.history.count.value(); ++i) {
        if (state.history.numbers[i] == number)
            return true;
    }
    return false;
}

} // namespace

TurnStatus turnStatus(const DrawState &state, qint16 number)
{
    if (state.absent.contains(number))
        return TurnStatus::Absent;
    return hadTurn(state, number) ? TurnStatus::HadTurn : TurnStatus::Waiting;
}

bool everyPresentHadTurn(const DrawState &state)
{
    qint64 presentTurns = 0;
    for (qint16 i = 0; i < state.history.count.value(); ++i) {
        if (!state.absent.contains(state.history.numbers[i].value()))
            ++presentTurns;
    }
    // Turns of absent students are left out, so they cannot fill a present student's place: class
    // 30, 2 absent, 29 turns with one absent among them gives 28 ≥ 28, true.
    return presentTurns >= qint64(state.classSize.value()) - state.absent.size();
}

AbsentToggle toggleAbsent(DrawState &state, qint16 number)
{
    if (state.absent.remove(number))
        return AbsentToggle::MarkedPresent;
    // With class 3 and 1 absent, 2 ≥ 3 is false and a second is marked; with 2 absent, 3 ≥ 3
    // refuses the third.
    if (state.absent.size() + 1 >= state.classSize.value())
        return AbsentToggle::RefusedLastPresent;
    state.absent.insert(number);
    return AbsentToggle::MarkedAbsent;
}

void startNewRound(DrawState &state, bool pickUnderWay)
{
    // The count check keeps count - 1 from reading index -1 on an empty round.
    const bool keepLast = pickUnderWay && state.history.count > 0;
    const Int16 last = keepLast ? state.history.numbers[state.history.count - 1] : Int16();
    state.history = RoundHistory{};
    if (keepLast) {
        state.history.numbers[0] = last;
        state.history.count = 1;
    }
}

void forgetTurn(RoundHistory &history, qint16 number)
{
    const qint16 count = history.count.value();
    for (qint16 i = 0; i < count; ++i) {
        if (history.numbers[i] != number)
            continue;
        // Later turns shift down one place, keeping their order.
        for (qint16 j = i; j + 1 < count; ++j)
            history.numbers[j] = history.numbers[j + 1];
        history.count -= 1;
        // The freed slot is zeroed because redrawUntilNew also compares the entry at count, and
        // zero matches no class number.
        history.numbers[history.count] = 0;
        // Only the first match is removed.
        return;
    }
}
