/*
 * Opens a path with open(2) in non-blocking mode, so a FIFO or device cannot stall the call, and
 * refuses anything that fstat does not call a regular file. It then restores blocking mode and
 * hands the descriptor to QFile. touchFile passes null times, so utimensat sets both times to now.
 */
#include "PlatformFiles.h"

#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool openPlain(QFile &file, int flags, QIODevice::OpenMode mode)
{
    // Without O_NONBLOCK, opening a pipe blocks until something is at its other end.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return false;
    struct stat info = {};
    const int status = ::fcntl(fd, F_GETFL);
    // Any failed step closes the descriptor here before returning false.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || status < 0
        || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0
        || !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

bool openPlainFile(QFile &file)
{
    return openPlain(file, O_RDONLY, QIODevice::ReadOnly);
}

bool openPlainFileForAppending(QFile &file)
{
    return openPlain(file, O_WRONLY | O_APPEND | O_CREAT, QIODevice::Append);
}

QString lockHostName()
{
    return QSysInfo::machineHostName();
}

bool touchFile(const QString &path)
{
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0;
}
