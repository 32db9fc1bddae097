/*
 * Flags rows that equal the row above them, letter case ignored, and finds the next pair of
 * neighbouring terms that are equal. duplicateRows reads each row's packed bytes, either the first
 * cell or all cells joined; nextDuplicateTerm fetches terms through the caller's termAt.
 */
#include "list/duplicates.h"

namespace {

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Equal, letter case ignored; plain ASCII is compared without decoding.
bool sameText(QByteArrayView a, QByteArrayView b)
{
    if (isAscii(a) && isAscii(b))
        return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
    return sameText(textOf(a), textOf(b));
}

} // namespace

std::vector<bool> duplicateRows(const QList<PackedRow>& rows, Duplicate kind)
{
    std::vector<bool> duplicate(rows.size(), false);
    // Row 0 stays false; three equal rows in a run flag rows 1 and 2.
    for (qsizetype i = 1; i < rows.size(); ++i)
        duplicate[i] = kind == Duplicate::Term ? sameText(rows[i].cellBytes(0), rows[i - 1].cellBytes(0))
                                               : sameText(rows[i].joinedBytes(), rows[i - 1].joinedBytes());
    return duplicate;
}

qsizetype nextDuplicateTerm(qsizetype rowCount, const std::function<QString(qsizetype)>& termAt,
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
