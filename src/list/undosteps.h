#pragma once
// The changes to the lexicon that can be undone. Each keeps only what it
// changed. Undone or redone, a change names the rows to show afterwards.
#include "store/lexformat.h"

#include <QString>
#include <QUndoCommand>
#include <vector>

class Lexikon;

// A cell edited in the list, as it stands when the edit ends.
class CellEdit : public QUndoCommand {
public:
    CellEdit(class Lexikon& window, qsizetype row, int column, QString before, QString after);
    void undo() override;
    void redo() override;

private:
    void show(const QString& text);

    class Lexikon& m_window;
    qsizetype m_row;
    int m_column;
    QString m_before;
    QString m_after;
    bool m_done = true; // the editor has written the cell already
};

// A burst of typing in the explanation editor. Keystrokes of one burst, on
// one entry, merge into one step.
class ExplanationTyping : public QUndoCommand {
public:
    ExplanationTyping(class Lexikon& window, qsizetype row, QString before, QString after, quint64 burst);
    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void show(const QString& text);

    class Lexikon& m_window;
    qsizetype m_row;
    QString m_before;
    QString m_after;
    quint64 m_burst;
    bool m_done = true; // the editor shows the text already
};

// An empty row appended at the end.
class NewRow : public QUndoCommand {
public:
    explicit NewRow(class Lexikon& window);
    void undo() override;
    void redo() override;

private:
    class Lexikon& m_window;
    bool m_first = true;
};

// Rows taken out of the table, kept with their numbers.
class RemoveRows : public QUndoCommand {
public:
    // What is selected after the rows went.
    enum class Then { SelectFollowing, KeepSelection };
    RemoveRows(class Lexikon& window, const std::vector<bool>& remove, Then then, const QString& text);
    void undo() override;
    void redo() override;

private:
    class Lexikon& m_window;
    std::vector<qsizetype> m_positions; // ascending
    QList<PackedRow> m_rows;             // the removed rows, kept on the first removal
    Then m_then;
};

// Rows appended at the end (another lexicon's entries).
class AppendRows : public QUndoCommand {
public:
    AppendRows(class Lexikon& window, QList<PackedRow> rows);
    void undo() override;
    void redo() override;

private:
    class Lexikon& m_window;
    QList<PackedRow> m_rows;
};

// The rows put in another order: sorted, or dragged elsewhere.
class ReorderRows : public QUndoCommand {
public:
    // The sort shown in the list's header; column -1 shows none.
    struct SortShown {
        int column = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
    };
    // done: the table is in that order already (the list moved dragged rows itself).
    ReorderRows(class Lexikon& window, const std::vector<qsizetype>& order, SortShown before, SortShown after, bool done,
                const QString& text);
    void undo() override;
    void redo() override;

private:
    class Lexikon& m_window;
    std::vector<quint32> m_order; // half the size of row numbers: a sort of many rows is kept for long
    SortShown m_before;
    SortShown m_after;
    bool m_done;
};
