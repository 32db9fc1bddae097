/*
 * Records a file's size, modification time and checksum, either by reading the file whole or,
 * after a write, from a checksum already known. FileChecksum hashes fixed chunks, carrying a
 * partial chunk in m_pending between add calls so the sizes of the pieces don't change the result.
 */
#include "store/filestamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

std::optional<FileStamp> FileStamp::of(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    FileChecksum checksum;
    // An empty read ends the loop both at the end of the file and on failure; the error check
    // below tells them apart.
    for (QByteArray block; !(block = file.read(1 << 20)).isEmpty();)
        checksum.add(block);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return FileStamp{file.size(), QFileInfo(path).lastModified(), checksum.result()};
}

std::optional<FileStamp> FileStamp::written(const QString& path, const QByteArray& checksum)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified(), checksum};
}

void FileChecksum::add(QByteArrayView bytes)
{
    if (!m_pending.isEmpty()) {
        // With 60000 bytes pending and 10000 added, 5536 complete the chunk and the other 4464 go
        // on below.
        const qsizetype taken = std::min(kChunk - m_pending.size(), bytes.size());
        m_pending += bytes.first(taken);
        bytes = bytes.sliced(taken);
        if (m_pending.size() < kChunk)
            return;
        m_hash = qHashBits(m_pending.constData(), size_t(kChunk), m_hash);
        m_pending.clear();
    }
    while (bytes.size() >= kChunk) {
        m_hash = qHashBits(bytes.data(), size_t(kChunk), m_hash);
        bytes = bytes.sliced(kChunk);
    }
    m_pending = bytes.toByteArray();
}

QByteArray FileChecksum::result() const
{
    const size_t hash = qHashBits(m_pending.constData(), size_t(m_pending.size()), m_hash);
    return QByteArray::number(quint64(hash), 16);
}
