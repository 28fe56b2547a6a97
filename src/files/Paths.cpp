#include "Paths.h"

#include <QDir>
#include <QFileInfo>

QString localPath(const QString &path)
{
    if (QFileInfo(path).isFile() || !path.contains(u'\\'))
        return path;
    QString slashed = path;
    slashed.replace(u'\\', u'/');
    return QFileInfo(slashed).isFile() ? slashed : path;
}

QString localPath(const QString &path, const QString &folder)
{
    if (path.isEmpty())
        return path;
    // Only the written part may be read the Windows way: the folder's own name stays as it is.
    const QDir dir(folder);
    const QString written = dir.filePath(path);
    if (QFileInfo(written).isFile() || !path.contains(u'\\'))
        return written;
    QString slashed = path;
    slashed.replace(u'\\', u'/');
    const QString local = dir.filePath(slashed);
    return QFileInfo(local).isFile() ? local : written;
}

bool fileExists(const QString &path)
{
    return QFileInfo(localPath(path)).isFile();
}
