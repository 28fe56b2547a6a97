#include "ArgumentPath.h"

#include "files/Settings.h"

#include <QFileInfo>

QString pathOfArgument(const QString &argument)
{
    return argument;
}

bool namesSettingsFile(const QString &fileName)
{
    return fileName == settingsFileName();
}

bool canEnterFolder(const QString &folder)
{
    // Entering a folder takes its execute permission, which Qt asks the system for.
    const QFileInfo info(folder);
    return info.isDir() && info.isExecutable();
}
