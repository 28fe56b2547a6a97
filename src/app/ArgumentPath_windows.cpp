#include "ArgumentPath.h"

#include "files/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

QString pathOfArgument(const QString &argument)
{
    // "D:\三年甲班\" arrives as D:\三年甲班" because Windows reads the backslash as escaping
    // the closing quote. No Windows file name holds a quote, so a last one can only be that.
    return argument.endsWith(u'"') ? argument.chopped(1) : argument;
}

bool namesSettingsFile(const QString &fileName)
{
    return fileName.compare(settingsFileName(), Qt::CaseInsensitive) == 0;
}

bool canEnterFolder(const QString &folder)
{
    // Qt gives folders no execute permission here; open it for traversal, as entering it would,
    // which its permissions may refuse.
    if (!QFileInfo(folder).isDir())
        return false;
    const QString native = QDir::toNativeSeparators(folder);
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()),
                                      FILE_TRAVERSE | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}
