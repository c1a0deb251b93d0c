// The calls are taken over by defining them here, in the test program, ahead of the C
// library; each finds the library's own through the dynamic linker.
#undef _FORTIFY_SOURCE
#include "tests/support/filesystemfault.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <type_traits>
#include <unistd.h>

namespace qvtest {

// where is matched as a prefix on path components, error is the errno to fail with or kKill, skip
// counts matching calls still to let through, times caps the failures and hits counts them.
struct Rule {
    std::string where; // canonical
    Call call;
    int error;
    int skip;
    int times;
    int hits;
};

namespace {

// Read without the lock by every taken-over call; true exactly while a rule or trace exists, so
// Update must run under g_mutex after each change.
std::atomic<bool> g_active{false};
std::mutex g_mutex;
std::vector<Rule*> g_rules;
std::string g_traced; // the folder whose calls are recorded, canonical
std::vector<Call> g_trace;

void Update() {
    g_active.store(!g_rules.empty() || !g_traced.empty(), std::memory_order_release);
}

// A file's path with its folder's links resolved (the file itself may not be there yet).
std::string Canonical(const QString& where) {
    // The folder is resolved and the name appended, so a file that does not exist yet still gets a
    // path comparable with what /proc later reports for its descriptor.
    const QFileInfo info(where);
    const QString folder = info.absoluteDir().canonicalPath();
    return QFile::encodeName(info.isDir() ? QDir(where).canonicalPath()
                                          : folder + QLatin1Char('/') + info.fileName())
        .toStdString();
}

bool Under(const std::string& path, const std::string& f) {
    // A prefix match on whole components: with f /tmp/a, /tmp/a and /tmp/a/x match but /tmp/ab
    // does not.
    return path.compare(0, f.size(), f) == 0 && (path.size() == f.size() || path[f.size()] == '/');
}

std::string Absolute(const char* path) {
    if (!path)
        return {};
    if (path[0] == '/')
        return path;
    // Joined to the current folder without resolving links; if that folder cannot be read, the
    // path is compared as given.
    char cwd[4096];
    return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : std::string(path);
}

std::string PathOf(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink does not end the text with a NUL, so its returned length bounds the string; a
    // failure gives an empty path.
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

// 0 to let the call through, else the error it fails with; kills the process when told.
// Whether any test is playing a part now: until one is, no call pays for finding its path.
bool Active() {
    return g_active.load(std::memory_order_acquire);
}

// Under the lock, the call is logged if it falls in the traced folder, then rules are tried in the
// order added. A matching rule uses up its skips one call at a time before failing any: with skip
// 2 and times 1, the third matching call fails and later ones pass. A call a rule skips, or one
// reaching a rule with no failures left, is still offered to the rules after it.
int Answer(Call call, const std::string& path) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_traced.empty() && Under(path, g_traced))
        g_trace.push_back(call);
    for (Rule* rule : g_rules) {
        if (rule->call != call || !Under(path, rule->where) || rule->hits >= rule->times)
            continue;
        if (rule->skip > 0) {
            --rule->skip;
            continue;
        }
        ++rule->hits;
        // SIGKILL cannot be caught, so the process ends here and the call is never made.
        if (rule->error == kKill)
            ::raise(SIGKILL);
        return rule->error;
    }
    return 0;
}

template <typename F> F Real(const char* name) {
    // RTLD_NEXT finds the next definition after this program's own, the C library's.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool Creates(const char* path, int flags) {
    // O_TMPFILE includes the directory flag's bit, so the whole mask is compared; O_CREAT counts
    // as creating only when nothing is at the path yet. This access call asks only F_OK, so the
    // taken-over access lets it through.
    return (flags & O_TMPFILE) == O_TMPFILE || ((flags & O_CREAT) && ::access(path, F_OK) != 0);
}

} // namespace

const char* CallName(Call call) {
    // Indexed by the Call value, so the names must stay in the enum's order.
    static const char* const names[] = {"create", "open", "write",  "sync",
                                        "close",  "link", "rename", "truncate"};
    return names[static_cast<int>(call)];
}

FileSystemFault::FileSystemFault(const QString& where, Call call, int error, int skip, int times)
    : m_rule(new Rule{Canonical(where), call, error, skip, times, 0}) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_rules.push_back(m_rule);
    Update();
}

FileSystemFault::~FileSystemFault() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Removed under the lock before it is deleted, so a call in another thread cannot reach a
        // freed rule.
        std::erase(g_rules, m_rule);
        Update();
    }
    delete m_rule;
}

int FileSystemFault::Hits() const {
    std::lock_guard<std::mutex> lock(g_mutex);
    return m_rule->hits;
}

CallTrace::CallTrace(const QString& folder) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_traced = Canonical(folder);
    g_trace.clear();
    Update();
}

CallTrace::~CallTrace() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_traced.clear();
    Update();
}

std::vector<Call> CallTrace::Calls() const {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_trace;
}

} // namespace qvtest

using qvtest::Call;

// The path expression is evaluated only while a test is active, so other runs never pay for
// readlink or getcwd; a fault sets errno and returns -1 as the system calls do.
#define QV_FAIL_WITH(call, path)                                                                   \
    if (const int error = qvtest::Active() ? qvtest::Answer(call, path) : 0) {                     \
        errno = error;                                                                             \
        return -1;                                                                                 \
    }

namespace {

template <typename F>
int OpenThrough(const char* name, int dirfd, const char* path, int flags, va_list args) {
    // The mode argument is passed only for creating opens, so it is read from the list only then.
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE
                            ? static_cast<mode_t>(va_arg(args, unsigned))
                            : 0;
    if (qvtest::Active()) {
        // A path relative to a folder other than the current one is taken as it stands.
        const std::string where = dirfd == AT_FDCWD ? qvtest::Absolute(path) : std::string(path);
        // A creating open counts as Create alone; an open of an existing file counts as Open only
        // when it asks to write, so reads never fail.
        if (qvtest::Creates(path, flags)) {
            QV_FAIL_WITH(Call::Create, where)
        } else if ((flags & O_ACCMODE) != O_RDONLY) {
            QV_FAIL_WITH(Call::Open, where)
        }
    }
    static const F real = qvtest::Real<F>(name);
    if constexpr (std::is_same_v<F, int (*)(const char*, int, ...)>)
        return real(path, flags, mode);
    else
        return real(dirfd, path, flags, mode);
}

using OpenFn = int (*)(const char*, int, ...);
using OpenAtFn = int (*)(int, const char*, int, ...);

} // namespace

extern "C" {

// The four ways in to opening a file, each with its own name and arguments before the flags.
#define QV_TAKE_OVER_OPEN(name, Fn, dirfd, ...)                                                    \
    int name(__VA_ARGS__, int flags, ...) {                                                        \
        va_list args;                                                                              \
        va_start(args, flags);                                                                     \
        const int fd = OpenThrough<Fn>(#name, dirfd, path, flags, args);                           \
        va_end(args);                                                                              \
        return fd;                                                                                 \
    }
QV_TAKE_OVER_OPEN(open, OpenFn, AT_FDCWD, const char* path)
QV_TAKE_OVER_OPEN(open64, OpenFn, AT_FDCWD, const char* path)
QV_TAKE_OVER_OPEN(openat, OpenAtFn, dirfd, int dirfd, const char* path)
QV_TAKE_OVER_OPEN(openat64, OpenAtFn, dirfd, int dirfd, const char* path)

int access(const char* path, int how) noexcept {
    // Only questions about writing get a fault, as Open means; checks for existence or reading
    // pass through.
    if (how & W_OK)
        QV_FAIL_WITH(Call::Open, qvtest::Absolute(path))
    static const auto real = qvtest::Real<int (*)(const char*, int)>("access");
    return real(path, how);
}

int faccessat(int dirfd, const char* path, int how, int flags) noexcept {
    if (how & W_OK)
        QV_FAIL_WITH(Call::Open, dirfd == AT_FDCWD ? qvtest::Absolute(path) : std::string(path))
    static const auto real = qvtest::Real<int (*)(int, const char*, int, int)>("faccessat");
    return real(dirfd, path, how, flags);
}

int euidaccess(const char* path, int how) noexcept {
    if (how & W_OK)
        QV_FAIL_WITH(Call::Open, qvtest::Absolute(path))
    static const auto real = qvtest::Real<int (*)(const char*, int)>("euidaccess");
    return real(path, how);
}

ssize_t write(int fd, const void* data, size_t size) {
    // Descriptors 0 to 2 are given an empty path, which is under no rule's folder, so a test's own
    // output keeps going.
    QV_FAIL_WITH(Call::Write, fd > 2 ? qvtest::PathOf(fd) : std::string())
    static const auto real = qvtest::Real<ssize_t (*)(int, const void*, size_t)>("write");
    return real(fd, data, size);
}

int fsync(int fd) {
    QV_FAIL_WITH(Call::Sync, qvtest::PathOf(fd))
    static const auto real = qvtest::Real<int (*)(int)>("fsync");
    return real(fd);
}

int fdatasync(int fd) {
    QV_FAIL_WITH(Call::Sync, qvtest::PathOf(fd))
    static const auto real = qvtest::Real<int (*)(int)>("fdatasync");
    return real(fd);
}

// A failing close still closes, as the system's does.
int close(int fd) {
    static const auto real = qvtest::Real<int (*)(int)>("close");
    // The fault is decided before closing, while the descriptor still names its file in /proc.
    const int error =
        fd > 2 && qvtest::Active() ? qvtest::Answer(Call::Close, qvtest::PathOf(fd)) : 0;
    const int closed = real(fd);
    if (error == 0)
        return closed;
    errno = error;
    return -1;
}

int ftruncate(int fd, off_t size) noexcept {
    QV_FAIL_WITH(Call::Truncate, qvtest::PathOf(fd))
    static const auto real = qvtest::Real<int (*)(int, off_t)>("ftruncate");
    return real(fd, size);
}

int ftruncate64(int fd, off64_t size) noexcept {
    QV_FAIL_WITH(Call::Truncate, qvtest::PathOf(fd))
    static const auto real = qvtest::Real<int (*)(int, off64_t)>("ftruncate64");
    return real(fd, size);
}

int linkat(int olddir, const char* oldpath, int newdir, const char* newpath, int flags) noexcept {
    // Judged by the new name, where the file is being put.
    QV_FAIL_WITH(Call::Link, newdir == AT_FDCWD ? qvtest::Absolute(newpath) : std::string(newpath))
    static const auto real =
        qvtest::Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return real(olddir, oldpath, newdir, newpath, flags);
}

int rename(const char* oldpath, const char* newpath) noexcept {
    // Judged by the target name, so the fault hits the folder the file is renamed into.
    QV_FAIL_WITH(Call::Rename, qvtest::Absolute(newpath))
    static const auto real = qvtest::Real<int (*)(const char*, const char*)>("rename");
    return real(oldpath, newpath);
}

} // extern "C"
