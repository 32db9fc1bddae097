#include "list/duplicates.h"

namespace {

QString entryKey(const EntryRow& row)
{
    return row[0] + row[1] + row[2] + row[3];
}

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<bool> duplicateRows(const QList<EntryRow>& rows, Duplicate kind)
{
    std::vector<bool> duplicate(rows.size(), false);
    if (kind == Duplicate::Term) {
        for (qsizetype i = 1; i < rows.size(); ++i)
            duplicate[i] = sameText(rows[i][0], rows[i - 1][0]);
    } else {
        QString above = rows.isEmpty() ? QString() : entryKey(rows.first());
        for (qsizetype i = 1; i < rows.size(); ++i) {
            QString key = entryKey(rows[i]);
            duplicate[i] = sameText(key, above);
            above = std::move(key);
        }
    }
    return duplicate;
}

qsizetype nextDuplicateTerm(qsizetype rowCount, const std::function<const QString&(qsizetype)>& termAt,
                            qsizetype selectedRow)
{
    const qsizetype last = rowCount - 1;
    // The pair (selected, selected + 1) has been shown already.
    const qsizetype start = selectedRow < 0 ? 1 : selectedRow + 2;
    for (qsizetype i = std::max<qsizetype>(start, 1); i <= last; ++i)
        if (sameText(termAt(i), termAt(i - 1)))
            return i - 1;
    return -1;
}
