#pragma once
// A named pipe in place of one of the program's files. Opening a pipe to read waits for a
// writer, so a program that opens one as a file hangs there; the pipe comes with a watch that
// plays the writer after a few seconds, so such a test ends in a failure instead of hanging.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace qvtest {

class PipeInPlace {
public:
    explicit PipeInPlace(const QString& path,
                         std::chrono::milliseconds patience = std::chrono::seconds(3))
        : m_name(QFile::encodeName(path)) {
        QFile::remove(path);
        m_made = ::mkfifo(m_name.constData(), 0600) == 0;
        m_watch = std::thread([this, patience] { Watch(patience); });
    }
    ~PipeInPlace() {
        m_stop = true;
        m_watch.join();
        ::unlink(m_name.constData());
    }
    PipeInPlace(const PipeInPlace&) = delete;
    PipeInPlace& operator=(const PipeInPlace&) = delete;

    bool Made() const { return m_made; }
    // Whether something opened the pipe and waited on it until the watch came in.
    bool Waited() const { return m_waited; }
    // Still a pipe: nothing replaced it.
    bool StillAPipe() const {
        struct stat st {};
        return ::lstat(m_name.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

private:
    void Watch(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // Opening the write end without waiting succeeds only while a reader waits: this
            // writer writes nothing and goes, which ends that reader's wait.
            const int writer = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                m_waited = true;
                ::close(writer);
            }
        }
    }

    QByteArray m_name;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_waited{false};
    std::thread m_watch;
};

} // namespace qvtest
