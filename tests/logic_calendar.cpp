// The logic of the calendar subsystem, without windows.
#include "calendar/churchyear.h"
#include "calendar/date.h"
#include "calendar/easter.h"
#include "calendar/sundays.h"

#include <QtTest>

// Meeus's algorithms, written independently of the Gauss formula.
static CalendarDay meeusEaster(qint64 y, bool julian)
{
    // Julian branch: the remainder of the year in the 19-year cycle fixes d, and e adds the days
    // to the next Sunday. The sum plus 114 gives the month by division by 31 and the day by the
    // remainder plus one. Example 2019: y%19 = 5, d = 110 % 30 = 20, e = (6 + 12 - 20 + 34) % 7 =
    // 4, 138 / 31 = 4 and 138 % 31 + 1 = 15, so 15 April Julian, as the "2019 J" row of
    // easter_data expects. For the years 0 to 9999 tested, every operand of % stays nonnegative.
    if (julian) {
        const qint64 d = (19 * (y % 19) + 15) % 30;
        const qint64 e = (2 * (y % 4) + 4 * (y % 7) - d + 34) % 7;
        return {y, int((d + e + 114) / 31), int((d + e + 114) % 31 + 1)};
    }
    // Gregorian branch: b is the century, and f and g correct h for the century's solar and lunar
    // shifts. m removes a week in the cases where h + l would push Easter past its latest date.
    // Example 2019: a = 5, b = 20, h = 119 % 30 = 29, l = 8 % 7 = 1, m = 0, 144 / 31 = 4 and 144 %
    // 31 + 1 = 21, so 21 April, as "2019 G" expects.
    const qint64 a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
    const qint64 g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    const qint64 l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    return {y, int((h + l - 7 * m + 114) / 31), int((h + l - 7 * m + 114) % 31 + 1)};
}

namespace {
// The date of a feast of the year, as d.m.yyyy, and the same day in the other calendar.
QString feastDate(qint64 year, Calendar calendar, const QString& german)
{
    // Walks the rows of the church year in date order and returns at the first row whose feast
    // list holds a feast with this German name. The result has the form "d.m.yyyy = d.m.yyyy": the
    // date in the calendar asked for, then the same day in the other calendar, with no leading
    // zeros (see fixedFeastsOnTheirWeekday). An unknown name gives an empty string, so a
    // comparison against a date then fails and does not crash.
    for (const ChurchDay& day : churchYear(year, calendar))
        for (int i : day.feasts)
            if (feasts()[i].german == german)
                return shortDate(day.date) + " = " + shortDate(day.other);
    return QString();
}
} // namespace

// Each private slot is one test function, run in declaration order by QTEST_GUILESS_MAIN. Each
// function named *_data supplies the table of rows that its namesake reads with QFETCH.
class TestCalendarLogic : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs initTestCase once before the first test. Anything the code under test takes from
    // the default QLocale is then German in Germany, whatever the machine's locale is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void dateCarriesAndReports();
    void longDate_data();
    void longDate();
    void easter_data();
    void easter();
    void easterAgreesWithMeeus();
    void sundayLists_data();
    void sundayLists();
    void julianList_data();
    void julianList();
    void everyYearHasOneRowPerSunday();
    void movableFeasts_data();
    void movableFeasts();
    void fixedFeastsOnTheirWeekday();
    void churchYearRows();
    void designation_data();
    void designation();
    void spellingFilter_data();
    void spellingFilter();
    void churchYearCsvBytes();
};

void TestCalendarLogic::dateCarriesAndReports()
{
    Date d = Date::fromYmd(2019, 3, 1);
    // Out-of-range days carry into the next month: March has 31 days, so day 52 is 52 - 31 = 21
    // April.
    d.setDay(52); // day 52 of March
    QCOMPARE((QList<qint64>{d.year(), d.month(), d.day()}), (QList<qint64>{2019, 4, 21}));
    // Weekdays are numbered from 1 for Sunday (21 April 2019 was a Sunday) to 7 for Saturday (see
    // the year-0 check below).
    QCOMPARE(d.dayOfWeek(), 1);
    // The day of the year is 31 + 28 + 31 + 21 = 111.
    QCOMPARE(d.dayOfYear(), 111);
    d.setDay(0); // the last day of the month before
    QCOMPARE((QList<qint64>{d.year(), d.month(), d.day()}), (QList<qint64>{2019, 3, 31}));
    // Counting back from 31 March: day 0 is 28 February, day -58 is 1 January, so day -59 is 31
    // December 2018, and the year is carried as well.
    d.setDay(-59);
    QCOMPARE((QList<qint64>{d.year(), d.month(), d.day()}), (QList<qint64>{2018, 12, 31}));
    // Month 14 of 2018 is February 2019. Day 31 then overflows its 28 days into 3 March.
    d.setMonth(14);
    QCOMPARE((QList<qint64>{d.year(), d.month(), d.day()}), (QList<qint64>{2019, 3, 3})); // 31 February carried
    // The calendar is proleptic: year 0 is divisible by 400, so it is a leap year.
    Date zero = Date::fromYmd(0, 2, 29); // year 0 is a leap year
    QCOMPARE(zero.day(), 29);
    QCOMPARE(Date::fromYmd(0, 1, 1).dayOfWeek(), 7); // a Saturday
    QCOMPARE(Date::fromYmd(2000, 12, 31).dayOfYear(), 366);
}

void TestCalendarLogic::longDate_data()
{
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("text");
    // The long form is the German weekday, the day with a point, the month name and the year
    // without padding (the rows for years 0 and 999 check this).
    QTest::newRow("2019") << Date::fromYmd(2019, 4, 21) << "Sonntag, 21. April 2019";
    QTest::newRow("März") << Date::fromYmd(2024, 3, 31) << "Sonntag, 31. März 2024";
    QTest::newRow("year 0") << Date::fromYmd(0, 1, 1) << "Samstag, 1. Januar 0";
    QTest::newRow("year 999") << Date::fromYmd(999, 1, 6) << "Sonntag, 6. Januar 999";
}

void TestCalendarLogic::longDate()
{
    QFETCH(Date, date);
    QFETCH(QString, text);
    QCOMPARE(date.longDate(), text);
}

void TestCalendarLogic::easter_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("julian");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // The rows cover the earliest (22 March) and latest (25 April) Gregorian Easter and the two
    // D=28 and D=29 correction years named in the rows. They also cover century years, where the
    // two calendars drift apart, and the ends of the range, 0 and 9999. Julian rows give the date
    // in the Julian calendar.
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

void TestCalendarLogic::easter()
{
    QFETCH(int, year);
    QFETCH(bool, julian);
    QFETCH(int, month);
    QFETCH(int, day);
    QCOMPARE(easterSunday(year, julian), (CalendarDay{year, month, day}));
    // Easter is a Sunday of its calendar.
    const Calendar cal = julian ? Calendar::Julian : Calendar::Gregorian;
    // The day number is reckoned in the calendar of the row, so the Sunday check also tests that
    // the Julian date is read as Julian.
    QCOMPARE(weekdayOfDayNumber(dayNumber(cal, year, month, day)), 1);
}

void TestCalendarLogic::easterAgreesWithMeeus()
{
    // This compares every year 0 to 9999 in both calendars with meeusEaster. QFAIL ends the test
    // at the first disagreement and names its year and calendar.
    for (const bool julian : {false, true})
        for (qint64 year = 0; year <= 9999; ++year)
            if (!(easterSunday(year, julian) == meeusEaster(year, julian)))
                QFAIL(qPrintable(QString("%1 %2").arg(year).arg(julian)));
}

void TestCalendarLogic::sundayLists_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("first");   // the first rows
    QTest::addColumn<QStringList>("last");    // the last rows
    QTest::addColumn<int>("postEpiphania");   // numbered rows
    QTest::addColumn<int>("postTrinitatis");
    // A year has 53 Sunday rows when it begins on a Sunday (2017) or is a leap year beginning on a
    // Saturday (2000), else 52. The numbered PostEpiphania rows shrink as Easter moves earlier,
    // and the PostTrinitatis rows grow: 0 and 27 for the earliest Easter, 1818, and 5 and 22 for
    // the latest, 1943. When 6 January or 1 January falls on a Sunday, that row is named
    // Epiphanias or Circumcisio. When Christmas falls on a Sunday, the last row is
    // NativitasDomini.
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

void TestCalendarLogic::sundayLists()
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
    // names.mid(count - last.size()) is the tail of the list, so the expected last rows must end
    // the year in this order.
    QCOMPARE(names.mid(count - last.size()), last);
    // filter matches substrings case-sensitively, so "DominicaPostEpiphania" is counted with the
    // numbered rows and is subtracted here. This relies on that row appearing exactly once.
    QCOMPARE(names.filter("PostEpiphania").size() - 1, postEpiphania); // without DominicaPostEpiphania
    QCOMPARE(names.filter("PostTrinitatis").size(), postTrinitatis);
    // A Gregorian list for these years must carry no notices.
    QVERIFY(list.notices.isEmpty());
}

void TestCalendarLogic::julianList_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rows");   // "name = text" of chosen rows
    // Each expected string is the row name, a space, and julianDateText of the row's date. The
    // text for the date therefore begins with "= " and spells the date as shown here, with the
    // Julian day and month.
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
    // 1 January 1800 Julian was a Sunday, so the Julian list of 1800 has 53 rows and begins with
    // Circumcisio.
    QTest::newRow("1800 begins on a Sunday") << 1800 << 53
                                             << QStringList{"Circumcisio = Sonntag 1. Januar 1800",
                                                            "DominicaPostEpiphania = Sonntag 8. Januar 1800",
                                                            "Pascha = Sonntag 8. April 1800"};
}

void TestCalendarLogic::julianList()
{
    QFETCH(int, year);
    QFETCH(int, count);
    QFETCH(QStringList, rows);
    const SundayList list = churchSundays(year, Calendar::Julian);
    QCOMPARE(list.rows.size(), count);
    QStringList all;
    for (const SundayRow& r : list.rows)
        all << r.name + " " + julianDateText(r.date);
    // Only the first expected row is checked for its position. The others need only to appear
    // somewhere in the list.
    QVERIFY(all.first() == rows.first());
    for (const QString& row : rows)
        QVERIFY2(all.contains(row), qPrintable(row));
    // Julian lists name the Advent Sundays "1. Advent" and so on, and the first of them in the
    // year must be the first Advent.
    QVERIFY(all.filter("Advent").first().startsWith("1. Advent"));
}

void TestCalendarLogic::everyYearHasOneRowPerSunday()
{
    // In both calendars and every year 0 to 9999: one row per Sunday, seven
    // days apart, from the first week of January to the last of December,
    // with "Pascha" on Easter Sunday.
    for (const Calendar cal : {Calendar::Gregorian, Calendar::Julian}) {
        const bool julian = cal == Calendar::Julian;
        for (qint64 year = 0; year <= 9999; ++year) {
            const SundayList list = churchSundays(year, cal);
            // The day number of the first row is the anchor. Every later row must lie exactly 7 *
            // i days after it.
            const qint64 first = dayNumber(cal, list.rows.first().date.year, list.rows.first().date.month,
                                           list.rows.first().date.day);
            const qint64 nextYear = dayNumber(cal, year + 1, 1, 1);
            // This counts the Sundays from the first one through 31 December. Example 2019
            // Gregorian: the first Sunday is 6 January, 31 December is 359 days later, and 359 / 7
            // + 1 = 52 rows.
            const qint64 expectedRows = (nextYear - 1 - first) / 7 + 1;
            // The first row must be a Sunday within the first seven days of January, so no Sunday
            // of the year is skipped at its start.
            bool ok = list.notices.isEmpty() && list.rows.size() == expectedRows && weekdayOfDayNumber(first) == 1
                && first - dayNumber(cal, year, 1, 1) < 7;
            const CalendarDay e = easterSunday(year, julian);
            for (qsizetype i = 0; ok && i < list.rows.size(); ++i) {
                const CalendarDay& d = list.rows[i].date;
                // ok turns false at the first wrong row and ends the loop. A row named Pascha must
                // fall on the date easterSunday gives for that calendar.
                ok = dayNumber(cal, d.year, d.month, d.day) == first + 7 * i
                    && (list.rows[i].name != "Pascha" || d == e);
            }
            if (!ok)
                QFAIL(qPrintable(QString("%1 %2").arg(julian ? "Julian" : "Gregorian").arg(year)));
        }
    }
}

void TestCalendarLogic::movableFeasts_data()
{
    // Fastnacht, Aschermittwoch, Christi Himmelfahrt, Pfingstsonntag,
    // Fronleichnam and Easter in the other calendar; reckoned independently
    // (Easter tables of python-dateutil, day numbers by Fliegel's formulas).
    QTest::addColumn<qint64>("year");
    // QFETCH needs exactly the type the column was declared with, so the rows below wrap each year
    // in qint64(...).
    QTest::addColumn<bool>("julian");
    QTest::addColumn<QStringList>("dates");
    // The first five dates are Fastnacht, Aschermittwoch, Christi Himmelfahrt, Pfingstsonntag and
    // Fronleichnam in the calendar of the row. The sixth is Easter Sunday as written in the other
    // calendar.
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

void TestCalendarLogic::movableFeasts()
{
    QFETCH(qint64, year);
    QFETCH(bool, julian);
    QFETCH(QStringList, dates);
    const Calendar calendar = julian ? Calendar::Julian : Calendar::Gregorian;
    QStringList found;
    // Section 0 of "date = other date" is the date in the calendar of the row.
    for (const char* name : {"Fastnacht", "Aschermittwoch", "Christi Himmelfahrt", "Pfingstsonntag", "Fronleichnam"})
        found << feastDate(year, calendar, QString::fromUtf8(name)).section(" = ", 0, 0);
    // Section 1 is the same day in the other calendar, which is the Easter date the last column
    // expects.
    found << feastDate(year, calendar, "Ostersonntag").section(" = ", 1, 1);
    QCOMPARE(found, dates);
    // The days around Easter keep their distance to it.
    const ChurchDay* easter = nullptr;
    const QList<ChurchDay> days = churchYear(year, calendar);
    // This keeps a pointer to the last row named Pascha. QVERIFY below fails the test when there
    // is none.
    for (const ChurchDay& d : days)
        if (d.sunday == "Pascha")
            easter = &d;
    QVERIFY(easter);
    // dayNames joins the Sunday name and the feast names, each with its Latin name in parentheses,
    // separated by ", ".
    QCOMPARE(dayNames(*easter), QString("Pascha, Ostersonntag (Dominica Resurrectionis)"));
    const qint64 e = dayNumber(calendar, easter->date.year, easter->date.month, easter->date.day);
    for (const auto& [name, offset] : std::initializer_list<std::pair<const char*, int>>{
             {"Gründonnerstag", -3}, {"Karfreitag", -2}, {"Karsamstag", -1}, {"Ostermontag", 1}, {"Pfingstmontag", 50}}) {
        // The date text splits into day, month and year. The difference of the day numbers then
        // gives the distance to Easter in days, for example 50 for Pfingstmontag.
        const QStringList d = feastDate(year, calendar, QString::fromUtf8(name)).section(" = ", 0, 0).split('.');
        QCOMPARE(dayNumber(calendar, d[2].toLongLong(), d[1].toInt(), d[0].toInt()) - e, qint64(offset));
    }
}

void TestCalendarLogic::fixedFeastsOnTheirWeekday()
{
    struct Case {
        qint64 year;
        Calendar calendar;
        const char* feast;
        const char* date;
        const char* weekday;
    };
    // Each case gives the feast's date in its calendar, then the same day in the other calendar,
    // and the German weekday, which uses "Sonnabend" for Saturday. Neujahr of the Julian year 1
    // falls in Gregorian year 0.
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
    // This fixes the size of the feast table. Any feast added to or removed from it changes this
    // count and churchYearRows.
    QCOMPARE(feasts().size(), 11 + 41);
}

void TestCalendarLogic::churchYearRows()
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
            // Strictly rising day numbers mean that the rows are in date order and that no day has
            // two rows.
            QVERIFY(n > last);
            last = n;
            QCOMPARE(d.date.year, qint64(1743));
            // A row carries a Sunday name exactly when its weekday is 1 (Sunday).
            QCOMPARE(d.sunday.isEmpty(), d.weekday != 1);
            sundays += d.weekday == 1;
            for (int i : d.feasts) {
                // No feast may appear twice. Together with the size check below, every feast
                // appears exactly once in 1743.
                QVERIFY(!seen.contains(i));
                seen.insert(i);
            }
        }
        QCOMPARE(seen.size(), feasts().size());
        // Every Sunday of churchSundays has its own row in the church year, so the counts must
        // agree.
        QCOMPARE(sundays, churchSundays(1743, calendar).rows.size());
    }
    // 2 February 1744 was Septuagesima Sunday: Mariä Lichtmess shares its row.
    QStringList rows;
    // Only 2 and 3 February 1744 produce rows. A day with neither a Sunday nor a feast, such as 1
    // February, is absent from the church year.
    for (const ChurchDay& d : churchYear(1744, Calendar::Gregorian))
        if (d.date.month == 2 && d.date.day <= 3)
            rows << shortDate(d.date) + " " + dayNames(d);
    QCOMPARE(rows, (QStringList{"2.2.1744 Circumdederunt, Mariä Lichtmess (Purificatio Mariae)", "3.2.1744 Blasius (Blasii)"}));
}

void TestCalendarLogic::designation_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("julian");
    QTest::addColumn<QString>("name");
    // The text has four lines: the weekday, the weekday "nach" the latest Sunday, the feasts or
    // "keine", and the same day in the other calendar with its calendar's name.
    QTest::newRow("a Sunday") << "17.3.1743" << false << "Sonntag\nSonntag Oculi\nFeste: keine\njulianisch: 6. März 1743";
    QTest::newRow("after a Sunday, a feast")
        << "19.3.1743" << false << "Dienstag\nDienstag nach Oculi\nFeste: Josef\njulianisch: 8. März 1743";
    // The input is read in the calendar given, with leading zeros allowed, and the last line then
    // names the Gregorian day.
    QTest::newRow("Julian, leading zeros")
        << "08.03.1743" << true << "Dienstag\nDienstag nach Oculi\nFeste: keine\ngregorianisch: 19. März 1743";
    // Days before the year's first Sunday refer to the last Sunday of the year before,
    // DominicaPostNativitas.
    QTest::newRow("before the first Sunday")
        << "1.1.1743" << false
        << "Dienstag\nDienstag nach DominicaPostNativitas\nFeste: Neujahr\njulianisch: 21. Dezember 1742";
    QTest::newRow("a movable feast") << "13.4.1743" << false
        << "Sonnabend\nSonnabend nach Palmarum\nFeste: Karsamstag\njulianisch: 2. April 1743";
    QTest::newRow("two feasts") << "25.3.2016" << false
        << "Freitag\nFreitag nach Palmarum\nFeste: Karfreitag, Mariä Verkündigung\njulianisch: 12. März 2016";
    // 29 February 1700 exists only in the Julian calendar.
    QTest::newRow("Julian leap day") << "29.2.1700" << true
        << "Donnerstag\nDonnerstag nach Reminiscere\nFeste: keine\ngregorianisch: 11. März 1700";
    QTest::newRow("no Gregorian leap day") << "29.2.1700" << false << "Kein gültiges Datum";
    QTest::newRow("year 1") << "1.1.1" << true << "Sonnabend\nSonnabend nach DominicaPostNativitas\nFeste: Neujahr\ngregorianisch: 30. Dezember 0";
    // Year 0 is refused as input, although it can appear as the other calendar's year in the
    // output (see "year 1").
    QTest::newRow("year 0") << "1.1.0" << false << "Kein gültiges Datum";
    QTest::newRow("31 April") << "31.4.1743" << false << "Kein gültiges Datum";
    QTest::newRow("not a date") << "19.3." << false << "Kein gültiges Datum";
    // Empty input gives an empty text, not the invalid-date message.
    QTest::newRow("empty") << "" << false << "";
}

void TestCalendarLogic::designation()
{
    QFETCH(QString, date);
    QFETCH(bool, julian);
    QFETCH(QString, name);
    QCOMPARE(nameOfDate(date, julian ? Calendar::Julian : Calendar::Gregorian), name);
}

void TestCalendarLogic::spellingFilter_data()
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
    // "20 post trinitatis" matches "20. PostTrinitatis" only, because the spaces and the point are
    // ignored.
    QTest::newRow("spaces and points") << "20 post trinitatis" << QStringList{"20. PostTrinitatis"};
    QTest::newRow("nothing") << "Okulix" << QStringList{};
}

void TestCalendarLogic::spellingFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, rows);
    QStringList found;
    // The matches come out in date order, as churchYear lists its rows.
    for (const ChurchDay& d : churchYear(1743, Calendar::Gregorian))
        if (matchesFilter(d, filter))
            found << dayNames(d);
    QCOMPARE(found, rows);
}

void TestCalendarLogic::churchYearCsvBytes()
{
    QList<ChurchDay> martini;
    const QList<ChurchDay> year = churchYear(1743, Calendar::Julian);
    for (const ChurchDay& d : year)
        if (matchesFilter(d, "Martini") || d.sunday == "Trinitatis")
            martini << d;
    const QByteArray csv = churchYearCsv(martini, Calendar::Julian);
    // The CSV has a header and one line per row, separated by ';' and ended by CRLF. The columns
    // are the date, the weekday, the names and the same day in the other calendar (Gregorian for a
    // Julian list).
    QCOMPARE(csv, QByteArray("Datum;Wochentag;Bezeichnung;gregorianisch\r\n"
                             "29.5.1743;Sonntag;Trinitatis;9.6.1743\r\n"
                             "11.11.1743;Freitag;Martini (Festum Martini);22.11.1743\r\n"));
    // The whole year: one line a row and the header, in UTF-8.
    const QByteArray all = churchYearCsv(year, Calendar::Julian);
    // The count of CRLF endings is one per row plus the header line.
    QCOMPARE(all.count("\r\n"), year.size() + 1);
    // The escaped bytes spell the ä of "Mariä" in UTF-8.
    QVERIFY(all.contains(QByteArray("2.2.1743;Mittwoch;Mari\xc3\xa4 Lichtmess (Purificatio Mariae);13.2.1743\r\n")));
}

// Builds a main without a GUI application that runs every slot of the class. The moc output is
// included here because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCalendarLogic)
#include "logic_calendar.moc"
