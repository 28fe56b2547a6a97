#pragma once

#include <QString>

// The path to open for a path from the settings file. Windows users write relative paths
// with backslashes; where the path as written names no file, the slash form is tried.
QString localPath(const QString &path);

// localPath for a path that the settings file of the class in folder, an absolute path, writes:
// a relative path is read from that folder, never from the working directory. Empty stays empty.
QString localPath(const QString &path, const QString &folder);

// True for an existing file (not a directory) at the local form of path.
bool fileExists(const QString &path);
