#pragma once

#include "draw/DrawState.h"
#include "files/Roster.h"

// Everything the main window keeps for the whole run; zero and empty at creation.
struct PickState : DrawState
{
    Int16 countTicks; // numbers shown by the running count
    Int16 flashTicks; // background changes of the flashing
    bool blackBackground = false;
    RosterFile roster;
};
