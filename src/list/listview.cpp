// The entry list: headings, selection following, sorting, clicks, painting.
#include "list/entrylist.h"
#include "list/listpaint.h"
#include "list/undosteps.h"
#include "shell/busy.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

EntryListView::EntryListView(class Lexikon* window, QWidget* parent) : QTableView(parent), m_window(window)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells are opened for editing by the program only.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false); // the delegate draws the vertical grid lines
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(19);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // Rows may be reordered by dragging, but not dragged out.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    // Tab and Shift+Tab leave the list; the arrow keys move between cells.
    setTabKeyNavigation(false);
}

void EntryListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        m_window->ListBox1_CellClick(index.row(), index.column());
    QTableView::mousePressEvent(event);
}

void EntryListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // A press on one of several selected rows names that row in CellRow
    // until the release decides the selection (or a drag moves nothing).
    m_window->followFirstSelectedRow();
}

void EntryListView::keyPressEvent(QKeyEvent* event)
{
    // F2 opens the current cell as a double-click on it does.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier && state() != EditingState) {
        if (const QModelIndex index = currentIndex(); index.isValid()) {
            m_window->ListBox1_CellClick(index.row(), index.column());
            m_window->ListBox1_DoubleClick();
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void EntryListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    m_window->ListBox1_DoubleClick();
}

void EntryListView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    applyColumnWidths(this);
}

void applyColumnWidths(QTableView* list)
{
    static const int percent[4] = {28, 45, 20, 40};
    const int width = list->width();
    for (int i = 0; i < 4; ++i)
        list->setColumnWidth(i, width * percent[i] / 100);
}

EntryDelegate::EntryDelegate(class Lexikon* window, QObject* parent)
    : QStyledItemDelegate(parent), m_window(window)
{
}

void EntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setClipRect(option.rect);
    m_window->ListBox1_CellBackgroundPaint(*painter, option.rect, index.row(), index.column(), selected);
    if (!m_window->ListBox1_CellTextPaint(*painter, option.rect, index.row(), index.column(), selected)) {
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
    }
    // Vertical grid lines, thin and solid; no horizontal ones.
    painter->setPen(QColor(190, 190, 190));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

// --- the window's list handlers ----------------------------------------------

void Lexikon::ListBox1_Open()
{
    guard(QStringLiteral("Lexikon/ListBox1/Open"), Report::PlaceOnly, [&] {
        entries().setHeadings(QStringLiteral("Begriff\tDeutsch\tArt\tEnglisch"));
        applyColumnWidths(ListBox1);
    });
}

void Lexikon::ListBox1_Change()
{
    // Another entry ends the typing in the explanation editor.
    endTypingBurst();
    guard(QStringLiteral("Lexikon/Listbox1/Change"), Report::Failure, [&] {
        qint64 selectedCount = 0;
        for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection())
            selectedCount += range.height();
        const qint64 selectedRow = this->selectedRow();
        CellRow = selectedRow;
        loeschen->setEnabled(selectedRow != -1);
        loeschen->setText(selectedCount > 1 ? QStringLiteral("Zeilen löschen") : QStringLiteral("Zeile löschen"));
        m_showsEntry = selectedRow >= 0;
        m_shownEntry = m_showsEntry ? QPersistentModelIndex(entries().index(int(selectedRow), 0))
                                    : QPersistentModelIndex();
        if (selectedRow >= 0) {
            Label3->setText(entries().cell(selectedRow, 0));
            showExplanation(entries().cell(selectedRow, 1));
        } else {
            showExplanation(QString());
        }
        EditField2->setEnabled(selectedRow != -1 && selectedRow <= entries().count() - 1);
    });
}

qint64 Lexikon::selectedRow() const
{
    qint64 row = -1;
    for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection())
        if (row < 0 || range.top() < row)
            row = range.top();
    return row;
}

void Lexikon::followFirstSelectedRow()
{
    // An undo or redo shows its rows when it is done.
    if (m_replaying)
        return;
    const qint64 row = selectedRow();
    const qint64 shown = m_shownEntry.isValid() ? m_shownEntry.row() : -1;
    if (row != shown || (row < 0 && m_showsEntry))
        ListBox1_Change();
    else
        CellRow = row;
}

void Lexikon::removeRowsKeepingSelection(const std::vector<bool>& remove)
{
    std::vector<int> newRow(remove.size());
    int kept = 0;
    for (size_t i = 0; i < remove.size(); ++i)
        newRow[i] = remove[i] ? -1 : kept++;
    std::vector<int> selectedAfter;
    for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            if (newRow[r] >= 0)
                selectedAfter.push_back(newRow[r]);
    entries().removeRows(remove);
    QItemSelection stays;
    for (int r : selectedAfter)
        stays.select(entries().index(r, 0), entries().index(r, 3));
    if (stays.isEmpty())
        ListBox1_Change();
    else
        ListBox1->selectionModel()->select(stays, QItemSelectionModel::ClearAndSelect);
}

void Lexikon::ListBox1_HeaderPressed(qint64 column)
{
    Sortierspalte = column;
    // A click on the heading shown ascending reverses the order; any other
    // click sorts ascending.
    const bool shownAscending = m_sortColumn == column && m_sortOrder == Qt::AscendingOrder;
    sortList(int(column), shownAscending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void Lexikon::sortList(int column, Qt::SortOrder order)
{
    const BusyCursor busy;
    // Rows already in order make no step.
    if (const std::vector<qsizetype> sorted = entries().sortOrder(column, order); !sorted.empty())
        pushChange(new ReorderRows(entries(), *this, sorted, {m_sortColumn, m_sortOrder}, {column, order}, false,
                                   QStringLiteral("Sortieren")));
    showSortOrder(column, order);
    // The entry being read stays in view wherever the sort put it.
    if (const qint64 row = selectedRow(); row >= 0)
        ListBox1->scrollTo(entries().index(int(row), 0));
}

void Lexikon::sortByTerm()
{
    sortList(0, Qt::AscendingOrder);
}

void Lexikon::forgetSortOrder()
{
    showSortOrder(-1, Qt::AscendingOrder);
}

void Lexikon::ListBox1_CellClick(qint64 row, qint64 column)
{
    CellRow = row;
    CellColumn = column;
}

void Lexikon::ListBox1_DoubleClick()
{
    if (CellColumn >= 0 && CellColumn < entries().columnCount() && CellRow >= 0 && CellRow < entries().count())
        ListBox1->edit(entries().index(int(CellRow), int(CellColumn)));
}

bool Lexikon::ListBox1_CellBackgroundPaint(QPainter& g, const QRect& cell, qint64 row, qint64, bool selected)
{
    bool answer = false;
    const bool ok = guard(QStringLiteral("Lexikon/ListBox1/CellBackgroundPaint"), Report::PlaceOnly, [&] {
        const QPen pen = g.pen();
        g.fillRect(cell, selected ? highlightColor()
                                  : entries().index(int(row), 0).data(Qt::BackgroundRole).value<QColor>());
        g.setPen(pen);
        answer = selected;
    });
    return ok && answer;
}

bool Lexikon::ListBox1_CellTextPaint(QPainter& g, const QRect& cell, qint64 row, qint64 column, bool selected)
{
    return guard(QStringLiteral("Listbox1/CellTextPaint"), Report::Failure, [&] {
        g.setPen(selected ? rowTextColor(row, true, highlightColor())
                          : entries().index(int(row), int(column)).data(Qt::ForegroundRole).value<QColor>());
        g.setFont(ListBox1->font());
        // One line, from x = 2, the baseline at the text size.
        // Only what fits into the cell is laid out: no character is narrower
        // than a pixel, so a very long text costs no more than a short one.
        QString text = entries().cellStart(row, int(column), std::max(cell.width(), 0) + 1);
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        g.drawText(cell.x() + 2, cell.y() + ListBox1->font().pixelSize(), text);
    });
}
