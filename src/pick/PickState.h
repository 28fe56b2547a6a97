#pragma once

#include "draw/DrawState.h"

#include <QString>

// Everything the main window keeps for the whole run; zero and empty at creation.
struct PickState : DrawState
{
    Int16 countTicks; // numbers shown by the running count
    Int16 flashTicks; // background changes of the flashing
    bool blackBackground = false;
    QString rosterPath;
    QString rosterSheet; // of a workbook roster; empty for its first
};
