#pragma once

#include "app/PickController.h"
#include "draw/ClockSeededSource.h"
#include "ui/ClassListWindow.h"
#include "ui/MessageBoxErrorDialog.h"
#include "ui/PickerWindow.h"
#include "ui/QtDesktop.h"
#include "ui/SystemSpeech.h"

#include <QString>

// Application-wide settings the window relies on: names, icon, fonts, the cursor.
void prepareApplication();

// The program as it runs: the window with its dialogs and desktop, and the logic behind them.
struct Program
{
    explicit Program(MessageBoxErrorDialog::Quit quit = {});

    // Initialises and loads the class whose settings file is settingsPath, an absolute path; true
    // when the window may be shown.
    bool start(const QString &settingsPath);

    PickerWindow window;
    MessageBoxErrorDialog dialog;
    QtDesktop desktop;
    SystemSpeech speech;
    ClockSeededSource source;
    PickController controller;
    // Owned by the window, so it never keeps the program running on its own.
    ClassListWindow *classList;
};
