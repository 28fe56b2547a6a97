#pragma once

#include "draw/DrawState.h"
#include "draw/UniformSource.h"

#include <QList>

#include <functional>

// How many extra counting steps the next pick takes; a whole number.
double drawSteps(Int16 classSize, UniformSource &source);

// Where the count stops: drawnSteps + 1 numbers on from the number on show, round the class.
// Throws RuntimeError(Overflow) past 16 bits.
Int16 landingNumber(const DrawState &state);

// Works out where the count will land, redraws state.drawnSteps through getRand until that
// number is new this round, and records it in the history (wiping a full history first).
void redrawUntilNew(DrawState &state, const std::function<double()> &getRand);

// Whether a student present today and not among taken is left to draw.
bool anyoneLeftBesides(const DrawState &state, const QList<qint16> &taken);

// Another member of a group, drawn as a pick draws, counting on from after: new this round, never
// absent and never among taken, the members so far. Where the round runs out on the way it
// starts over, and still skips them. Records the turn. anyoneLeftBesides(state, taken) must hold.
qint16 drawGroupMember(DrawState &state, qint32 after, const QList<qint16> &taken,
                       const std::function<double()> &getRand);
