// The window's undo stack: steps pushed, undone and redone, and the list
// shown on the rows a step concerns.
#include "list/undosteps.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>

void Lexikon::pushChange(QUndoCommand* change)
{
    if (!m_stepText.isEmpty() && !m_stepOpen) {
        m_undo->beginMacro(m_stepText);
        m_stepOpen = true;
    }
    m_undo->push(change);
}

Lexikon::OneStep::OneStep(Lexikon& window, const QString& text) : m_window(window)
{
    // The step begins with its first change: a command that changes
    // nothing leaves no step.
    m_window.m_stepText = text;
    m_window.m_stepOpen = false;
}

Lexikon::OneStep::~OneStep()
{
    if (m_window.m_stepOpen)
        m_window.m_undo->endMacro();
    m_window.m_stepText.clear();
    m_window.m_stepOpen = false;
}

void Lexikon::Rueckgaengig()
{
    guard(QStringLiteral("Lexikon/Rueckgaengig"), Report::Failure,
          [&] { replay(&QUndoStack::canUndo, &QUndoStack::undo); });
}

void Lexikon::Wiederherstellen()
{
    guard(QStringLiteral("Lexikon/Wiederherstellen"), Report::Failure,
          [&] { replay(&QUndoStack::canRedo, &QUndoStack::redo); });
}

void Lexikon::replay(bool (QUndoStack::*can)() const, void (QUndoStack::*step)())
{
    finishCellEdit(); // an open edit is the last step
    endTypingBurst();
    if (!(m_undo->*can)())
        return;
    // The selected rows are followed as numbers while the step runs: a
    // selection of many rows carried through each change would cost more
    // than the change itself.
    QItemSelectionModel* selection = ListBox1->selectionModel();
    std::vector<qsizetype> shown;
    for (const QItemSelectionRange& range : selection->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            shown.push_back(row);
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    {
        const QSignalBlocker quiet(selection);
        selection->clear();
    }
    m_rowsToShow = std::move(shown);
    m_replaying = true;
    auto showAfterwards = qScopeGuard([this] {
        m_replaying = false;
        ListBox1->viewport()->update();
        showRows(std::exchange(m_rowsToShow, {}));
    });
    (m_undo->*step)();
    LexChanged = !m_undo->isClean();
}

void Lexikon::endTypingBurst()
{
    ++m_typingBurst;
    m_typingPause->stop();
}

void Lexikon::showRows(const std::vector<qsizetype>& rows)
{
    const qsizetype count = entries().count();
    QItemSelection selection;
    for (size_t i = 0; i < rows.size();) {
        // Neighbouring rows form one range.
        size_t last = i;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        if (rows[i] >= 0 && rows[last] < count)
            selection.select(entries().index(int(rows[i]), 0), entries().index(int(rows[last]), 3));
        i = last + 1;
    }
    QItemSelectionModel* model = ListBox1->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty()) {
        const QModelIndex first = selection.first().topLeft();
        model->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        ListBox1->scrollTo(first);
    }
    // Also when the selection stayed as it was: the row's text may have changed.
    ListBox1_Change();
}

void Lexikon::showSortOrder(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    QHeaderView* header = ListBox1->horizontalHeader();
    header->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        header->setSortIndicator(column, order);
}
