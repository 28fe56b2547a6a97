#pragma once

#include "draw/DrawState.h"
#include "files/Roster.h"

// Everything the main window keeps for the whole run; zero and empty at creation.
struct PickState : DrawState
{
    bool blackBackground = false;
    RosterFile roster;
};
