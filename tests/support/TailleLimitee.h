#pragma once

#include <csignal>
#include <sys/resource.h>

namespace cvtest {

// Files of this process cannot grow past `octets` while the object lives, as on a disk with
// that much room left: a write beyond fails (EFBIG) instead of raising SIGXFSZ. For a program
// the test starts, `appliquer` in its child-process modifier does the same there.
class TailleLimitee
{
public:
    explicit TailleLimitee(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_avant);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_avant;
        r.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~TailleLimitee()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    TailleLimitee(const TailleLimitee &) = delete;
    TailleLimitee &operator=(const TailleLimitee &) = delete;

    static void appliquer(rlim_t octets)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }

private:
    rlimit m_avant{};
    void (*m_signal)(int) = SIG_DFL;
};

} // namespace cvtest
