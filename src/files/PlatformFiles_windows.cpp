#include "PlatformFiles.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

HANDLE openExisting(const QString &path, DWORD access)
{
    // Shared every way, as QFile opens for reading: a workbook that Excel holds open still reads.
    return CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                       access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

bool openPlainFile(QFile &file)
{
    const HANDLE handle = openExisting(file.fileName(), GENERIC_READ);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // A pipe, a console or a port answers to a file name too.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return false;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return false;
    }
    return true;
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
