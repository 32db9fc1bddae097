#pragma once
// ListBox1: the entry list, a table view over the EntryTable that hands
// clicks, double-clicks and cell painting to the window's handlers.
#include <QStyledItemDelegate>
#include <QTableView>

class EntryListView : public QTableView {
    Q_OBJECT
public:
    EntryListView(class Lexikon* window, QWidget* parent);
    // Ends the edit in the editor as a click elsewhere would: the text is committed.
    void finishEditing(QWidget* editor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Lexikon* m_window;
};

class EntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    EntryDelegate(class Lexikon* window, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cell editor: a one-line field whose every change goes straight
    // into the cell (the heading and the explanation editor follow it).
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    class Lexikon* m_window;
};

// The column widths of the list: 28 %, 45 %, 20 % and 40 % of its width.
void applyColumnWidths(QTableView* list);
