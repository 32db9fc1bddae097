#include "list/undosteps.h"

#include "store/entrytable.h"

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

// The rows to show after rows were removed: the removed ones go, the
// others close up.
void closeUp(std::vector<qsizetype>& rows, const std::vector<qsizetype>& removed)
{
    std::vector<qsizetype> kept;
    kept.reserve(rows.size());
    for (qsizetype r : rows) {
        const auto before = std::lower_bound(removed.begin(), removed.end(), r);
        if (before == removed.end() || *before != r)
            kept.push_back(r - (before - removed.begin()));
    }
    rows = std::move(kept);
}

// The rows to show after the table was put in an order (order[i] is the
// former number of row i).
void follow(std::vector<qsizetype>& rows, const std::vector<qsizetype>& order)
{
    std::vector<qsizetype> position(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        position[order[i]] = qsizetype(i);
    for (qsizetype& r : rows)
        r = position[r];
    std::sort(rows.begin(), rows.end());
}
} // namespace

CellEdit::CellEdit(EntryTable& table, StepList& list, qsizetype row, int column, QString before, QString after)
    : QUndoCommand(kCellEdit), m_table(table), m_list(list), m_row(row), m_column(column), m_before(std::move(before)),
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
    m_table.setCell(m_row, m_column, text);
    m_list.rowsToShow() = {m_row};
}

ExplanationTyping::ExplanationTyping(EntryTable& table, StepList& list, qsizetype row, QString before, QString after,
                                     quint64 burst)
    : QUndoCommand(kTyping), m_table(table), m_list(list), m_row(row), m_before(std::move(before)), m_after(std::move(after)),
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
        m_table.setCell(m_row, 1, m_after);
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
    m_table.setCell(m_row, 1, text);
    m_list.rowsToShow() = {m_row};
}

NewRow::NewRow(EntryTable& table, StepList& list) : QUndoCommand(kNewRow), m_table(table), m_list(list) {}

void NewRow::undo()
{
    m_table.removeLastRows(1);
    m_list.rowsToShow() = {m_table.count() - 1}; // none when the table is empty
}

void NewRow::redo()
{
    m_table.addRow(QString());
    // The first time, the command itself selects the new row and opens its term.
    if (!m_first)
        m_list.rowsToShow() = {m_table.lastAddedRow()};
    m_first = false;
}

RemoveRows::RemoveRows(EntryTable& table, StepList& list, const std::vector<bool>& remove, Then then, const QString& text)
    : QUndoCommand(text), m_table(table), m_list(list), m_then(then)
{
    const QList<PackedRow>& rows = m_table.packedRows();
    for (size_t i = 0; i < remove.size(); ++i) {
        if (remove[i]) {
            m_positions.push_back(qsizetype(i));
            m_rows.append(rows.at(qsizetype(i)));
        }
    }
}

void RemoveRows::undo()
{
    m_table.insertRows(m_positions, m_rows);
    m_list.rowsToShow() = m_positions;
}

void RemoveRows::redo()
{
    const std::vector<bool> flags = flagsAt(m_positions, m_table.count());
    const bool following = m_then == Then::SelectFollowing && !m_positions.empty();
    if (!m_list.replaying()) {
        // The first time: the list's selection as the command leaves it.
        if (following) {
            m_table.removeRows(flags);
            // The row that now stands where the first removed row stood, so
            // that the user can go on with the keyboard.
            m_list.showRows({std::min(m_positions.front(), m_table.count() - 1)});
        } else {
            m_list.removeRowsKeepingSelection(flags);
        }
    } else {
        m_table.removeRows(flags);
        std::vector<qsizetype>& shown = m_list.rowsToShow();
        if (following)
            shown = {std::min(m_positions.front(), m_table.count() - 1)};
        else
            closeUp(shown, m_positions);
    }
}

AppendRows::AppendRows(EntryTable& table, StepList& list, QList<PackedRow> rows)
    : QUndoCommand(kMerge), m_table(table), m_list(list), m_rows(std::move(rows))
{
}

void AppendRows::undo()
{
    m_table.removeLastRows(m_rows.size());
    std::vector<qsizetype>& shown = m_list.rowsToShow();
    shown.erase(std::lower_bound(shown.begin(), shown.end(), m_table.count()), shown.end());
}

void AppendRows::redo()
{
    m_table.appendRows(m_rows);
}

ReorderRows::ReorderRows(EntryTable& table, StepList& list, const std::vector<qsizetype>& order, SortShown before,
                         SortShown after, bool done, const QString& text)
    : QUndoCommand(text), m_table(table), m_list(list), m_order(order.begin(), order.end()), m_before(before), m_after(after),
      m_done(done)
{
}

void ReorderRows::undo()
{
    std::vector<qsizetype> inverse(m_order.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        inverse[m_order[i]] = qsizetype(i);
    m_table.reorder(inverse);
    follow(m_list.rowsToShow(), inverse);
    m_list.showSortOrder(m_before.column, m_before.order);
}

void ReorderRows::redo()
{
    if (!m_done) {
        const std::vector<qsizetype> order(m_order.begin(), m_order.end());
        m_table.reorder(order);
        // The first time the selection moves with its entries by itself.
        if (m_list.replaying())
            follow(m_list.rowsToShow(), order);
    }
    m_done = false;
    m_list.showSortOrder(m_after.column, m_after.order);
}
