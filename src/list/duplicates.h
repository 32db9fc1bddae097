#pragma once
// Duplicate rows: a row is compared only with the row above it.
#include "store/lexformat.h"

#include <QList>
#include <functional>
#include <vector>

enum class Duplicate {
    Term,   // the terms are equal, letter case ignored
    Entry,  // the four cells, joined without a separator, are equal, letter case ignored
};

// Flags the rows that duplicate the row above them; the first row of every
// run of equal neighbours is kept.
std::vector<bool> duplicateRows(const QList<PackedRow>& rows, Duplicate kind);

// The upper row of the next pair of neighbours with equal terms, scanning
// from the row below the selected one (from row 1 when none is selected),
// past the pair whose upper row is already selected; -1 when there is none.
qsizetype nextDuplicateTerm(qsizetype rowCount, const std::function<QString(qsizetype)>& termAt,
                            qsizetype selectedRow);
