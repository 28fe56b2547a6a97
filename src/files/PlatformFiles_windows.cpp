#include "PlatformFiles.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

HANDLE openExisting(const QString &path, DWORD access, DWORD creation = OPEN_EXISTING)
{
    // Shared every way, as QFile opens for reading: a workbook that Excel holds open still reads.
    return CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                       access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool openPlain(QFile &file, HANDLE handle, int flags, QIODevice::OpenMode mode)
{
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // A pipe, a console or a port answers to a file name too.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return false;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return false;
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return false;
    }
    return true;
}

} // namespace

bool openPlainFile(QFile &file)
{
    return openPlain(file, openExisting(file.fileName(), GENERIC_READ), _O_RDONLY,
                     QIODevice::ReadOnly);
}

bool openPlainFileForAppending(QFile &file)
{
    // Appending is all this handle may do, so every write lands at the end. Excel holds a file
    // it has open without sharing writes: the open fails until it lets go.
    const HANDLE handle = openExisting(file.fileName(), FILE_APPEND_DATA, OPEN_ALWAYS);
    return openPlain(file, handle, _O_APPEND, QIODevice::Append);
}

QString lockHostName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(name, &size) ? QString::fromWCharArray(name, int(size)) : QString();
}

bool touchFile(const QString &path)
{
    // Attributes alone: the lock's holder keeps it open with no sharing for writes.
    const HANDLE handle = openExisting(path, FILE_WRITE_ATTRIBUTES);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const bool touched = SetFileTime(handle, nullptr, nullptr, &now);
    CloseHandle(handle);
    return touched;
}
