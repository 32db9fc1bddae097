// New row and delete rows, as buttons and as Edit menu commands.
#include "list/undosteps.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QItemSelectionModel>
#include <QTableView>

void Lexikon::NeueZeile()
{
    finishCellEdit(); // one cell is open at a time
    pushChange(new NewRow(entries(), *this));
    // The new row alone is selected, so that the heading and the explanation
    // editor belong to it; then its term is opened for typing.
    const qsizetype added = entries().lastAddedRow();
    showRows({added});
    ListBox1->edit(entries().index(int(added), 0));
    LexChanged = true;
}

void Lexikon::ZeilenLoeschen()
{
    finishCellEdit();
    std::vector<bool> remove(entries().count(), false);
    for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            remove[r] = true;
    // All selected rows go at once; the rows after them close up in order.
    if (std::find(remove.begin(), remove.end(), true) != remove.end())
        pushChange(new RemoveRows(entries(), *this, remove, RemoveRows::Then::SelectFollowing, QStringLiteral("Zeile löschen")));
    // Also with nothing selected.
    LexChanged = true;
}

void Lexikon::neu_Action()
{
    NeueZeile();
}

void Lexikon::loeschen_Action()
{
    guard(QStringLiteral("Lexikon/loeschen/Action"), Report::Failure, [&] { ZeilenLoeschen(); });
}
