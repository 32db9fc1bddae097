/*
 * Stores the recovery copy as a marker line, the lexicon file's path line, then the rows as a
 * saved lexicon, and reads it back. RecoveryFile writes it through QSaveFile on a one-thread pool.
 * An epoch counter under the mutex orders everything: writeLater, writeNow and remove each raise
 * it, and a write commits only while its epoch is still the latest.
 */
#include "store/recoverycopy.h"

#include <QFile>
#include <QSaveFile>

namespace {
const QByteArray kFirstLine = QByteArrayLiteral("Vokabo - Wiederherstellung");
} // namespace

QByteArray composeRecoveryCopy(const RecoveryCopy& copy)
{
    return kFirstLine + '\n' + copy.lexiconFile.toUtf8() + '\n' + composeLexicon(copy.rows);
}

std::optional<RecoveryCopy> parseRecoveryCopy(const QByteArray& bytes)
{
    const qsizetype first = bytes.indexOf('\n');
    // With no first newline, second stays -1, so bytes without both lines are refused.
    const qsizetype second = first < 0 ? -1 : bytes.indexOf('\n', first + 1);
    if (second < 0 || bytes.left(first) != kFirstLine)
        return std::nullopt;
    // The rest must begin with the lexicon header, or the bytes are no copy.
    LexiconContent content = parseLexicon(bytes.mid(second + 1));
    if (!content.headerOk)
        return std::nullopt;
    return RecoveryCopy{QString::fromUtf8(bytes.mid(first + 1, second - first - 1)), std::move(content.rows)};
}

RecoveryFile::RecoveryFile(QString path) : m_path(std::move(path))
{
    m_pool.setMaxThreadCount(1); // one write after the other
}

RecoveryFile::~RecoveryFile()
{
    waitForWrites();
}

void RecoveryFile::waitForWrites()
{
    m_pool.waitForDone();
}

void RecoveryFile::writeLater(RecoveryCopy copy)
{
    if (m_path.isEmpty())
        return;
    quint64 epoch;
    {
        const QMutexLocker lock(&m_mutex);
        epoch = ++m_epoch;
    }
    // The lambda captures this; the destructor's waitForWrites keeps the object alive until the
    // job ends.
    m_pool.start([this, epoch, copy = std::move(copy)] { write(composeRecoveryCopy(copy), epoch); });
}

bool RecoveryFile::writeNow(const RecoveryCopy& copy)
{
    if (m_path.isEmpty())
        return false;
    quint64 epoch;
    {
        const QMutexLocker lock(&m_mutex);
        epoch = ++m_epoch;
    }
    return write(composeRecoveryCopy(copy), epoch);
}

bool RecoveryFile::write(const QByteArray& bytes, quint64 epoch)
{
    QSaveFile file(m_path);
    // The user's rows are the user's: nobody else reads the copy.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(bytes) != bytes.size())
        return false;
    // Only the latest copy replaces the file, and none after a removal.
    const QMutexLocker lock(&m_mutex);
    // The lock is held through commit, so remove cannot delete the file between this check and the
    // rename.
    if (epoch != m_epoch) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void RecoveryFile::remove()
{
    if (m_path.isEmpty())
        return;
    const QMutexLocker lock(&m_mutex);
    ++m_epoch;
    QFile::remove(m_path);
}

std::optional<RecoveryCopy> RecoveryFile::read() const
{
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseRecoveryCopy(file.readAll());
}
