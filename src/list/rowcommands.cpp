// New row and delete rows, as buttons and as Edit menu commands.
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QItemSelectionModel>
#include <QTableView>

void Lexikon::NeueZeile()
{
    finishCellEdit(); // one cell is open at a time
    entries().addRow(QString());
    const QModelIndex term = entries().index(int(entries().lastAddedRow()), 0);
    ListBox1->scrollTo(term);
    // The selection stays as it is; only the new term is opened for typing.
    ListBox1->edit(term);
    LexChanged = true;
}

void Lexikon::ZeilenLoeschen()
{
    finishCellEdit();
    std::vector<bool> remove(entries().count(), false);
    qsizetype first = -1;
    for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            remove[r] = true;
        if (first < 0 || range.top() < first)
            first = range.top();
    }
    if (first >= 0) {
        // All selected rows go at once; the rows after them close up in order.
        entries().removeRows(remove);
        // The row that now stands where the first removed row stood is
        // selected, so that the user can go on with the keyboard.
        const qsizetype count = entries().count();
        if (count > 0) {
            const int row = int(std::min(first, count - 1));
            ListBox1->selectionModel()->setCurrentIndex(entries().index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            ListBox1->scrollTo(entries().index(row, 0));
        } else {
            ListBox1_Change();
        }
        updateCount();
    }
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
