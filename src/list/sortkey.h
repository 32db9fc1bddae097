#pragma once
// The one row order of the lexicon: cells converted to 7-bit ASCII and upper
// case, compared character code by character code.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Letters with diacritics fold to their base letter (ä → a, é → e), ß → ss,
// every other character outside ASCII becomes "?".
QString toAscii(const QString& text);

// The key rows are sorted by: toAscii, then upper case, as bytes.
QByteArray sortKey(const QString& text);

// The first eight bytes of the sort key of a cell's UTF-8 text as one number
// (big-endian, missing bytes 0): keys that compare differently in these
// bytes compare the same way as these numbers.
quint64 sortKeyPrefix(QByteArrayView utf8);

// −1, 0 or +1: the order of two cell texts.
int compareCells(const QString& a, const QString& b);
