#pragma once

#include <QString>

// What the command line asks of this run, beyond the class to open.
struct LaunchOptions
{
    QString classFolder; // absolute: the class given, or the folder the program starts in
    bool fullScreen = false;
    int zoomPercent = 100;
};
