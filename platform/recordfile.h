#pragma once
// A file of fixed-size records with no header, as the record archive is kept.
//
// Open binds the handle to a path by the one protocol every action uses: the existing file
// is opened for reading and writing; only when it does not exist is it created empty.
// Every failure, from the open on, raises InOutError. Records are numbered from 0 here.
#include <QString>
#include <vector>

namespace qv {

class RecordFile {
public:
    // The size is the caller's record type's; a size below 1 counts as 1.
    explicit RecordFile(int recordSize);
    ~RecordFile(); // closes without raising
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens the existing file for reading and writing, or creates it empty (permissions
    // 0666 less the umask) when it does not exist. A file that exists but cannot be opened
    // so, anything but a regular file (a folder, a device, a pipe; a symlink counts as what it
    // points at), or a folder that cannot take the new file raises InOutError and leaves
    // whatever is on disk as it was. An open handle is closed first.
    void Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Whole records in the file; bytes of an incomplete record at the end do not count.
    qint64 RecordCount();
    // Moves to record k, from 0 to the record count (the count itself is where an append
    // writes). Beyond it there is nothing to read, and a write there would leave a gap of
    // records nobody wrote, so it is refused.
    void Seek(qint64 k);
    // Reads the record at the current position into buffer (one record's bytes) and moves to
    // the next. An incomplete record raises InOutError.
    void Read(char* buffer);
    // Writes one record's bytes at the current position and moves to the next.
    void Write(const char* buffer);
    // The number of the next record to be read or written.
    qint64 Position() const;
    // Whether the position has reached the record count, as last learnt from the file
    // (at Open and RecordCount) and kept up by this handle's own writes.
    bool Eof() const;

private:
    void RequireOpen() const;
    void Fill(qint64 offset);
    void Release() noexcept;

    int m_recordSize;
    int m_fd = -1;
    qint64 m_pos = 0;
    qint64 m_size = 0;
    // Read-ahead: a whole archive is read sequentially, so records come from large chunks
    // rather than one system call each. The chunk covers [m_cacheStart, + m_cacheLen).
    std::vector<char> m_cache;
    qint64 m_cacheStart = 0;
    qint64 m_cacheLen = 0;
};

} // namespace qv
