#pragma once

#include "app/OpenClass.h"
#include "app/RememberedTurns.h"
#include "errors/ReportError.h"
#include "pick/PickState.h"

// Reads the settings of openClass, and takes into state the roster, its sheet and the class
// size. A class that cannot start is refused through reporter: no settings file, no roster, no
// class size, or a workbook roster that cannot be read.
void readClassSettings(OpenClass &openClass, PickState &state, ErrorReporter &reporter);

// Refuses through reporter a class whose kept turns could not be opened, saying why.
void checkTurnsOpening(RememberedTurns::Opening opening, const RememberedTurns &turns,
                       ErrorReporter &reporter);
