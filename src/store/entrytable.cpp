/*
 * A four-column Qt table model over a list of packed rows. Views read and edit through data and
 * setData; program code goes through cell, setCell and row, whose range checks throw
 * std::out_of_range. Every change of rows is announced by insert, remove, reset or layout signals,
 * so views and persistent indexes follow it, and m_lastAdded follows the last added row through
 * each insert, removal and reordering. Sorting builds a permutation by a radix sort of key
 * prefixes; a drop of dragged rows builds a move permutation; both are applied in place by
 * applyOrder.
 */
#include "store/entrytable.h"

#include "list/sortkey.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <algorithm>
#include <stdexcept>

namespace {
const QString kRowsMime = QStringLiteral("application/x-vokabo-rows");

// Whether an order (order[i] is the former number of row i) moves any row.
bool movesAnyRow(const std::vector<qsizetype>& order)
{
    // Example: {0,1,2} moves nothing and {1,0,2} moves two rows; an empty order moves nothing.
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != qsizetype(i))
            return true;
    return false;
}
} // namespace

EntryTable::EntryTable(QObject* parent) : QAbstractTableModel(parent) {}

int EntryTable::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EntryTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant EntryTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.at(index.row()).cell(index.column());
}

bool EntryTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // setCell checks the range and signals only a real change; true is answered even when the text
    // was the same.
    setCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant EntryTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return m_headings[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags EntryTable::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

void EntryTable::sort(int column, Qt::SortOrder order)
{
    if (column >= 0 && column < 4)
        sortByColumn(column, order);
}

void EntryTable::checkIndex(qsizetype row, int column) const
{
    // Columns run from 0 to 3, rows from 0 to one less than the row count.
    if (row < 0 || row >= m_rows.size() || column < 0 || column > 3)
        throw std::out_of_range("cell outside the entry table");
}

QString EntryTable::cell(qsizetype row, int column) const
{
    checkIndex(row, column);
    return m_rows.at(row).cell(column);
}

QString EntryTable::cellStart(qsizetype row, int column, qsizetype length) const
{
    checkIndex(row, column);
    const QByteArrayView bytes = m_rows.at(row).cellBytes(column);
    // No character takes more than four bytes of UTF-8, so these hold at
    // least `length` whole ones.
    const qsizetype enough = std::max<qsizetype>(length, 0) >= bytes.size() / 4 ? bytes.size() : 4 * length;
    return textOf(bytes.first(enough)).left(length);
}

void EntryTable::setCell(qsizetype row, int column, const QString& text)
{
    checkIndex(row, column);
    // An unchanged cell sends no dataChanged.
    if (m_rows.at(row).cell(column) == text)
        return;
    m_rows[row].setCell(column, text);
    const QModelIndex i = index(int(row), column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

EntryRow EntryTable::row(qsizetype row) const
{
    checkIndex(row, 0);
    // Column 0 is passed only so that checkIndex tests the row.
    return m_rows.at(row).cells();
}

void EntryTable::removeAllRows()
{
    beginResetModel();
    m_rows.clear();
    // -1 means no row counts as added.
    m_lastAdded = -1;
    endResetModel();
}

void EntryTable::addRow(const QString& term)
{
    const int r = int(m_rows.size());
    beginInsertRows(QModelIndex(), r, r);
    EntryRow row;
    row[0] = term;
    // Only the term column is set in the new row.
    m_rows.append(PackedRow(row));
    m_lastAdded = r;
    endInsertRows();
}

void EntryTable::appendRows(const QList<PackedRow>& rows)
{
    // Returns early because a begin/end insert over no rows would be an invalid range.
    if (rows.isEmpty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    m_rows.append(rows);
    m_lastAdded = m_rows.size() - 1;
    endInsertRows();
}

void EntryTable::removeRow(qsizetype row)
{
    checkIndex(row, 0);
    beginRemoveRows(QModelIndex(), int(row), int(row));
    m_rows.removeAt(row);
    // A removed last row moves the mark to the new last row, or to -1 when the table becomes
    // empty.
    if (m_lastAdded >= m_rows.size())
        m_lastAdded = m_rows.size() - 1;
    endRemoveRows();
}

void EntryTable::removeRows(const std::vector<bool>& remove)
{
    // One flag per row is required; no rows change on a mismatch.
    if (qsizetype(remove.size()) != m_rows.size())
        throw std::out_of_range("row flags do not match the entry table");
    beginResetModel();
    qsizetype kept = 0;
    qsizetype lastAdded = -1;
    // Kept rows are moved forward in place, keeping their order.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (remove[i])
            continue;
        if (i == m_lastAdded)
            lastAdded = kept;
        if (kept != i)
            m_rows[kept] = std::move(m_rows[i]);
        ++kept;
    }
    m_rows.resize(kept);
    // Example: 5 rows with row 4 last added; rows 1 and 4 removed, 3 kept, so the mark falls to
    // row 2. Had row 4 been kept it would follow it to position 3.
    m_lastAdded = lastAdded >= 0 ? lastAdded : kept - 1;
    endResetModel();
}

void EntryTable::setRows(const QList<EntryRow>& rows)
{
    QList<PackedRow> packed;
    packed.reserve(rows.size());
    for (const EntryRow& row : rows)
        packed.append(PackedRow(row));
    setRows(std::move(packed));
}

void EntryTable::setRows(QList<PackedRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // After the rows are replaced, the last row counts as added; an empty table gets -1.
    m_lastAdded = m_rows.size() - 1;
    endResetModel();
}

void EntryTable::setHeadings(const QString& tabSeparated)
{
    const QStringList parts = tabSeparated.split(QLatin1Char('\t'));
    EntryRow headings;
    // Missing parts leave their headings as they were in the empty row, and parts after the fourth
    // are ignored: "a\tb" sets columns 0 and 1.
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        headings[i] = parts[i];
    setHeadings(headings);
}

void EntryTable::setHeadings(const EntryRow& headings)
{
    m_headings = headings;
    emit headerDataChanged(Qt::Horizontal, 0, 3);
}

QString EntryTable::heading(int column) const
{
    return m_headings.at(column);
}

void EntryTable::sortByColumn(int column, Qt::SortOrder order)
{
    // An empty order means that no row moves, and then no layout signals are sent.
    if (const std::vector<qsizetype> sorted = sortOrder(column, order); !sorted.empty())
        applyOrder(sorted, QAbstractItemModel::VerticalSortHint);
}

std::vector<qsizetype> EntryTable::sortOrder(int column, Qt::SortOrder order) const
{
    if (column < 0 || column > 3)
        throw std::out_of_range("sort column outside the entry table");
    const qsizetype n = m_rows.size();
    // A const reference, so indexing does not copy the implicitly shared list.
    const QList<PackedRow>& rows = m_rows; // read without detaching
    // Each row is sorted by the first eight bytes of its key, read as one
    // number; only rows whose keys begin alike compare their whole keys.
    struct Item {
        quint64 prefix;
        quint32 row;
    };
    std::vector<Item> items(n);
    for (qsizetype i = 0; i < n; ++i)
        items[i] = {sortKeyPrefix(rows[i].cellBytes(column)), quint32(i)};

    // A stable radix sort by the prefixes, a byte a pass; in the descending
    // direction by the inverted prefixes, which keeps rows of equal keys in
    // their order as well.
    const bool ascending = order == Qt::AscendingOrder;
    // Inverting every prefix reverses their order, while the radix sort stays stable for equal
    // ones.
    if (!ascending)
        for (Item& item : items)
            item.prefix = ~item.prefix;
    std::vector<Item> scratch(n);
    for (int shift = 0; shift < 64; shift += 8) {
        // count[b + 1] counts byte b, so after the running sum count[b] is where bucket b starts.
        size_t count[257] = {};
        for (const Item& item : items)
            ++count[((item.prefix >> shift) & 0xFF) + 1];
        // When one bucket holds all n rows this pass would leave the order as it is; an empty
        // table skips every pass this way.
        if (std::find(std::begin(count), std::end(count), size_t(n)) != std::end(count))
            continue; // every row has the same byte here
        for (int b = 0; b < 256; ++b)
            count[b + 1] += count[b];
        for (const Item& item : items)
            scratch[count[(item.prefix >> shift) & 0xFF]++] = item;
        items.swap(scratch);
    }

    // Rows whose keys begin alike are put in order by their whole keys. A
    // plain ASCII cell is its own key once upper-cased, so it is compared as
    // it is kept; only other cells are folded into a key of their own.
    struct Key {
        QByteArrayView bytes;
        quint32 row;
    };
    std::vector<Key> run;
    QList<QByteArray> folded;
    const auto upper = [](uchar c) { return c >= 'a' && c <= 'z' ? uchar(c - 'a' + 'A') : c; };
    // Bytes are compared after ASCII upper-casing, and on a common start the shorter key comes
    // first: "ab" and "AB" are equal, so the row order decides.
    const auto compare = [&upper](QByteArrayView a, QByteArrayView b) {
        const qsizetype common = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < common; ++i) {
            const uchar x = upper(uchar(a[i]));
            const uchar y = upper(uchar(b[i]));
            if (x != y)
                return x < y ? -1 : 1;
        }
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    };
    // Equal keys keep the rows' order, in either direction.
    const auto inOrder = [&compare, ascending](const Key& a, const Key& b) {
        const int c = compare(a.bytes, b.bytes);
        // The direction flips only the comparison of keys; ties always go by the former row
        // number.
        return c != 0 ? (ascending ? c < 0 : c > 0) : a.row < b.row;
    };
    for (qsizetype first = 0; first < n;) {
        qsizetype last = first + 1;
        // A run holds the items whose prefixes are equal; a run of one row needs no full key.
        while (last < n && items[last].prefix == items[first].prefix)
            ++last;
        if (last - first > 1) {
            run.clear();
            folded.clear();
            folded.reserve(last - first); // the views into it stay valid
            for (qsizetype k = first; k < last; ++k) {
                const QByteArrayView cell = rows[items[k].row].cellBytes(column);
                if (isAscii(cell)) {
                    run.push_back({cell, items[k].row});
                } else {
                    folded.append(sortKey(textOf(cell)));
                    run.push_back({folded.constLast(), items[k].row});
                }
            }
            std::sort(run.begin(), run.end(), inOrder);
            for (qsizetype k = first; k < last; ++k)
                items[k].row = run[k - first].row;
        }
        first = last;
    }

    // sorted[i] is the former number of the row that goes to position i, the same meaning that
    // order has in applyOrder.
    std::vector<qsizetype> sorted(n);
    for (qsizetype i = 0; i < n; ++i)
        sorted[i] = items[i].row;
    if (!movesAnyRow(sorted))
        sorted.clear();
    return sorted;
}

void EntryTable::reorder(const std::vector<qsizetype>& order)
{
    // Only the length is checked; the order must be a permutation of the row numbers.
    if (qsizetype(order.size()) != m_rows.size())
        throw std::out_of_range("row order does not match the entry table");
    applyOrder(order, QAbstractItemModel::NoLayoutChangeHint);
}

void EntryTable::insertRows(const std::vector<qsizetype>& positions, const QList<PackedRow>& rows)
{
    const qsizetype total = m_rows.size() + rows.size();
    // positions are the final places of the new rows, ascending. Example: rows A B with positions
    // {0, 2} and new rows X Y give X A Y B.
    if (qsizetype(positions.size()) != rows.size()
        || !std::is_sorted(positions.begin(), positions.end())
        || (!positions.empty() && (positions.front() < 0 || positions.back() >= total)))
        throw std::out_of_range("row positions do not match the entry table");
    if (rows.isEmpty())
        return;
    beginResetModel();
    QList<PackedRow> merged;
    merged.reserve(total);
    qsizetype next = 0;
    qsizetype lastAdded = -1;
    // A new row is taken whenever the next position equals the length merged so far; old rows fill
    // the places between.
    for (qsizetype old = 0; merged.size() < total;) {
        if (next < qsizetype(positions.size()) && positions[next] == merged.size()) {
            merged.append(rows[next++]);
        } else {
            if (old == m_lastAdded)
                lastAdded = merged.size();
            merged.append(std::move(m_rows[old++]));
        }
    }
    m_rows = std::move(merged);
    // The mark follows the last added row when it is an old one; the inserted rows do not take it.
    m_lastAdded = lastAdded;
    endResetModel();
}

void EntryTable::removeLastRows(qsizetype count)
{
    if (count < 0 || count > m_rows.size())
        throw std::out_of_range("more rows to remove than the entry table holds");
    if (count == 0)
        return;
    // The last count rows are removed: 5 rows with count 2 keep rows 0 to 2.
    const qsizetype first = m_rows.size() - count;
    beginRemoveRows(QModelIndex(), int(first), int(m_rows.size() - 1));
    m_rows.resize(first);
    // The mark falls to the new last row when its row was removed.
    if (m_lastAdded >= first)
        m_lastAdded = first - 1;
    endRemoveRows();
}

void EntryTable::applyOrder(const std::vector<qsizetype>& order, QAbstractItemModel::LayoutChangeHint hint)
{
    const qsizetype n = m_rows.size();
    emit layoutAboutToBeChanged({}, hint);
    std::vector<int> newPosition(n);
    for (qsizetype i = 0; i < n; ++i)
        newPosition[order[i]] = int(i);
    // The rows are moved in place, cycle by cycle of the permutation: no
    // second table is allocated.
    std::vector<bool> placed(n, false);
    for (qsizetype i = 0; i < n; ++i) {
        if (placed[i])
            continue;
        // Row i is held aside while each position takes the row from order[at]; when order[at]
        // comes back to i the cycle closes and the held row goes there. Example order {2,0,1}:
        // m[0]=m[2], m[2]=m[1], then m[1] gets old row 0.
        PackedRow carried = std::move(m_rows[i]);
        qsizetype at = i;
        for (;;) {
            placed[at] = true;
            const qsizetype from = order[at];
            if (from == i)
                break;
            m_rows[at] = std::move(m_rows[from]);
            at = from;
        }
        m_rows[at] = std::move(carried);
    }
    // The last added row keeps its mark at its new position.
    m_lastAdded = m_lastAdded >= 0 ? newPosition[m_lastAdded] : -1;
    // The selection and other persistent indexes stay on their entries.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << index(newPosition[i.row()], i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, hint);
}

Qt::DropActions EntryTable::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList EntryTable::mimeTypes() const
{
    return {kRowsMime};
}

QMimeData* EntryTable::mimeData(const QModelIndexList& indexes) const
{
    // A row comes once per column; many rows are sorted, not searched.
    QList<int> rows;
    rows.reserve(indexes.size());
    for (const QModelIndex& i : indexes)
        rows << i.row();
    // Sorted and made unique, so each dragged row is listed once, in table order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    stream << rows;
    auto* mime = new QMimeData;
    mime->setData(kRowsMime, encoded);
    return mime;
}

bool EntryTable::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                              const QModelIndex& parent)
{
    if (action != Qt::MoveAction || !data->hasFormat(kRowsMime))
        return false;
    // A drop between rows gives the row; a drop onto a row gives that row's position; anywhere
    // else means after the last row.
    const int target = row >= 0 ? row : (parent.isValid() ? parent.row() : int(m_rows.size()));
    QList<int> rows;
    QDataStream stream(data->data(kRowsMime));
    stream >> rows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return false;
    // The dragged rows, in their order, go to the drop position.
    std::vector<qsizetype> order;
    order.reserve(m_rows.size());
    // Any row outside the table rejects the whole drop.
    for (int r : rows)
        if (r < 0 || r >= m_rows.size())
            return false;
    // The dragged rows are put in before the target. Example: 5 rows, rows {1,3} dragged to 2 give
    // order {0,1,3,2,4}; dragged to 0 they give {1,3,0,2,4}.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (i == target)
            order.insert(order.end(), rows.begin(), rows.end());
        if (!std::binary_search(rows.begin(), rows.end(), int(i)))
            order.push_back(i);
    }
    // A target at or past the end puts the dragged rows last: {0,2,4,1,3}.
    if (target >= m_rows.size())
        order.insert(order.end(), rows.begin(), rows.end());
    if (!movesAnyRow(order))
        return false; // dropped where they were
    applyOrder(order, QAbstractItemModel::NoLayoutChangeHint);
    // rowsDropped carries the same order that the rows were moved by.
    emit rowsDropped(order);
    // The view removes the dragged rows itself after a move; it must find nothing to remove.
    return false;
}
