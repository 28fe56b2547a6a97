#pragma once

// Caps the size of the files this process writes, as a full disk would: a write past the cap
// fails. Only where the system has such a cap (not Windows); active() says whether it holds.
#if __has_include(<sys/resource.h>)
#include <csignal>
#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal would end the process; the failed write is what is tested.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        const rlimit capped{bytes, m_old.rlim_max};
        m_active = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};
#else
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long long) {}
    bool active() const { return false; }
};
#endif
