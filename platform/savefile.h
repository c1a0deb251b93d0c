#pragma once
// The files the program keeps (the settings file, the password store, the start picture, the
// export) are replaced whole, through the helper here.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class QFileDevice;

namespace qv {

// Replaces a file whole, through QSaveFile: the new content goes into a file of its own,
// unnamed until it is complete and on disk, which then takes the old one's place. A failure or
// a crash mid-write leaves the old file as it was, and two saves of one file, even from two
// running copies of the program, never share anything but the file itself. A symlink keeps
// pointing at its target, which is what gets replaced; a file with other hard links parts from
// them, whole.
//
// Only where the folder cannot take a new file (no permission, no room for one more file) is
// an existing file rewritten where it stands, every write checked; should one fail, the old
// content is put back. A save killed during such a rewrite can leave the file cut.
class SaveFile : public QIODevice {
public:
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
    bool Fail(const QString& reason);
    void Abandon(); // closes, and puts back what was there before

    QString m_path;
    std::unique_ptr<QFileDevice> m_file; // a QSaveFile, or in place the file itself
    QByteArray m_old;                    // in place: the old content, put back on failure
    bool m_touched = false;              // in place: the old content has been written over
    bool m_failed = false;
    QString m_reason;
};

} // namespace qv
