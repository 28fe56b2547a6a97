#pragma once

// Caps the size of the files this process writes, as a full disk would: a write past the cap
// fails. Only where the system has such a cap (not Windows); active says whether it holds.
#if __has_include(<sys/resource.h>)
#include <csignal>
#include <sys/resource.h>

struct FileSizeLimit
{
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // the failed write is what is tested, not the signal
        if (getrlimit(RLIMIT_FSIZE, &old) == 0) {
            const rlimit capped{bytes, old.rlim_max};
            active = setrlimit(RLIMIT_FSIZE, &capped) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (active)
            setrlimit(RLIMIT_FSIZE, &old);
    }

    rlimit old{};
    bool active = false;
};
#else
struct FileSizeLimit
{
    explicit FileSizeLimit(long long) {}
    bool active = false;
};
#endif
