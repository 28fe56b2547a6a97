#include "HeldFile.h"

#include <QDir>

#include <windows.h>

// Holds the file by keeping a Windows handle open for reading and writing until destruction.
HeldFile::HeldFile(const QString &path, Sharing sharing) : m_path(path)
{
    // With SharesReading, other opens may only read; with 0, every other open fails while this
    // handle lives.
    const HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(
                                          QDir::toNativeSeparators(path).utf16()),
                                      GENERIC_READ | GENERIC_WRITE,
                                      sharing == SharesReading ? FILE_SHARE_READ : 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    m_held = handle != INVALID_HANDLE_VALUE;
    m_handle = reinterpret_cast<quintptr>(handle);
}

HeldFile::~HeldFile()
{
    // Closes only a handle that actually opened.
    if (m_held)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
