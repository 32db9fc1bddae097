// The entry list in the window: sorting, selection following, clicks, painting, editing, undo.
#include "testwindow.h"

#include "list/clipboard.h"
#include "list/duplicates.h"
#include "list/explanationcut.h"
#include "list/listpaint.h"
#include "list/sortkey.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTextEdit>
#include <QUndoStack>

// Every slot opens its own TestWindow, so no rows, selection, clipboard answers or undo steps
// carry from one slot to the next; slots ending in _data give rows to the slot of the same name.
class TestList : public QObject {
    Q_OBJECT
private slots:
    void headerClickSorts();
    void sortIndicatorTellsTheOrder();
    void lexiconTextShownPlain();
    void selectionFollows();
    void doubleClickOpensRecordedCell();
    void paintColours_data();
    void paintColours();
    void paintedRows();

    void clipboardErrorPlace_data();
    void clipboardErrorPlace();
    void clipboardKeys_data();
    void clipboardKeys();
    void clipboardEmpty();
    void keysWithoutCommandPassThrough();

    void cellShortcuts_data();
    void cellShortcuts();
    void cellTextMirrors();
    void cellTakesOnlyWhatTheFileCarries();
    void explanationWriteBackAndBoldFirstLine();
    void explanationEditorWaitsForASelection();
    void explanationFocusLossBeforeClick();
    void longExplanationShownCut_data();
    void longExplanationShownCut();
    void cellRowFollowsReordering();
    void newRow();
    void newRowThenExplanation();
    void deleteRows();
    void contextMenuEverywhere();
    void removeDuplicatesInWindow();
    void undoEachStep();
    void typingBursts();
    void editorFollowsFirstSelectedRow();
    void keyboardInTheList();
    void randomEditingAgainstModel();
    void undoKeysInOneLineFields();
    void undoToTheSavedState();
    void openingClearsTheSteps();
};

// A click on a header section sorts the table by that column and records the column in
// Sortierspalte.
void TestList::headerClickSorts()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"b", "", "Zunft", ""}, {"a", "", "Beruf", ""}, {"c", "", "Amt", ""}});
    // The click lands 5 pixels into section 2 at half the header height, so it falls inside that
    // section whatever its width.
    QHeaderView* header = w.ListBox1->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    QCOMPARE(w.Sortierspalte, qint64(2));
    // Sorted by column 2, the rows come in the order Amt, Beruf, Zunft.
    QCOMPARE(tableRows(w.entries()), (QStringList{"c||Amt|", "a||Beruf|", "b||Zunft|"}));
    // The selection stays on its entry.
    w.ListBox1->selectRow(2);
    // Row 2 holds "b" after the first sort, so the heading shows it.
    QCOMPARE(w.Label3->text(), QString("b"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    QCOMPARE(w.Sortierspalte, qint64(0));
    QCOMPARE(tableRows(w.entries()), (QStringList{"a||Beruf|", "b||Zunft|", "c||Amt|"}));
    // Sorted by term, "b" moves from row 2 to row 1, and the selection moves with it.
    QCOMPARE(w.ListBox1->selectionModel()->selectedRows().value(0).row(), 1);
}

// The shown lambda turns the header's sort indicator into "none" or a column with "up" or "down".
void TestList::sortIndicatorTellsTheOrder()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("b\na\n"));
    auto& w = t.open();
    QHeaderView* header = w.ListBox1->horizontalHeader();
    auto shown = [header]() -> QString {
        if (!header->isSortIndicatorShown())
            return "none";
        return QString::number(header->sortIndicatorSection())
            + (header->sortIndicatorOrder() == Qt::AscendingOrder ? " up" : " down");
    };
    QCOMPARE(shown(), QString("none"));
    // The first press on a column sorts ascending; a second press on the same column reverses it.
    w.ListBox1_HeaderPressed(0);
    QCOMPARE(shown(), QString("0 up"));
    w.ListBox1_HeaderPressed(0);
    QCOMPARE(shown(), QString("0 down"));
    QCOMPARE(tableRows(w.entries()), (QStringList{"b|||", "a|||"}));
    // A save sorts by term, ascending, and says so.
    w.FileLexikonSichern();
    // The save reorders the descending rows b, a to a, b and shows column 0 ascending.
    QCOMPARE(shown(), QString("0 up"));
    QCOMPARE(tableRows(w.entries()), (QStringList{"a|||", "b|||"}));
    // The next click on the term column, shown ascending, reverses it.
    w.ListBox1_HeaderPressed(0);
    // After the save the indicator states ascending, so the next press on column 0 gives
    // descending.
    QCOMPARE(shown(), QString("0 down"));
    w.ListBox1_HeaderPressed(2);
    QCOMPARE(shown(), QString("2 up"));
    // A load shows the file's order: no column sorted; a click then sorts ascending.
    w.LexikonLaden();
    // The reload shows the rows as the file holds them, so no column is marked sorted.
    QCOMPARE(shown(), QString("none"));
    w.ListBox1_HeaderPressed(2);
    QCOMPARE(shown(), QString("2 up"));
}

// The heading and StaticText3 use plain text, so markup in a term such as "<b>Hof</b>" is shown as
// typed and not as bold text.
void TestList::lexiconTextShownPlain()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"<b>Hof</b>", "", "", ""}, {"x<br>y", "", "", ""}});
    w.ListBox1->selectRow(0);
    QCOMPARE(w.Label3->textFormat(), Qt::PlainText);
    QCOMPARE(w.Label3->text(), QString("<b>Hof</b>"));
    w.EditField1->setText("<i>x</i>");
    QCOMPARE(w.StaticText3->textFormat(), Qt::PlainText);
}

// CellRow, the heading and the explanation editor follow the first selected row; the delete
// button's text changes between singular and plural with the number of rows selected.
void TestList::selectionFollows()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "Taufzeuge", "", ""}, {"Hufe", "Hofstelle\nLand", "", ""}, {"Elle", "Maß", "", ""}});
    // Selecting row 1 enables the editor and the delete button, and the editor shows the whole
    // two-line explanation.
    w.ListBox1->selectRow(1);
    QCOMPARE(w.CellRow, qint64(1));
    QCOMPARE(w.Label3->text(), QString("Hufe"));
    QCOMPARE(w.EditField2->toPlainText(), QString("Hofstelle\nLand"));
    QVERIFY(w.EditField2->isEnabled());
    QVERIFY(w.loeschen->isEnabled());
    QCOMPARE(w.loeschen->text(), QString("Zeile löschen"));

    // With every row selected the first, row 0, is the entry shown, and the button's text turns
    // plural.
    w.ListBox1->selectAll();
    QCOMPARE(w.CellRow, qint64(0));
    QCOMPARE(w.loeschen->text(), QString("Zeilen löschen"));
    QCOMPARE(w.Label3->text(), QString("Pate"));

    w.ListBox1->selectRow(2);
    QCOMPARE(w.loeschen->text(), QString("Zeile löschen"));

    // Clicking below the last row clears the selection.
    QTest::mouseClick(w.ListBox1->viewport(), Qt::LeftButton, {}, QPoint(10, 19 * 3 + 10));
    // The click at y 67 lies below three rows of 19 pixels. CellRow becomes -1 and the editor is
    // emptied and disabled, but the heading keeps the last term shown, "Elle".
    QCOMPARE(w.CellRow, qint64(-1));
    QCOMPARE(w.EditField2->toPlainText(), QString());
    QVERIFY(!w.EditField2->isEnabled());
    QVERIFY(!w.loeschen->isEnabled());
    QCOMPARE(w.Label3->text(), QString("Elle"));
}

namespace {
// Types text as keystrokes, also letters that QTest::keyClicks cannot.
void typeText(QWidget* widget, const QString& text)
{
    // Each character goes out as its own key event with key code Key_unknown, so only the event's
    // text carries the letter, e.g. the "ä" of "Kossäte".
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Returns the visible line edit in the list's viewport, or null when no cell is being edited; line
// edits that are hidden are not counted.
QLineEdit* openCellEditor(QTableView* list)
{
    for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// Prefixes the action's text with "+" when it is enabled and "-" when not, so "-Rückgängig" reads
// as a disabled undo.
QString actionText(class Lexikon& w, const char* name)
{
    auto* a = w.findChild<QAction*>(name);
    return (a->isEnabled() ? "+" : "-") + a->text();
}

// Sorted because the selection model lists rows in the order they were selected, not by their
// place in the table.
QList<int> selectedRows(class Lexikon& w)
{
    QList<int> rows;
    for (const QModelIndex& i : w.ListBox1->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Opens the cell, appends the typed text at its end and ends the edit with Return.
void editCell(class Lexikon& w, int row, int column, const char* typed)
{
    w.ListBox1->edit(w.entries().index(row, column));
    QLineEdit* editor = openCellEditor(w.ListBox1);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The list closes its editor only after the key event, so the helper waits until no editor is
    // visible.
    QTRY_VERIFY(!openCellEditor(w.ListBox1));
}

// Makes the window active and gives the explanation editor focus, then types at the end of its
// text.
void typeExplanation(class Lexikon& w, const char* typed)
{
    QApplication::setActiveWindow(&w);
    w.EditField2->setFocus();
    w.EditField2->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.EditField2, typed);
}
} // namespace

// A double-click opens the cell recorded by the first click, in CellRow and CellColumn, and the
// editor covers exactly that cell.
void TestList::doubleClickOpensRecordedCell()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "Taufzeuge", "Verwandtschaft", "godfather"}, {"Hufe", "", "Maß", ""}});
    QTableView* list = w.ListBox1;
    const QRect art = list->visualRect(w.entries().index(1, 2));
    // A double-click: the first click's press, then the double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, art.center());
    // Qt sends the press of the first click, then the double-click; the first click is what
    // records the cell.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, art.center());
    QCOMPARE(w.CellRow, qint64(1));
    QCOMPARE(w.CellColumn, qint64(2));
    QLineEdit* editor = openCellEditor(list);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("Maß"));
    // Escape closes the editor without ending the edit through Return.
    QCOMPARE(editor->geometry(), list->visualRect(w.entries().index(1, 2)));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!openCellEditor(list));

    // Below the last row: the selection is cleared and nothing opens.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 19 * 2 + 30));
    // The click at y 68 lies below two rows of 19 pixels; it clears the selection, so the
    // double-click opens nothing.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 19 * 2 + 30));
    QCOMPARE(w.CellRow, qint64(-1));
    QVERIFY(!openCellEditor(list));
}

// Each row gives the colours for one row: its fill, a brightness value and its text colour, with
// and without selection.
void TestList::paintColours_data()
{
    QTest::addColumn<qint64>("row");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QColor>("text");
    // The dark and the light highlight decide the text colour of a selected row.
    const QColor dark(0, 99, 225), light(179, 215, 255), black(0, 0, 0), white(255, 255, 255);
    // Unselected rows take their fill from the row number: rows 0 and 2 share one colour and row 1
    // has another, whatever the highlight.
    QTest::newRow("row 0") << qint64(0) << false << dark << QColor(200, 255, 255) << 625 << black;
    QTest::newRow("row 1") << qint64(1) << false << dark << QColor(230, 230, 230) << 460 << black;
    QTest::newRow("row 2") << qint64(2) << false << dark << QColor(200, 255, 255) << 625 << black;
    // A selected row takes the highlight as its fill, and its brightness picks the text colour.
    QTest::newRow("selected, dark highlight") << qint64(1) << true << dark << dark << 216 << white;
    QTest::newRow("selected, light highlight") << qint64(4) << true << light << light << 432 << black;
    // The two threshold rows: a brightness of 250 still gets white text, 251 gets black.
    QTest::newRow("threshold 250 is white") << qint64(0) << true << QColor(125, 125, 125) << QColor(125, 125, 125) << 250 << white;
    QTest::newRow("251 is black") << qint64(0) << true << QColor(126, 125, 126) << QColor(126, 125, 126) << 251 << black;
}

// Compares the three painting functions one by one against the data row.
void TestList::paintColours()
{
    QFETCH(qint64, row);
    QFETCH(bool, selected);
    QFETCH(QColor, highlight);
    QFETCH(QColor, fill);
    QFETCH(int, brightness);
    QFETCH(QColor, text);
    QCOMPARE(rowFillColor(row, selected, highlight), fill);
    QCOMPARE(rowBrightness(row, selected, highlight), brightness);
    QCOMPARE(rowTextColor(row, selected, highlight), text);
}

// Paints the list and checks pixels, so the fills computed by the painting functions are what the
// view shows.
void TestList::paintedRows()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "", "", ""}, {"Hufe", "", "", ""}, {"Elle", "", "", ""}});
    // The highlight is set for both the active and the inactive group, so the grabbed pixels are
    // the same whether or not the window has focus.
    QPalette p = w.ListBox1->palette();
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 99, 225));
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 99, 225));
    w.ListBox1->setPalette(p);
    w.ListBox1->selectRow(2);
    const QImage image = w.ListBox1->viewport()->grab().toImage();
    // The x lies in the first column, right of its text and left of the grid line, where only the
    // fill is painted.
    const int x = w.ListBox1->columnWidth(0) - 4; // right of the text, left of the grid line
    // Rows are 19 pixels tall: y 2, 21 and 40 lie in rows 0, 1 and 2.
    QCOMPARE(QColor(image.pixel(x, 2)), QColor(200, 255, 255));
    QCOMPARE(QColor(image.pixel(x, 19 + 2)), QColor(230, 230, 230));
    QCOMPARE(QColor(image.pixel(x, 38 + 2)), QColor(0, 99, 225));
    // The selected row's text is drawn in white.
    bool whiteText = false;
    // Searches the left part of the selected row, x 2 to 39 and y 38 to 56, for one white pixel of
    // its text.
    for (int px = 2; px < 40 && !whiteText; ++px)
        for (int py = 38; py < 57; ++py)
            whiteText |= QColor(image.pixel(px, py)) == QColor(255, 255, 255);
    QVERIFY(whiteText);
    // The stripes are the model's: any view of it shows them.
    QCOMPARE(w.entries().index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 230));
    // The model's BackgroundRole and ForegroundRole carry the colours, so any view of the model
    // shows them.
    QCOMPARE(w.entries().index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
}

// A letter key is written as itself; a control character such as 28, the left arrow, is written as
// its number.
void TestList::clipboardErrorPlace_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("letter") << "v" << "Key=v";
    QTest::newRow("left arrow") << QString(QChar(28)) << "Key=28";
}

void TestList::clipboardErrorPlace()
{
    QFETCH(QString, key);
    QFETCH(QString, lastLine);
    // The global function is called with "::", since the test slot of the same name would
    // otherwise be found first; a missing field is written as "nil".
    QCOMPARE(::clipboardErrorPlace(std::nullopt, QString("Abt"), key),
             "Clipboardfunktionen\nFeld=nil\nFeld1=Abt\n" + lastLine);
    QCOMPARE(::clipboardErrorPlace(QString("x"), std::nullopt, "c"), QString("Clipboardfunktionen\nFeld=x\nFeld1=nil\nKey=c"));
}

namespace {
// A field's text with its selection as start and length, or with the cursor position and length 0.
struct FieldState {
    QString text;
    int start;
    int length;
};

// A line edit is read through its selection when there is one and through its cursor otherwise;
// any other field is treated as a text edit.
FieldState stateOf(QWidget* field)
{
    if (auto* le = qobject_cast<QLineEdit*>(field)) {
        if (le->hasSelectedText())
            return {le->text(), le->selectionStart(), int(le->selectionLength())};
        return {le->text(), le->cursorPosition(), 0};
    }
    auto* te = qobject_cast<QTextEdit*>(field);
    const QTextCursor c = te->textCursor();
    // Without a selection the text cursor's start and end both equal its position, so the length
    // is 0.
    return {te->toPlainText(), c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

// Sets the text, then either selects length characters from start or places the cursor at start.
void setState(QWidget* field, const QString& text, int start, int length)
{
    if (auto* le = qobject_cast<QLineEdit*>(field)) {
        le->setText(text);
        // A length of 0 places the cursor, since an empty selection would not move the cursor.
        if (length)
            le->setSelection(start, length);
        else
            le->setCursorPosition(start);
        return;
    }
    auto* te = qobject_cast<QTextEdit*>(field);
    te->setPlainText(text);
    QTextCursor c = te->textCursor();
    c.setPosition(start);
    // The cursor is anchored at start and moved with KeepAnchor, which selects from start to start
    // plus length.
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    te->setTextCursor(c);
}
} // namespace

// Each row: field, its text and selection, the key held with the command key, the clipboard
// before, and the text, selection and clipboard expected after.
void TestList::clipboardKeys_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("expectText");
    QTest::addColumn<int>("expectStart");
    QTest::addColumn<int>("expectLength");
    QTest::addColumn<QString>("clipboardAfter");

    // The same keys are checked on the one-line term field and on the explanation editor.
    for (const char* field : {"EditField1", "EditField2"}) {
        const QString f = QString::fromLatin1(field);
        // Right moves to the end of the text (6 for "Schulz"), Left to its start.
        QTest::newRow(qPrintable(f + " right")) << f << "Schulz" << 2 << 0 << int(Qt::Key_Right) << false << "" << "Schulz" << 6 << 0 << "";
        QTest::newRow(qPrintable(f + " left")) << f << "Schulz" << 4 << 0 << int(Qt::Key_Left) << false << "" << "Schulz" << 0 << 0 << "";
        // A and Shift+A both select all: start 0, length 9 for "Ackermann".
        QTest::newRow(qPrintable(f + " select all")) << f << "Ackermann" << 3 << 0 << int(Qt::Key_A) << false << "" << "Ackermann" << 0 << 9 << "";
        QTest::newRow(qPrintable(f + " shift A")) << f << "Ackermann" << 3 << 0 << int(Qt::Key_A) << true << "" << "Ackermann" << 0 << 9 << "";
        // Cutting "ze" from position 5 of "Schulze" leaves "Schul" with the cursor at 5, and the
        // clipboard holds "ze".
        QTest::newRow(qPrintable(f + " cut")) << f << "Schulze" << 5 << 2 << int(Qt::Key_X) << false << "q" << "Schul" << 5 << 0 << "ze";
        QTest::newRow(qPrintable(f + " copy")) << f << "Schulze" << 1 << 3 << int(Qt::Key_C) << false << "q" << "Schulze" << 1 << 3 << "chu";
        // Pasting "-" at position 3 of "Schulze" gives "Sch-ulze", with the pasted character
        // selected from 3, length 1.
        QTest::newRow(qPrintable(f + " paste")) << f << "Schulze" << 3 << 0 << int(Qt::Key_V) << false << "-" << "Sch-ulze" << 3 << 1 << "-";
        // Pasting replaces the selected "Acker" with "Bauers", which then stays selected, start 0
        // and length 6.
        QTest::newRow(qPrintable(f + " paste over selection")) << f << "Ackermann" << 0 << 5 << int(Qt::Key_V) << false << "Bauers" << "Bauersmann" << 0 << 6 << "Bauers";
    }
    // In the explanation, Right goes to the end of all its lines: 9 letters, the line break and 13
    // letters make 23.
    QTest::newRow("EditField2 right, several lines") << "EditField2" << "Taufzeuge\nbei der Taufe" << 2 << 0 << int(Qt::Key_Right) << false << "" << "Taufzeuge\nbei der Taufe" << 23 << 0 << "";
    // Pasting "19" after "20" gives "2019" with the pasted digits selected from 2.
    QTest::newRow("TextField1 paste digits") << "TextField1" << "20" << 2 << 0 << int(Qt::Key_V) << false << "19" << "2019" << 2 << 2 << "19";
    // The year field keeps only digits and at most four of them: from "1a9x55" the "1" and "9" go
    // in, and the "55" is left out.
    QTest::newRow("TextField1 paste keeps the mask") << "TextField1" << "20" << 2 << 0 << int(Qt::Key_V) << false << "1a9x55" << "2019" << 2 << 2 << "1a9x55";
    // Cutting the first two digits of "2019" leaves "19" and puts "20" on the clipboard.
    QTest::newRow("TextField1 cut") << "TextField1" << "2019" << 0 << 2 << int(Qt::Key_X) << false << "" << "19" << 0 << 0 << "20";
}

// Runs one data row: the field is set up, the key is sent with Ctrl while the platform reports the
// command key down, and text, selection and clipboard are compared.
void TestList::clipboardKeys()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, expectText);
    QFETCH(int, expectStart);
    QFETCH(int, expectLength);
    QFETCH(QString, clipboardAfter);

    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "", "", ""}});
    w.ListBox1->selectRow(0); // the explanation editor is enabled for a selected row
    auto* field = w.findChild<QWidget*>(fieldName);
    QVERIFY(field);
    // The state is set before the signal is connected below, so setting it up is not counted as a
    // change.
    setState(field, text, start, length);
    QApplication::clipboard()->setText(clipboardBefore);
    // Counts every change signal of the field, to catch a shortcut that edits twice.
    int changes = 0;
    if (auto* le = qobject_cast<QLineEdit*>(field))
        connect(le, &QLineEdit::textChanged, this, [&] { ++changes; });
    else
        connect(qobject_cast<QTextEdit*>(field), &QTextEdit::textChanged, this, [&] { ++changes; });

    // The platform's command flag is what the window reads as the command key; it is reset right
    // after the key so later keys in the test are not affected.
    t.platform.command = true;
    Qt::KeyboardModifiers mods = Qt::ControlModifier;
    if (shift)
        mods |= Qt::ShiftModifier;
    QTest::keyClick(field, Qt::Key(key), mods);
    t.platform.command = false;

    const FieldState s = stateOf(field);
    QCOMPARE(s.text, expectText);
    QCOMPARE(s.start, expectStart);
    QCOMPARE(s.length, expectLength);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // One keystroke, one edit: the field's own shortcut did not act again.
    QVERIFY(changes <= 1);
    // Exactly one change when the text differs, none when it is the same.
    QCOMPARE(changes, expectText == text ? 0 : 1);
    QVERIFY(t.platform.notices.isEmpty());
}

// Pasting from an empty clipboard raises one notice per field, and the year field keeps "201".
void TestList::clipboardEmpty()
{
    TestWindow t;
    auto& w = t.open();
    QApplication::clipboard()->clear();
    w.TextField1->setText("201");
    t.platform.command = true;
    // The year field and the term field each raise the same notice.
    QTest::keyClick(w.TextField1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w.EditField1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.platform.notices,
             (QStringList{"Kein Text zum Einfügen verfügbar.", "Kein Text zum Einfügen verfügbar."}));
    QCOMPARE(w.TextField1->text(), QString("201"));
}

void TestList::keysWithoutCommandPassThrough()
{
    TestWindow t;
    auto& w = t.open();
    QApplication::clipboard()->setText("zz");
    w.EditField1->setText("ab");
    // The live key state decides: without it the field handles the keys itself.
    QTest::keyClicks(w.EditField1, "xv");
    // With the command flag unset, "x" and "v" are typed as letters, so the field reads "abxv" and
    // the clipboard keeps "zz".
    QCOMPARE(w.EditField1->text(), QString("abxv"));
    QCOMPARE(QApplication::clipboard()->text(), QString("zz"));
}

// --- editing -------------------------------------------------------------------

void TestList::cellShortcuts_data()
{
    // The same shortcuts inside the list's cell editor, for column 0 (term) or column 1
    // (explanation).
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clipboardBefore"); // "-" stands for an empty clipboard
    QTest::addColumn<QString>("expectText");
    QTest::addColumn<int>("expectStart");
    QTest::addColumn<int>("expectLength");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("notice");
    // Select all in "Ackermann" from cursor 3 selects 0 to 9; the clipboard stays "q".
    QTest::newRow("select all") << 0 << 3 << 0 << int(Qt::Key_A) << "q" << "Ackermann" << 0 << 9 << "q" << "";
    // Cutting 4 characters from position 5 leaves "Acker" and puts "mann" on the clipboard.
    QTest::newRow("cut") << 0 << 5 << 4 << int(Qt::Key_X) << "q" << "Acker" << 5 << 0 << "mann" << "";
    QTest::newRow("copy") << 0 << 0 << 5 << int(Qt::Key_C) << "q" << "Ackermann" << 0 << 5 << "Acker" << "";
    // Pasting "*" at 5 gives "Acker*mann", with the "*" selected.
    QTest::newRow("paste") << 0 << 5 << 0 << int(Qt::Key_V) << "*" << "Acker*mann" << 5 << 1 << "*" << "";
    // An empty clipboard changes nothing and raises the notice "Kein Text verfügbar".
    QTest::newRow("empty clipboard") << 0 << 5 << 0 << int(Qt::Key_V) << "-" << "Ackermann" << 5 << 0 << "-"
                                     << "Kein Text verfügbar";
    // Ctrl+B, a shortcut the cell does not use, leaves text, cursor and clipboard as they were.
    QTest::newRow("other shortcut") << 0 << 2 << 0 << int(Qt::Key_B) << "q" << "Ackermann" << 2 << 0 << "q" << "";
    // "#1\nx" pasted at the end of a term loses its "#" and its line break turns into a space:
    // "Ackermann1 x", with the 3 pasted characters selected.
    QTest::newRow("paste into a term: no # and no line break")
        << 0 << 9 << 0 << int(Qt::Key_V) << "#1\nx" << "Ackermann1 x" << 9 << 3 << "#1\nx" << "";
    // In the explanation cell the same paste keeps the line break: "Ackermann1\nx".
    QTest::newRow("paste into the explanation cell keeps the line break")
        << 1 << 9 << 0 << int(Qt::Key_V) << "#1\nx" << "Ackermann1\nx" << 9 << 3 << "#1\nx" << "";
}

// Opens the cell of row 0 in the given column with the row selected, sets the caret or selection,
// sends one command key and checks editor, clipboard, notices and model.
void TestList::cellShortcuts()
{
    QFETCH(int, column);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, key);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, expectText);
    QFETCH(int, expectStart);
    QFETCH(int, expectLength);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, notice);

    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Ackermann", "Ackermann", "", ""}, {"Pate", "", "", ""}});
    w.ListBox1->selectRow(0);
    w.ListBox1->edit(w.entries().index(0, column));
    QLineEdit* editor = openCellEditor(w.ListBox1);
    QVERIFY(editor);
    // A length of 0 places the cursor instead of selecting nothing.
    if (length)
        editor->setSelection(start, length);
    else
        editor->setCursorPosition(start);
    // "-" in the data stands for an empty clipboard, which setText cannot make.
    if (clipboardBefore == "-")
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(clipboardBefore);
    // Opening the cell editor must not mark the lexicon changed; only the key below may.
    QCOMPARE(w.LexChanged, false);

    t.platform.command = true;
    // The command flag is set for this key only, as the platform's command state.
    QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
    t.platform.command = false;

    QCOMPARE(editor->text(), expectText);
    QCOMPARE(editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition(), expectStart);
    QCOMPARE(int(editor->selectedText().size()), expectLength);
    // An empty clipboard is compared as "-", the same sentinel the data uses.
    QCOMPARE(clipboardBefore == "-" && QApplication::clipboard()->text().isEmpty() ? QString("-")
                                                                                   : QApplication::clipboard()->text(),
             clipboardAfter);
    QCOMPARE(t.platform.notices, notice.isEmpty() ? QStringList{} : QStringList{notice});
    // The cell holds what the editor shows, and every shortcut marks the lexicon changed.
    QCOMPARE(w.entries().cell(0, column), expectText);
    // Even a key that changed nothing, such as Ctrl+B or copy, sets LexChanged.
    QCOMPARE(w.LexChanged, true);
}

// Typing in any of the four cells of the selected row writes into the model at once, and the
// heading and explanation editor follow the edited term and explanation.
void TestList::cellTextMirrors()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "Taufzeuge", "Verwandtschaft", "godfather"}, {"Hufe", "", "", ""}});
    w.ListBox1->selectRow(0);
    const QStringList typed{"Paten", "Taufzeugen", "Verwandtschafts", "godfathers"};
    for (int column = 0; column < 4; ++column) {
        // Cleared before each column, so each column's edit is checked to set LexChanged on its
        // own.
        w.LexChanged = false;
        w.ListBox1->edit(w.entries().index(0, column));
        QLineEdit* editor = openCellEditor(w.ListBox1);
        QVERIFY(editor);
        // end(false) moves the caret to the end without selecting, so the key appends.
        editor->end(false);
        // A key without the command modifier is the editor's own; the change marks the lexicon.
        QTest::keyClick(editor, column == 1 ? Qt::Key_N : Qt::Key_S);
        // The model holds the new letter before Return, so the cell is written while typing.
        QCOMPARE(w.entries().cell(0, column), typed[column].left(typed[column].size() - 1) + (column == 1 ? "n" : "s"));
        QCOMPARE(w.LexChanged, true);
        // From the first edit on, the heading shows the term "Pates".
        QCOMPARE(w.Label3->text(), column == 0 ? QString("Pates") : QString("Pates"));
        // From the explanation column on, the explanation editor shows "Taufzeugen".
        QCOMPARE(w.EditField2->toPlainText(), column >= 1 ? QString("Taufzeugen") : QString("Taufzeuge"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!openCellEditor(w.ListBox1)); // the list ends the edit after the key
    }
    QCOMPARE(tableRows(w.entries()), (QStringList{"Pates|Taufzeugen|Verwandtschafts|godfathers", "Hufe|||"}));
    // The explanation cell of a row that is not the selected one never reaches
    // the editor, which writes into the selected row.
    w.ListBox1->edit(w.entries().index(1, 1));
    // Row 1's explanation is typed into its cell while row 0 stays selected.
    QTest::keyClicks(openCellEditor(w.ListBox1), "Land");
    QCOMPARE(w.entries().cell(1, 1), QString("Land"));
    // The explanation editor keeps row 0's text, and row 0's explanation is unchanged.
    QCOMPARE(w.EditField2->toPlainText(), QString("Taufzeugen"));
    QCOMPARE(w.entries().cell(0, 1), QString("Taufzeugen"));
}

// The file separates fields with "#" and entries with line breaks, so the term cell refuses a
// typed "#" and strips "#" and line breaks from text that arrives otherwise.
void TestList::cellTakesOnlyWhatTheFileCarries()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "", "", ""}});
    w.ListBox1->selectRow(0);
    w.ListBox1->edit(w.entries().index(0, 0));
    QLineEdit* editor = openCellEditor(w.ListBox1);
    // The caret goes to the end so "#n" is appended.
    editor->end(false);
    // A typed "#" is refused with a beep.
    QTest::keyClicks(editor, "#n");
    // The "#" is dropped and the "n" kept: "Paten", with one beep.
    QCOMPARE(editor->text(), QString("Paten"));
    QCOMPARE(t.platform.beeps, 1);
    // Text that arrives otherwise (a drop, the field's own menu) loses its "#" and line breaks.
    editor->insert("a#b\nc");
    // insert() does not emit textEdited, so the test emits it by hand to run the window's handler;
    // "a#b\nc" becomes "ab c".
    emit editor->textEdited(editor->text());
    QCOMPARE(w.entries().cell(0, 0), QString("Patenab c"));

    // Escape gives the cell back the text it had before the edit.
    QTest::keyClick(editor, Qt::Key_Escape);
    // Escape brings back "Pate", the text before the edit, in the model and in the heading.
    QCOMPARE(w.entries().cell(0, 0), QString("Pate"));
    QCOMPARE(w.Label3->text(), QString("Pate"));

    // A term that would read as a title line or the end marker is refused when the edit ends.
    for (const char* refused : {"<title>#A", " <Ende Zeilentabelle> "}) {
        // The whole term is replaced by the refused text so the check at the end of the edit sees
        // it alone.
        w.ListBox1->edit(w.entries().index(0, 0));
        editor = openCellEditor(w.ListBox1);
        editor->selectAll();
        editor->insert(QString::fromLatin1(refused));
        emit editor->textEdited(editor->text());
        // Beeps are counted from here, so each refused term must add exactly one.
        const int beeps = t.platform.beeps;
        QTest::keyClick(editor, Qt::Key_Return);
        // The beep comes when the list ends the edit after Return, hence the wait; the cell keeps
        // "Pate".
        QTRY_COMPARE(t.platform.beeps, beeps + 1);
        QCOMPARE(w.entries().cell(0, 0), QString("Pate"));
    }
    // The same text elsewhere in a term is fine.
    w.ListBox1->edit(w.entries().index(0, 0));
    // "<Title>" at the end of a term is no title line, so it is accepted.
    editor = openCellEditor(w.ListBox1);
    editor->end(false);
    QTest::keyClicks(editor, "<Title>");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!openCellEditor(w.ListBox1));
    QCOMPARE(w.entries().cell(0, 0), QString("Pate<Title>"));
    // Three beeps in all: one for the typed "#" and one for each refused term.
    QCOMPARE(t.platform.beeps, 3);
}

// Shows an entry, checks that the explanation's first line is bold, and that typing writes the
// text back while the caret stays.
void TestList::explanationWriteBackAndBoldFirstLine()
{
    TestWindow t;
    auto& w = t.open();
    // A no-break space, which the entry must keep as it is.
    const QString nbsp = QString(QChar(0x00A0));
    w.entries().setRows({{"Pate", "Taufzeuge\nbei der Taufe", "", ""}, {"Hufe", "Land" + nbsp + "gut", "", ""},
                         {"Elle", "", "", ""}});
    w.ListBox1->selectRow(0);
    QTextDocument* doc = w.EditField2->document();
    QCOMPARE(w.EditField2->toPlainText(), QString("Taufzeuge\nbei der Taufe"));
    QCOMPARE(w.EditField2->font().pixelSize(), 13);
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // goes to position plus 1 to read the character at position.
    auto boldAt = [&](int position) {
        QTextCursor c(doc);
        c.setPosition(position + 1);
        return c.charFormat().fontWeight() >= QFont::Bold;
    };
    // "Taufzeuge" covers positions 0 to 8 and is bold; 10 and 20 lie on the second line and are
    // not.
    QVERIFY(boldAt(0) && boldAt(8));
    QVERIFY(!boldAt(10) && !boldAt(20));
    // Showing an entry changes nothing.
    QCOMPARE(w.LexChanged, false);

    // Typing in the middle changes the entry at once; the caret stays.
    w.EditField2->setFocus();
    // The caret is set to 4, inside "Taufzeuge", so the typed text lands mid-word.
    QTextCursor caret = w.EditField2->textCursor();
    caret.setPosition(4);
    w.EditField2->setTextCursor(caret);
    QTest::keyClicks(w.EditField2, "XY");
    QCOMPARE(w.entries().cell(0, 1), QString("TaufXYzeuge\nbei der Taufe"));
    // After "XY" the caret is at 6, just behind the typed text, and the first line stays bold.
    QCOMPARE(w.EditField2->textCursor().position(), 6);
    QVERIFY(boldAt(4));
    QCOMPARE(w.LexChanged, true);
    // A "#" is refused.
    QTest::keyClicks(w.EditField2, "#");
    // The typed "#" is refused with one beep and the cell is unchanged.
    QCOMPARE(w.entries().cell(0, 1), QString("TaufXYzeuge\nbei der Taufe"));
    QCOMPARE(t.platform.beeps, 1);

    // A no-break space is kept as it is: showing the entry does not change it.
    w.LexChanged = false;
    // Cleared before, so the check below shows that merely showing the entry marks nothing.
    w.ListBox1->selectRow(1);
    QCOMPARE(w.entries().cell(1, 1), "Land" + nbsp + "gut");
    QVERIFY(boldAt(0) && boldAt(7));
    QCOMPARE(w.LexChanged, false);
    // An empty explanation: nothing to make bold, nothing written.
    w.ListBox1->selectRow(2);
    // An empty explanation is shown as empty and writes nothing.
    QCOMPARE(w.EditField2->toPlainText(), QString());
    QCOMPARE(w.LexChanged, false);
    // With no row selected nothing is written.
    w.ListBox1->clearSelection();
    // With no row selected the editor's text goes into no row, and the three rows stay as before.
    w.EditField2->setPlainText("frei");
    QCOMPARE(tableRows(w.entries()).join(";"), "Pate|TaufXYzeuge\nbei der Taufe||;Hufe|Land" + nbsp + "gut||;Elle|||");
}

// Until a row is selected the explanation editor is disabled, so nothing typed can change row 0
// unseen.
void TestList::explanationEditorWaitsForASelection()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n"));
    auto& w = t.open();
    // Nothing selected yet: nothing to type into, so row 0 cannot be changed unseen.
    QVERIFY(!w.EditField2->isEnabled());
    // Only a selection enables it.
    w.ListBox1->selectRow(0);
    QVERIFY(w.EditField2->isEnabled());
}

// An editor change not yet written back must still reach its own row when a click on another row
// takes the focus.
void TestList::explanationFocusLossBeforeClick()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "Taufzeuge", "", ""}, {"Hufe", "Land", "", ""}});
    w.ListBox1->selectRow(0);
    QApplication::setActiveWindow(&w);
    w.EditField2->setFocus();
    QVERIFY(w.EditField2->hasFocus());
    {
        // An edit that has not been written back yet (as by an input method).
        const QSignalBlocker quiet(w.EditField2);
        // The signal blocker keeps textChanged from firing, so "Taufpate" stands only in the
        // editor and not yet in the model.
        w.EditField2->setPlainText("Taufpate");
    }
    // The click on row 1 must first write "Taufpate" into row 0, then switch the row.
    QTest::mouseClick(w.ListBox1->viewport(), Qt::LeftButton, {}, w.ListBox1->visualRect(w.entries().index(1, 0)).center());
    QCOMPARE(w.CellRow, qint64(1));
    QCOMPARE(tableRows(w.entries()), (QStringList{"Pate|Taufpate||", "Hufe|Land||"}));
    QCOMPARE(w.LexChanged, true);
}

// Both texts exceed kEditableExplanation: one has characters/10 chunks of 10 characters plus
// "Anfang\n" and "Ende", the other has lines "ab" lines plus two more.
void TestList::longExplanationShownCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("too many characters")
        << "Anfang\n" + QStringLiteral("abcdefghi ").repeated(kEditableExplanation.characters / 10) + "Ende";
    // "ab\n" repeated lines times with "Anfang\n" before and "Ende" after makes two lines beyond
    // the limit.
    QTest::newRow("too many lines") << "Anfang\n" + QStringLiteral("ab\n").repeated(kEditableExplanation.lines) + "Ende";
}

void TestList::longExplanationShownCut()
{
    // An explanation too long for the editor is shown cut and read-only; the
    // entry keeps it whole through clicks, keys and a save.
    QFETCH(QString, text);
    // The second row is a normal entry, used at the end to check that editing works again.
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Abschrift", text, "", ""}, {"Pate", "Taufzeuge\nbei der Taufe", "", ""}});
    w.ListBox1->selectRow(0);
    const QString shown = w.EditField2->toPlainText();
    // The editor is read-only but enabled, so it can still be scrolled and focused.
    QVERIFY(w.EditField2->isReadOnly());
    QVERIFY(w.EditField2->isEnabled());
    QVERIFY(shown.startsWith("Anfang\n"));
    QVERIFY(shown.endsWith("\n" + QString::fromUtf16(kCutNotice)));
    // What is shown starts as the entry does, ends with kCutNotice on its own line, and is shorter
    // than the entry.
    QVERIFY(shown.size() < text.size());

    QApplication::setActiveWindow(&w);
    w.EditField2->setFocus();
    QVERIFY(w.EditField2->hasFocus());
    w.EditField2->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.EditField2, "xy");
    QTest::keyClick(w.EditField2, Qt::Key_Backspace);
    QTest::keyClick(w.EditField2, Qt::Key_Return);
    QApplication::clipboard()->setText("eingefügt");
    // Typing, Return, select all, paste and cut are all tried; none may change what is shown.
    t.platform.command = true;
    QTest::keyClick(w.EditField2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.EditField2, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.EditField2->toPlainText(), shown);
    QTest::keyClick(w.EditField2, Qt::Key_X, Qt::ControlModifier);
    t.platform.command = false;
    QCOMPARE(w.EditField2->toPlainText(), shown);
    w.EditField1->setFocus(); // out of the editor
    QVERIFY(!w.EditField2->hasFocus());
    // Leaving the editor must not write the cut text back: the cell is still the whole text, no
    // undo step was made and the lexicon is not marked.
    QVERIFY(w.entries().cell(0, 1) == text);
    QCOMPARE(w.undoStack().count(), 0);
    QCOMPARE(w.LexChanged, false);

    // The save writes the whole explanation, checked by reading the file back and comparing length
    // and text.
    w.FileLexikonSichern();
    QFile saved(*w.LexikonDatei);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const LexiconContent content = parseLexicon(saved.readAll());
    QCOMPARE(content.rows.size(), 2);
    QCOMPARE(content.rows[0].cell(1).size(), text.size());
    QVERIFY(content.rows[0].cell(1) == text);
    QVERIFY(w.entries().cell(0, 1) == text);

    // A normal entry is editable again, whole.
    QTest::mouseClick(w.ListBox1->viewport(), Qt::LeftButton, {},
                      w.ListBox1->visualRect(w.entries().index(1, 0)).center());
    // A real click selects row 1, which leaves read-only mode and shows the full text.
    QCOMPARE(selectedRows(w), QList<int>{1});
    // Typing "n" into it changes row 1 only, while row 0 keeps its long text.
    QVERIFY(!w.EditField2->isReadOnly());
    QCOMPARE(w.EditField2->toPlainText(), QString("Taufzeuge\nbei der Taufe"));
    typeExplanation(w, "n");
    QCOMPARE(w.entries().cell(1, 1), QString("Taufzeuge\nbei der Taufen"));
    QVERIFY(w.entries().cell(0, 1) == text);
}

// CellRow names the entry, not a place: after a sort it points to where "d" now stands, and the
// explanation editor writes there.
void TestList::cellRowFollowsReordering()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"a", "1", "", ""}, {"b", "2", "", ""}, {"c", "3", "", ""}, {"d", "4", "", ""}});
    w.ListBox1->selectRow(3);
    w.ListBox1_HeaderPressed(0); // ascending: no move
    w.ListBox1_HeaderPressed(0); // descending: "d" moves to row 0
    // The first press sorts ascending, in which a to d already stand; the second reverses, putting
    // "d" in row 0.
    QCOMPARE(w.CellRow, qint64(0));
    // The explanation editor writes into "d", wherever it stands.
    w.EditField2->setPlainText("vier");
    // The editor writes "vier" into row 0, where "d" stands now.
    QCOMPARE(w.entries().cell(0, 1), QString("vier"));
    w.FileLexikonSichern();
    // The save sorts by term ascending, moving "d" back to row 3, and CellRow follows it.
    QCOMPARE(w.CellRow, qint64(3));
    QCOMPARE(w.entries().cell(3, 0), QString("d"));
}

// A new row is appended at the end of 100 rows, becomes the only selection and opens its term for
// typing in view.
void TestList::newRow()
{
    TestWindow t;
    auto& w = t.open();
    QList<EntryRow> rows;
    // The terms "Begriff000" to "Begriff099" are padded to three digits.
    for (int i = 0; i < 100; ++i)
        rows.append({QStringLiteral("Begriff%1").arg(i, 3, 10, QLatin1Char('0')), "", "", ""});
    w.entries().setRows(rows);
    w.ListBox1->selectRow(5);
    // Rows 5 and 7 are selected, so the test sees the new row replace a selection of two.
    w.ListBox1->selectionModel()->select(w.entries().index(7, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(w.neu, Qt::LeftButton);
    QCOMPARE(w.entries().count(), 101);
    QCOMPARE(w.entries().cell(100, 0), QString());
    QCOMPARE(w.LexChanged, true);
    // The new row alone is selected: the heading and the editor are its own.
    QCOMPARE(selectedRows(w), QList<int>{100});
    // CellRow, heading and editor belong to the new, empty row 100.
    QCOMPARE(w.CellRow, qint64(100));
    QCOMPARE(w.Label3->text(), QString());
    QCOMPARE(w.EditField2->toPlainText(), QString());
    QVERIFY(w.EditField2->isEnabled());
    // The new term is open for typing, and in view.
    QLineEdit* editor = openCellEditor(w.ListBox1);
    QVERIFY(editor);
    // The editor covers row 100's term cell.
    QCOMPARE(editor->geometry(), w.ListBox1->visualRect(w.entries().index(100, 0)));
    QTest::keyClicks(editor, "Zunft");
    QCOMPARE(w.Label3->text(), QString("Zunft"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!openCellEditor(w.ListBox1));
    QCOMPARE(w.entries().cell(100, 0), QString("Zunft"));

    // Two new rows left empty vanish from the file.
    w.NeueZeile();
    // Two more empty rows make 103 in the table.
    w.NeueZeile();
    QCOMPARE(w.entries().count(), 103);
    w.FileLexikonSichern();
    QFile f(t.appDir.filePath("Lexikon.LEX"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The save drops the two empty rows: 101 entry lines plus the file's 2 further lines.
    QCOMPARE(f.readAll().count('\n'), 2 + 101);
}

// Searched for "Kossäte", a term not in the lexicon, the list stands on "Krämer"; the new entry's
// explanation must go into the new row and not into "Krämer".
void TestList::newRowThenExplanation()
{
    // Searched for a term the lexicon lacks, the list stands on its
    // neighbour; the new entry's explanation must not go into that one.
    TestWindow t;
    // Two entries, "Krämer" and "Küster", with no "Kossäte" between them.
    t.write("Lexikon.LEX", lexFile("Krämer#Händler#Beruf#grocer, shopkeeper\nKüster#Kirchendiener#Beruf#sexton\n"));
    auto& w = t.open();
    // typeText is needed here because the term holds an "ä".
    typeText(w.EditField1, "Kossäte");
    QCOMPARE(w.Label3->text(), QString("Krämer"));
    w.findChild<QAction*>("EditNeueZeile")->trigger();
    QLineEdit* editor = openCellEditor(w.ListBox1);
    QVERIFY(editor);
    typeText(editor, "Kossäte");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!openCellEditor(w.ListBox1));
    // Once the edit ends, the heading shows the new term, so the explanation editor now serves the
    // new row.
    QCOMPARE(w.Label3->text(), QString("Kossäte"));
    typeExplanation(w, "Kleinbauer");
    w.FileLexikonSichern();
    QFile f(t.appDir.filePath("Lexikon.LEX"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The saved file lists the new entry first, sorted by term, with its explanation and empty
    // third and fourth fields.
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QString::fromUtf8(lexFile("Kossäte#Kleinbauer##\nKrämer#Händler#Beruf#grocer, shopkeeper\n"
                                       "Küster#Kirchendiener#Beruf#sexton\n")));
    // Undone, the new row goes and the rows before it are shown again.
    while (w.undoStack().canUndo())
        w.Rueckgaengig();
    // Every step undone, the two original rows are back and the editor shows the explanation of
    // the row CellRow names.
    QCOMPARE(tableRows(w.entries()), (QStringList{"Krämer|Händler|Beruf|grocer, shopkeeper", "Küster|Kirchendiener|Beruf|sexton"}));
    QCOMPARE(w.EditField2->toPlainText(), w.entries().cell(w.CellRow, 1));
}

// Deleting rows 2, 5 and 7 of ten leaves seven rows; the row now standing where the first deleted
// one stood is selected.
void TestList::deleteRows()
{
    TestWindow t;
    auto& w = t.open();
    QList<EntryRow> rows;
    for (int i = 0; i < 10; ++i)
        rows.append({QString::number(i), "", "", ""});
    w.entries().setRows(rows);
    // Each selected row spans columns 0 to 3.
    QItemSelection selection;
    for (int r : {2, 5, 7})
        selection.select(w.entries().index(r, 0), w.entries().index(r, 3));
    w.ListBox1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(w.loeschen->text(), QString("Zeilen löschen"));
    QTest::mouseClick(w.loeschen, Qt::LeftButton);
    QCOMPARE(tableRows(w.entries()), (QStringList{"0|||", "1|||", "3|||", "4|||", "6|||", "8|||", "9|||"}));
    QCOMPARE(w.LexChanged, true);
    // Label2 shows the number of rows left, 7.
    QCOMPARE(w.Label2->text(), QString("7"));
    // The row now standing where the first removed one stood is selected.
    QCOMPARE(w.CellRow, qint64(2));
    // Row 2 now holds "3", the row after the first one deleted.
    QCOMPARE(w.Label3->text(), QString("3"));

    // One row; at the end the last row is selected next.
    w.ListBox1->selectRow(6);
    // Row 6 is the last and holds "9"; after its deletion the last row, "8", is selected.
    w.loeschen_Action();
    QCOMPARE(w.entries().count(), 6);
    QCOMPARE(w.Label3->text(), QString("8"));

    // The menu form with nothing selected removes nothing and marks the lexicon changed.
    w.ListBox1->clearSelection();
    // With nothing selected the button is disabled, but the menu command can still be run.
    QVERIFY(!w.loeschen->isEnabled());
    w.LexChanged = false;
    // ZeilenLoeschen removes no row and still sets LexChanged.
    w.ZeilenLoeschen();
    QCOMPARE(w.entries().count(), 6);
    QCOMPARE(w.LexChanged, true);

    // Deleting every row leaves the editor empty and disabled.
    w.ListBox1->selectAll();
    // Deleting all rows leaves CellRow -1 and the editor and delete button disabled.
    w.ZeilenLoeschen();
    QCOMPARE(w.entries().count(), 0);
    QCOMPARE(w.CellRow, qint64(-1));
    QVERIFY(!w.EditField2->isEnabled());
    QVERIFY(!w.loeschen->isEnabled());
}

// A right-click on the list, a label, free space or a button opens the same platform menu of three
// duplicate commands; text fields keep their own menu.
void TestList::contextMenuEverywhere()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Abt", "", "", ""}, {"abt", "", "", ""}, {"Pate", "", "", ""}});
    // The three item texts as popUp joins them, with "|".
    const QString items = "Nächster doppelter Begriff|Entferne Doppelte Begriffe|Entferne doppelte Einträge";
    // The event is sent straight to the widget with local and global positions.
    auto rightClick = [&](QWidget* widget, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    };
    // On the list, a label, empty space between the controls, a button.
    for (QWidget* widget : std::initializer_list<QWidget*>{w.ListBox1->viewport(), w.Label2, w.centralWidget(), w.neu}) {
        // An empty answer closes each menu without a choice and keeps unexpected empty.
        t.platform.menuAnswers << "";
        rightClick(widget, QPoint(3, 3));
    }
    // Four menus, one per widget, all with the same items.
    QCOMPARE(t.platform.menus, QStringList(4, items));
    // By keyboard.
    t.platform.menuAnswers << "" << "";
    // Two answers for the two menus opened by keyboard below.
    w.ListBox1->setFocus();
    // Shift+F10 opens the menu like the menu key does.
    QTest::keyClick(w.ListBox1, Qt::Key_F10, Qt::ShiftModifier);
    // Last, a key without Shift: Qt keeps the modifiers of the last key pressed.
    QTest::keyClick(w.ListBox1, Qt::Key_Menu);
    // Both keys opened the menu: six in all.
    QCOMPARE(t.platform.menus.size(), 6);
    // A text field keeps its own menu.
    rightClick(w.EditField1, QPoint(3, 3));
    // The text field's own menu does not go through the platform, so the count stays 6.
    QCOMPARE(t.platform.menus.size(), 6);
    QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    // That menu is a real pop-up and is closed, so it does not take the clicks that follow.
    QApplication::activePopupWidget()->close();

    // The chosen item runs its command.
    t.platform.menuAnswers << "Nächster doppelter Begriff";
    // "Abt" and "abt" are a duplicate pair ignoring case; the first command selects row 0 without
    // a beep.
    rightClick(w.ListBox1->viewport(), QPoint(3, 3));
    QCOMPARE(w.CellRow, qint64(0));
    QCOMPARE(t.platform.beeps, 0);
    // A second search finds no further pair, beeps and leaves the selection on row 0.
    t.platform.menuAnswers << "Nächster doppelter Begriff";
    rightClick(w.ListBox1->viewport(), QPoint(3, 3));
    QCOMPARE(t.platform.beeps, 1); // no further pair: the selection stays
    QCOMPARE(w.CellRow, qint64(0));
}

// Removing duplicate terms keeps the first of each term ignoring case, sorts by term, and keeps
// the selection on its entry.
void TestList::removeDuplicatesInWindow()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Zunft", "", "", ""}, {"Abt", "Kloster", "", ""}, {"abt", "x", "", ""},
                         {"Pate", "Taufzeuge", "", ""}, {"Abt", "y", "", ""}});
    // Row 3 holds "Pate", which must stay selected after the removal.
    w.ListBox1->selectRow(3); // "Pate"
    QCOMPARE(w.Label3->text(), QString("Pate"));
    w.LexChanged = false;
    // "Abt", "abt" and "Abt" share one term; only "Abt|Kloster", the first of them, stays.
    w.removeDuplicates(Duplicate::Term);
    QCOMPARE(tableRows(w.entries()), (QStringList{"Abt|Kloster||", "Pate|Taufzeuge||", "Zunft|||"}));
    QCOMPARE(w.LexChanged, true);
    QCOMPARE(w.Label2->text(), QString("3"));
    // The selection stays on its entry; the header shows the order by term.
    QCOMPARE(w.Label3->text(), QString("Pate"));
    // "Pate" is now in row 1 of the three rows left, and the header shows the sort by term.
    QCOMPARE(w.CellRow, qint64(1));
    QCOMPARE(w.ListBox1->horizontalHeader()->sortIndicatorSection(), 0);

    // Nothing to remove: the table is sorted and the lexicon not marked.
    w.LexChanged = false;
    // Two rows, no duplicates, out of order.
    w.entries().setRows({{"b", "", "", ""}, {"a", "", "", ""}});
    // The removal sorts them to "a", "b" but removes nothing.
    w.removeDuplicates(Duplicate::Entry);
    QCOMPARE(tableRows(w.entries()), (QStringList{"a|||", "b|||"}));
    // A sort with nothing removed does not mark the lexicon changed.
    QCOMPARE(w.LexChanged, false);
}

// --- undo and redo ------------------------------------------------------------

namespace {
// Five entries that the duplicate commands treat differently: "Hufe" and "hufe" are equal entries
// ignoring case, while the two "Pate" rows share the term but differ in the rest.
const QStringList kUndoRows{"Pate|Taufzeuge|m|godfather", "Hufe|Land|f|hide", "Elle|Maß|f|ell", "hufe|Land|f|hide",
                            "Pate|Pfarrer|m|priest"};

// The rows joined by "#" as in the file, each ending in a line break, inside lexFile.
QByteArray undoFile()
{
    QByteArray body;
    for (const QString& row : kUndoRows)
        body += row.toUtf8().replace('|', '#') + '\n';
    // lexFile adds the lines the file needs around the entries.
    return lexFile(body);
}

} // namespace

// Each case runs one command on the same file, then undo, redo, undo and redo, checking the rows,
// the undo and redo texts, the selection and LexChanged each time.
void TestList::undoEachStep()
{
    // after is the table after the command, step the undo text, selectedAfterUndo the rows
    // selected after undoing it.
    struct Case {
        const char* name;
        std::function<void(TestWindow&, class Lexikon&)> act;
        QStringList after;
        QString step;
        QList<int> selectedAfterUndo;
    };
    // In the delete and duplicate cases the rows selected after the undo are the rows brought
    // back, e.g. rows 0 and 3 for the two deleted.
    const QList<Case> cases{
        {"cell edit", [](TestWindow&, class Lexikon& w) { w.ListBox1->selectRow(2); editCell(w, 2, 0, "n"); },
         {"Pate|Taufzeuge|m|godfather", "Hufe|Land|f|hide", "Ellen|Maß|f|ell", "hufe|Land|f|hide",
          "Pate|Pfarrer|m|priest"},
         "Zelle bearbeiten", {2}},
        {"explanation typing",
         [](TestWindow&, class Lexikon& w) {
             w.ListBox1->selectRow(1);
             typeExplanation(w, "gut");
             w.ListBox1->setFocus();
         },
         {"Pate|Taufzeuge|m|godfather", "Hufe|Landgut|f|hide", "Elle|Maß|f|ell", "hufe|Land|f|hide",
          "Pate|Pfarrer|m|priest"},
         "Erklärung bearbeiten", {1}},
        {"new row",
         [](TestWindow&, class Lexikon& w) {
             w.ListBox1->selectRow(0);
             w.NeueZeile();
             QTest::keyClick(openCellEditor(w.ListBox1), Qt::Key_Escape);
         },
         kUndoRows + QStringList{"|||"}, "Neue Zeile", {4}},
        {"delete rows",
         [](TestWindow&, class Lexikon& w) {
             w.ListBox1->selectRow(0);
             w.ListBox1->selectionModel()->select(w.entries().index(3, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
             w.findChild<QAction*>("EditZeileLoeschen")->trigger();
         },
         {"Hufe|Land|f|hide", "Elle|Maß|f|ell", "Pate|Pfarrer|m|priest"}, "Zeile löschen", {0, 3}},
        {"remove duplicate terms", [](TestWindow&, class Lexikon& w) { w.removeDuplicates(Duplicate::Term); },
         {"Elle|Maß|f|ell", "Hufe|Land|f|hide", "Pate|Taufzeuge|m|godfather"}, "Entferne Doppelte Begriffe",
         {3, 4}},
        {"remove duplicate entries", [](TestWindow&, class Lexikon& w) { w.removeDuplicates(Duplicate::Entry); },
         {"Elle|Maß|f|ell", "Hufe|Land|f|hide", "Pate|Taufzeuge|m|godfather", "Pate|Pfarrer|m|priest"},
         "Entferne doppelte Einträge", {3}},
        {"merge",
         [](TestWindow& t, class Lexikon& w) {
             t.platform.openAnswers << t.write(t.desktop.filePath("zwei.lex"), lexFile("Abt#Vorsteher##\nElle#Maß#f#ell\n"));
             w.LexikonHinzufuegen();
         },
         {"Abt|Vorsteher||", "Elle|Maß|f|ell", "Hufe|Land|f|hide", "Pate|Taufzeuge|m|godfather",
          "Pate|Pfarrer|m|priest"},
         "Lexikon hinzufügen", {3}},
        {"header click", [](TestWindow&, class Lexikon& w) { w.ListBox1_HeaderPressed(3); },
         {"Elle|Maß|f|ell", "Pate|Taufzeuge|m|godfather", "Hufe|Land|f|hide", "hufe|Land|f|hide",
          "Pate|Pfarrer|m|priest"},
         "Sortieren", {}},
        {"drag",
         [](TestWindow&, class Lexikon& w) {
             w.ListBox1->selectRow(4);
             std::unique_ptr<QMimeData> mime(w.entries().mimeData({w.entries().index(4, 0)}));
             w.entries().dropMimeData(mime.get(), Qt::MoveAction, 0, 0, {});
         },
         {"Pate|Pfarrer|m|priest", "Pate|Taufzeuge|m|godfather", "Hufe|Land|f|hide", "Elle|Maß|f|ell",
          "hufe|Land|f|hide"},
         "Zeilen verschieben", {4}},
    };
    // Each case gets a fresh window on the same file.
    for (const Case& c : cases) {
        TestWindow t;
        t.write("Lexikon.LEX", undoFile());
        auto& w = t.open();
        // QVERIFY2 is used with the case's name, so a failure tells which command failed.
        QVERIFY2(tableRows(w.entries()) == kUndoRows, c.name);
        QCOMPARE(actionText(w, "EditUndo"), QString("-Rückgängig"));
        // Before the command the undo action is disabled; after it, its text names the step and
        // redo is disabled.
        c.act(t, w);
        QVERIFY2(tableRows(w.entries()) == c.after, c.name);
        QCOMPARE(actionText(w, "EditUndo"), "+Rückgängig: " + c.step);
        QCOMPARE(actionText(w, "EditRedo"), QString("-Wiederherstellen"));

        // Undo through the menu action: rows, selection and count are back as loaded.
        w.findChild<QAction*>("EditUndo")->trigger();
        QVERIFY2(tableRows(w.entries()) == kUndoRows, c.name);
        QVERIFY2(selectedRows(w) == c.selectedAfterUndo, c.name);
        // Undoing the only step returns to the state as loaded, so LexChanged is false again.
        QVERIFY2(!w.LexChanged, c.name); // back at the file as loaded
        QCOMPARE(actionText(w, "EditUndo"), QString("-Rückgängig"));
        QCOMPARE(actionText(w, "EditRedo"), "+Wiederherstellen: " + c.step);
        QCOMPARE(w.Label2->text(), QString::number(kUndoRows.size()));

        // Redo gives the command's rows again and marks the lexicon changed.
        w.findChild<QAction*>("EditRedo")->trigger();
        QVERIFY2(tableRows(w.entries()) == c.after, c.name);
        QVERIFY2(w.LexChanged, c.name);
        QCOMPARE(w.Label2->text(), QString::number(c.after.size()));
        // Undo and redo again give the same rows: nothing was lost on the way.
        w.Rueckgaengig();
        // A second round of undo and redo must give the same rows as the first.
        QVERIFY2(tableRows(w.entries()) == kUndoRows, c.name);
        w.Wiederherstellen();
        QVERIFY2(tableRows(w.entries()) == c.after, c.name);
    }
}

// Typing in the explanation editor is grouped into bursts, each one undo step; a pause, another
// entry or leaving the editor ends a burst.
void TestList::typingBursts()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\nHufe#Land\n"));
    auto& w = t.open();
    QUndoStack& stack = w.undoStack();
    w.ListBox1->selectRow(0);
    typeExplanation(w, "ab");
    // "ab" typed in one burst is one step, and the TypingPause timer runs to end the burst later.
    QCOMPARE(stack.count(), 1);
    QVERIFY(w.findChild<QTimer*>("TypingPause")->isActive());
    // endTypingBurst stands in for the pause, so the next letter starts a new step.
    w.endTypingBurst(); // a pause
    QTest::keyClicks(w.EditField2, "c");
    QCOMPARE(stack.count(), 2);
    // Typed and taken back within a burst: no step.
    QTest::keyClicks(w.EditField2, "d");
    // "d" typed and taken back by Backspace in the same burst adds no step.
    QTest::keyClick(w.EditField2, Qt::Key_Backspace);
    // Still two steps: "ab" and "c".
    QCOMPARE(stack.count(), 2);
    // Another entry, and leaving the editor, end a burst.
    w.ListBox1->selectRow(1);
    // Selecting row 1 ended the last burst; "x" is typed, then leaving the editor ends that burst.
    typeExplanation(w, "x");
    w.ListBox1->setFocus();
    typeExplanation(w, "y");
    // Four steps: "ab", "c", "x" and "y".
    QCOMPARE(stack.count(), 4);
    QCOMPARE(tableRows(w.entries()), (QStringList{"Pate|Taufzeugeabc||", "Hufe|Landxy||"}));

    // Ctrl+Z in the editor undoes its typing first, then the steps before it.
    QTest::keyClick(w.EditField2, Qt::Key_Z, Qt::ControlModifier);
    // The first Ctrl+Z takes back only "y".
    QCOMPARE(w.entries().cell(1, 1), QString("Landx"));
    QCOMPARE(w.EditField2->toPlainText(), QString("Landx"));
    // Two more undo "x" and "c".
    QTest::keyClick(w.EditField2, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w.EditField2, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tableRows(w.entries()), (QStringList{"Pate|Taufzeugeab||", "Hufe|Land||"}));
    // The undo of "c" moves the selection back to row 0, the row that step changed.
    QCOMPARE(selectedRows(w), QList<int>{0});
    QCOMPARE(w.EditField2->toPlainText(), QString("Taufzeugeab"));
    // Ctrl+Shift+Z redoes "c".
    QTest::keyClick(w.EditField2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // A key without modifier follows, so no modifier stays held for the next keys.
    QTest::keyClick(w.EditField2, Qt::Key_End);
    QCOMPARE(w.entries().cell(0, 1), QString("Taufzeugeabc"));
    // Typing after an undo starts a new step; the undone ones are gone.
    QTest::keyClicks(w.EditField2, "!");
    // New typing after undoing drops the redo steps, leaving three: "ab", "c" and "!".
    QCOMPARE(stack.count(), 3);
    QCOMPARE(stack.undoText(), QString("Erklärung bearbeiten"));
}

namespace {
// Outside a cell edit, with a row selected, the heading and the explanation
// editor show the entry CellRow names, which is the first selected row.
QString shownEntryMismatch(class Lexikon& w)
{
    // Returns an empty string when nothing is selected or everything agrees, otherwise a message
    // naming the first disagreement.
    const QList<int> selected = selectedRows(w);
    if (selected.isEmpty())
        return QString();
    // CellRow is checked first, since the heading and the editor are read from the row it names.
    if (w.CellRow != selected.first())
        return QStringLiteral("CellRow %1, first selected row %2").arg(w.CellRow).arg(selected.first());
    if (w.Label3->text() != w.entries().cell(w.CellRow, 0))
        return "heading " + w.Label3->text() + " on " + w.entries().cell(w.CellRow, 0);
    if (w.EditField2->toPlainText() != w.entries().cell(w.CellRow, 1))
        return "editor " + w.EditField2->toPlainText() + " on " + w.entries().cell(w.CellRow, 1);
    return QString();
}
} // namespace

// Each command runs on a fresh window whose selection is rows 0 and 2; focusing the editor and
// then the list must not write the old explanation into another row.
void TestList::editorFollowsFirstSelectedRow()
{
    // Two rows selected; each command moves another entry to the top of the
    // selection. Clicking into the editor and out again must change nothing.
    const QByteArray file = lexFile("Zunft#Zunftgenossenschaft##\nAhne#Vorfahr##\nAhnentafel#Liste der Vorfahren##\n"
                                    "ahne#Vorfahr##\n");
    // Each command is paired with its name for failure messages.
    const QList<QPair<const char*, std::function<void(TestWindow&, class Lexikon&)>>> commands{
        {"sort by Deutsch", [](TestWindow&, class Lexikon& w) { w.ListBox1->horizontalHeader()->sectionClicked(1); }},
        {"save", [](TestWindow&, class Lexikon& w) { w.FileLexikonSichern(); }},
        {"merge",
         [](TestWindow& t, class Lexikon& w) {
             t.platform.openAnswers << t.write(t.desktop.filePath("zwei.lex"), lexFile("Abt#Vorsteher##\n"));
             w.LexikonHinzufuegen();
         }},
        {"remove duplicate terms", [](TestWindow&, class Lexikon& w) { w.removeDuplicates(Duplicate::Term); }},
        {"remove duplicate entries", [](TestWindow&, class Lexikon& w) { w.removeDuplicates(Duplicate::Entry); }},
        {"undo and redo",
         [](TestWindow&, class Lexikon& w) {
             w.ListBox1_HeaderPressed(1);
             w.Rueckgaengig();
             w.Wiederherstellen();
         }},
        {"drag",
         [](TestWindow&, class Lexikon& w) {
             std::unique_ptr<QMimeData> mime(w.entries().mimeData({w.entries().index(2, 0)}));
             w.entries().dropMimeData(mime.get(), Qt::MoveAction, 0, 0, {});
         }},
        {"delete", [](TestWindow&, class Lexikon& w) { w.loeschen_Action(); }},
    };
    for (const auto& [name, command] : commands) {
        TestWindow t;
        t.write("Lexikon.LEX", file);
        auto& w = t.open();
        // Zunft and Ahnentafel: each command puts Ahnentafel first.
        w.ListBox1->selectRow(0);
        // Row 2, "Ahnentafel", is added to the selection of row 0, "Zunft", which stays the row
        // shown.
        w.ListBox1->selectionModel()->select(w.entries().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Before the command the editor shows Zunft's explanation.
        QCOMPARE(w.EditField2->toPlainText(), QString("Zunftgenossenschaft"));
        command(t, w);
        // After the command, heading, editor and CellRow must agree with the first selected row.
        QVERIFY2(shownEntryMismatch(w).isEmpty(), qPrintable(name + QStringLiteral(": ") + shownEntryMismatch(w)));
        const QStringList rows = tableRows(w.entries());
        // A focus change into the editor and out again, with the rows compared before and after.
        QApplication::setActiveWindow(&w);
        w.EditField2->setFocus();
        w.ListBox1->setFocus();
        // If the editor still held another row's text, leaving it would have written that text.
        QVERIFY2(tableRows(w.entries()) == rows, name);
    }
}

// Tab, Shift+Tab, the arrow keys and F2 work in the list, and an F2 edit is one undo step.
void TestList::keyboardInTheList()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Ahne#Vorfahr##\nPate#Taufzeuge##\n"));
    auto& w = t.open();
    QApplication::setActiveWindow(&w);
    w.ListBox1->setFocus();
    // Setting the current cell to row 1, column 2 also selects row 1.
    w.ListBox1->setCurrentIndex(w.entries().index(1, 2));
    QCOMPARE(selectedRows(w), QList<int>{1});
    // Tab leaves the list for the explanation, Shift+Tab for the search button.
    QTest::keyClick(w.ListBox1, Qt::Key_Tab);
    // Tab moves to the explanation editor, Shift+Tab to the search button; neither changes the
    // selection.
    QVERIFY(w.EditField2->hasFocus());
    w.ListBox1->setFocus();
    QTest::keyClick(w.ListBox1, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(w.SuchenButton->hasFocus());
    QCOMPARE(selectedRows(w), QList<int>{1});
    // The arrow keys move between cells; F2 opens the current one as a
    // double-click does, and its edit is one step.
    w.ListBox1->setFocus();
    // Left moves from column 2 to column 1, and F2 opens that cell.
    QTest::keyClick(w.ListBox1, Qt::Key_Left);
    QTest::keyClick(w.ListBox1, Qt::Key_F2);
    QCOMPARE(w.CellColumn, qint64(1));
    QLineEdit* editor = openCellEditor(w.ListBox1);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("Taufzeuge"));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "n");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!openCellEditor(w.ListBox1));
    QCOMPARE(w.entries().cell(1, 1), QString("Taufzeugen"));
    // The edit is one undo step, "Zelle bearbeiten", and the explanation editor shows the new
    // text.
    QCOMPARE(w.undoStack().undoText(), QString("Zelle bearbeiten"));
    QCOMPARE(w.EditField2->toPlainText(), QString("Taufzeugen"));
}

namespace {
// An independent model of the table for the random editing test: rows of
// four texts, changed by each command as a user expects, with its own undo
// history of whole tables.
struct TableModel {
    using Rows = QList<QStringList>;
    // The table as four texts per row, in list order.
    Rows rows;
    // Each command that changed the table pushes the whole table before it; undo pops the last.
    QList<Rows> undo;
    // Filled by undo, emptied by any later change, as a window's undo history does.
    QList<Rows> redo;

    // Texts of the test are ASCII letters: the list's order is that of the
    // upper-case texts, stable, also descending.
    void sort(int column, bool ascending)
    {
        // Stable, so rows with equal keys keep their order; descending compares the other way
        // round without reversing equal rows.
        std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
            const QString x = a[column].toUpper();
            const QString y = b[column].toUpper();
            return ascending ? x < y : y < x;
        });
    }
    // Rows that repeat the row above them go; the first of each run stays.
    void removeRepeats(bool wholeEntry)
    {
        // Compares each row only with the last row kept, so only neighbours count; callers sort
        // first.
        Rows kept;
        for (const QStringList& row : rows) {
            // The key is the term, or the four texts joined, both upper-cased.
            const auto key = [&](const QStringList& r) { return (wholeEntry ? r.join(QString()) : r[0]).toUpper(); };
            if (kept.isEmpty() || key(kept.last()) != key(row))
                kept << row;
        }
        rows = kept;
    }
    // One command: a step when it changed the table.
    void step(const std::function<void()>& change)
    {
        // A copy of the table before the change, pushed only if the change altered something.
        const Rows before = rows;
        change();
        // A command that changes nothing leaves undo and redo as they were.
        if (rows != before) {
            undo << before;
            redo.clear();
        }
    }
    // The rows joined by "|", in the form tableRows gives for the window.
    QStringList joined() const
    {
        QStringList out;
        for (const QStringList& row : rows)
            out << row.join(QLatin1Char('|'));
        return out;
    }
};

// minLength letters plus 0 to 2 more, drawn from six letters of both cases, so terms that differ
// only in case come up often.
QString randomWord(QRandomGenerator& random, int minLength = 1)
{
    static const QString letters = QStringLiteral("abcABC");
    QString word;
    // With minLength 0 the word can be empty.
    const int length = minLength + random.bounded(3);
    for (int i = 0; i < length; ++i)
        word += letters.at(random.bounded(int(letters.size())));
    return word;
}

// The term has at least one letter; the three other texts can be empty.
QStringList randomRow(QRandomGenerator& random)
{
    return {randomWord(random), randomWord(random, 0), randomWord(random, 0), randomWord(random, 0)};
}
} // namespace

// Runs seeded random commands in the window and in TableModel side by side, comparing rows, the
// entry shown and whether undo and redo are possible after each step.
void TestList::randomEditingAgainstModel()
{
    // Seeded sequences of every command, one to three rows selected, checked
    // after each step against the model and against the entry shown.
    const int totalSteps = qEnvironmentVariableIsSet("VOKABO_MODEL_STEPS")
        ? qEnvironmentVariableIntValue("VOKABO_MODEL_STEPS") : 10000;
    // Each run of 500 steps gets its own window; the default of 10000 steps makes 20 runs.
    constexpr int kStepsPerWindow = 500;
    for (int run = 0; run * kStepsPerWindow < totalSteps; ++run) {
        // The seed is run plus 1, so each run can be repeated on its own.
        QRandomGenerator random(quint32(run + 1));
        TableModel model;
        QByteArray body;
        // Ten random rows go into both the model and the file, joined by "#".
        for (int i = 0; i < 10; ++i) {
            model.rows << randomRow(random);
            body += model.rows.last().join(QLatin1Char('#')).toUtf8() + '\n';
        }
        TestWindow t;
        t.write("Lexikon.LEX", lexFile(body));
        auto& w = t.open();
        QApplication::setActiveWindow(&w);
        QHeaderView* header = w.ListBox1->horizontalHeader();

        // Steps are counted per window so that messages give the run and the step.
        for (int step = 0; step < kStepsPerWindow; ++step) {
            const int count = int(model.rows.size());
            // Now and then another selection of one to three rows.
            if (count > 0 && (selectedRows(w).isEmpty() || random.bounded(3) == 0)) {
                // A new selection is made when none exists, or about one step in three; it has one
                // to three rows, duplicates allowed.
                w.ListBox1->selectRow(random.bounded(count));
                for (int more = random.bounded(3); more > 0; --more)
                    w.ListBox1->selectionModel()->select(w.entries().index(random.bounded(count), 0),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            // Read before the command, since commands change the selection.
            const QList<int> selected = selectedRows(w);
            QString command;
            // Thirteen choices: cases 6 and 7 are the duplicate commands, and cases 11 and 12 fall
            // to drag.
            switch (random.bounded(13)) {
            case 0: {
                command = "cell edit";
                // With no rows there is no cell to edit.
                if (count == 0)
                    break;
                const int row = random.bounded(count);
                const int column = random.bounded(4);
                const QString text = randomWord(random);
                // A click and a double-click on the cell, as the mouse gives them.
                w.ListBox1_CellClick(row, column);
                w.ListBox1_DoubleClick();
                QLineEdit* editor = openCellEditor(w.ListBox1);
                QVERIFY(editor);
                editor->selectAll();
                QTest::keyClicks(editor, text);
                QTest::keyClick(editor, Qt::Key_Return);
                QCoreApplication::sendPostedEvents(); // the list closes its editor after the key
                QVERIFY(!openCellEditor(w.ListBox1));
                // Even rewriting the same text is a step in the model only if it changed the
                // table.
                model.step([&] { model.rows[row][column] = text; });
                break;
            }
            case 1: {
                command = "explanation typing";
                // Without a selection the explanation editor is disabled, so nothing is typed.
                if (selected.isEmpty())
                    break;
                const QString text = randomWord(random);
                typeExplanation(w, qPrintable(text));
                w.ListBox1->setFocus();
                // Leaving the editor and ending the burst make this typing one step of its own.
                w.endTypingBurst();
                // typeExplanation appends, so the model appends to the first selected row's
                // explanation.
                model.step([&] { model.rows[selected.first()][1] += text; });
                break;
            }
            case 2: {
                command = "new row";
                // Half of the time the term is typed; otherwise the editor is closed by Escape.
                const bool typed = random.bounded(2) == 0;
                const QString term = randomWord(random);
                w.findChild<QAction*>("EditNeueZeile")->trigger();
                QLineEdit* editor = openCellEditor(w.ListBox1);
                QVERIFY(editor);
                if (typed)
                    QTest::keyClicks(editor, term);
                QTest::keyClick(editor, typed ? Qt::Key_Return : Qt::Key_Escape);
                QCoreApplication::sendPostedEvents();
                QVERIFY(!openCellEditor(w.ListBox1));
                // The new row is one step and the typed term another.
                model.step([&] { model.rows << QStringList{QString(), QString(), QString(), QString()}; });
                if (typed)
                    model.step([&] { model.rows.last()[0] = term; });
                break;
            }
            case 3:
                command = "delete";
                w.findChild<QAction*>("EditZeileLoeschen")->trigger();
                // Rows are removed from the highest down so earlier indices stay valid.
                model.step([&] {
                    for (auto r = selected.crbegin(); r != selected.crend(); ++r)
                        model.rows.removeAt(*r);
                });
                break;
            case 4: {
                const int column = random.bounded(4);
                command = QStringLiteral("sort by column %1").arg(column);
                // The click sorts descending only when the column is already shown ascending,
                // otherwise ascending.
                const bool shownAscending = header->isSortIndicatorShown() && header->sortIndicatorSection() == column
                    && header->sortIndicatorOrder() == Qt::AscendingOrder;
                // The signal is emitted directly to reach the window's handler, as a header click
                // does.
                emit header->sectionClicked(column);
                model.step([&] { model.sort(column, !shownAscending); });
                break;
            }
            case 5: {
                command = "merge";
                QByteArray other;
                TableModel::Rows added;
                // One to three random rows go into a second file, opened as the answer to the open
                // dialog.
                for (int n = 1 + random.bounded(3); n > 0; --n) {
                    added << randomRow(random);
                    other += added.last().join(QLatin1Char('#')).toUtf8() + '\n';
                }
                t.platform.openAnswers << t.write(t.desktop.filePath("zwei.lex"), lexFile(other));
                w.LexikonHinzufuegen();
                // The window's merge is modelled as append, sort by term ascending, and removal of
                // neighbouring equal entries.
                model.step([&] {
                    model.rows += added;
                    model.sort(0, true);
                    model.removeRepeats(true);
                });
                break;
            }
            case 6:
            case 7: {
                // Case 6 or 7 chooses the command again, by coin.
                const bool entries = random.bounded(2) == 0;
                command = entries ? "remove duplicate entries" : "remove duplicate terms";
                w.removeDuplicates(entries ? Duplicate::Entry : Duplicate::Term);
                // As in the window, sorted by term first, then repeats removed.
                model.step([&] {
                    model.sort(0, true);
                    model.removeRepeats(entries);
                });
                break;
            }
            case 8:
                command = "undo";
                w.Rueckgaengig();
                // With an empty model history the window must do nothing either, which the canUndo
                // check confirms.
                if (!model.undo.isEmpty()) {
                    model.redo << model.rows;
                    model.rows = model.undo.takeLast();
                }
                break;
            case 9:
                command = "redo";
                w.Wiederherstellen();
                // Redo mirrors undo: the current table goes back on undo.
                if (!model.redo.isEmpty()) {
                    model.undo << model.rows;
                    model.rows = model.redo.takeLast();
                }
                break;
            case 10: {
                command = "save";
                w.FileLexikonSichern();
                // The save sorts by term, a step when the order changed.
                model.step([&] { model.sort(0, true); });
                QByteArray expected;
                // Rows with all four texts empty are not expected in the file.
                for (const QStringList& row : model.rows)
                    if (row.join(QString()).size() > 0)
                        expected += row.join(QLatin1Char('#')).toUtf8() + '\n';
                QFile file(t.appDir.filePath("Lexikon.LEX"));
                QVERIFY(file.open(QIODevice::ReadOnly));
                // The file must match the model's rows exactly.
                QVERIFY2(file.readAll() == lexFile(expected), qPrintable(QStringLiteral("run %1 step %2: saved file").arg(run).arg(step)));
                break;
            }
            default: {
                command = "drag";
                // Without a selection nothing is dragged.
                if (selected.isEmpty())
                    break;
                // The target is 0 to count; e.g. with four rows, rows 1 and 3 dropped at 0 give
                // rows 1, 3, 0, 2.
                const int target = random.bounded(count + 1);
                QModelIndexList dragged;
                for (int r : selected)
                    dragged << w.entries().index(r, 0);
                std::unique_ptr<QMimeData> mime(w.entries().mimeData(dragged));
                w.entries().dropMimeData(mime.get(), Qt::MoveAction, target, 0, {});
                // Selected rows are put in ascending order before the row at target; at target
                // count they go at the end.
                model.step([&] {
                    TableModel::Rows moved;
                    for (int i = 0; i <= count; ++i) {
                        if (i == target)
                            for (int r : selected)
                                moved << model.rows[r];
                        if (i < count && !selected.contains(i))
                            moved << model.rows[i];
                    }
                    model.rows = moved;
                });
                break;
            }
            }
            // The command name goes into every failure message with the run and the step.
            const QString where = QStringLiteral("run %1 step %2 (%3): ").arg(run).arg(step).arg(command);
            QVERIFY2(tableRows(w.entries()) == model.joined(),
                     qPrintable(where + tableRows(w.entries()).join(';') + " instead of " + model.joined().join(';')));
            // After every step the entry shown must be the first selected row.
            QVERIFY2(shownEntryMismatch(w).isEmpty(), qPrintable(where + shownEntryMismatch(w)));
            // The window's undo and redo must be possible exactly when the model's are.
            QVERIFY2(w.undoStack().canUndo() == !model.undo.isEmpty() && w.undoStack().canRedo() == !model.redo.isEmpty(),
                     qPrintable(where + "undo history"));
        }
    }
}

// In the search field Ctrl+Z first undoes the field's own typing, then the window's steps; redo
// goes the other way.
void TestList::undoKeysInOneLineFields()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\nHufe#Land\n"));
    auto& w = t.open();
    w.ListBox1->selectRow(0);
    // Deleting row 0 is the window's one step.
    w.ZeilenLoeschen();
    QApplication::setActiveWindow(&w);
    w.EditField1->setFocus();
    // "Hu" typed in the search field is the field's own typing.
    QTest::keyClicks(w.EditField1, "Hu");
    // The search field's typing is undone first, then the window's step.
    QTest::keyClick(w.EditField1, Qt::Key_Z, Qt::ControlModifier);
    // The first Ctrl+Z empties the field and keeps the deletion.
    QCOMPARE(w.EditField1->text(), QString());
    QCOMPARE(w.entries().count(), 1);
    // The second one undoes the deletion.
    QTest::keyClick(w.EditField1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tableRows(w.entries()), (QStringList{"Pate|Taufzeuge||", "Hufe|Land||"}));
    // Redo the other way round.
    QTest::keyClick(w.EditField1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // The first redo restores the window's deletion? No: it restores the field's "Hu" with the row
    // still there.
    QCOMPARE(w.EditField1->text(), QString("Hu"));
    QCOMPARE(w.entries().count(), 2);
    // The second redo deletes the row again.
    QTest::keyClick(w.EditField1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w.EditField1, Qt::Key_End); // no modifier left behind
    QCOMPARE(w.entries().count(), 1);
}

// The save marks a clean point; undoing back to it clears LexChanged, and steps before or after it
// set it again.
void TestList::undoToTheSavedState()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\nHufe#Land\nElle#Maß\n"));
    auto& w = t.open();
    w.ListBox1->selectRow(0);
    // The deletion marks the lexicon changed.
    w.ZeilenLoeschen();
    QVERIFY(w.LexChanged);
    // The save's sort is the last step, so it is what undo would take back first.
    w.FileLexikonSichern(); // sorts, then writes: the sort is a step of its own
    QVERIFY(!w.LexChanged);
    QCOMPARE(w.undoStack().undoText(), QString("Sortieren"));
    w.ListBox1->selectRow(0);
    // The second deletion after the save leaves only "Hufe".
    w.ZeilenLoeschen();
    QCOMPARE(tableRows(w.entries()), QStringList{"Hufe|Land||"});
    QApplication::setActiveWindow(&w);
    w.ListBox1->setFocus();
    // Ctrl+Z in the list undoes the deletion, back to the saved state: not changed.
    QTest::keyClick(w.ListBox1, Qt::Key_Z, Qt::ControlModifier); // back to what was saved
    QVERIFY(!w.LexChanged);
    QCOMPARE(tableRows(w.entries()), (QStringList{"Elle|Maß||", "Hufe|Land||"}));
    // Undoing the save's sort goes before the clean point and marks the lexicon changed.
    w.Rueckgaengig(); // before the save's sort
    QVERIFY(w.LexChanged);
    QCOMPARE(tableRows(w.entries()), (QStringList{"Hufe|Land||", "Elle|Maß||"}));
    // Redo of the sort returns to the saved state.
    w.Wiederherstellen();
    QVERIFY(!w.LexChanged);
    // Typing after the save does not merge into a step from before it.
    typeExplanation(w, "e");
    // The typing after the save is its own step; undoing it returns to the saved rows.
    w.Rueckgaengig();
    QVERIFY(!w.LexChanged);
    QCOMPARE(tableRows(w.entries()), (QStringList{"Elle|Maß||", "Hufe|Land||"}));
}

// Opening another file clears the undo history, redo steps included.
void TestList::openingClearsTheSteps()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\nHufe#Land\n"));
    auto& w = t.open();
    w.ListBox1->selectRow(0);
    w.ZeilenLoeschen();
    // The undo creates a redo step, which must also go.
    w.Rueckgaengig();
    QVERIFY(w.undoStack().canRedo());
    // A second deletion leaves unsaved changes, so opening asks whether to save.
    w.ZeilenLoeschen();
    // The save prompt is answered DontSave and the open dialog gives the second file.
    t.platform.closeAnswers << Platform::SaveAnswer::DontSave;
    t.platform.openAnswers << t.write(t.desktop.filePath("zwei.lex"), lexFile("A#1\n"));
    w.findChild<QAction*>("FileLexikonOeffnen")->trigger();
    QCOMPARE(tableRows(w.entries()), QStringList{"A|1||"});
    // No step is left and both undo and redo are disabled.
    QCOMPARE(w.undoStack().count(), 0);
    QCOMPARE(actionText(w, "EditUndo"), QString("-Rückgängig"));
    QCOMPARE(actionText(w, "EditRedo"), QString("-Wiederherstellen"));
    QVERIFY(!w.LexChanged);
}

// Creates the application and runs every slot of TestList.
QTEST_MAIN(TestList)
#include "test_list.moc"
