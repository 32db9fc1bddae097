// The window's undo stack: steps pushed, undone and redone, and the list
// shown on the rows a step concerns.
#include "list/undosteps.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QHeaderView>
#include <QItemSelectionModel>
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
    guard(QStringLiteral("Lexikon/Rueckgaengig"), Report::Failure, [&] {
        finishCellEdit(); // an open edit is the last step
        endTypingBurst();
        if (!m_undo->canUndo())
            return;
        m_undo->undo();
        LexChanged = !m_undo->isClean();
    });
}

void Lexikon::Wiederherstellen()
{
    guard(QStringLiteral("Lexikon/Wiederherstellen"), Report::Failure, [&] {
        finishCellEdit();
        endTypingBurst();
        if (!m_undo->canRedo())
            return;
        m_undo->redo();
        LexChanged = !m_undo->isClean();
    });
}

void Lexikon::endTypingBurst()
{
    ++m_typingBurst;
    m_typingPause->stop();
}

void Lexikon::showRows(const std::vector<qsizetype>& rows)
{
    QItemSelection selection;
    for (size_t i = 0; i < rows.size();) {
        // Neighbouring rows form one range.
        size_t last = i;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        selection.select(entries().index(int(rows[i]), 0), entries().index(int(rows[last]), 3));
        i = last + 1;
    }
    QItemSelectionModel* model = ListBox1->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty()) {
        const QModelIndex first = entries().index(int(rows.front()), 0);
        model->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        ListBox1->scrollTo(first);
    }
    // Also when the selection stayed as it was: the row's text has changed.
    ListBox1_Change();
}

void Lexikon::selectRowAt(qsizetype row)
{
    const qsizetype count = entries().count();
    if (count == 0) {
        ListBox1->selectionModel()->clearSelection();
        ListBox1_Change();
        return;
    }
    showRows({std::clamp<qsizetype>(row, 0, count - 1)});
}

void Lexikon::showSelection()
{
    if (const qint64 row = selectedRow(); row >= 0)
        ListBox1->scrollTo(entries().index(int(row), 0));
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
