#include "store/safesave.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// write() may take fewer bytes than offered; a failed or empty write is a failure.
bool writeAll(int fd, QByteArrayView bytes)
{
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// Copies a file's bytes into another open file and puts them on disk.
bool copyInto(const QByteArray& from, int to)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!writeAll(to, QByteArrayView(buffer, n))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    return ok && ::fdatasync(to) == 0;
}

// Every extended attribute of a file (its access control list among them)
// set on another; false when one cannot be read or set.
bool copyAttributes(const QByteArray& from, int to)
{
    ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP; // a file system without attributes
    QByteArray names(size, '\0');
    size = ::listxattr(from.constData(), names.data(), size_t(size));
    if (size < 0)
        return false;
    for (qsizetype at = 0; at < size;) {
        const char* name = names.constData() + at;
        at += qsizetype(qstrlen(name)) + 1;
        ssize_t length = ::getxattr(from.constData(), name, nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, '\0');
        length = ::getxattr(from.constData(), name, value.data(), size_t(length));
        if (length < 0 || ::fsetxattr(to, name, value.constData(), size_t(length), 0) != 0)
            return false;
    }
    return true;
}

// A free name beside the target for the new content: the target's name and
// six random letters, or a short name where that would be too long.
QString besideName(const QString& target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    const QFileInfo info(target);
    const QString name = info.fileName() + QLatin1Char('.') + suffix;
    if (native(name).size() <= NAME_MAX)
        return info.absolutePath() + QLatin1Char('/') + name;
    return info.absolutePath() + QStringLiteral("/.vokabo.") + suffix;
}

} // namespace

SafeSave::SafeSave(const QString& path) : m_path(path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    m_target = !canonical.isEmpty() ? canonical : info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

SafeSave::~SafeSave()
{
    cancel();
}

bool SafeSave::open()
{
    struct stat old{};
    if (::stat(native(m_target).constData(), &old) == 0 && !S_ISREG(old.st_mode))
        return false; // a folder or a device in the way
    return openReplacement();
}

bool SafeSave::openReplacement()
{
    const QByteArray folder = native(QFileInfo(m_target).absolutePath());
    // An anonymous file gets a name only when it is complete, so that a
    // crash leaves nothing half written beside the lexicon.
    m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    m_anonymous = m_fd >= 0;
    for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
        m_tempName = besideName(m_target);
        m_fd = ::open(native(m_tempName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_tempName.clear();
        return false;
    }
    struct stat old{};
    if (::stat(native(m_target).constData(), &old) != 0)
        return true; // a new file, made as the umask says
    struct stat mine{};
    const bool becomesTheOld = old.st_nlink == 1 && ::fstat(m_fd, &mine) == 0
        && ((old.st_uid == mine.st_uid && old.st_gid == mine.st_gid) || ::fchown(m_fd, old.st_uid, old.st_gid) == 0)
        && ::fchmod(m_fd, old.st_mode & 07777) == 0 && copyAttributes(native(m_target), m_fd);
    if (becomesTheOld)
        return true;
    // This new file cannot become the old one: the old one is overwritten.
    closeFile();
    if (!m_tempName.isEmpty())
        ::unlink(native(m_tempName).constData());
    m_tempName.clear();
    m_anonymous = false;
    return openInPlace();
}

bool SafeSave::openInPlace()
{
    m_inPlace = true;
    m_backup = m_target + QLatin1Char('~');
    const int copy = ::open(native(m_backup).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (copy < 0) {
        m_backup.clear();
        return false;
    }
    const bool copied = copyInto(native(m_target), copy);
    if (::close(copy) != 0 || !copied) {
        ::unlink(native(m_backup).constData());
        m_backup.clear();
        return false;
    }
    // The old content is whole on disk in the copy: now it may be overwritten.
    m_fd = ::open(native(m_target).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (m_fd < 0) {
        ::unlink(native(m_backup).constData());
        m_backup.clear();
        return false;
    }
    return true;
}

bool SafeSave::write(QByteArrayView bytes)
{
    return m_fd >= 0 && writeAll(m_fd, bytes);
}

bool SafeSave::closeFile()
{
    const int fd = std::exchange(m_fd, -1);
    return fd < 0 || ::close(fd) == 0;
}

bool SafeSave::finish()
{
    if (m_fd < 0)
        return false;
    // Network shares and USB sticks report lost writes only here.
    bool ok = ::fdatasync(m_fd) == 0;
    for (int attempt = 0; ok && m_anonymous && attempt < 100; ++attempt) {
        m_tempName = besideName(m_target);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(m_tempName).constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_anonymous = false;
            break;
        }
        m_tempName.clear();
        ok = errno == EEXIST;
    }
    ok = closeFile() && ok && !m_anonymous;
    if (!ok) {
        cancel();
        return false;
    }
    m_finished = true;
    return true;
}

bool SafeSave::commit()
{
    if (!m_finished || m_done)
        return false;
    if (m_inPlace) {
        ::unlink(native(m_backup).constData());
        m_done = true;
        return true;
    }
    if (::rename(native(m_tempName).constData(), native(m_target).constData()) != 0) {
        cancel();
        return false;
    }
    m_done = true;
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(native(QFileInfo(m_target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void SafeSave::cancel()
{
    if (m_done)
        return;
    m_done = true;
    closeFile();
    if (!m_inPlace) {
        if (!m_tempName.isEmpty())
            ::unlink(native(m_tempName).constData());
        m_tempName.clear();
        return;
    }
    if (m_backup.isEmpty())
        return;
    // The old content goes back from its copy; the copy stays if that fails.
    const int fd = ::open(native(m_target).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    const bool restored = fd >= 0 && copyInto(native(m_backup), fd);
    if (fd >= 0 && ::close(fd) == 0 && restored)
        ::unlink(native(m_backup).constData());
}
