#include "store/filestamp.h"

#include <QFile>
#include <QFileInfo>

std::optional<FileStamp> FileStamp::of(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    FileChecksum checksum;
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
