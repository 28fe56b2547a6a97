#pragma once

#include "app/LaunchOptions.h"
#include "app/PickController.h"

#include <QStringList>

#include <optional>

// Takes the program from its command line to PickController::load. arguments are as
// QCoreApplication::arguments() gives them, the program first: never argv, whose bytes on
// Windows are in the ANSI code page and lose a Chinese folder name. --help and --version are
// shown by Qt, which then ends the process. The class folder is the folder given, or that of the
// rand.ini given, so the controller reads there exactly what it would read had the program been
// started there; without either it is the folder the program starts in, which a relative path
// given is read from too. This is the one place that reads the working directory. A wrong
// argument is reported through controller before anything is read; the result is then empty, and
// loading does nothing.
std::optional<LaunchOptions> openClass(const QStringList &arguments, PickController &controller);

// Refuses through controller, and returns false, a class folder (an absolute path) that the
// program could not enter, as a class folder given on the command line is refused.
bool checkClassFolder(const QString &folder, PickController &controller);
