// The logic of the search subsystem, without windows.
#include "search/find.h"
#include "search/soundex.h"

#include <QtTest>

// The search tests check the Soundex codes and the row that findRow picks in a sorted column.
class TestSearchLogic : public QObject {
    Q_OBJECT
private slots:
    void soundex_data();
    void soundex();
    void find_data();
    void find();
};

void TestSearchLogic::soundex_data()
{
    // soundexCode keeps the first character and appends three digits, padded with 0. A plain first
    // letter keeps its case ("meier" gives m600), while a first umlaut becomes its capital base
    // letter ("ärger" gives A626).
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("code");
    QTest::newRow("Müller") << "Müller" << "M460";
    // Müller and Mueller both give M460, so ü is coded like ue.
    QTest::newRow("Mueller") << "Mueller" << "M460";
    QTest::newRow("Schmidt: m after h not coded") << "Schmidt" << "S300";
    QTest::newRow("meier keeps lower case") << "meier" << "m600";
    QTest::newRow("Weiß") << "Weiß" << "W200";
    QTest::newRow("ärger") << "ärger" << "A626";
    // An empty term gives only the three padding digits and no first character.
    QTest::newRow("empty") << "" << "000";
    QTest::newRow("one character") << "A" << "A000";
    // As in Schmidt, an m after h gets no code, so Bohm codes no letter at all.
    QTest::newRow("Bohm") << "Bohm" << "B000";
    QTest::newRow("Ashcraft") << "Ashcraft" << "A261";
    // Kirchhoff still has letters after the third digit; they are dropped.
    QTest::newRow("Kirchhoff stops after three digits") << "Kirchhoff" << "K621";
    QTest::newRow("Pfister: same group as first") << "Pfister" << "P236";
    QTest::newRow("Gevatter: vowel separates") << "Gevatter" << "G136";
    // A digit as first character is kept, and the digits after it get no code: "1800" gives
    // "1000".
    QTest::newRow("digits") << "1800" << "1000";
    QTest::newRow("punctuation") << "-?!" << "-000";
    QTest::newRow("Öl") << "Öl" << "O400";
    // A first ß turns into a lower-case s, not a capital.
    QTest::newRow("ß first") << "ßa" << "s000";
    QTest::newRow("character outside the BMP counts once")
        << QString::fromUtf8("\xF0\x9F\x98\x80" "bdl") << QString::fromUtf8("\xF0\x9F\x98\x80" "134");
}

void TestSearchLogic::soundex()
{
    QFETCH(QString, term);
    QFETCH(QString, code);
    QCOMPARE(soundexCode(term), code);
}

void TestSearchLogic::find_data()
{
    QTest::addColumn<QStringList>("column");
    QTest::addColumn<QString>("term");
    // The row found must be one of the listed ones; -1 means that no row is chosen.
    QTest::addColumn<QList<int>>("rows"); // the rows that may be selected
    const QStringList terms{"Abdecker", "Ahne", "Elle", "Hufe", "Pate", "Pater", "Zunft"};
    // An empty list and a one-row list both give -1, even when the single row matches exactly.
    QTest::newRow("empty list") << QStringList{} << "x" << QList<int>{-1};
    QTest::newRow("one row") << QStringList{"Pate"} << "Pate" << QList<int>{-1};
    // A term before all rows gives row 0, and one after all rows gives the last row.
    QTest::newRow("before all") << terms << "Aa" << QList<int>{0};
    QTest::newRow("empty term") << terms << "" << QList<int>{0};
    QTest::newRow("after all") << terms << "Zz" << QList<int>{6};
    QTest::newRow("exact match") << terms << "Hufe" << QList<int>{3};
    // A prefix finds the first row that begins with it, Pate and not Pater.
    QTest::newRow("prefix") << terms << "Pat" << QList<int>{4};
    QTest::newRow("case ignored") << terms << "pATER" << QList<int>{5};
    // "Hz" falls between Hufe and Pate, and the later row, 4, is chosen.
    QTest::newRow("between") << terms << "Hz" << QList<int>{4};
    // When several rows are equal, any one of them may be returned.
    QTest::newRow("equal entries") << QStringList{"a", "b", "b", "b", "c"} << "B" << QList<int>{1, 2, 3};
    QTest::newRow("two rows, second") << QStringList{"a", "b"} << "b" << QList<int>{1};
    QTest::newRow("two rows, after") << QStringList{"a", "b"} << "c" << QList<int>{1};
    // Lists in the list's own order, where ä sorts as a and ß as ss.
    const QStringList a{"Abend", "Ähre", "Bach", "Dorf", "Eiche", "Zunft"};
    QTest::newRow("Ähre") << a << "Ähre" << QList<int>{1};
    QTest::newRow("Äh") << a << "äh" << QList<int>{1};
    // "Ahre" finds Ähre because ä sorts as a.
    QTest::newRow("Ahre as typed without umlaut") << a << "Ahre" << QList<int>{1};
    const QStringList o{"Ober", "Ofen", "Öl", "Pate", "Rute", "Salz", "Tag"};
    QTest::newRow("Öl") << o << "Öl" << QList<int>{2};
    // "Ö" alone sorts as O, which comes before Ober, so row 0 is chosen.
    QTest::newRow("Ö") << o << "Ö" << QList<int>{0};
    const QStringList m{"Maß", "Masse", "Mast", "Mauer", "Meier"};
    // Maß sorts as "mass", which is also the start of "Masse", so either row is accepted.
    QTest::newRow("Maß") << m << "Maß" << QList<int>{0, 1};
    QTest::newRow("Mas") << m << "Mas" << QList<int>{0};
    // "mast" comes after "masse", so Mast is found at row 2 rather than row 1.
    QTest::newRow("Mast") << m << "Mast" << QList<int>{2};
}

void TestSearchLogic::find()
{
    QFETCH(QStringList, column);
    QFETCH(QString, term);
    QFETCH(QList<int>, rows);
    // findRow gets a row count and a getter rather than the list itself, so any column source can
    // be searched.
    const qsizetype found = findRow(column.size(), [&](qsizetype r) { return column.at(r); }, term);
    // On failure, the message shows the row that was actually found.
    QVERIFY2(rows.contains(int(found)), qPrintable(QString::number(found)));
}

QTEST_GUILESS_MAIN(TestSearchLogic)
#include "logic_search.moc"
