// The window's context menu and the duplicate commands.
#include "list/duplicates.h"
#include "list/undosteps.h"
#include "shell/platform.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

namespace {
// These texts are both the menu entries and the keys Event_ContextualMenuAction matches,
// case-insensitively.
const QString kNextDuplicate = QStringLiteral("Nächster doppelter Begriff");
const QString kRemoveTerms = QStringLiteral("Entferne Doppelte Begriffe");
const QString kRemoveEntries = QStringLiteral("Entferne doppelte Einträge");
} // namespace

void Lexikon::contextMenuEvent(QContextMenuEvent* event)
{
    // Reaches the window from every control that has no menu of its own
    // (the text fields keep theirs), by mouse and by keyboard.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ContextMenu"));
    // The menu builder takes window coordinates as separate x and y.
    const QPoint at = mapFromGlobal(event->globalPos());
    // No menu appears when building reports false.
    if (!Event_ConstructContextualMenu(menu, at.x(), at.y()))
        return;
    // Only an action the user actually chose is handled.
    if (QAction* chosen = platform().popUp(menu, event->globalPos()))
        Event_ContextualMenuAction(chosen);
}

void Lexikon::openContextMenuByKeyboard()
{
    // The control that has the focus: a text field shows its own menu, every
    // other control the window's.
    QWidget* focus = focusWidget();
    // Text fields get a synthesized keyboard menu event, so they open their own menu rather than
    // the window's.
    if (focus && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus))) {
        // A QTextEdit handles menu events through its viewport, so the event goes there; a line
        // edit takes it itself.
        QWidget* target = qobject_cast<QTextEdit*>(focus) ? static_cast<QTextEdit*>(focus)->viewport() : focus;
        const QPoint at = target->rect().center();
        QContextMenuEvent fieldEvent(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &fieldEvent);
        return;
    }
    // Defaults to the window's centre, used when no control has the focus.
    QPoint at = rect().center();
    // The menu opens at the centre of the list's current cell, mapped from the viewport into
    // window coordinates.
    if (focus == ListBox1 && ListBox1->currentIndex().isValid())
        at = ListBox1->viewport()->mapTo(this, ListBox1->visualRect(ListBox1->currentIndex()).center());
    else if (focus)
        at = focus->mapTo(this, focus->rect().center());
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    contextMenuEvent(&menuEvent);
}

bool Lexikon::Event_ConstructContextualMenu(QMenu& base, qint64, qint64)
{
    return guard(QStringLiteral("Lexikon/ConstructContextualMenu"), Report::Failure, [&] {
        // The same three entries are added every time.
        for (const QString& text : {kNextDuplicate, kRemoveTerms, kRemoveEntries})
            base.addAction(text);
    });
}

bool Lexikon::Event_ContextualMenuAction(QAction* hitItem)
{
    guard(QStringLiteral("Lexikon/ContextualMenuAction"), Report::Failure, [&] {
        const QString text = hitItem->text();
        if (text.compare(kNextDuplicate, Qt::CaseInsensitive) == 0)
            NaechsterDoppelterBegriff();
        else if (text.compare(kRemoveTerms, Qt::CaseInsensitive) == 0)
            removeDuplicates(Duplicate::Term);
        else if (text.compare(kRemoveEntries, Qt::CaseInsensitive) == 0)
            removeDuplicates(Duplicate::Entry);
    });
    // Always reports false, whatever was chosen.
    return false;
}

void Lexikon::NaechsterDoppelterBegriff()
{
    // Searches the term column starting from the selected row; a negative result means no further
    // duplicate term.
    const qsizetype upper = nextDuplicateTerm(
        entries().count(), [this](qsizetype r) { return entries().cell(r, 0); }, selectedRow());
    if (upper < 0) {
        platform().beep();
        return;
    }
    const QModelIndex index = entries().index(int(upper), 0);
    // Selects the whole found row, replacing any earlier selection.
    ListBox1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListBox1->scrollTo(index);
}

void Lexikon::removeDuplicates(Duplicate kind)
{
    // An open cell edit is committed first, so its text is in the table before sorting and
    // comparison.
    finishCellEdit();
    const QString& text = kind == Duplicate::Term ? kRemoveTerms : kRemoveEntries;
    // Grouping the sort with the removal lets a single undo restore both.
    const OneStep step(*this, text); // the sort and the removal are undone together
    sortByTerm();
    // One flag per row of the sorted table, true for each row to remove.
    const std::vector<bool> remove = duplicateRows(entries().packedRows(), kind);
    // Without duplicates nothing is removed, but the sort done above remains.
    if (std::find(remove.begin(), remove.end(), true) == remove.end())
        return;
    pushChange(new RemoveRows(entries(), *this, remove, RemoveRows::Then::KeepSelection, text));
    // Removed rows are a change to save: closing must not lose them silently.
    LexChanged = true;
}
