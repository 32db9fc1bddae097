// The date type, Easter, the Sunday lists and the calendar panel.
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

class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void dateCarriesAndReports();
    void longDate_data();
    void longDate();
    void easter_data();
    void easter();
    void easterAgreesWithMeeus();
    void osternberechnenKinds();
    void sundayLists_data();
    void sundayLists();
    void julianList_data();
    void julianList();
    void everyYearHasOneRowPerSunday();
    void panelTypingAYear();
    void panelYearZeroAndLeadingZeros();
    void panelJulianCheckBox();
    void panelYearFieldKeepsDigits();
    void movableFeasts_data();
    void movableFeasts();
    void fixedFeastsOnTheirWeekday();
    void churchYearRows();
    void designation_data();
    void designation();
    void spellingFilter_data();
    void spellingFilter();
    void churchYearCsvBytes();
    void churchYearWindow();
};

void TestCalendar::dateCarriesAndReports()
{
    Date d = Date::fromYmd(2019, 3, 1);
    d.setDay(52); // day 52 of March
    QCOMPARE((QList<qint64>{d.year(), d.month(), d.day()}), (QList<qint64>{2019, 4, 21}));
    QCOMPARE(d.dayOfWeek(), 1);
    QCOMPARE(d.dayOfYear(), 111);
    d.setDay(0); // the last day of the month before
    QCOMPARE((QList<qint64>{d.year(), d.month(), d.day()}), (QList<qint64>{2019, 3, 31}));
    d.setDay(-59);
    QCOMPARE((QList<qint64>{d.year(), d.month(), d.day()}), (QList<qint64>{2018, 12, 31}));
    d.setMonth(14);
    QCOMPARE((QList<qint64>{d.year(), d.month(), d.day()}), (QList<qint64>{2019, 3, 3})); // 31 February carried
    Date zero = Date::fromYmd(0, 2, 29); // year 0 is a leap year
    QCOMPARE(zero.day(), 29);
    QCOMPARE(Date::fromYmd(0, 1, 1).dayOfWeek(), 7); // a Saturday
    QCOMPARE(Date::fromYmd(2000, 12, 31).dayOfYear(), 366);
}

void TestCalendar::longDate_data()
{
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("2019") << Date::fromYmd(2019, 4, 21) << "Sonntag, 21. April 2019";
    QTest::newRow("März") << Date::fromYmd(2024, 3, 31) << "Sonntag, 31. März 2024";
    QTest::newRow("year 0") << Date::fromYmd(0, 1, 1) << "Samstag, 1. Januar 0";
    QTest::newRow("year 999") << Date::fromYmd(999, 1, 6) << "Sonntag, 6. Januar 999";
}

void TestCalendar::longDate()
{
    QFETCH(Date, date);
    QFETCH(QString, text);
    QCOMPARE(date.longDate(), text);
}

void TestCalendar::easter_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("julian");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("1700 G") << 1700 << false << 4 << 11;
    QTest::newRow("1700 J") << 1700 << true << 3 << 31;
    QTest::newRow("1800 G") << 1800 << false << 4 << 13;
    QTest::newRow("1800 J") << 1800 << true << 4 << 8;
    QTest::newRow("1818 G earliest") << 1818 << false << 3 << 22;
    QTest::newRow("1943 G latest") << 1943 << false << 4 << 25;
    QTest::newRow("1954 G, R correction with D=28") << 1954 << false << 4 << 18;
    QTest::newRow("1981 G, R correction with D=29") << 1981 << false << 4 << 19;
    QTest::newRow("2019 G") << 2019 << false << 4 << 21;
    QTest::newRow("2019 J") << 2019 << true << 4 << 15;
    QTest::newRow("2024 G, 31 March") << 2024 << false << 3 << 31;
    QTest::newRow("1582 J") << 1582 << true << 4 << 15;
    QTest::newRow("2000 G") << 2000 << false << 4 << 23;
    QTest::newRow("year 0 G") << 0 << false << 4 << 9;
    QTest::newRow("year 0 J") << 0 << true << 4 << 11;
    QTest::newRow("9999 G") << 9999 << false << 3 << 28;
}

void TestCalendar::easter()
{
    QFETCH(int, year);
    QFETCH(bool, julian);
    QFETCH(int, month);
    QFETCH(int, day);
    QCOMPARE(easterSunday(year, julian), (CalendarDay{year, month, day}));
    // Easter is a Sunday of its calendar.
    const Calendar cal = julian ? Calendar::Julian : Calendar::Gregorian;
    QCOMPARE(weekdayOfDayNumber(dayNumber(cal, year, month, day)), 1);
}

// Meeus's algorithms, written independently of the Gauss formula.
static CalendarDay meeusEaster(qint64 y, bool julian)
{
    if (julian) {
        const qint64 d = (19 * (y % 19) + 15) % 30;
        const qint64 e = (2 * (y % 4) + 4 * (y % 7) - d + 34) % 7;
        return {y, int((d + e + 114) / 31), int((d + e + 114) % 31 + 1)};
    }
    const qint64 a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
    const qint64 g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    const qint64 l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    return {y, int((h + l - 7 * m + 114) / 31), int((h + l - 7 * m + 114) % 31 + 1)};
}

void TestCalendar::easterAgreesWithMeeus()
{
    for (const bool julian : {false, true})
        for (qint64 year = 0; year <= 9999; ++year)
            if (!(easterSunday(year, julian) == meeusEaster(year, julian)))
                QFAIL(qPrintable(QString("%1 %2").arg(year).arg(julian)));
}

void TestCalendar::osternberechnenKinds()
{
    TestWindow t;
    auto& w = t.open();
    for (const QString& kind : {QString("j"), QString("J")}) {
        const std::optional<Date> d = w.Osternberechnen(2019, kind);
        QVERIFY(d);
        QCOMPARE((QList<qint64>{d->year(), d->month(), d->day()}), (QList<qint64>{2019, 4, 15}));
    }
    for (const QString& kind : {QString("g"), QString("G"), QString(), QString("x")})
        QCOMPARE(w.Osternberechnen(2019, kind)->day(), 21);
    QCOMPARE(w.GetYearString(Date::fromYmd(999, 1, 1)), QString("999"));
    QCOMPARE(w.GetYearString(std::nullopt), QString());
}

void TestCalendar::sundayLists_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("first");   // the first rows
    QTest::addColumn<QStringList>("last");    // the last rows
    QTest::addColumn<int>("postEpiphania");   // numbered rows
    QTest::addColumn<int>("postTrinitatis");
    QTest::newRow("2019") << 2019 << 52 << QStringList{"Epiphanias", "DominicaPostEpiphania", "2. PostEpiphania"}
                          << QStringList{"4Advent", "DominicaPostNativitas"} << 4 << 23;
    QTest::newRow("2017 begins on a Sunday") << 2017 << 53 << QStringList{"Circumcisio", "DominicaPostEpiphania"}
                                             << QStringList{"4Advent", "DominicaPostNativitas"} << 4 << 24;
    QTest::newRow("2018 first Sunday 7 January") << 2018 << 52 << QStringList{"DominicaPostEpiphania", "2. PostEpiphania"}
                                                 << QStringList{"DominicaPostNativitas"} << 2 << 26;
    QTest::newRow("2016 Christmas on a Sunday") << 2016 << 52 << QStringList{"DominicaPostCircumcisio", "DominicaPostEpiphania"}
                                                << QStringList{"4Advent", "NativitasDomini"} << 1 << 26;
    QTest::newRow("2000 leap year from a Saturday") << 2000 << 53 << QStringList{"DominicaPostCircumcisio"}
                                                    << QStringList{"DominicaPostNativitas"} << 5 << 23;
    QTest::newRow("1818 earliest Easter") << 1818 << 52 << QStringList{"DominicaPostCircumcisio", "DominicaPostEpiphania", "Circumdederunt"}
                                          << QStringList{"DominicaPostNativitas"} << 0 << 27;
    QTest::newRow("1943 latest Easter") << 1943 << 52 << QStringList{"DominicaPostCircumcisio", "DominicaPostEpiphania", "2. PostEpiphania"}
                                        << QStringList{"DominicaPostNativitas"} << 5 << 22;
    QTest::newRow("999") << 999 << 52 << QStringList{"Epiphanias", "DominicaPostEpiphania"} << QStringList{"DominicaPostNativitas"} << 3 << 24;
}

void TestCalendar::sundayLists()
{
    QFETCH(int, year);
    QFETCH(int, count);
    QFETCH(QStringList, first);
    QFETCH(QStringList, last);
    QFETCH(int, postEpiphania);
    QFETCH(int, postTrinitatis);
    const SundayList list = churchSundays(year, Calendar::Gregorian);
    QStringList names;
    for (const SundayRow& r : list.rows)
        names << r.name;
    QCOMPARE(names.size(), count);
    QCOMPARE(names.mid(0, first.size()), first);
    QCOMPARE(names.mid(count - last.size()), last);
    QCOMPARE(names.filter("PostEpiphania").size() - 1, postEpiphania); // without DominicaPostEpiphania
    QCOMPARE(names.filter("PostTrinitatis").size(), postTrinitatis);
    QVERIFY(list.notices.isEmpty());
}

void TestCalendar::julianList_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rows");   // "name = text" of chosen rows
    QTest::newRow("2019") << 2019 << 52
                          << QStringList{"DominicaPostEpiphania = Sonntag 7. Januar 2019",
                                         "2. PostEpiphania = Sonntag 14. Januar 2019",
                                         "Oculi = Sonntag 18. Marz 2019",
                                         "Pascha = Sonntag 15. April 2019",
                                         "4. Advent = Sonntag 23. Dezember 2019",
                                         "DominicaPostNativitas = Sonntag 30. Dezember 2019"};
    QTest::newRow("1582") << 1582 << 52
                          << QStringList{"DominicaPostEpiphania = Sonntag 7. Januar 1582",
                                         "Pascha = Sonntag 15. April 1582"};
    // A century year with a Julian 29 February: the real Julian Sundays.
    QTest::newRow("1700") << 1700 << 52
                          << QStringList{"DominicaPostEpiphania = Sonntag 7. Januar 1700",
                                         "Pascha = Sonntag 31. Marz 1700"};
    QTest::newRow("1800 begins on a Sunday") << 1800 << 53
                                             << QStringList{"Circumcisio = Sonntag 1. Januar 1800",
                                                            "DominicaPostEpiphania = Sonntag 8. Januar 1800",
                                                            "Pascha = Sonntag 8. April 1800"};
}

void TestCalendar::julianList()
{
    QFETCH(int, year);
    QFETCH(int, count);
    QFETCH(QStringList, rows);
    const SundayList list = churchSundays(year, Calendar::Julian);
    QCOMPARE(list.rows.size(), count);
    QStringList all;
    for (const SundayRow& r : list.rows)
        all << r.name + " " + julianDateText(r.date);
    QVERIFY(all.first() == rows.first());
    for (const QString& row : rows)
        QVERIFY2(all.contains(row), qPrintable(row));
    QVERIFY(all.filter("Advent").first().startsWith("1. Advent"));
}

void TestCalendar::everyYearHasOneRowPerSunday()
{
    // In both calendars and every year 0 to 9999: one row per Sunday, seven
    // days apart, from the first week of January to the last of December,
    // with "Pascha" on Easter Sunday.
    for (const Calendar cal : {Calendar::Gregorian, Calendar::Julian}) {
        const bool julian = cal == Calendar::Julian;
        for (qint64 year = 0; year <= 9999; ++year) {
            const SundayList list = churchSundays(year, cal);
            const qint64 first = dayNumber(cal, list.rows.first().date.year, list.rows.first().date.month,
                                           list.rows.first().date.day);
            const qint64 nextYear = dayNumber(cal, year + 1, 1, 1);
            const qint64 expectedRows = (nextYear - 1 - first) / 7 + 1;
            bool ok = list.notices.isEmpty() && list.rows.size() == expectedRows && weekdayOfDayNumber(first) == 1
                && first - dayNumber(cal, year, 1, 1) < 7;
            const CalendarDay e = easterSunday(year, julian);
            for (qsizetype i = 0; ok && i < list.rows.size(); ++i) {
                const CalendarDay& d = list.rows[i].date;
                ok = dayNumber(cal, d.year, d.month, d.day) == first + 7 * i
                    && (list.rows[i].name != "Pascha" || d == e);
            }
            if (!ok)
                QFAIL(qPrintable(QString("%1 %2").arg(julian ? "Julian" : "Gregorian").arg(year)));
        }
    }
}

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
    QTest::keyClicks(w.TextField1, "9");
    QVERIFY(w.PopupMenu1->isEnabled());
    QCOMPARE(w.PopupMenu1->count(), 52);
    QCOMPARE(w.PopupMenu1->currentText(), QString("Epiphanias"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 6. Januar 2019"));
    w.PopupMenu1->setCurrentIndex(15);
    QCOMPARE(w.PopupMenu1->currentText(), QString("Pascha"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 21. April 2019"));
    w.PopupMenu1->setCurrentIndex(51);
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 29. Dezember 2019"));
    QCOMPARE(w.JulianischeKirchensonntage.size(), w.PopupMenu2->count());
    QVERIFY(w.PopupMenu2->isEnabled());

    // Below four digits the names of 2019 stay, but no date of another year is shown.
    QTest::keyClick(w.TextField1, Qt::Key_Backspace);
    QCOMPARE(w.StaticText4->text(), QString("="));
    QVERIFY(w.PopupMenu1->isEnabled());
    QCOMPARE(w.PopupMenu1->count(), 52);
    w.PopupMenu1->setCurrentIndex(15);
    QCOMPARE(w.StaticText4->text(), QString("="));
    QVERIFY(t.platform.notices.isEmpty());
}

void TestCalendar::panelYearZeroAndLeadingZeros()
{
    TestWindow t;
    auto& w = t.open();
    QTest::keyClicks(w.TextField1, "0800");
    QCOMPARE(w.PopupMenu1->count(), int(churchSundays(800, Calendar::Gregorian).rows.size()));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 2. Januar 800"));
    w.TextField1->setText("999"); // three characters build nothing
    QCOMPARE(w.PopupMenu1->count(), int(churchSundays(800, Calendar::Gregorian).rows.size()));
    QCOMPARE(w.StaticText4->text(), QString("="));
    w.TextField1->setText("0999");
    QCOMPARE(w.PopupMenu1->currentText(), QString("Epiphanias"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 6. Januar 999"));
    w.TextField1->setText("0000");
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 2. Januar 0"));
    w.PopupMenu1->setCurrentIndex(w.PopupMenu1->findText("Pascha"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 9. April 0"));
}

void TestCalendar::panelJulianCheckBox()
{
    TestWindow t;
    auto& w = t.open();
    const QRect gregorianPlace = w.PopupMenu1->geometry();
    const QRect julianHome = w.PopupMenu2->geometry();
    w.TextField1->setText("2019");
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QVERIFY(w.Julianisch->isChecked());
    QCOMPARE(w.PopupMenu2->geometry(), gregorianPlace);
    QVERIFY(w.PopupMenu1->isHidden());
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag 7. Januar 2019"));
    w.PopupMenu2->setCurrentIndex(w.PopupMenu2->findText("Pascha"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag 15. April 2019"));
    // A new year rebuilds the Julian list in place.
    w.TextField1->setText("1700");
    QCOMPARE(w.PopupMenu2->currentText(), QString("DominicaPostEpiphania"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag 7. Januar 1700"));
    w.TextField1->setText("170");
    QCOMPARE(w.StaticText4->text(), QString("="));

    w.TextField1->setText("2019");
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QVERIFY(!w.Julianisch->isChecked());
    QCOMPARE(w.PopupMenu2->geometry(), julianHome);
    QVERIFY(!w.PopupMenu1->isHidden());
    // The Gregorian list keeps the Julian Sunday's name, a row further down.
    QCOMPARE(w.PopupMenu1->currentText(), QString("DominicaPostEpiphania"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag, 13. Januar 2019"));

    // Ticking keeps the chosen Sunday: the row of the same name, or where the
    // other list has none, the same row.
    w.PopupMenu1->setCurrentIndex(w.PopupMenu1->findText("Oculi"));
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QCOMPARE(w.PopupMenu2->currentText(), QString("Oculi"));
    QCOMPARE(w.StaticText4->text(), QString("= Sonntag 18. Marz 2019"));
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QCOMPARE(w.PopupMenu1->currentText(), QString("Oculi"));
    const int advent = w.PopupMenu1->findText("1Advent");
    w.PopupMenu1->setCurrentIndex(advent);
    QTest::mouseClick(w.Julianisch, Qt::LeftButton);
    QCOMPARE(w.PopupMenu2->findText("1Advent"), -1);
    QCOMPARE(w.PopupMenu2->currentIndex(), advent);
}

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

namespace {
// The date of a feast of the year, as d.m.yyyy, and the same day in the other calendar.
QString feastDate(qint64 year, Calendar calendar, const QString& german)
{
    for (const ChurchDay& day : churchYear(year, calendar))
        for (int i : day.feasts)
            if (feasts()[i].german == german)
                return shortDate(day.date) + " = " + shortDate(day.other);
    return QString();
}
} // namespace

void TestCalendar::movableFeasts_data()
{
    // Fastnacht, Aschermittwoch, Christi Himmelfahrt, Pfingstsonntag,
    // Fronleichnam and Easter in the other calendar; reckoned independently
    // (Easter tables of python-dateutil, day numbers by Fliegel's formulas).
    QTest::addColumn<qint64>("year");
    QTest::addColumn<bool>("julian");
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("1 gregorian") << qint64(1) << false << QStringList{"13.2.1", "14.2.1", "10.5.1", "20.5.1", "31.5.1", "3.4.1"};
    QTest::newRow("1 julian") << qint64(1) << true << QStringList{"8.2.1", "9.2.1", "5.5.1", "15.5.1", "26.5.1", "25.3.1"};
    QTest::newRow("1582 gregorian") << qint64(1582) << false
                                    << QStringList{"2.3.1582", "3.3.1582", "27.5.1582", "6.6.1582", "17.6.1582", "8.4.1582"};
    QTest::newRow("1582 julian") << qint64(1582) << true
                                 << QStringList{"27.2.1582", "28.2.1582", "24.5.1582", "3.6.1582", "14.6.1582", "25.4.1582"};
    QTest::newRow("1700 gregorian") << qint64(1700) << false
                                    << QStringList{"23.2.1700", "24.2.1700", "20.5.1700", "30.5.1700", "10.6.1700", "31.3.1700"};
    QTest::newRow("1700 julian") << qint64(1700) << true
                                 << QStringList{"13.2.1700", "14.2.1700", "9.5.1700", "19.5.1700", "30.5.1700", "11.4.1700"};
    QTest::newRow("1743 gregorian") << qint64(1743) << false
                                    << QStringList{"26.2.1743", "27.2.1743", "23.5.1743", "2.6.1743", "13.6.1743", "3.4.1743"};
    QTest::newRow("1743 julian") << qint64(1743) << true
                                 << QStringList{"15.2.1743", "16.2.1743", "12.5.1743", "22.5.1743", "2.6.1743", "14.4.1743"};
    QTest::newRow("1800 gregorian") << qint64(1800) << false
                                    << QStringList{"25.2.1800", "26.2.1800", "22.5.1800", "1.6.1800", "12.6.1800", "1.4.1800"};
    QTest::newRow("1800 julian") << qint64(1800) << true
                                 << QStringList{"21.2.1800", "22.2.1800", "17.5.1800", "27.5.1800", "7.6.1800", "20.4.1800"};
    QTest::newRow("2024 julian") << qint64(2024) << true
                                 << QStringList{"6.3.2024", "7.3.2024", "31.5.2024", "10.6.2024", "21.6.2024", "5.5.2024"};
}

void TestCalendar::movableFeasts()
{
    QFETCH(qint64, year);
    QFETCH(bool, julian);
    QFETCH(QStringList, dates);
    const Calendar calendar = julian ? Calendar::Julian : Calendar::Gregorian;
    QStringList found;
    for (const char* name : {"Fastnacht", "Aschermittwoch", "Christi Himmelfahrt", "Pfingstsonntag", "Fronleichnam"})
        found << feastDate(year, calendar, QString::fromUtf8(name)).section(" = ", 0, 0);
    found << feastDate(year, calendar, "Ostersonntag").section(" = ", 1, 1);
    QCOMPARE(found, dates);
    // The days around Easter keep their distance to it.
    const ChurchDay* easter = nullptr;
    const QList<ChurchDay> days = churchYear(year, calendar);
    for (const ChurchDay& d : days)
        if (d.sunday == "Pascha")
            easter = &d;
    QVERIFY(easter);
    QCOMPARE(dayNames(*easter), QString("Pascha, Ostersonntag (Dominica Resurrectionis)"));
    const qint64 e = dayNumber(calendar, easter->date.year, easter->date.month, easter->date.day);
    for (const auto& [name, offset] : std::initializer_list<std::pair<const char*, int>>{
             {"Gründonnerstag", -3}, {"Karfreitag", -2}, {"Karsamstag", -1}, {"Ostermontag", 1}, {"Pfingstmontag", 50}}) {
        const QStringList d = feastDate(year, calendar, QString::fromUtf8(name)).section(" = ", 0, 0).split('.');
        QCOMPARE(dayNumber(calendar, d[2].toLongLong(), d[1].toInt(), d[0].toInt()) - e, qint64(offset));
    }
}

void TestCalendar::fixedFeastsOnTheirWeekday()
{
    struct Case {
        qint64 year;
        Calendar calendar;
        const char* feast;
        const char* date;
        const char* weekday;
    };
    const Case cases[] = {
        {1743, Calendar::Gregorian, "Martini", "11.11.1743 = 31.10.1743", "Montag"},
        {1743, Calendar::Julian, "Martini", "11.11.1743 = 22.11.1743", "Freitag"},
        {1700, Calendar::Gregorian, "Christtag", "25.12.1700 = 14.12.1700", "Sonnabend"},
        {1582, Calendar::Julian, "Michaelis", "29.9.1582 = 9.10.1582", "Sonnabend"},
        {2026, Calendar::Gregorian, "Nikolaus", "6.12.2026 = 23.11.2026", "Sonntag"},
        {1, Calendar::Julian, "Neujahr", "1.1.1 = 30.12.0", "Sonnabend"},
    };
    for (const Case& c : cases) {
        QCOMPARE(feastDate(c.year, c.calendar, c.feast), QString(c.date));
        const QStringList d = QString(c.date).section(" = ", 0, 0).split('.');
        QCOMPARE(weekdayName(weekdayOfDayNumber(dayNumber(c.calendar, c.year, d[1].toInt(), d[0].toInt()))),
                 QString(c.weekday));
    }
    QCOMPARE(feasts().size(), 11 + 41);
}

void TestCalendar::churchYearRows()
{
    // 1743: every Sunday once, every feast once, in date order, a feast on a
    // Sunday in the Sunday's row.
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Julian}) {
        const QList<ChurchDay> days = churchYear(1743, calendar);
        QSet<int> seen;
        qint64 last = 0;
        int sundays = 0;
        for (const ChurchDay& d : days) {
            const qint64 n = dayNumber(calendar, d.date.year, d.date.month, d.date.day);
            QVERIFY(n > last);
            last = n;
            QCOMPARE(d.date.year, qint64(1743));
            QCOMPARE(d.sunday.isEmpty(), d.weekday != 1);
            sundays += d.weekday == 1;
            for (int i : d.feasts) {
                QVERIFY(!seen.contains(i));
                seen.insert(i);
            }
        }
        QCOMPARE(seen.size(), feasts().size());
        QCOMPARE(sundays, churchSundays(1743, calendar).rows.size());
    }
    // 2 February 1744 was Septuagesima Sunday: Mariä Lichtmess shares its row.
    QStringList rows;
    for (const ChurchDay& d : churchYear(1744, Calendar::Gregorian))
        if (d.date.month == 2 && d.date.day <= 3)
            rows << shortDate(d.date) + " " + dayNames(d);
    QCOMPARE(rows, (QStringList{"2.2.1744 Circumdederunt, Mariä Lichtmess (Purificatio Mariae)", "3.2.1744 Blasius (Blasii)"}));
}

void TestCalendar::designation_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("julian");
    QTest::addColumn<QString>("name");
    QTest::newRow("a Sunday") << "17.3.1743" << false << "Sonntag\nSonntag Oculi\nFeste: keine\njulianisch: 6. März 1743";
    QTest::newRow("after a Sunday, a feast")
        << "19.3.1743" << false << "Dienstag\nDienstag nach Oculi\nFeste: Josef\njulianisch: 8. März 1743";
    QTest::newRow("Julian, leading zeros")
        << "08.03.1743" << true << "Dienstag\nDienstag nach Oculi\nFeste: keine\ngregorianisch: 19. März 1743";
    QTest::newRow("before the first Sunday")
        << "1.1.1743" << false
        << "Dienstag\nDienstag nach DominicaPostNativitas\nFeste: Neujahr\njulianisch: 21. Dezember 1742";
    QTest::newRow("a movable feast") << "13.4.1743" << false
        << "Sonnabend\nSonnabend nach Palmarum\nFeste: Karsamstag\njulianisch: 2. April 1743";
    QTest::newRow("two feasts") << "25.3.2016" << false
        << "Freitag\nFreitag nach Palmarum\nFeste: Karfreitag, Mariä Verkündigung\njulianisch: 12. März 2016";
    QTest::newRow("Julian leap day") << "29.2.1700" << true
        << "Donnerstag\nDonnerstag nach Reminiscere\nFeste: keine\ngregorianisch: 11. März 1700";
    QTest::newRow("no Gregorian leap day") << "29.2.1700" << false << "Kein gültiges Datum";
    QTest::newRow("year 1") << "1.1.1" << true << "Sonnabend\nSonnabend nach DominicaPostNativitas\nFeste: Neujahr\ngregorianisch: 30. Dezember 0";
    QTest::newRow("year 0") << "1.1.0" << false << "Kein gültiges Datum";
    QTest::newRow("31 April") << "31.4.1743" << false << "Kein gültiges Datum";
    QTest::newRow("not a date") << "19.3." << false << "Kein gültiges Datum";
    QTest::newRow("empty") << "" << false << "";
}

void TestCalendar::designation()
{
    QFETCH(QString, date);
    QFETCH(bool, julian);
    QFETCH(QString, name);
    QCOMPARE(nameOfDate(date, julian ? Calendar::Julian : Calendar::Gregorian), name);
}

void TestCalendar::spellingFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("Okuli") << "Okuli" << QStringList{"Oculi"};
    QTest::newRow("Invokavit") << "invokavit" << QStringList{"Invocavit"};
    QTest::newRow("Lätare") << "Lätare" << QStringList{"Laetare"};
    QTest::newRow("La\u0308tare, decomposed") << QString("La\u0308tare") << QStringList{"Laetare"};
    QTest::newRow("Iubilate") << "Iubilate" << QStringList{"Jubilate"};
    QTest::newRow("a Latin name") << "purificatio" << QStringList{"Mariä Lichtmess (Purificatio Mariae)"};
    QTest::newRow("Mariae") << "MARIAE"
        << QStringList{"Mariä Lichtmess (Purificatio Mariae)", "Mariä Verkündigung (Annuntiatio Mariae)",
                       "Mariä Heimsuchung (Visitatio Mariae)", "Maria Magdalena (Mariae Magdalenae)",
                       "Mariä Himmelfahrt (Assumptio Mariae)", "13. PostTrinitatis, Mariä Geburt (Nativitas Mariae)",
                       "2Advent, Mariä Empfängnis (Conceptio Mariae)"};
    QTest::newRow("spaces and points") << "20 post trinitatis" << QStringList{"20. PostTrinitatis"};
    QTest::newRow("nothing") << "Okulix" << QStringList{};
}

void TestCalendar::spellingFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, rows);
    QStringList found;
    for (const ChurchDay& d : churchYear(1743, Calendar::Gregorian))
        if (matchesFilter(d, filter))
            found << dayNames(d);
    QCOMPARE(found, rows);
}

void TestCalendar::churchYearCsvBytes()
{
    QList<ChurchDay> martini;
    const QList<ChurchDay> year = churchYear(1743, Calendar::Julian);
    for (const ChurchDay& d : year)
        if (matchesFilter(d, "Martini") || d.sunday == "Trinitatis")
            martini << d;
    const QByteArray csv = churchYearCsv(martini, Calendar::Julian);
    QCOMPARE(csv, QByteArray("Datum;Wochentag;Bezeichnung;gregorianisch\r\n"
                             "29.5.1743;Sonntag;Trinitatis;9.6.1743\r\n"
                             "11.11.1743;Freitag;Martini (Festum Martini);22.11.1743\r\n"));
    // The whole year: one line a row and the header, in UTF-8.
    const QByteArray all = churchYearCsv(year, Calendar::Julian);
    QCOMPARE(all.count("\r\n"), year.size() + 1);
    QVERIFY(all.contains(QByteArray("2.2.1743;Mittwoch;Mari\xc3\xa4 Lichtmess (Purificatio Mariae);13.2.1743\r\n")));
}

void TestCalendar::churchYearWindow()
{
    TestWindow t;
    auto& w = t.open();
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
    for (QWidget* control : QList<QWidget*>{c.year, c.calendar, c.filter, c.table, c.date, c.dateName})
        names << control->accessibleName();
    QCOMPARE(names, (QStringList{"Jahr", "Kalender", "Filter", "Kirchenjahr", "Datum", "Bezeichnung des Datums"}));
    // Screen readers hear those names, also for the pop-up and the label,
    // and the label's text as its text.
    QCOMPARE(QAccessible::queryAccessibleInterface(&c)->role(), QAccessible::Window);
    QAccessibleInterface* pop = QAccessible::queryAccessibleInterface(c.calendar);
    // The chosen calendar is the pop-up's value, text and description, and
    // the selected item of its list.
    const auto popUpSays = [pop] {
        QAccessibleTextInterface* text = pop->textInterface();
        QAccessibleTableInterface* items = pop->child(0)->tableInterface();
        QStringList selected;
        for (QAccessibleInterface* cell : items->selectedCells())
            selected << cell->text(QAccessible::Name);
        return QStringList{pop->text(QAccessible::Name), pop->text(QAccessible::Value),
                           text ? text->text(0, text->characterCount()) : QString(),
                           pop->text(QAccessible::Description), selected.join(',')};
    };
    QCOMPARE(popUpSays(), (QStringList{"Kalender", "gregorianisch", "gregorianisch", "gregorianisch", "gregorianisch"}));
    c.calendar->setCurrentIndex(1);
    QCOMPARE(popUpSays(), (QStringList{"Kalender", "julianisch", "julianisch", "julianisch", "julianisch"}));
    c.calendar->setCurrentIndex(0);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(c.dateName);
    QCOMPARE(label->text(QAccessible::Name), QString("Bezeichnung des Datums"));
    c.date->setText("19.3.1743");
    QVERIFY(label->textInterface());
    QCOMPARE(label->textInterface()->text(0, label->textInterface()->characterCount()), c.dateName->text());
    QVERIFY(c.dateName->text().startsWith("Dienstag\n"));
    c.date->clear();

    c.year->setValue(1743);
    c.calendar->setCurrentIndex(1);
    QCOMPARE(c.table->horizontalHeaderItem(3)->text(), QString("gregorianisch"));
    QCOMPARE(c.table->rowCount(), churchYear(1743, Calendar::Julian).size());
    c.filter->setText("okuli");
    QCOMPARE(c.table->rowCount(), 1);
    QStringList cells;
    for (int col = 0; col < 4; ++col)
        cells << c.table->item(0, col)->text();
    QCOMPARE(cells, (QStringList{"6.3.1743", "Sonntag", "Oculi", "17.3.1743"}));
    // A row's date is named below the table.
    c.table->setCurrentCell(0, 0);
    QCOMPARE(c.date->text(), QString("6.3.1743"));
    QCOMPARE(c.dateName->text(), QString("Sonntag\nSonntag Oculi\nFeste: keine\ngregorianisch: 17. März 1743"));
    QTest::keyClicks(c.date, "x");
    QCOMPARE(c.dateName->text(), QString("Kein gültiges Datum"));
    // The calendar changes the day the typed date means.
    c.date->setText("29.2.1700");
    QVERIFY(c.dateName->text().startsWith("Donnerstag\n"));
    c.calendar->setCurrentIndex(0);
    QCOMPARE(c.dateName->text(), QString("Kein gültiges Datum"));

    // The table shown goes into the file.
    const QString file = t.desktop.filePath("kirchenjahr.csv");
    t.platform.saveAnswers << file;
    QTest::mouseClick(c.saveCsv, Qt::LeftButton);
    QCOMPARE(t.platform.lastProposedName, QString("Kirchenjahr 1743 gregorianisch.csv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Datum;Wochentag;Bezeichnung;julianisch\r\n17.3.1743;Sonntag;Oculi;6.3.1743\r\n"));
    // A cancelled dialog writes nothing.
    t.platform.saveAnswers << std::nullopt;
    c.exportCsv();
    QVERIFY(t.platform.notices.isEmpty());
}

QTEST_MAIN(TestCalendar)
#include "test_calendar.moc"
