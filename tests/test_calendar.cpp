// The calendar panel and the church-year window.
#include "testwindow.h"

#include "calendar/churchyear.h"
#include "calendar/churchyearwindow.h"
#include "calendar/date.h"
#include "calendar/easter.h"
#include "calendar/sundays.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

// Every slot builds its own TestWindow; initTestCase sets the German locale first, because day and
// month names in the date labels are compared as German text.
class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void osternberechnenKinds();
    void panelTypingAYear();
    void panelYearZeroAndLeadingZeros();
    void panelJulianCheckBox();
    void panelYearFieldKeepsDigits();
    void churchYearWindow();
};

// Kind "j" or "J" gives the Julian Easter, 15 April 2019 as year, month and day.
void TestCalendar::osternberechnenKinds()
{
    TestWindow t;
    auto& w = t.open();
    for (const QString& kind : {QString("j"), QString("J")}) {
        const std::optional<Date> d = w.Osternberechnen(2019, kind);
        QVERIFY(d);
        QCOMPARE((QList<qint64>{d->year(), d->month(), d->day()}), (QList<qint64>{2019, 4, 15}));
    }
    // Every other kind, including an empty and an unknown one, takes the other computation, whose
    // 2019 Easter falls on day 21.
    for (const QString& kind : {QString("g"), QString("G"), QString(), QString("x")})
        QCOMPARE(w.Osternberechnen(2019, kind)->day(), 21);
    // A three-digit year is written without leading zeros, and a missing date gives an empty
    // string.
    QCOMPARE(w.GetYearString(Date::fromYmd(999, 1, 1)), QString("999"));
    QCOMPARE(w.GetYearString(std::nullopt), QString());
}

// The panel builds its Sunday list only when the year field holds four characters: after "2", "0"
// and "1" the label stays "=" and the pop-up disabled.
void TestCalendar::panelTypingAYear()
{
    TestWindow t;
    auto& w = t.open();
    QCOMPARE(w.StaticText4->text(), QString("="));
    QVERIFY(!w.PopupMenu1->isEnabled());
    for (const char* digit : {"2", "0", "1"}) {
        QTest::keyClicks(w.TextField1, digit);
        QCOMPARE(w.StaticText4->text(), QString("="));
        QVERIFY(!w.PopupMenu1->isEnabled());
    }
    // The fourth digit fills the pop-up with the 52 Sundays of 2019, the first being Epiphanias on
    // 6 January.
    QTest::keyClicks(w.TextField1, "9");
    QVERIFY(w.PopupMenu1->isEnabled());
    QCOMPARE(w.PopupMenu1->count(), 52);
    QCOMPARE(w.PopupMenu1->currentText(), QString("Epiphanias"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 6. Januar 2019"));
    // Row 15 is 15 weeks after row 0: 6 January plus 105 days is 21 April, the Pascha of 2019.
    w.PopupMenu1->setCurrentIndex(15);
    QCOMPARE(w.PopupMenu1->currentText(), QString("Pascha"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 21. April 2019"));
    // The last row, 51, is 6 January plus 357 days, 29 December.
    w.PopupMenu1->setCurrentIndex(51);
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 29. Dezember 2019"));
    // The Julian list is filled and enabled together with the Gregorian one, though the Julian box
    // is not ticked.
    QCOMPARE(w.JulianischeKirchensonntage.size(), w.PopupMenu2->count());
    QVERIFY(w.PopupMenu2->isEnabled());

    // Below four digits the names of 2019 stay, but no date of another year is shown.
    QTest::keyClick(w.TextField1, Qt::Key_Backspace);
    // With three digits the label is cleared at once, while the pop-up keeps its 52 names of 2019
    // and stays enabled.
    QCOMPARE(w.StaticText4->text(), QString("="));
    QVERIFY(w.PopupMenu1->isEnabled());
    QCOMPARE(w.PopupMenu1->count(), 52);
    w.PopupMenu1->setCurrentIndex(15);
    QCOMPARE(w.StaticText4->text(), QString("="));
    QVERIFY(t.platform.notices.isEmpty());
}

// "0800" counts as four characters and means the year 800; the expected count comes from
// churchSundays, so the test does not depend on how many Sundays that year has.
void TestCalendar::panelYearZeroAndLeadingZeros()
{
    TestWindow t;
    auto& w = t.open();
    QTest::keyClicks(w.TextField1, "0800");
    QCOMPARE(w.PopupMenu1->count(), int(churchSundays(800, Calendar::Gregorian).rows.size()));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 2. Januar 800"));
    // setText reaches the same handler as typing: three characters keep the list of 800 but clear
    // the date.
    w.TextField1->setText("999"); // three characters build nothing
    QCOMPARE(w.PopupMenu1->count(), int(churchSundays(800, Calendar::Gregorian).rows.size()));
    QCOMPARE(w.StaticText4->text(), QString("="));
    w.TextField1->setText("0999");
    QCOMPARE(w.PopupMenu1->currentText(), QString("Epiphanias"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 6. Januar 999"));
    // Year zero is accepted: its first Sunday is 2 January and its Pascha 9 April.
    w.TextField1->setText("0000");
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 2. Januar 0"));
    w.PopupMenu1->setCurrentIndex(w.PopupMenu1->findText("Pascha"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 9. April 0"));
}

// Ticking Julianisch moves PopupMenu2 into PopupMenu1's place and hides PopupMenu1; Julian dates
// are written without the comma after the weekday.
void TestCalendar::panelJulianCheckBox()
{
    TestWindow t;
    auto& w = t.open();
    // The places are read before any click, so both the swap and the way back can be compared with
    // them.
    const QRect gregorianPlace = w.PopupMenu1->geometry();
    const QRect julianHome = w.PopupMenu2->geometry();
    w.TextField1->setText("2019");
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QVERIFY(w.Julianisch->isChecked());
    QCOMPARE(w.PopupMenu2->geometry(), gregorianPlace);
    QVERIFY(w.PopupMenu1->isHidden());
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag 7. Januar 2019"));
    // The Julian Pascha of 2019 is 15 April, which agrees with the Julian Easter from
    // osternberechnenKinds.
    w.PopupMenu2->setCurrentIndex(w.PopupMenu2->findText("Pascha"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag 15. April 2019"));
    // A new year rebuilds the Julian list in place.
    w.TextField1->setText("1700");
    // In 1700 the first row of the Julian list is DominicaPostEpiphania, on 7 January.
    QCOMPARE(w.PopupMenu2->currentText(), QString("DominicaPostEpiphania"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag 7. Januar 1700"));
    // Three digits clear the Julian date as they do the Gregorian one.
    w.TextField1->setText("170");
    QCOMPARE(w.StaticText4->text(), QString("="));

    // The year is set back first so that the Gregorian list is rebuilt for 2019 before the box is
    // unticked.
    w.TextField1->setText("2019");
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QVERIFY(!w.Julianisch->isChecked());
    QCOMPARE(w.PopupMenu2->geometry(), julianHome);
    QVERIFY(!w.PopupMenu1->isHidden());
    // The Gregorian list keeps the Julian Sunday's name, a row further down.
    QCOMPARE(w.PopupMenu1->currentText(), QString("DominicaPostEpiphania"));
    // In 2019 DominicaPostEpiphania falls one week after Epiphanias, 6 January: 13 January.
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 13. Januar 2019"));

    // Ticking keeps the chosen Sunday: the row of the same name, or where the
    // other list has none, the same row.
    w.PopupMenu1->setCurrentIndex(w.PopupMenu1->findText("Oculi"));
    // Oculi exists in both lists, so the Julian list selects the row of that name.
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QCOMPARE(w.PopupMenu2->currentText(), QString("Oculi"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag 18. Marz 2019"));
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QCOMPARE(w.PopupMenu1->currentText(), QString("Oculi"));
    // 1Advent is in the Gregorian list but not in the Julian one; the Julian list then keeps the
    // row index.
    const int advent = w.PopupMenu1->findText("1Advent");
    w.PopupMenu1->setCurrentIndex(advent);
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QCOMPARE(w.PopupMenu2->findText("1Advent"), -1);
    QCOMPARE(w.PopupMenu2->currentIndex(), advent);
}

// The year field drops letters and holds at most four digits: "2a0x19" gives "2019", and a fifth
// digit is refused.
void TestCalendar::panelYearFieldKeepsDigits()
{
    TestWindow t;
    auto& w = t.open();
    QTest::keyClicks(w.TextField1, "2a0x19");
    QCOMPARE(w.TextField1->text(), QString("2019"));
    QTest::keyClicks(w.TextField1, "5");
    QCOMPARE(w.TextField1->text(), QString("2019"));
}

// --- the church-year window ------------------------------------------------------

void TestCalendar::churchYearWindow()
{
    // The window opens from the Kalender menu; triggering its action twice must still leave one
    // window, found among the main window's children.
    TestWindow t;
    auto& w = t.open();
    // The Kalender menu is looked up by object name and must be the last menu in the bar.
    auto* menu = w.MenuBar1->findChild<QMenu*>("KalenderMenu");
    QVERIFY(menu);
    QCOMPARE(w.MenuBar1->actions().last()->text(), QString("&Kalender"));
    QAction* open = w.findChild<QAction*>("KalenderKirchenjahr");
    QCOMPARE(open->text() + " " + open->shortcut().toString(), QString("Kirchenjahr... Ctrl+K"));
    open->trigger();
    open->trigger(); // one window
    const QList<ChurchYearWindow*> windows = w.findChildren<ChurchYearWindow*>();
    QCOMPARE(windows.size(), 1);
    ChurchYearWindow& c = *windows.first();
    QVERIFY(c.isVisible() && !c.isModal());
    QCOMPARE(c.windowTitle(), QString("Kirchenjahr"));
    // Every control has its accessible name.
    QStringList names;
    // One name for each of the six controls, compared in this order.
    for (QWidget* control : QList<QWidget*>{c.year, c.calendar, c.filter, c.table, c.date, c.dateName})
        names << control->accessibleName();
    QCOMPARE(names, (QStringList{"Jahr", "Kalender", "Filter", "Kirchenjahr", "Datum", "Bezeichnung des Datums"}));
    // Screen readers hear those names, also for the pop-up and the label,
    // and the label's text as its text.
    QCOMPARE(QAccessible::queryAccessibleInterface(&c)->role(), QAccessible::Window);
    // Queried once; the lambda below reads it again after each change of the calendar.
    QAccessibleInterface* pop = QAccessible::queryAccessibleInterface(c.calendar);
    // The chosen calendar is the pop-up's value, text and description, and
    // the selected item of its list.
    const auto popUpSays = [pop] {
        // The pop-up's text interface may be missing, so its text is then read as empty; the
        // selected cells come from the item list, the pop-up's first child.
        QAccessibleTextInterface* text = pop->textInterface();
        QAccessibleTableInterface* items = pop->child(0)->tableInterface();
        QStringList selected;
        for (QAccessibleInterface* cell : items->selectedCells())
            selected << cell->text(QAccessible::Name);
        return QStringList{pop->text(QAccessible::Name), pop->text(QAccessible::Value),
                           text ? text->text(0, text->characterCount()) : QString(),
                           pop->text(QAccessible::Description), selected.join(',')};
    };
    // All five readings name the chosen calendar, index 0 being gregorianisch and index 1
    // julianisch.
    QCOMPARE(popUpSays(), (QStringList{"Kalender", "gregorianisch", "gregorianisch", "gregorianisch", "gregorianisch"}));
    c.calendar->setCurrentIndex(1);
    QCOMPARE(popUpSays(), (QStringList{"Kalender", "julianisch", "julianisch", "julianisch", "julianisch"}));
    c.calendar->setCurrentIndex(0);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(c.dateName);
    QCOMPARE(label->text(QAccessible::Name), QString("Bezeichnung des Datums"));
    // 19.3.1743 is typed so the label has text; its accessible text must equal the label's whole
    // text, starting with the weekday.
    c.date->setText("19.3.1743");
    QVERIFY(label->textInterface());
    QCOMPARE(label->textInterface()->text(0, label->textInterface()->characterCount()), c.dateName->text());
    QVERIFY(c.dateName->text().startsWith("Dienstag\n"));
    c.date->clear();

    // Year 1743 in the Julian calendar: the row count is taken from churchYear, and column 3 then
    // shows the other calendar's date.
    c.year->setValue(1743);
    c.calendar->setCurrentIndex(1);
    QCOMPARE(c.table->horizontalHeaderItem(3)->text(), QString("gregorianisch"));
    QCOMPARE(c.table->rowCount(), churchYear(1743, Calendar::Julian).size());
    // The filter "okuli" leaves the one row whose name is Oculi.
    c.filter->setText("okuli");
    QCOMPARE(c.table->rowCount(), 1);
    QStringList cells;
    for (int col = 0; col < 4; ++col)
        cells << c.table->item(0, col)->text();
    // A Julian date is 11 days behind the Gregorian one in 1743: 6.3 Julian is 17.3 Gregorian.
    QCOMPARE(cells, (QStringList{"6.3.1743", "Sonntag", "Oculi", "17.3.1743"}));
    // A row's date is named below the table.
    c.table->setCurrentCell(0, 0);
    // Selecting the row copies its date into the date field, which names it in four lines:
    // weekday, Sunday's name, feasts and the other calendar's date.
    QCOMPARE(c.date->text(), QString("6.3.1743"));
    QCOMPARE(c.dateName->text(), QString("Sonntag\nSonntag Oculi\nFeste: keine\ngregorianisch: 17. März 1743"));
    // An "x" appended to the date makes it invalid, and the label says so instead of keeping the
    // old name.
    QTest::keyClicks(c.date, "x");
    QCOMPARE(c.dateName->text(), QString("Kein gültiges Datum"));
    // The calendar changes the day the typed date means.
    c.date->setText("29.2.1700");
    // 29.2.1700 exists in the Julian calendar, where 1700 is a leap year, so it names a Thursday.
    QVERIFY(c.dateName->text().startsWith("Donnerstag\n"));
    // Switched to Gregorian, the same text names no day, since 1700 is not a Gregorian leap year.
    c.calendar->setCurrentIndex(0);
    QCOMPARE(c.dateName->text(), QString("Kein gültiges Datum"));

    // The table shown goes into the file.
    const QString file = t.desktop.filePath("kirchenjahr.csv");
    // The save dialog is answered with a file in the test desktop folder.
    t.platform.saveAnswers << file;
    QTest::mouseClick(c.saveCsv, Qt::LeftButton);
    // The proposed name carries the year and the calendar now chosen, gregorianisch since index 0
    // was set.
    QCOMPARE(t.platform.lastProposedName, QString("Kirchenjahr 1743 gregorianisch.csv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Only the one filtered row is written, in the Gregorian calendar now chosen, so its dates are
    // swapped against the table earlier: Gregorian first, Julian last. Fields are split by ";" and
    // lines end in CR LF.
    QCOMPARE(f.readAll(), QByteArray("Datum;Wochentag;Bezeichnung;julianisch\r\n17.3.1743;Sonntag;Oculi;6.3.1743\r\n"));
    // A cancelled dialog writes nothing.
    t.platform.saveAnswers << std::nullopt;
    // A cancelled save dialog leaves no notice and no error.
    c.exportCsv();
    QVERIFY(t.platform.notices.isEmpty());
}

// Creates the application and runs every slot of TestCalendar.
QTEST_MAIN(TestCalendar)
#include "test_calendar.moc"
