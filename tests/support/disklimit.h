#pragma once
// A disk that fills up, for root too, whom permission bits do not stop.
#include <csignal>
#include <sys/resource.h>

namespace qvtest {

// Files may grow only up to a size while it lives: writes beyond it fail the way they fail on
// a full disk, also for root, whom permission bits do not stop.
class DiskLimit {
public:
    explicit DiskLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~DiskLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool Set() const { return m_set; }
    DiskLimit(const DiskLimit&) = delete;
    DiskLimit& operator=(const DiskLimit&) = delete;

private:
    void (*m_handler)(int);
    rlimit m_saved{};
    bool m_set = false;
};

} // namespace qvtest
