// The lexicon file and other programs: a change on disk is noticed, read
// again when nothing here is unsaved, and never overwritten unseen.
#include "shell/platform.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

void Lexikon::rememberFile(std::optional<FileStamp> stamp)
{
    m_fileStamp = std::move(stamp);
    m_stampedFile = LexikonDatei && m_fileStamp ? QFileInfo(*LexikonDatei).canonicalFilePath() : QString();
    m_toldOfDiskChange = false;
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_stampedFile.isEmpty())
        m_watcher->addPath(m_stampedFile);
}

bool Lexikon::changedOnDisk() const
{
    if (!m_fileStamp || !LexikonDatei || QFileInfo(*LexikonDatei).canonicalFilePath() != m_stampedFile)
        return false;
    // A file that is gone loses nothing when it is written again.
    const std::optional<FileStamp> now = FileStamp::of(m_stampedFile);
    return now && !now->sameContentAs(*m_fileStamp);
}

void Lexikon::fileChangedOnDisk()
{
    if (QApplication::activeModalWidget()) {
        m_diskSettles->start(); // not under a dialog: once it is answered
        return;
    }
    // A file renamed over the old one (as most programs save) is watched anew.
    if (!m_stampedFile.isEmpty() && !m_watcher->files().contains(m_stampedFile) && QFileInfo::exists(m_stampedFile))
        m_watcher->addPath(m_stampedFile);
    if (!changedOnDisk())
        return;
    if (LexChanged) {
        if (!std::exchange(m_toldOfDiskChange, true))
            platform().passingNotice(
                QStringLiteral("Die Lexikondatei wurde von einem anderen Programm geändert. Ihre ungesicherten "
                               "Änderungen bleiben erhalten; vor dem Sichern werden Sie gefragt."));
        return;
    }
    // Read again; the entry being read stays selected where it still exists.
    const qint64 row = selectedRow();
    const std::optional<EntryRow> shown = row >= 0 ? std::optional(entries().row(row)) : std::nullopt;
    if (!LexikonLaden() || !shown)
        return;
    qsizetype sameTerm = -1;
    for (qsizetype i = 0; i < entries().count(); ++i) {
        if (entries().cell(i, 0) != (*shown)[0])
            continue;
        if (entries().row(i) == *shown) {
            showRows({i});
            return;
        }
        if (sameTerm < 0)
            sameTerm = i;
    }
    if (sameTerm >= 0)
        showRows({sameTerm});
}
