#include "list/undosteps.h"

#include "store/entrytable.h"
#include "ui/lexikon.h"

namespace {
const QString kCellEdit = QStringLiteral("Zelle bearbeiten");
const QString kTyping = QStringLiteral("Erklärung bearbeiten");
const QString kNewRow = QStringLiteral("Neue Zeile");
const QString kMerge = QStringLiteral("Lexikon hinzufügen");

std::vector<bool> flagsAt(const std::vector<qsizetype>& positions, qsizetype count)
{
    std::vector<bool> flags(count, false);
    for (qsizetype p : positions)
        flags[p] = true;
    return flags;
}
} // namespace

CellEdit::CellEdit(class Lexikon& window, qsizetype row, int column, QString before, QString after)
    : QUndoCommand(kCellEdit), m_window(window), m_row(row), m_column(column), m_before(std::move(before)),
      m_after(std::move(after))
{
}

void CellEdit::undo()
{
    show(m_before);
}

void CellEdit::redo()
{
    if (m_done) {
        m_done = false;
        return;
    }
    show(m_after);
}

void CellEdit::show(const QString& text)
{
    m_window.entries().setCell(m_row, m_column, text);
    m_window.showRows({m_row});
}

ExplanationTyping::ExplanationTyping(class Lexikon& window, qsizetype row, QString before, QString after,
                                     quint64 burst)
    : QUndoCommand(kTyping), m_window(window), m_row(row), m_before(std::move(before)), m_after(std::move(after)),
      m_burst(burst)
{
}

void ExplanationTyping::undo()
{
    show(m_before);
}

void ExplanationTyping::redo()
{
    if (m_done) {
        // The editor wrote the text: the entry takes it, the editor stays as it is.
        m_done = false;
        m_window.entries().setCell(m_row, 1, m_after);
        return;
    }
    show(m_after);
}

bool ExplanationTyping::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const ExplanationTyping*>(other);
    if (next->m_burst != m_burst || next->m_row != m_row)
        return false;
    m_after = next->m_after;
    // Typed and taken back again: no step is left.
    setObsolete(m_after == m_before);
    return true;
}

void ExplanationTyping::show(const QString& text)
{
    m_window.entries().setCell(m_row, 1, text);
    m_window.showRows({m_row});
}

NewRow::NewRow(class Lexikon& window) : QUndoCommand(kNewRow), m_window(window) {}

void NewRow::undo()
{
    EntryTable& table = m_window.entries();
    table.removeLastRows(1);
    m_window.selectRowAt(table.count() - 1);
    m_window.updateCount();
}

void NewRow::redo()
{
    EntryTable& table = m_window.entries();
    table.addRow(QString());
    // The first time, the new term is opened for typing and the selection stays.
    if (!m_first)
        m_window.showRows({table.lastAddedRow()});
    m_first = false;
    m_window.updateCount();
}

RemoveRows::RemoveRows(class Lexikon& window, const std::vector<bool>& remove, Then then, const QString& text)
    : QUndoCommand(text), m_window(window), m_then(then)
{
    const QList<PackedRow>& rows = m_window.entries().packedRows();
    for (size_t i = 0; i < remove.size(); ++i) {
        if (remove[i]) {
            m_positions.push_back(qsizetype(i));
            m_rows.append(rows.at(qsizetype(i)));
        }
    }
}

void RemoveRows::undo()
{
    m_window.entries().insertRows(m_positions, m_rows);
    m_window.showRows(m_positions);
    m_window.updateCount();
}

void RemoveRows::redo()
{
    const std::vector<bool> flags = flagsAt(m_positions, m_window.entries().count());
    if (m_then == Then::KeepSelection) {
        m_window.removeRowsKeepingSelection(flags);
    } else {
        m_window.entries().removeRows(flags);
        // The row that now stands where the first removed row stood, so that
        // the user can go on with the keyboard.
        m_window.selectRowAt(m_positions.empty() ? 0 : m_positions.front());
    }
    m_window.updateCount();
}

AppendRows::AppendRows(class Lexikon& window, QList<PackedRow> rows)
    : QUndoCommand(kMerge), m_window(window), m_rows(std::move(rows))
{
}

void AppendRows::undo()
{
    m_window.entries().removeLastRows(m_rows.size());
    m_window.updateCount();
}

void AppendRows::redo()
{
    m_window.entries().appendRows(m_rows);
    m_window.updateCount();
}

ReorderRows::ReorderRows(class Lexikon& window, std::vector<qsizetype> order, SortShown before, SortShown after, bool done,
                         const QString& text)
    : QUndoCommand(text), m_window(window), m_order(std::move(order)), m_before(before), m_after(after), m_done(done)
{
}

void ReorderRows::undo()
{
    std::vector<qsizetype> inverse(m_order.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        inverse[m_order[i]] = qsizetype(i);
    m_window.entries().reorder(inverse);
    m_window.showSortOrder(m_before.column, m_before.order);
    m_window.showSelection();
}

void ReorderRows::redo()
{
    if (!m_done)
        m_window.entries().reorder(m_order);
    // The first time the list is left where the user sees it.
    if (!m_first)
        m_window.showSelection();
    m_done = m_first = false;
    m_window.showSortOrder(m_after.column, m_after.order);
}
