#pragma once
// What the program last read from or wrote to a file, to tell whether
// another program has changed it since.
#include <QByteArray>
#include <QCryptographicHash>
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

// The checksum FileStamp keeps, of bytes given piece by piece.
class FileChecksum {
public:
    void add(QByteArrayView bytes) { m_hash.addData(bytes); }
    QByteArray result() const { return m_hash.result(); }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha1};
};
