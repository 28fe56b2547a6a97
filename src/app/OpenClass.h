#pragma once

#include "app/RememberedTurns.h"
#include "files/Roster.h"
#include "files/Settings.h"

#include <QString>

#include <memory>

// The class the window has open: its folder, what its rand.ini says, the roster that names and
// the turns it keeps. Every file of the class is found from the folder, an absolute path, and
// never from the process's working directory, which a file dialog, a test or another class could
// change under the program's feet. Ctrl+O and the class chooser open another class in a program
// of its own; one that fails its checks leaves the class open as it was, turns and all.
class OpenClass
{
public:
    // No class, as before a program loads one.
    OpenClass() = default;
    // The class whose settings file is settingsPath, an absolute path; nothing is read yet.
    explicit OpenClass(const QString &settingsPath);

    const QString &folder() const { return m_folder; }
    const QString &settingsPath() const { return m_settingsPath; }

    // Reads the settings file, and so the roster it names; false when there is no such file.
    // Read failures of its first two lines throw RuntimeError.
    bool readSettings();
    const ClassSettings &settings() const { return m_settings; }
    // The roster File= names: read from the folder when the path is relative, and named in every
    // message exactly as File= writes it.
    const RosterFile &roster() const { return m_roster; }

    // The turns kept in the folder, made on the first call and not yet opened.
    RememberedTurns &keepTurns();
    // The kept turns once keepTurns() has made them, else null: a class without Remember=1.
    RememberedTurns *turns() const { return m_turns.get(); }

private:
    QString m_folder;
    QString m_settingsPath;
    ClassSettings m_settings;
    RosterFile m_roster;
    std::unique_ptr<RememberedTurns> m_turns;
};
