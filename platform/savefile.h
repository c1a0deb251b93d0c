#pragma once
// The files the program keeps (the settings file, the password store, the start picture, the
// export) are read whole and replaced whole, through the two helpers here.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace qv {

enum class ReadOutcome { Read, Missing, OpenFailed, ReadFailed };

// Reads the whole file at path into bytes. A path that names nothing (a dangling link, a
// folder that is a file) is Missing. Anything but a regular file (a folder, a pipe, a device)
// cannot be opened, and is refused at once: a pipe would wait for a writer for ever. The
// failures give the reason as the system words it.
ReadOutcome ReadRegularFile(const QString& path, QByteArray& bytes, QString& reason);

// Replaces a file whole. The new content is written beside the old file, under a name of the
// program's own (the file's name followed by kSaveSuffix, so a save interrupted by a crash is
// replaced by the next one), and renamed over it once every byte of it is on disk: a failure
// or a crash mid-write leaves the old file as it was.
//
// A symlink keeps pointing at its target, which is what gets replaced. A file with other hard
// links, or one in a folder that cannot take a new file, is rewritten in place instead, every
// write checked; should one fail, the old content is put back.
class SaveFile : public QIODevice {
public:
    static constexpr const char* kSaveSuffix = ".quorvane-tmp";

    explicit SaveFile(const QString& path);
    // A save that was not committed leaves the old file as it was.
    ~SaveFile() override;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Begins the save (WriteOnly); false, with Reason(), when it cannot begin: the place
    // holds something that is not a regular file, or nothing can be written there.
    bool open(OpenMode mode) override;
    // Puts the new content in place once every write has succeeded and it is all on disk;
    // false, with Reason(), otherwise, and the old file stays.
    bool commit();
    // Why the save failed, as the system words it ("Permission denied").
    QString Reason() const { return m_reason; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    enum class Mode { Closed, Beside, InPlace };

    bool OpenBeside(bool exists, unsigned mode);
    bool OpenInPlace();
    bool Fail(int error);
    bool Fail(const QString& reason);
    void Abandon(); // closes, and puts back what was there before

    QString m_path;
    QString m_target; // the file replaced: m_path, or where its links lead
    QString m_beside; // the new file, while it is written beside the old one
    Mode m_mode = Mode::Closed;
    int m_fd = -1;
    QByteArray m_old; // in place: the old content, put back if the save fails
    qint64 m_written = 0;
    bool m_touched = false; // in place: the old content has been written over
    bool m_failed = false;
    QString m_reason;
};

// Where a save stands, for tests that play the file system's part at three moments.
enum class SaveStep { CreateBeside, OpenInPlace, Rename };
// The hook returns 0 to let the step happen, an errno value to make it fail so, or kSaveCrash
// at Rename to stop the save there as a killed program would, leaving the disk as it is.
inline constexpr int kSaveCrash = -1;
using SaveHook = std::function<int(SaveStep step, const QString& path)>;
void SetSaveHook(SaveHook hook);

} // namespace qv
