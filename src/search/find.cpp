/*
 * Finds the row the incremental search leads to in a sorted column by sort key, and the button
 * search's containment test.
 */
#include "search/find.h"

#include "list/sortkey.h"

#include <algorithm>

qsizetype findRow(qsizetype n, const std::function<QString(qsizetype)>& cellAt, const QString& term)
{
    if (n <= 1)
        return -1;
    // The rows are in the order of the sort key, so the search compares by it too.
    const QByteArray key = sortKey(term);
    auto cmp = [&](qsizetype row) { return sortKey(cellAt(row)).compare(key); };
    const qsizetype last = n - 1;
    qsizetype g = last / 2;
    qsizetype step = g;
    for (;;) {
        step = std::max<qsizetype>(1, step / 2);
        const int c = cmp(g);
        // Below the term and the next row above it: that row is returned; with n = 8, g starts at
        // 3, step at 1, so a term between rows 4 and 5 returns 5.
        if (c < 0) {
            if (g + 1 > last)
                return last;
            if (cmp(g + 1) > 0)
                return g + 1;
            g = std::min(last, g + step);
        } else if (c == 0) {
            return g;
        } else {
            if (g - 1 < 0)
                return 0;
            if (cmp(g - 1) < 0)
                return g;
            g = std::max<qsizetype>(0, g - step);
        }
    }
}

bool termContains(const QString& term, const QString& text)
{
    return !text.isEmpty() && term.contains(text, Qt::CaseInsensitive);
}
