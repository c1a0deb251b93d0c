#pragma once
// The one way the program replaces a file it keeps (the settings file, the password store,
// the start picture, the export): the new content is written beside the old file and put in
// its place only once every byte of it has been written, so a failure or a crash mid-write
// leaves the old file as it was.
#include <QIODevice>
#include <QString>
#include <memory>

class QSaveFile;

namespace qv {

class SaveFile : public QIODevice {
public:
    explicit SaveFile(const QString& path);
    // A save that was not committed leaves the old file as it was.
    ~SaveFile() override;

    // Begins the save (WriteOnly); false, with Reason(), when the new file cannot be made.
    bool open(OpenMode mode) override;
    // Puts the new content in the old file's place once every write has succeeded and it is
    // all on disk; false, with Reason(), otherwise, and the old file stays.
    bool commit();
    // Why the last step failed, as the system words it ("Permission denied").
    QString Reason() const { return m_reason; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Fail(const QString& reason);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_reason;
    bool m_failed = false; // a write failed: the save can no longer be committed
};

} // namespace qv
