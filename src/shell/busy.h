#pragma once
#include <QApplication>

// Shows the busy cursor while a long piece of work (loading, sorting,
// saving a large lexicon) runs; a dialog must not be shown meanwhile.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
