/*
 * Reads a class's settings and roster from its settings file's path, and makes its kept turns only
 * on first request.
 */
#include "OpenClass.h"

#include "files/Paths.h"

#include <QFileInfo>

OpenClass::OpenClass(const QString &settingsPath)
    : m_folder(QFileInfo(settingsPath).absolutePath()), m_settingsPath(settingsPath)
{
}

bool OpenClass::readSettings()
{
    // The :: calls the free readSettings, which this member's own name would otherwise hide.
    const std::optional<ClassSettings> settings = ::readSettings(m_settingsPath);
    if (!settings)
        return false;
    m_settings = *settings;
    m_roster = {localPath(m_settings.rosterPath, m_folder), m_settings.rosterPath, m_settings.sheet};
    return true;
}

RememberedTurns &OpenClass::keepTurns()
{
    if (!m_turns)
        m_turns = std::make_unique<RememberedTurns>(m_folder);
    return *m_turns;
}
