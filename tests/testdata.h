#pragma once
// What the tests make and compare: lexicon files, tables, failures.
#include "store/entrytable.h"

#include <QByteArray>
#include <QStringList>
#include <exception>

// The failure as a guarded handler catches it.
template <class E>
std::exception_ptr thrown(E e)
{
    try {
        throw e;
    } catch (...) {
        return std::current_exception();
    }
}

inline QByteArray lexFile(const QByteArray& body)
{
    return "Sippenkompass - Lexikondatei\n\n" + body;
}

// The rows of the window's table, each as "a|b|c|d".
inline QStringList tableRows(const EntryTable& t)
{
    QStringList out;
    for (qsizetype i = 0; i < t.count(); ++i) {
        const EntryRow r = t.row(i);
        out << QStringList{r[0], r[1], r[2], r[3]}.join(QLatin1Char('|'));
    }
    return out;
}
