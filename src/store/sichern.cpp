// Saving a lexicon: LexikonSichern and the save commands.
#include "shell/busy.h"
#include "shell/platform.h"
#include "store/entrytable.h"
#include "store/filetypes.h"
#include "store/lexformat.h"
#include "store/recoverycopy.h"
#include "store/safesave.h"
#include "ui/lexikon.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QUndoStack>
#include <optional>
#include <stdexcept>

namespace {

// Write protection as the user sees it: no write permission for us, or no
// write bit at all (which root would otherwise ignore).
bool writeProtected(const QString& path)
{
    const QFileInfo info(path);
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & writeBits);
}

class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The line an error report shows: a very long row would make a box taller
// than the screen and take long to lay out.
QString reportedLine(const QString& line)
{
    constexpr qsizetype kShown = 200;
    return line.size() <= kShown ? line : line.left(kShown) + QStringLiteral("…");
}

// Lines are collected and written in blocks of this size.
constexpr qsizetype kBlockSize = 1 << 16;

} // namespace

bool Lexikon::LexikonSichern()
{
    QString step;
    qint64 i = 0;
    qint64 bis = 0;
    QString line;
    std::optional<SafeSave> file;
    try {
        if (!LexikonDatei)
            LexikonDatei = platform().saveFile(platform().desktopFolder(), QStringLiteral("Lexikon.LEX"),
                                               fileTypesFilter());
        step = QStringLiteral("1");
        if (!LexikonDatei)
            return false;
        const QString path = *LexikonDatei;
        step = QStringLiteral("2");
        if (QFileInfo::exists(path) && writeProtected(path)) {
            step = QStringLiteral("3");
            hinweis(QStringLiteral("Die Datei ist schreibgeschützt!"));
            return false;
        }
        step = QStringLiteral("4");
        if (writeProtected(QFileInfo(path).absolutePath())) {
            step = QStringLiteral("4.1");
            hinweis(QStringLiteral("Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. "
                                   "Bitte sichern Sie das Lexikon in einem anderen Verzeichnis."));
            return false;
        }
        // Another program's change is not overwritten unseen.
        if (changedOnDisk()
            && platform().ask(QStringLiteral("Die Lexikondatei wurde seit dem Laden von einem anderen Programm geändert."),
                              QStringLiteral("Beim Sichern gehen diese Änderungen verloren."),
                              {QStringLiteral("Trotzdem sichern"), QStringLiteral("Abbrechen")}, 1, 1)
                != 0)
            return false;
        step = QStringLiteral("4.2");
        // The old file is replaced only once the new one is complete.
        file.emplace(path);
        if (!file->open())
            throw WriteError("the file cannot be created");
        step = QStringLiteral("5");
        FileChecksum checksum;
        auto writeBlock = [&](QByteArray& bytes) {
            if (!file->write(bytes))
                throw WriteError("writing the file failed");
            checksum.add(bytes);
            bytes.clear();
        };
        std::optional<BusyCursor> busy(std::in_place);
        step = QStringLiteral("7");
        QByteArray block = fileStart();
        bis = entries().count() - 1;
        step = QStringLiteral("9");
        block.reserve(kBlockSize + 4096);
        for (i = 0; i <= bis; ++i) {
            step = QStringLiteral("10");
            line = composeEntryLine(entries().row(i));
            step = QStringLiteral("11");
            if (line != QStringLiteral("###")) {
                step = QStringLiteral("12");
                block += line.toUtf8();
                block += '\n';
                if (block.size() >= kBlockSize)
                    writeBlock(block);
            }
            step = QStringLiteral("13");
        }
        step = QStringLiteral("14");
        writeBlock(block);
        if (!file->finish())
            throw WriteError("the file could not be put on disk");
        busy.reset();
        // The new file is complete; a name under which it cannot be put
        // (too long, a folder in the way) is a file that cannot be created.
        if (!file->commit()) {
            hinweis(QStringLiteral("Datei konnte nicht gesichert werden!"));
            return false;
        }
        // The table as written is the state an undo can come back to unchanged.
        undoStack().setClean();
        rememberFile(FileStamp::written(file->target(), checksum.result()));
        recoveryFile().remove();
        return true;
    } catch (...) {
        if (step == QStringLiteral("4.2")) {
            hinweis(QStringLiteral("Datei konnte nicht gesichert werden!"));
        } else {
            if (file)
                file->cancel(); // the old file stays as it was
            Fehlerbehandlung(QStringLiteral("Lexikon/LexikonSichern, Fehlerstelle: ") + step
                                 + QStringLiteral("; i=") + QString::number(i) + QStringLiteral("; bis=")
                                 + QString::number(bis) + QStringLiteral("; Zeile=") + reportedLine(line),
                             std::current_exception(), false);
        }
        return false;
    }
}

bool Lexikon::saveSorted()
{
    finishCellEdit(); // the file gets what the open cell shows
    sortByTerm();
    // Only a written file clears LexChanged: a refused or failed save keeps
    // the close prompt protecting the changes.
    if (!LexikonSichern())
        return false;
    LexChanged = false;
    return true;
}

void Lexikon::FileLexikonSichern()
{
    guard(QStringLiteral("App/FileLexikonSichern"), Report::Failure, [&] { saveSorted(); });
}

void Lexikon::FileLexikonSichernAls()
{
    guard(QStringLiteral("App/FileLexikonSichernAls"), Report::Failure, [&] {
        const std::optional<QString> before = std::exchange(LexikonDatei, std::nullopt);
        keepFileAfterFailedSaveAs(saveSorted(), before);
    });
}

void Lexikon::keepFileAfterFailedSaveAs(bool written, const std::optional<QString>& before)
{
    // A target that could not be written is not the document: the next save
    // goes to the file that was open. A cancelled dialog leaves no file.
    if (!written && LexikonDatei)
        LexikonDatei = before;
}

void Lexikon::sichern_Action()
{
    guard(QStringLiteral("Lexikon/sichern/Action"), Report::PlaceOnly, [&] {
        const std::optional<QString> before = LexikonDatei;
        const bool saveAs = sichern->text() != QStringLiteral("Lexikon sichern");
        if (saveAs)
            LexikonDatei.reset();
        sichern->setEnabled(false);
        sichern->setText(QStringLiteral("Sortiere"));
        sichern->repaint();
        finishCellEdit();
        sortByTerm();
        sichern->setText(QStringLiteral("Sichern"));
        sichern->repaint();
        const bool written = LexikonSichern();
        if (written)
            LexChanged = false;
        if (saveAs)
            keepFileAfterFailedSaveAs(written, before);
    });
    // Also after a failure inside the action.
    restoreSaveButton();
}

void Lexikon::restoreSaveButton()
{
    sichern->setEnabled(true);
    sichern->setText(QStringLiteral("Lexikon sichern"));
}
