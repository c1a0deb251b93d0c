/*
 * Takes the measurements the benchmark processes report besides the timed actions. It times a raw
 * read of a file through POSIX open and read, and reads single values from the Linux
 * /proc/self/status file. It resets the peak resident size through /proc/self/clear_refs and takes
 * the median of a set of timings.
 */
#include "bench/measure.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qvbench {

double ReadWholeFile(const QString& path) {
    static char buffer[128 * 1024];
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The loop stops at end of file (n == 0) or at an error other than EINTR; an interrupted read
    // is simply retried.
    ssize_t n;
    do
        n = ::read(fd, buffer, sizeof buffer);
    while (n > 0 || (n < 0 && errno == EINTR));
    ::close(fd);
    if (n < 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long StatusKb(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "re");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            value = std::strtol(line + keyLength + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return value;
}

bool ResetPeak() {
    FILE* f = std::fopen("/proc/self/clear_refs", "we");
    if (!f)
        return false;
    // fputs only fills the stream's buffer, so a refused write may first show up when fclose
    // flushes it; both results must hold.
    const bool written = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && written;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    // For an even count the two middle values are averaged: {4, 1, 3, 2} sorts to 1, 2, 3, 4, mid
    // is 2, and the result is (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace qvbench
