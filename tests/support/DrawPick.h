#pragma once

#include "draw/Draw.h"

#include <QtGlobal>

// One random pick as the button and the count make it, without a window: draws, redraws until
// the number is new and moves the number on show to where the count lands, which it returns.
inline int drawPick(DrawState &state, UniformSource &source, int &redraws)
{
    state.drawnSteps = toInt16(drawSteps(state.classSize, source));
    redrawUntilNew(state, [&] {
        if (++redraws > 1'000'000)
            qFatal("redrawing never ends");
        return drawSteps(state.classSize, source);
    });
    state.currentNumber = landingNumber(state).value();
    return state.currentNumber.value();
}
