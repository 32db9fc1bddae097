// The logic of the list subsystem, without windows.
#include "list/clipboard.h"
#include "list/duplicates.h"
#include "list/explanationcut.h"
#include "list/sortkey.h"
#include "store/entrytable.h"

#include <QRandomGenerator>
#include <QtTest>

// Qt Test runs each private slot as a test function; a slot named X_data fills rows that slot X
// reads through QFETCH, and X then runs once per row.
class TestListLogic : public QObject {
    Q_OBJECT
private slots:
    void asciiFolding_data();
    void asciiFolding();
    void sortOrder_data();
    void sortOrder();
    void sortMatchesPlainStableSort();
    void sortKeyPrefix_data();
    void sortKeyPrefix();
    void clipboardCompositions();
    void duplicateRows_data();
    void duplicateRows();
    void nextDuplicateTerm();
    void explanationCut_data();
    void explanationCut();
};

// Each row pairs an input text with what toAscii must return. Letters with diacritics lose their
// marks, sharp s becomes two letters, and characters with no ASCII form become a question mark.
void TestListLogic::asciiFolding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ascii");
    QTest::newRow("plain") << "Abend-1" << "Abend-1";
    QTest::newRow("umlauts") << "Häusler Öl Über" << "Hausler Ol Uber";
    QTest::newRow("sharp s") << "Weiß" << "Weiss";
    QTest::newRow("accents") << "Café élève" << "Cafe eleve";
    QTest::newRow("other") << "Ω€ x" << "?? x";
    // The emoji is two UTF-16 units in a QString, yet the expected text has one question mark, so
    // toAscii replaces the whole character once, not each unit.
    QTest::newRow("outside BMP") << QString::fromUtf8("a\xF0\x9F\x98\x80" "b") << "a?b";
    // Text is folded in its composed form, however it was typed.
    QTest::newRow("combining diaeresis") << QString("Mu") + QChar(0x0308) + "ller" << "Muller";
    QTest::newRow("combining acute, sharp s") << QString("Cafe") + QChar(0x0301) + " Maß" << "Cafe Mass";
    // The combining mark after q has no composed form, so it stays a character of its own and
    // turns into a question mark.
    QTest::newRow("mark that composes with nothing") << QString("q") + QChar(0x0308) << "q?";
}

void TestListLogic::asciiFolding()
{
    QFETCH(QString, text);
    QFETCH(QString, ascii);
    QCOMPARE(toAscii(text), ascii);
}

// Each row gives terms in input order and the order that sortByColumn(0) must produce.
void TestListLogic::sortOrder_data()
{
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("sorted");
    // Signs come before digits and digits before letters, while terms that differ only in case
    // keep their input order: "abend" stays ahead of "Abend".
    QTest::newRow("signs, digits, letters; case ignored")
        << QStringList{"abend", "Abend", "Zunft", "Ader", "1800er", "-ung"}
        << QStringList{"-ung", "1800er", "abend", "Abend", "Ader", "Zunft"};
    QTest::newRow("prefix first") << QStringList{"Hofmann", "Hof"} << QStringList{"Hof", "Hofmann"};
    QTest::newRow("hyphen before letters") << QStringList{"Hofa", "Hof-"} << QStringList{"Hof-", "Hofa"};
    // Not every sign sorts first: "[" and "_" come after the letters, so a sign's place depends on
    // the sign.
    QTest::newRow("signs after Z") << QStringList{"_x", "Zaun", "[a"} << QStringList{"Zaun", "[a", "_x"};
    QTest::newRow("space first") << QStringList{"Ab", "A b"} << QStringList{"A b", "Ab"};
    // Ö sorts as O, so "Öl" follows "Ofen" on its second letter, because l comes after f.
    QTest::newRow("umlaut as base letter") << QStringList{"Ofen", "Öl", "Ober"} << QStringList{"Ober", "Ofen", "Öl"};
    // All three spellings share one sort key, so a stable sort leaves them as given; Ü and u
    // therefore count as the same letter.
    QTest::newRow("equal keys keep their order") << QStringList{"MÜLLER", "Muller", "müller"}
                                                 << QStringList{"MÜLLER", "Muller", "müller"};
    QTest::newRow("decomposed umlaut") << QStringList{"Mutter", QString("Mu") + QChar(0x0308) + "ller", "Muhme"}
                                       << QStringList{"Muhme", QString("Mu") + QChar(0x0308) + "ller", "Mutter"};
}

void TestListLogic::sortOrder()
{
    QFETCH(QStringList, terms);
    QFETCH(QStringList, sorted);
    // Each row gets its term in column 0 and empty other cells; only column 0 is read back after
    // the sort.
    EntryTable table;
    QList<EntryRow> rows;
    for (const QString& t : terms)
        rows.append({t, "", "", ""});
    table.setRows(rows);
    table.sortByColumn(0);
    QStringList result;
    for (qsizetype r = 0; r < table.count(); ++r)
        result << table.cell(r, 0);
    QCOMPARE(result, sorted);
    // compareCells gives a three-way result: 0 for terms that differ only in case, and -1 when the
    // first term is a prefix of the second.
    QCOMPARE(compareCells("abend", "Abend"), 0);
    QCOMPARE(compareCells("Hof", "Hofmann"), -1);
}

void TestListLogic::sortMatchesPlainStableSort()
{
    // Terms that share long beginnings, differ in case and umlauts, carry
    // combining marks, NUL and signs: the fast sort gives exactly the order
    // of a plain stable sort by the sort key, in both directions.
    const QStringList parts{"Abend", "abend", "ABENDMAHL", "Äbend", "Ab", "Mu\u0308ller", "Müller", "Mueller",
                            "Mu\u0303", "e\u0303", "ẽ", "Maß", "Mass", "MASS", QString(QChar(0)), "-", "Zunft", "x",
                            "12345678", "123456789", "Hof-", "Hofa", "Ω"};
    // The fixed seed makes the same 3000 terms on every run, so a failure can be repeated.
    QRandomGenerator rng(4711);
    QList<EntryRow> rows;
    for (int i = 0; i < 3000; ++i) {
        QString term;
        // k starts at a value from 0 to 3 and counts down to 0, so each term joins one to four
        // parts; the shared parts give long common beginnings and many equal keys.
        for (int k = int(rng.bounded(4)); k >= 0; --k)
            term += parts[int(rng.bounded(parts.size()))];
        // Column 1 holds the row's original index. It tells rows apart after the sort, since equal
        // terms cannot be told apart by column 0.
        rows.append({term, QString::number(i), "", ""});
    }
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QList<EntryRow> expected = rows;
        // In descending order the comparison is swapped rather than the result reversed, so rows
        // with equal keys still keep their input order in both directions.
        std::stable_sort(expected.begin(), expected.end(), [order](const EntryRow& a, const EntryRow& b) {
            return order == Qt::AscendingOrder ? sortKey(a[0]) < sortKey(b[0]) : sortKey(b[0]) < sortKey(a[0]);
        });
        EntryTable table;
        table.setRows(rows);
        table.sortByColumn(0, order);
        // Comparing column 1 checks where each single row lands, so a different order among equal
        // keys also fails.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(table.cell(i, 1), expected[i][1]);
    }
}

void TestListLogic::clipboardCompositions()
{
    // Cutting removes the selected characters (here "ze", from 5 for 2) and leaves the cursor at
    // the cut with nothing selected.
    QCOMPARE(cutSelection({"Schulze", 5, 2}), (TextState{"Schul", 5, 0}));
    // After a paste, the pasted text is the selection: "-" pasted at 3 gives a selection of length
    // 1 at 3. Pasting over a selection replaces it, as "Bauers" replaces "Acker".
    QCOMPARE(pasteText({"Schulze", 3, 0}, "-"), (TextState{"Sch-ulze", 3, 1}));
    QCOMPARE(pasteText({"Ackermann", 0, 5}, "Bauers"), (TextState{"Bauersmann", 0, 6}));
    // Cutting with an empty selection leaves the state unchanged.
    QCOMPARE(cutSelection({"abc", 0, 0}), (TextState{"abc", 0, 0}));
}

void TestListLogic::duplicateRows_data()
{
    QTest::addColumn<QStringList>("rows"); // cells joined by "|"
    QTest::addColumn<bool>("entries");     // duplicate entries, else duplicate terms
    QTest::addColumn<QList<bool>>("removed");
    // In term mode, only the first row of a term is kept, ignoring case; the later rows are marked
    // even though their other cells differ.
    QTest::newRow("terms, case ignored, other cells lost")
        << QStringList{"Abt|Kloster||", "abt|x||", "Abt|y||", "Acker|||"} << false << QList<bool>{false, true, true, false};
    // The second row differs from the first in spelling, not only in case, so it is not a
    // duplicate. The third row equals the first but not its neighbour, the second, so it is not
    // marked either: only adjacent rows are compared.
    QTest::newRow("entries: only equal neighbours")
        << QStringList{"Hufe|Flächenmaß|Maß|hide", "hufe|FLÄCHENMASS|Maß|hide", "Hufe|Flächenmaß|Maß|hide", "Hufe|Bauerngut|Besitz|"}
        << true << QList<bool>{false, false, false, false};
    // The second row equals the first ignoring case and is marked. The third, spelled with ss
    // where the others have ß, is not, so case folding here does not turn ß into ss.
    QTest::newRow("entries, case ignored")
        << QStringList{"hufe|Flächenmaß|Maß|hide", "Hufe|FLÄCHENMAß|maß|HIDE", "Hufe|Flächenmass|Mass|hide"} << true
        << QList<bool>{false, true, false};
    // "ab|c" and "a|bc" count as the same entry, so in entry mode the cells are compared as one
    // run of text without a separator.
    QTest::newRow("entry key has no separator") << QStringList{"ab|c||", "a|bc||"} << true << QList<bool>{false, true};
    QTest::newRow("one row") << QStringList{"a|||"} << false << QList<bool>{false};
}

void TestListLogic::duplicateRows()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, entries);
    QFETCH(QList<bool>, removed);
    // Each row string is split on '|' and indexed up to c[3], so every data row must contain three
    // bars.
    QList<PackedRow> table;
    for (const QString& r : rows) {
        const QStringList c = r.split('|');
        table.append(PackedRow({c[0], c[1], c[2], c[3]}));
    }
    // The result holds one flag per input row, true for a row to remove.
    const std::vector<bool> result = ::duplicateRows(table, entries ? Duplicate::Entry : Duplicate::Term);
    QCOMPARE(QList<bool>(result.begin(), result.end()), removed);
}

void TestListLogic::nextDuplicateTerm()
{
    const QStringList terms{"Abt", "abt", "Acker", "Elle", "Hufe", "HUFE", "hufe", "Pate"};
    // nextDuplicateTerm gets the row count, a getter for the term of a row, and the selected row.
    // It returns the first row of the next pair of neighbouring terms that are equal ignoring
    // case, or -1 when there is none.
    auto next = [&](qsizetype selected) {
        return ::nextDuplicateTerm(terms.size(), [&](qsizetype r) { return terms[r]; }, selected);
    };
    QCOMPARE(next(-1), qsizetype(0));  // nothing selected: from row 1, the pair 0/1 at once
    QCOMPARE(next(0), qsizetype(4));   // the pair shown is passed over
    // Rows 5 and 6 form a new pair that overlaps the pair 4/5 just shown, so it is found next.
    QCOMPARE(next(4), qsizetype(5));
    QCOMPARE(next(5), qsizetype(-1));
    // From Acker at row 2, the first pair after it is 4/5.
    QCOMPARE(next(2), qsizetype(4));
    const QStringList one{"Abt"};
    // A single row can form no pair, so the answer is -1 even with nothing selected.
    QCOMPARE(::nextDuplicateTerm(1, [&](qsizetype r) { return one[r]; }, -1), qsizetype(-1));
}

void TestListLogic::explanationCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("cut");
    // An expected cut ends with a line break followed by kCutNotice.
    const QString notice = "\n" + QString::fromUtf16(kCutNotice);
    // The editor takes 10 characters in 3 lines, and shows 10 in 2 of a longer one.
    QTest::newRow("fits") << "abc\nde\nfg" << true << "";
    // Eleven characters exceed the limit of 10, so the first ten are kept and the notice appended.
    QTest::newRow("too many characters") << "abcdefghijk" << false << "abcdefghij" + notice;
    // Four lines exceed the limit of 3; the cut keeps two lines, the line count that
    // cutExplanation receives.
    QTest::newRow("too many lines") << "a\nb\nc\nd" << false << "a\nb" + notice;
    // The first ten characters end with the line break, and the cut stops at that line end, so no
    // part of the next line is kept.
    QTest::newRow("cut at a line end near the limit") << "abcdefghi\njklmn" << false << "abcdefghi" + notice;
    // The emoji takes the tenth and eleventh UTF-16 units, so a cut at ten would split it; only
    // nine units are kept.
    QTest::newRow("a character of two units stays whole")
        << "abcdefghi" + QString::fromUtf16(u"😀") + "jk" << false << "abcdefghi" + notice;
}

void TestListLogic::explanationCut()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QFETCH(QString, cut);
    QCOMPARE(fitsEditor(text, {10, 3}), fits);
    // Only texts that do not fit are cut; for a row that fits, the expected cut is empty and never
    // compared.
    if (!fits)
        QCOMPARE(cutExplanation(text, {10, 2}), cut);
}

void TestListLogic::sortKeyPrefix_data()
{
    // The texts cover the empty term, keys around eight bytes long, multi-byte and combining
    // characters just before and after the eighth byte, ligatures, letters with no decomposition
    // and characters outside the BMP.
    QTest::addColumn<QString>("text");
    for (const char* text : {"", "Abt", "abcdefgh", "abcdefghij", "Zusammenarbeit", "Müller", "Straße", "abcdefgß",
                             "abcdefghß", "abcdefgä", "abcdefghä", "Mu\u0308ller", "abcdefgu\u0308", "abcdefghu\u0308x",
                             "Œuvre", "ǅemal", "ɐbc", "Ḃxyz", "ẞ", "a§b", "x\u20acy", "日本", "a\U0001F600b",
                             "jdn. etw. fragen"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestListLogic::sortKeyPrefix()
{
    // The prefix read straight from the bytes is that of the whole key.
    QFETCH(QString, text);
    // A key shorter than eight bytes is padded at its end with NUL bytes, and a longer one is cut
    // to eight.
    const QByteArray key = sortKey(text).leftJustified(8, '\0', true);
    quint64 expected = 0;
    for (const char c : key)
        expected = (expected << 8) | uchar(c);
    // sortKeyPrefix works on the UTF-8 bytes, not the QString, and must still give the same number
    // as the first eight bytes of sortKey for the decoded text.
    QCOMPARE(::sortKeyPrefix(text.toUtf8()), expected);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the tests need no window system.
QTEST_GUILESS_MAIN(TestListLogic)
#include "logic_list.moc"
