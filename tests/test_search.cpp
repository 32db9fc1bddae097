// The incremental search and the button search in the window.
#include "testwindow.h"

#include "search/find.h"
#include "search/soundex.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void typingSearches();
    void typingSearchesClickedColumn();
    void typingKeepsSidewaysPosition();
    void buttonSearchWalks();
    void buttonSearchWithoutHit();
    void returnPressesSearch();
};

void TestSearch::typingSearches()
{
    TestWindow t;
    QByteArray body;
    // The 300 terms are zero-padded to three digits, Begriff000 to Begriff299, so each typed
    // prefix has one predictable first match.
    for (int i = 0; i < 300; ++i)
        body += QStringLiteral("Begriff%1#Erklärung %1\n").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
    t.write("Lexikon.LEX", lexFile(body));
    auto& w = t.open();
    w.resize(650, 600);
    QCOMPARE(w.focusWidget(), w.EditField1);
    QCOMPARE(w.Suchstart, qint64(-1));

    // A single typed letter already sets Suchstart to 0 and shows the Soundex code of the field's
    // text.
    QTest::keyClicks(w.EditField1, "b");
    QCOMPARE(w.StaticText3->text(), QString("Soundexcode = b000"));
    QCOMPARE(w.Suchstart, qint64(0));
    // The field now reads "begriff15"; because of the padding, the first term starting with
    // "Begriff15" is Begriff150, in row 150, and the match ignores case.
    QTest::keyClicks(w.EditField1, "egriff15");
    QCOMPARE(w.StaticText3->text(), QString("Soundexcode = b261"));
    QCOMPARE(w.CellRow, qint64(150));
    QCOMPARE(w.Label3->text(), QString("Begriff150"));
    // Scrolled so that the row is the first visible one.
    QCOMPARE(w.ListBox1->rowAt(0), 150);

    // Backspace leaves "begriff1" and "99" makes it "begriff199", whose first match is row 199.
    QTest::keyClick(w.EditField1, Qt::Key_Backspace);
    QTest::keyClicks(w.EditField1, "99");
    QCOMPARE(w.CellRow, qint64(199));

    // Emptying the field: row 0 and the code of nothing.
    w.EditField1->clear();
    QCOMPARE(w.CellRow, qint64(0));
    QCOMPARE(w.StaticText3->text(), QString("Soundexcode = 000"));
}

void TestSearch::typingSearchesClickedColumn()
{
    TestWindow t;
    auto& w = t.open();
    // Column 0 holds the labels and column 3 the words searched after the header click.
    w.entries().setRows({{"c", "", "", "apple"}, {"a", "", "", "cherry"}, {"b", "", "", "banana"}});
    // Pressing header 3 makes column 3 the one that typing searches.
    w.ListBox1_HeaderPressed(3);
    // "BAN" matches "banana" in row 2, and Label3 shows that row's column 0 value, "b", not the
    // matched text.
    QTest::keyClicks(w.EditField1, "BAN");
    QCOMPARE(w.Label3->text(), QString("b"));
}

void TestSearch::typingKeepsSidewaysPosition()
{
    TestWindow t;
    QByteArray body;
    for (int i = 0; i < 100; ++i)
        body += QStringLiteral("B%1#x#y#e%1\n").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
    t.write("Lexikon.LEX", lexFile(body));
    auto& w = t.open();
    w.ListBox1_HeaderPressed(3);
    QScrollBar* sideways = w.ListBox1->horizontalScrollBar();
    // The view must be wider than the window, or the sideways position would mean nothing.
    QVERIFY(sideways->maximum() > 0);
    sideways->setValue(sideways->maximum());
    QTest::keyClicks(w.EditField1, "e05");
    QCOMPARE(w.CellRow, qint64(50));
    QCOMPARE(w.ListBox1->rowAt(0), 50);
    QCOMPARE(sideways->value(), sideways->maximum());
}

void TestSearch::buttonSearchWalks()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Taufpate", "", "", ""}, {"Hufe", "", "", ""}, {"Pate", "", "", ""},
                         {"Elle", "", "", ""}, {"Patenkind", "", "", ""}});
    // Right after opening the search starts at row 0.
    w.EditField1->setText("pate");
    // Setting the text programmatically leaves Suchstart at -1, unlike typing.
    QCOMPARE(w.Suchstart, qint64(-1));
    w.ListBox1->clearSelection();
    QStringList hits;
    QList<int> beeps;
    // Each press records column 0 of the current row ("-" if none) and the running beep total.
    for (int press = 0; press < 5; ++press) {
        QTest::mouseClick(w.SuchenButton, Qt::LeftButton);
        hits << (w.CellRow >= 0 ? w.entries().cell(w.CellRow, 0) : QString("-"));
        beeps << t.platform.beeps;
    }
    // A hit in the last row beeps at once; the press after it starts at the top.
    QCOMPARE(hits, (QStringList{"Taufpate", "Pate", "Patenkind", "Taufpate", "Pate"}));
    // The totals are cumulative, so the only beep comes from the third press, the hit in row 4.
    QCOMPARE(beeps, (QList<int>{0, 0, 1, 1, 1}));

    // After a hit that is not the last row, the next press beeps and changes nothing.
    w.EditField1->setText("e");
    w.EditField1->setText("elle");
    w.ListBox1->clearSelection();
    QTest::mouseClick(w.SuchenButton, Qt::LeftButton);
    QCOMPARE(w.Label3->text(), QString("Elle"));
    QCOMPARE(t.platform.beeps, 1);
    QTest::mouseClick(w.SuchenButton, Qt::LeftButton);
    QCOMPARE(t.platform.beeps, 2);
    // The failed press keeps row 3 but resets Suchstart to 0.
    QCOMPARE(w.CellRow, qint64(3));
    QCOMPARE(w.Suchstart, qint64(0));
}

void TestSearch::buttonSearchWithoutHit()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Hufe", "", "", ""}, {"Elle", "", "", ""}});
    w.ListBox1->selectRow(1);
    // Both a text no row contains and an empty text must beep once and leave row 1 selected.
    for (const char* text : {"xyz", ""}) {
        w.EditField1->setText(QString::fromLatin1(text));
        w.ListBox1->selectRow(1);
        const int before = t.platform.beeps;
        w.SuchenButton_Action();
        QCOMPARE(t.platform.beeps, before + 1);
        QCOMPARE(w.CellRow, qint64(1));
    }
}

void TestSearch::returnPressesSearch()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Hufe", "", "", ""}, {"Elle", "", "", ""}});
    w.EditField1->setText("ll");
    // Return in the field runs the same search as the button, and "ll" finds "Elle" in row 1.
    QTest::keyClick(w.EditField1, Qt::Key_Return);
    QCOMPARE(w.Label3->text(), QString("Elle"));
}

QTEST_MAIN(TestSearch)
#include "test_search.moc"
