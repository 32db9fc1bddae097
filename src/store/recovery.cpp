// Unsaved changes outlive a crash, a kill or a logout: the recovery copy is
// kept while they are unsaved and offered back at the next start.
#include "shell/platform.h"
#include "store/entrytable.h"
#include "store/recoverycopy.h"
#include "ui/lexikon.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

void Lexikon::keepRecoveryCopy()
{
    if (LexChanged)
        m_recovery->writeLater({LexikonDatei.value_or(QString()), entries().packedRows()});
    else
        m_recovery->remove();
}

void Lexikon::endBySignal()
{
    finishCellEdit();
    if (LexChanged)
        m_recovery->writeNow({LexikonDatei.value_or(QString()), entries().packedRows()});
}

void Lexikon::offerRecovery()
{
    if (m_holdingMessages) {
        m_recoveryWaits = true;
        return;
    }
    std::optional<RecoveryCopy> copy = m_recovery->read();
    if (!copy)
        return;
    const int answer = platform().ask(
        QStringLiteral("Vokabo wurde beendet, ohne die Änderungen zu sichern. Sollen sie wiederhergestellt werden?"),
        QDir::toNativeSeparators(copy->lexiconFile), {QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen")},
        0, 0);
    if (answer != 0) {
        m_recovery->remove();
        return;
    }
    // The rows come back unsaved; the file on disk is untouched until a save.
    if (!copy->lexiconFile.isEmpty() && copy->lexiconFile != LexikonDatei) {
        LexikonDatei = copy->lexiconFile;
        rememberFile(FileStamp::of(copy->lexiconFile));
    } else if (copy->lexiconFile.isEmpty()) {
        LexikonDatei.reset();
        rememberFile(std::nullopt);
    }
    entries().setRows(std::move(copy->rows));
    forgetSortOrder();
    undoStack().clear();
    LexChanged = true;
}

bool Lexikon::sessionMayEnd(bool mayAsk)
{
    if (!LexChanged)
        return true;
    if (!mayAsk) {
        endBySignal();
        return true;
    }
    if (!changesMayGo())
        return false;
    // Let go unsaved: the close that follows does not ask again.
    m_recovery->remove();
    LexChanged = false;
    return true;
}
