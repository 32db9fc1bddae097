// The logic of the store subsystem, without windows.
#include "testdata.h"

#include "list/sortkey.h"
#include "store/filestamp.h"
#include "store/lexformat.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QtTest>

class TestStoreLogic : public QObject {
    Q_OBJECT
private slots:
    void entryLine_data();
    void entryLine();
    void entryLineBytes_data();
    void entryLineBytes();
    void writerLine_data();
    void writerLine();
    void roundTrip();
    void splitLines_data();
    void splitLines();
    void tableOperations();
    void rowsReorderedByDragging();
    void checksumWhateverThePieces();
    void utf8CheckAgreesWithQt();
};

void TestStoreLogic::entryLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("row");
    // parseEntryLine splits a text line at '#' into four cells: term, explanation, column 2 and
    // column 3.
    QTest::newRow("four fields") << "Pate#Taufzeuge#Verwandtschaft#godfather"
                                 << QStringList{"Pate", "Taufzeuge", "Verwandtschaft", "godfather"};
    // A line without '#' is all term, and the other three cells stay empty.
    QTest::newRow("no hash") << "Hufe" << QStringList{"Hufe", "", "", ""};
    // Fields after the fourth are dropped.
    QTest::newRow("five fields") << "A#B#C#D#E" << QStringList{"A", "B", "C", "D"};
    // "<br>" becomes a line break only in the explanation, column 1; in column 2 it stays as
    // written.
    QTest::newRow("br in explanation") << "a#x<br>y#x<br>y#" << QStringList{"a", "x\ny", "x<br>y", ""};
    // Reading does not trim; spaces around cells are kept.
    QTest::newRow("not trimmed") << " a # b #c#d " << QStringList{" a ", " b ", "c", "d "};
    QTest::newRow("empty fields") << "##Art#" << QStringList{"", "", "Art", ""};
    QTest::newRow("umlauts") << "Häusler#Kätner, Kleinbauer#Stand#cottager"
                             << QStringList{"Häusler", "Kätner, Kleinbauer", "Stand", "cottager"};
}

void TestStoreLogic::entryLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, row);
    const EntryRow r = parseEntryLine(line);
    QCOMPARE((QStringList{r[0], r[1], r[2], r[3]}), row);
}

void TestStoreLogic::entryLineBytes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("row");
    // The byte overload decodes each line itself, choosing the encoding by the bytes.
    QTest::newRow("UTF-8") << QByteArray("M\xC3\xBCller#B\xC3\xA4" "cker") << QStringList{"Müller", "Bäcker", "", ""};
    // Old files: a line that is not UTF-8 is Windows-1252, every letter kept.
    QTest::newRow("Windows-1252") << QByteArray("M\xFCller#Ma\xDF \x80 \x84x\x93#\x81")
                                  << QStringList{"Müller", "Maß € „x“", QString(QChar(0x81)), ""};
    // A stray Windows-1252 byte garbles only itself.
    QTest::newRow("UTF-8 beside a Windows-1252 byte")
        << QByteArray("\xC3\xA4#\xFC") << QStringList{"ä", "ü", "", ""};
    // One line may hold valid UTF-8 and single Windows-1252 bytes side by side, and each part is
    // decoded by its own encoding.
    QTest::newRow("mixed line") << QByteArray("Stra\xC3\x9F" "e mit Gru\xDF#\x84" "B\xC3\xBCrger\x93")
                                << QStringList{"Straße mit Gruß", "„Bürger“", "", ""};
    QTest::newRow("Windows-1252 letters before quote marks")
        << QByteArray("\x84Gru\xDF\x93 \xAB\xDC\xBB 5\xB0#M\xFCller")
        << QStringList{"„Gruß“ «Ü» 5°", "Müller", "", ""};
    // A byte-order mark at the start is not stripped; it stays as U+FEFF in front of the term.
    QTest::newRow("byte-order mark beside a Windows-1252 byte")
        << QByteArray("\xEF\xBB\xBF<title>#\xFC") << QStringList{QChar(0xFEFF) + QString("<title>"), "ü", "", ""};
    // A multi-byte sequence cut short at the end of the line is read byte by byte as Windows-1252.
    QTest::newRow("sequence cut short at the end of the line")
        << QByteArray("\xC3\xBC#x\xE2\x82") << QStringList{"ü", "xâ‚", "", ""};
    // Overlong forms, encoded surrogates and code points above the Unicode range count as not
    // UTF-8, so their bytes are read one by one. A valid four-byte sequence in the same field is
    // still kept as one character.
    QTest::newRow("overlong, surrogate and out-of-range sequences")
        << QByteArray("\xC0\xAF#\xE0\x80\xAF#\xED\xA0\x80#\xF4\x90\x80\x80\xF0\x9F\x98\x80")
        << QStringList{"À¯", "à€¯", "í\u00A0€", "ô\u0090€€😀"};
    QTest::newRow("byte-order marks inside fields are kept")
        << QByteArray("\xEF\xBB\xBF" "a#\xEF\xBB\xBF" "b#c\xEF\xBB\xBF")
        << QStringList{QChar(0xFEFF) + QString("a"), QChar(0xFEFF) + QString("b"), "c" + QString(QChar(0xFEFF)), ""};
}

void TestStoreLogic::entryLineBytes()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, row);
    // Wrapping the bytes in QByteArrayView selects the byte overload rather than the QString one.
    const EntryRow r = parseEntryLine(QByteArrayView(line));
    QCOMPARE((QStringList{r[0], r[1], r[2], r[3]}), row);
}

void TestStoreLogic::writerLine_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("line");
    // composeEntryLine trims each of the four cells and joins them with '#'.
    QTest::newRow("plain") << QStringList{"Pate", "Taufzeuge", "Verwandtschaft", "godfather"}
                           << "Pate#Taufzeuge#Verwandtschaft#godfather";
    // Spaces, tabs and line breaks are trimmed at both ends of each cell.
    QTest::newRow("trimmed") << QStringList{"  a\t", " b ", "\nc", "d \r\n"} << "a#b#c#d";
    QTest::newRow("LF") << QStringList{"a", "x\ny", "", ""} << "a#x<br>y##";
    QTest::newRow("CRLF") << QStringList{"a", "x\r\ny", "", ""} << "a#x<br>y##";
    // A lone CR counts as a break, and two LFs in a row give two "<br>".
    QTest::newRow("CR") << QStringList{"a", "x\ry\n\nz", "", ""} << "a#x<br>y<br><br>z##";
    // Trimming comes before the breaks are converted, so a break at the end leaves no "<br>".
    QTest::newRow("trailing break trimmed") << QStringList{"a", "x\n", "", ""} << "a#x##";
    // A line break outside the explanation would split the row in the file.
    QTest::newRow("breaks outside the explanation")
        << QStringList{"a\nb", "x\ny", "c\r\nd", " e\rf "} << "a b#x<br>y#c d#e f";
    // A row of only white space writes as three separators.
    QTest::newRow("empty row") << QStringList{" ", "\n", "\t", ""} << "###";
    // Trimmed, the line would be a title line and the row lost at the next load.
    QTest::newRow("title text keeps the white space before it")
        << QStringList{"\t<Title> ", "x", "", ""} << "\t<Title>#x##";
}

void TestStoreLogic::writerLine()
{
    QFETCH(QStringList, row);
    QFETCH(QString, line);
    QCOMPARE(composeEntryLine({row[0], row[1], row[2], row[3]}), line);
}

void TestStoreLogic::roundTrip()
{
    // What the writer produces, the reader reads back (cells trimmed).
    const QList<EntryRow> rows = {
        {"Abdecker", "Schinder, Tierkörperverwerter\nBeruf mit geringem Ansehen", "Beruf", "knacker"},
        {"Weiß", "eine\n\nLeerzeile", "", "white"},
        {"x<br>y", "a", "x<br>y", "ß"},
    };
    // The cells here are already trimmed, so the comparison is exact. Explanation breaks return as
    // "\n", while "<br>" typed in the term or column 2 comes back as text.
    for (const EntryRow& row : rows)
        QCOMPARE(parseEntryLine(composeEntryLine(row)), row);
}

void TestStoreLogic::splitLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // splitLines splits at LF, CRLF and a lone CR. One final terminator makes no empty last line,
    // while empty lines in between are kept.
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CRLF") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    // "\r\n\r" is read as CRLF followed by CR, which gives one empty line, not two.
    QTest::newRow("mixed with empty lines") << QByteArray("a\r\n\rb\n\nc") << QStringList{"a", "", "b", "", "c"};
    // No bytes give no lines, not a single empty one.
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void TestStoreLogic::splitLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QStringList result;
    for (QByteArrayView line : ::splitLines(bytes))
        result << QString::fromUtf8(line);
    QCOMPARE(result, lines);
}

void TestStoreLogic::tableOperations()
{
    EntryTable t;
    // Qt's own checks of a model's signals and answers run beside every step.
    QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // addRow takes only the term, and lastAddedRow gives the index of the newest row.
    t.addRow("Pate");
    t.addRow("Hufe");
    QCOMPARE(t.lastAddedRow(), 1);
    t.setCell(t.lastAddedRow(), 1, "Hofstelle");
    // The headings come from one tab-separated string; asking for a heading past those given
    // returns an empty QString.
    t.setHeadings("Wort\tErklärung\tArt");
    QCOMPARE(t.heading(1), QString("Erklärung"));
    QCOMPARE(t.heading(3), QString());
    QCOMPARE(t.headerData(0, Qt::Horizontal).toString(), QString("Wort"));
    t.sortByColumn(0);
    QCOMPARE(tableRows(t), (QStringList{"Hufe|Hofstelle||", "Pate|||"}));
    // Sorting moved Hufe from row 1 to row 0.
    QCOMPARE(t.lastAddedRow(), 0); // the row added last moved with the sort
    t.removeRow(0);
    QCOMPARE(tableRows(t), QStringList{"Pate|||"});
    // cell and setCell throw std::out_of_range for a row outside the table or a column past 3.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.cell(1, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.setCell(0, 4, "x"));
    // The bulk changes of the undo steps.
    t.setRows({{"a", "", "", ""}, {"b", "", "", ""}, {"c", "", "", ""}, {"d", "", "", ""}});
    // removeRows takes one flag per row, true for a row to remove.
    t.removeRows({true, false, true, false});
    QCOMPARE(tableRows(t), (QStringList{"b|||", "d|||"}));
    // The positions are counted in the finished table: a goes to 0 and c to 2, which gives back a
    // b c d.
    t.insertRows({0, 2}, {PackedRow({"a", "", "", ""}), PackedRow({"c", "", "", ""})});
    QCOMPARE(tableRows(t), (QStringList{"a|||", "b|||", "c|||", "d|||"}));
    t.reorder({3, 2, 1, 0});
    QCOMPARE(tableRows(t), (QStringList{"d|||", "c|||", "b|||", "a|||"}));
    t.appendRows({PackedRow({"e", "", "", ""})});
    // This removes the two last rows, the appended e and then a.
    t.removeLastRows(2);
    QCOMPARE(tableRows(t), (QStringList{"d|||", "c|||", "b|||"}));
    t.removeAllRows();
    QCOMPARE(t.count(), 0);
}

void TestStoreLogic::rowsReorderedByDragging()
{
    EntryTable t;
    QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.setRows({{"a", "", "", ""}, {"b", "", "", ""}, {"c", "", "", ""}, {"d", "", "", ""}});
    const QPersistentModelIndex selected = t.index(3, 0);
    // Row 0 is listed twice, in column 0 and in column 1, but the drop moves it only once,
    // together with row 2.
    std::unique_ptr<QMimeData> mime(t.mimeData({t.index(0, 0), t.index(0, 1), t.index(2, 0)}));
    // The view must find nothing left to remove after the move.
    QVERIFY(!t.dropMimeData(mime.get(), Qt::MoveAction, 4, 0, {}));
    // Dropping a and c at row 4, past the end, appends them in their old order after b and d.
    QCOMPARE(tableRows(t), (QStringList{"b|||", "d|||", "a|||", "c|||"}));
    // The persistent index followed d from row 3 to row 1.
    QCOMPARE(selected.row(), 1); // the selection moves with its entry
    mime.reset(t.mimeData({t.index(3, 0)}));
    // Row -1 with a parent index at row 0 means a drop onto that row, and the moved row is placed
    // before it: c goes in front of b.
    t.dropMimeData(mime.get(), Qt::MoveAction, -1, -1, t.index(0, 0)); // dropped on the first row
    QCOMPARE(tableRows(t), (QStringList{"c|||", "b|||", "d|||", "a|||"}));
}

void TestStoreLogic::checksumWhateverThePieces()
{
    // A file is checked as it is read (in large blocks) and as it was
    // written (in the save's blocks): the pieces must not matter.
    QByteArray bytes(300000, Qt::Uninitialized);
    // The byte value repeats every 251 bytes, so the content is not uniform.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    // The lambda feeds the bytes to a new FileChecksum in pieces of the given size, with a shorter
    // last piece, and returns the final result.
    const auto checksum = [&bytes](qsizetype piece) {
        FileChecksum sum;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            sum.add(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
        return sum.result();
    };
    const QByteArray whole = checksum(bytes.size());
    // The sizes range from single bytes to pieces around 65536, and 200000 leaves an uneven last
    // piece of 100000.
    for (qsizetype piece : {1, 1000, 65536, 65537, 200000})
        QCOMPARE(checksum(piece), whole);
    // Changing one byte must change the result, so a checksum that ignores its input cannot pass.
    bytes[123456] = char(bytes[123456] + 1);
    QVERIFY(checksum(bytes.size()) != whole);
}

void TestStoreLogic::utf8CheckAgreesWithQt()
{
    // The check in place agrees with Qt's decoder: the edge cases of each
    // sequence length, and many random byte strings of lexicon-like bytes.
    QList<QByteArray> cases{"", "abc", "Stra\xC3\x9F" "e", "\xC3", "\xC0\x80", "\xC1\xBF", "\xC2\x80",
                            "\xDF\xBF", "\xE0\x9F\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xED\xA0\x80",
                            "\xEF\xBF\xBF", "\xEF\xBB\xBF" "a", "\xF0\x8F\xBF\xBF", "\xF0\x90\x80\x80",
                            "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82",
                            "12345678\xE2\x82\xAC", "1234567\xE2\x82\xAC", "\x80", "\xFF"};
    QRandomGenerator random(7);
    // The pool mixes a few ASCII bytes with high bytes, so many random strings come close to valid
    // UTF-8.
    const char pool[] = {'a', ' ', '#', char(0x80), char(0x9F), char(0xA0), char(0xBF), char(0xC2), char(0xC3),
                         char(0xDF), char(0xE0), char(0xE2), char(0xED), char(0xEF), char(0xF0), char(0xF4), char(0xF5)};
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes;
        // Each random string has 0 to 11 bytes, so the empty string is tested again.
        for (int n = int(random.bounded(12)); n > 0; --n)
            bytes += pool[random.bounded(int(sizeof pool))];
        cases << bytes;
    }
    for (const QByteArray& bytes : cases) {
        // A stateless decoder reports a sequence cut short at the end as an error instead of
        // keeping it for more input, and each case starts fresh.
        QStringDecoder qt(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // hasError reports on this decode call; the decoded text itself is not compared.
        const QString decoded = qt.decode(bytes);
        // On a mismatch, the failing bytes are printed in hex.
        QVERIFY2(isValidUtf8(bytes) == !qt.hasError(), bytes.toHex(' ').constData());
    }
}

QTEST_GUILESS_MAIN(TestStoreLogic)
#include "logic_store.moc"
