// Opening a lexicon and adding another one: the window's start-up, LexikonLaden and LexikonHinzu.
#include "list/duplicates.h"
#include "list/undosteps.h"
#include "shell/busy.h"
#include "shell/platform.h"
#include "shell/startup.h"
#include "store/entrytable.h"
#include "store/filetypes.h"
#include "store/lexformat.h"
#include "ui/lexikon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QUndoStack>

void Lexikon::Event_Open()
{
    guard(QStringLiteral("Lexikon/Open"), Report::PlaceOnly, [&] {
        setWindowTitle(QStringLiteral("Vokabo"));
        if (const std::optional<QString> file = startFile()) {
            // A file named on the command line takes the default's place, and
            // gets the notices the open command gives; a missing one is no document.
            if (QFileInfo::exists(*file))
                LexikonDatei = *file;
            else
                hinweis(QStringLiteral("Lexikon konnte nicht geöffnet werden"));
        } else if (const QString folder = platform().applicationFolder(); !folder.isEmpty()) {
            LexikonDatei = QDir(folder).filePath(QStringLiteral("Lexikon.LEX"));
        }
        // A refused file is not the document: a save must not write over it.
        if (LexikonDatei && QFileInfo::exists(*LexikonDatei) && !LexikonLaden())
            LexikonDatei.reset();
        Suchstart = -1;
        offerRecovery();
    });
}

std::optional<LexiconContent> Lexikon::readChosenLexicon(ReadRules rules)
{
    if (!LexikonDatei)
        LexikonDatei = platform().openFile(QStringLiteral("Wähle Lexikon"), platform().desktopFolder(),
                                           fileTypesFilter());
    if (!LexikonDatei || !QFileInfo::exists(*LexikonDatei))
        return std::nullopt;
    QFile file(*LexikonDatei);
    // A FIFO, a device or a socket is never opened: the open or the read
    // could wait for ever.
    if (!isRegularFile(*LexikonDatei) || !file.open(QIODevice::ReadOnly)) {
        hinweis(QStringLiteral("Lexikon konnte nicht geöffnet werden"));
        return std::nullopt;
    }
    // A failed read throws before the table is touched.
    LexiconContent content = [&] {
        const BusyCursor busy;
        return readLexicon(file, rules);
    }();
    if (!content.headerOk) {
        hinweis(QStringLiteral("Falsche Daten"));
        return std::nullopt;
    }
    return content;
}

bool Lexikon::LexikonLaden()
{
    bool replaced = false;
    guard(QStringLiteral("Lexikon/LexikonLaden"), Report::Failure, [&] {
        if (std::optional<LexiconContent> content = readChosenLexicon(ReadRules::Load)) {
            if (content->headings)
                entries().setHeadings(*content->headings);
            const bool hadSelection = ListBox1->selectionModel()->hasSelection();
            const BusyCursor busy;
            entries().setRows(std::move(content->rows)); // one model reset for the whole file
            forgetSortOrder();
            // Another lexicon: nothing of the last one can be undone into it.
            undoStack().clear();
            endTypingBurst();
            replaced = true;
            if (hadSelection)
                ListBox1_Change();
            LexChanged = false;
            rememberFile(FileStamp::of(*LexikonDatei));
        }
    });
    return replaced;
}

void Lexikon::LexikonHinzu()
{
    guard(QStringLiteral("Lexikon/LexikonHinzu"), Report::Failure, [&] {
        if (std::optional<LexiconContent> content = readChosenLexicon(ReadRules::Merge)) {
            finishCellEdit();
            const BusyCursor busy;
            const OneStep step(*this, QStringLiteral("Lexikon hinzufügen"));
            if (!content->rows.isEmpty())
                pushChange(new AppendRows(entries(), *this, std::move(content->rows)));
            LexChanged = true;
            sortByTerm();
            // Rows that repeat the row above them, old or new, go in one pass.
            const std::vector<bool> repeated = duplicateRows(entries().packedRows(), Duplicate::Entry);
            if (std::find(repeated.begin(), repeated.end(), true) != repeated.end())
                pushChange(new RemoveRows(entries(), *this, repeated, RemoveRows::Then::KeepSelection, QString()));
        }
    });
}
