#pragma once

#include "FakeView.h"
#include "Fakes.h"
#include "ScriptedSource.h"
#include "VirtualClock.h"

#include "app/PickController.h"

#include <utility>

// The core wired to fakes: a whole program run on a virtual clock. Source is the random source,
// built from the rig's arguments; a scripted one lets a test decide every draw.
template<typename Source = ScriptedSource>
struct Rig
{
    template<typename... SourceArgs>
    explicit Rig(SourceArgs &&...sourceArgs) : source(std::forward<SourceArgs>(sourceArgs)...)
    {
        for (TimerId timer : allTimers)
            clock.connect(timer, [this, timer] { controller.timerTicked(timer); });
    }

    VirtualClock clock;
    FakeView view{clock};
    Source source;
    FakeErrorDialog dialog;
    FakeDesktop desktop;
    FakeSpeech speech;
    PickController controller{view, source, dialog, desktop, speech};
};

// Presses the button and plays the pick until the button is back, or the program ended.
template<typename R>
inline void pick(R &rig)
{
    rig.controller.pickButtonClicked();
    rig.clock.runUntil([&] { return rig.view.pickButtonVisible || rig.controller.ended(); });
}

// Picks a group of size at once and plays it until the button is back, or the program ended.
template<typename R>
inline void pickGroup(R &rig, int size)
{
    rig.controller.pickGroup(size);
    rig.clock.runUntil([&] { return rig.view.pickButtonVisible || rig.controller.ended(); });
}

// The numbers of a group, in order.
inline QList<int> numbersOf(const PickedStudents &group)
{
    QList<int> numbers;
    for (const PickedStudent &member : group)
        numbers.append(member.number);
    return numbers;
}
