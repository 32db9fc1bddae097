#pragma once
// What the program last read from or wrote to a file, to tell whether
// another program has changed it since.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    QByteArray checksum; // of the file's bytes

    // The file as it is now; nothing when it cannot be read.
    static std::optional<FileStamp> of(const QString& path);
    // A file just written with these bytes' checksum.
    static std::optional<FileStamp> written(const QString& path, const QByteArray& checksum);

    // Whether the file holds the same bytes (a new time alone is no change:
    // sync tools touch files they copy unchanged).
    bool sameContentAs(const FileStamp& other) const { return size == other.size && checksum == other.checksum; }
};

// The checksum FileStamp keeps, of bytes given piece by piece: a fast
// 64-bit hash (telling changed files apart, not guarding against forgery),
// chained over fixed chunks so that it does not depend on how the bytes were
// cut into pieces.
class FileChecksum {
public:
    void add(QByteArrayView bytes);
    QByteArray result() const;

private:
    static constexpr qsizetype kChunk = 1 << 16;
    size_t m_hash = 0;
    QByteArray m_pending; // less than a chunk
};
