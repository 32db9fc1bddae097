#pragma once
// The changes to the lexicon that can be undone. Each keeps only what it
// changed. Undone or redone, a change names the rows to show afterwards.
#include "store/lexformat.h"

#include <QString>
#include <QUndoCommand>
#include <vector>

class EntryTable;

// What a step needs of the list beside its table: the selection and the
// sort shown in the header.
class StepList {
public:
    // While a step is undone or redone: the rows (ascending) to select when
    // it is done, which each change moves along with the rows.
    virtual bool replaying() const = 0;
    virtual std::vector<qsizetype>& rowsToShow() = 0;
    // The first time a step runs, the list shows its result at once.
    virtual void showRows(const std::vector<qsizetype>& rows) = 0;
    // Removes the flagged rows at once; the selected rows that stay keep
    // their selection.
    virtual void removeRowsKeepingSelection(const std::vector<bool>& remove) = 0;
    // Shows the sort in the header; column -1 shows none.
    virtual void showSortOrder(int column, Qt::SortOrder order) = 0;

protected:
    ~StepList() = default;
};

// A cell edited in the list, as it stands when the edit ends.
class CellEdit : public QUndoCommand {
public:
    CellEdit(EntryTable& table, StepList& list, qsizetype row, int column, QString before, QString after);
    void undo() override;
    void redo() override;

private:
    void show(const QString& text);

    EntryTable& m_table;
    StepList& m_list;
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
    ExplanationTyping(EntryTable& table, StepList& list, qsizetype row, QString before, QString after, quint64 burst);
    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void show(const QString& text);

    EntryTable& m_table;
    StepList& m_list;
    qsizetype m_row;
    QString m_before;
    QString m_after;
    quint64 m_burst;
    bool m_done = true; // the editor shows the text already
};

// An empty row appended at the end.
class NewRow : public QUndoCommand {
public:
    NewRow(EntryTable& table, StepList& list);
    void undo() override;
    void redo() override;

private:
    EntryTable& m_table;
    StepList& m_list;
    bool m_first = true;
};

// Rows taken out of the table, kept with their numbers.
class RemoveRows : public QUndoCommand {
public:
    // What is selected after the rows went.
    enum class Then { SelectFollowing, KeepSelection };
    RemoveRows(EntryTable& table, StepList& list, const std::vector<bool>& remove, Then then, const QString& text);
    void undo() override;
    void redo() override;

private:
    EntryTable& m_table;
    StepList& m_list;
    std::vector<qsizetype> m_positions; // ascending
    QList<PackedRow> m_rows;             // the removed rows, kept on the first removal
    Then m_then;
};

// Rows appended at the end (another lexicon's entries).
class AppendRows : public QUndoCommand {
public:
    AppendRows(EntryTable& table, StepList& list, QList<PackedRow> rows);
    void undo() override;
    void redo() override;

private:
    EntryTable& m_table;
    StepList& m_list;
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
    ReorderRows(EntryTable& table, StepList& list, const std::vector<qsizetype>& order, SortShown before, SortShown after, bool done,
                const QString& text);
    void undo() override;
    void redo() override;

private:
    EntryTable& m_table;
    StepList& m_list;
    std::vector<quint32> m_order; // half the size of row numbers: a sort of many rows is kept for long
    SortShown m_before;
    SortShown m_after;
    bool m_done;
};
