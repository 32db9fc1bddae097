#pragma once
// The church year of one year: its Sundays and feasts, the name a register
// gives to any day, and the same day in the other calendar.
#include "calendar/sundays.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct Feast {
    QString german;
    QString latin;
};

// The feasts, movable ones (from Easter) first, then the fixed ones by date.
const QList<Feast>& feasts();

struct ChurchDay {
    CalendarDay date;    // in the calendar of the year
    CalendarDay other;   // the same day in the other calendar
    int weekday = 1;     // 1 = Sunday … 7 = Saturday
    QString sunday;      // the Sunday's name, or empty
    QList<int> feasts;   // indexes into feasts(), in their order
};

// Every Sunday and every feast of the year, one row per day, in date order.
QList<ChurchDay> churchYear(qint64 year, Calendar calendar);

Calendar otherCalendar(Calendar calendar);
QString calendarName(Calendar calendar); // "gregorianisch", "julianisch"
// "Sonntag" … "Sonnabend".
QString weekdayName(int weekday);
// "6.1.1743".
QString shortDate(const CalendarDay& day);
// "8. März 1743".
QString longDate(const CalendarDay& day);
// The names of a row: the Sunday first, then each feast with its Latin name.
QString dayNames(const ChurchDay& day);

// A date typed as d.m.yyyy (leading zeros allowed, year 1 to 9999) that
// exists in the calendar.
std::optional<CalendarDay> parseDate(const QString& text, Calendar calendar);
// The four lines that name a day: weekday, place in the church year, feasts,
// the other calendar.
QString designation(const CalendarDay& day, Calendar calendar);
// What the window shows for a typed date: its designation, "Kein gültiges
// Datum", or nothing while the field is empty.
QString nameOfDate(const QString& text, Calendar calendar);

// Text folded so that the spellings of the registers meet: letter case,
// umlauts and ae/oe/ue, c and k, i and j; only letters and digits count.
QString foldSpelling(const QString& text);
// Whether a row's names contain the filter text, folded alike.
bool matchesFilter(const ChurchDay& day, const QString& filter);

// The rows as a spreadsheet reads them: UTF-8, a header row, semicolons.
QByteArray churchYearCsv(const QList<ChurchDay>& days, Calendar calendar);
