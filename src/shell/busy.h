#pragma once
#include <QApplication>

// Shows the busy cursor while a long piece of work (loading, sorting,
// saving a large lexicon) runs. It ends before any notice or question is
// shown: a dialog under the wait cursor looks as if it could not be used.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
