#pragma once
// The recovery copy: the table with unsaved changes, kept in the user's data
// folder while the program runs, so that a crash, a logout or a kill loses
// nothing. It names the lexicon file the rows belong to.
#include "store/lexformat.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <optional>

struct RecoveryCopy {
    QString lexiconFile; // empty for a lexicon that has no file yet
    QList<PackedRow> rows;
};

// The copy's bytes: a line of its own, the lexicon file's name, then the
// rows as a lexicon file holds them.
QByteArray composeRecoveryCopy(const RecoveryCopy& copy);
// Nothing when the bytes are no recovery copy.
std::optional<RecoveryCopy> parseRecoveryCopy(const QByteArray& bytes);

// Writes the copy to one file, replacing it whole or not at all, in the
// background so that typing does not wait for it.
class RecoveryFile {
public:
    explicit RecoveryFile(QString path); // an empty path keeps no copy
    ~RecoveryFile();                     // waits for a write under way
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Writes in the background; a later write or a removal supersedes it.
    // The rows are shared, not copied.
    void writeLater(RecoveryCopy copy);
    // Writes at once (the program is about to end); true when written.
    bool writeNow(const RecoveryCopy& copy);
    // Removes the copy; a write under way leaves none either.
    void remove();
    std::optional<RecoveryCopy> read() const;
    void waitForWrites();
    QString path() const { return m_path; }

private:
    // Writes the bytes; they replace the copy only while `epoch` is the latest.
    bool write(const QByteArray& bytes, quint64 epoch);

    QString m_path;
    QMutex m_mutex; // guards m_epoch and the file
    quint64 m_epoch = 0;
    QThreadPool m_pool;
};
