#pragma once

#include "Failures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QString>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// Windows reads a backslash in a file name as a folder separator and has no /dev/zero.
inline bool onWindows()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

// A named pipe at path, where the system has them in folders.
inline bool makePipe(const QString &path)
{
    return !onWindows() && QProcess::execute(QStringLiteral("mkfifo"), {path}) == 0;
}

// Writes bytes to a file at path, making its folder if need be, and returns the path.
inline QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
    return path;
}

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    return writeFile(dir.filePath(name), bytes);
}

// Paths compared as the file system resolves them, links and all.
inline QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The whole content of a file, to tell that the program left it as it was.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read test file %s", qPrintable(path));
    return file.readAll();
}

// Text as a spreadsheet saves "Unicode text": UTF-16 with a byte-order mark.
inline QByteArray utf16WithBom(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}
