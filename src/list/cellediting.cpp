// Cell editing: the one-line cell editor, its text changes and the end of an edit.
#include "list/celltext.h"
#include "list/entrylist.h"
#include "list/undosteps.h"
#include "shell/platform.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {
// The text a cell had when its edit began, kept on the editor.
constexpr char kTextBefore[] = "vokaboTextBefore";
} // namespace

QWidget* EntryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("CellEditor"));
    editor->setAccessibleName(QStringLiteral("Zelle bearbeiten"));
    editor->setFrame(false);
    editor->setProperty(kTextBefore, index.data(Qt::EditRole));
    m_window->cellEditorOpened(editor, index);
    return editor;
}

void EntryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cell follows the editor keystroke by keystroke; setting the same
    // text back would move the caret to the end.
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text)
        line->setText(text);
}

void EntryDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    m_window->cellEditFinished(static_cast<QLineEdit*>(editor)->text(),
                               editor->property(kTextBefore).toString(), index.row(), index.column());
}

void EntryListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Escape: the cell gets back the text it had before the edit.
    if (hint == QAbstractItemDelegate::RevertModelCache)
        m_window->cellEditReverted(editor->property(kTextBefore).toString());
    QTableView::closeEditor(editor, hint);
    m_window->cellEditClosed();
}

void EntryListView::finishEditing(QWidget* editor)
{
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// --- the window's cell-editing handlers ---------------------------------------

void Lexikon::cellEditorOpened(QLineEdit* editor, const QModelIndex& index)
{
    m_cellEditor = editor;
    m_cellIndex = index;
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textEdited, this, [this] { cellEditorEdited(); });
}

void Lexikon::cellEditorEdited()
{
    if (!m_cellEditor || !m_cellIndex.isValid())
        return;
    const int row = m_cellIndex.row();
    const int column = m_cellIndex.column();
    QString text = m_cellEditor->text();
    const QString allowed = cellText(text, column);
    if (allowed != text) {
        // Pasted or dropped text: no "#", and outside the explanation no line break.
        const int caret = std::min<int>(m_cellEditor->cursorPosition(), int(allowed.size()));
        m_cellEditor->setText(allowed);
        m_cellEditor->setCursorPosition(caret);
    }
    entries().setCell(row, column, allowed);
    ListBox1_CellTextChange(row, column);
}

void Lexikon::finishCellEdit()
{
    if (m_cellEditor)
        static_cast<EntryListView*>(ListBox1)->finishEditing(m_cellEditor);
}

void Lexikon::cellEditClosed()
{
    // While a cell was open, the heading showed its term, and F2 or a
    // double-click may have named its row in CellRow; the heading and the
    // editor go back to the first selected row.
    const qint64 row = selectedRow();
    if (row >= 0 && (CellRow != row || Label3->text() != entries().cell(row, 0)))
        ListBox1_Change();
}

void Lexikon::cellEditReverted(const QString& before)
{
    if (m_cellIndex.isValid())
        cellEditFinished(before, before, m_cellIndex.row(), m_cellIndex.column());
}

void Lexikon::cellEditFinished(const QString& text, const QString& before, qint64 row, qint64 column)
{
    if (row < 0 || row >= entries().count())
        return;
    QString kept = cellText(text, int(column));
    if (column == 0 && termRefused(kept)) {
        // Its line would read as a title line or the end of the table.
        platform().beep();
        kept = before;
    }
    if (kept != entries().cell(row, int(column))) {
        entries().setCell(row, int(column), kept);
        ListBox1_CellTextChange(row, column);
    }
    if (kept != before)
        pushChange(new CellEdit(entries(), *this, row, int(column), before, kept));
}

void Lexikon::ListBox1_CellTextChange(qint64 row, qint64 column)
{
    if (column == 0) {
        Label3->setText(entries().cell(row, 0));
    } else if (column == 1 && row == CellRow) {
        // The explanation editor writes into the row CellRow names; the text
        // of any other row must not reach it.
        showExplanation(entries().cell(row, 1));
    }
    LexChanged = true;
}
