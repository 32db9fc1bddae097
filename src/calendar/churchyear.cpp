/*
 * Builds the church year from the Sunday table of `churchSundays` and a fixed feast table, names
 * any typed date, folds spellings for the filter and writes the year as CSV. `feastDays` turns
 * each entry of `kFeastDates` into a day number, either counted from Easter Sunday of the same
 * calendar or taken from month and day. `churchYear` merges those with the Sunday rows in a map
 * keyed by day number, so a Sunday and a feast on one day share a row and rows come out in date
 * order. `kFeastDates` and `feasts()` are matched by index, so both must keep the same order and
 * length.
 */
#include "calendar/churchyear.h"

#include <QRegularExpression>
#include <map>

namespace {

// A month of 0 marks a movable feast, whose date is Easter plus `easterOffset`; for a fixed feast
// the offset is 0 and unused.
struct FeastDate {
    int easterOffset; // movable: days from Easter Sunday
    int month;        // fixed: 0 for a movable feast
    int day;
};

// In the order of feasts().
const FeastDate kFeastDates[] = {
    {-47, 0, 0}, {-46, 0, 0}, {-3, 0, 0}, {-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {39, 0, 0},
    {49, 0, 0},  {50, 0, 0},  {60, 0, 0},
    {0, 1, 1},   {0, 1, 6},   {0, 1, 20},  {0, 1, 25},  {0, 2, 2},   {0, 2, 3},   {0, 2, 22},
    {0, 2, 24},  {0, 3, 19},  {0, 3, 25},  {0, 4, 23},  {0, 4, 25},  {0, 5, 1},   {0, 6, 24},
    {0, 6, 29},  {0, 7, 2},   {0, 7, 22},  {0, 7, 25},  {0, 8, 1},   {0, 8, 10},  {0, 8, 15},
    {0, 8, 24},  {0, 9, 8},   {0, 9, 21},  {0, 9, 29},  {0, 10, 16}, {0, 10, 28}, {0, 11, 1},
    {0, 11, 2},  {0, 11, 11}, {0, 11, 19}, {0, 11, 25}, {0, 11, 30}, {0, 12, 6},  {0, 12, 8},
    {0, 12, 21}, {0, 12, 25}, {0, 12, 26}, {0, 12, 27}, {0, 12, 28}, {0, 12, 31},
};

const char* const kMonthNames[] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                   "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Length of a month as the gap between the day numbers of its first and of the next month's first;
// December looks at 1 January of the next year. This relies on `dayNumber` counting days one by
// one, so a Julian February of a leap year gives 29.
int daysInMonth(Calendar calendar, qint64 year, int month)
{
    const qint64 first = dayNumber(calendar, year, month, 1);
    const qint64 next = month == 12 ? dayNumber(calendar, year + 1, 1, 1) : dayNumber(calendar, year, month + 1, 1);
    return int(next - first);
}

// Goes through the shared day number, so the same day is expressed in the other calendar.
CalendarDay inOtherCalendar(const CalendarDay& day, Calendar calendar)
{
    return fromDayNumber(otherCalendar(calendar), dayNumber(calendar, day.year, day.month, day.day));
}

// The feasts of the year by day number.
std::map<qint64, QList<int>> feastDays(qint64 year, Calendar calendar)
{
    // Easter is computed in the calendar asked for, so movable feasts follow Julian Easter in a
    // Julian year.
    const CalendarDay easter = easterSunday(year, calendar == Calendar::Julian);
    const qint64 easterDay = dayNumber(calendar, easter.year, easter.month, easter.day);
    std::map<qint64, QList<int>> days;
    for (int i = 0; i < int(std::size(kFeastDates)); ++i) {
        const FeastDate& f = kFeastDates[i];
        // Several feasts can fall on one day, so each day holds a list; indexes are appended in
        // table order.
        days[f.month == 0 ? easterDay + f.easterOffset : dayNumber(calendar, year, f.month, f.day)] << i;
    }
    return days;
}

// Quotes a field only when it holds a semicolon, a quote or a line break, and doubles inner
// quotes: `a"b;c` becomes `"a""b;c"`.
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

const QList<Feast>& feasts()
{
    // Built once on first call; its order must match `kFeastDates`, since feast indexes point into
    // both.
    static const QList<Feast> list{
        {QStringLiteral("Fastnacht"), QStringLiteral("Carnisprivium")},
        {QStringLiteral("Aschermittwoch"), QStringLiteral("Dies Cinerum")},
        {QStringLiteral("Gründonnerstag"), QStringLiteral("Feria quinta in Coena Domini")},
        {QStringLiteral("Karfreitag"), QStringLiteral("Feria sexta in Parasceve")},
        {QStringLiteral("Karsamstag"), QStringLiteral("Sabbatum sanctum")},
        {QStringLiteral("Ostersonntag"), QStringLiteral("Dominica Resurrectionis")},
        {QStringLiteral("Ostermontag"), QStringLiteral("Feria secunda Paschae")},
        {QStringLiteral("Christi Himmelfahrt"), QStringLiteral("Ascensio Domini")},
        {QStringLiteral("Pfingstsonntag"), QStringLiteral("Dominica Pentecostes")},
        {QStringLiteral("Pfingstmontag"), QStringLiteral("Feria secunda Pentecostes")},
        {QStringLiteral("Fronleichnam"), QStringLiteral("Festum Corporis Christi")},
        {QStringLiteral("Neujahr"), QStringLiteral("Circumcisio Domini")},
        {QStringLiteral("Epiphanias"), QStringLiteral("Epiphania Domini")},
        {QStringLiteral("Fabian und Sebastian"), QStringLiteral("Fabiani et Sebastiani")},
        {QStringLiteral("Pauli Bekehrung"), QStringLiteral("Conversio Pauli")},
        {QStringLiteral("Mariä Lichtmess"), QStringLiteral("Purificatio Mariae")},
        {QStringLiteral("Blasius"), QStringLiteral("Blasii")},
        {QStringLiteral("Petri Stuhlfeier"), QStringLiteral("Cathedra Petri")},
        {QStringLiteral("Matthias"), QStringLiteral("Matthiae")},
        {QStringLiteral("Josef"), QStringLiteral("Josephi")},
        {QStringLiteral("Mariä Verkündigung"), QStringLiteral("Annuntiatio Mariae")},
        {QStringLiteral("Georg"), QStringLiteral("Georgii")},
        {QStringLiteral("Markus"), QStringLiteral("Marci")},
        {QStringLiteral("Philippus und Jakobus"), QStringLiteral("Philippi et Jacobi")},
        {QStringLiteral("Johannes der Täufer"), QStringLiteral("Nativitas Joannis Baptistae")},
        {QStringLiteral("Peter und Paul"), QStringLiteral("Petri et Pauli")},
        {QStringLiteral("Mariä Heimsuchung"), QStringLiteral("Visitatio Mariae")},
        {QStringLiteral("Maria Magdalena"), QStringLiteral("Mariae Magdalenae")},
        {QStringLiteral("Jakobus"), QStringLiteral("Jacobi")},
        {QStringLiteral("Petri Kettenfeier"), QStringLiteral("Petri ad Vincula")},
        {QStringLiteral("Laurentius"), QStringLiteral("Laurentii")},
        {QStringLiteral("Mariä Himmelfahrt"), QStringLiteral("Assumptio Mariae")},
        {QStringLiteral("Bartholomäus"), QStringLiteral("Bartholomaei")},
        {QStringLiteral("Mariä Geburt"), QStringLiteral("Nativitas Mariae")},
        {QStringLiteral("Matthäus"), QStringLiteral("Matthaei")},
        {QStringLiteral("Michaelis"), QStringLiteral("Festum Michaelis")},
        {QStringLiteral("Gallus"), QStringLiteral("Galli")},
        {QStringLiteral("Simon und Judas"), QStringLiteral("Simonis et Judae")},
        {QStringLiteral("Allerheiligen"), QStringLiteral("Omnium Sanctorum")},
        {QStringLiteral("Allerseelen"), QStringLiteral("Omnium Animarum")},
        {QStringLiteral("Martini"), QStringLiteral("Festum Martini")},
        {QStringLiteral("Elisabeth"), QStringLiteral("Elisabethae")},
        {QStringLiteral("Katharina"), QStringLiteral("Catharinae")},
        {QStringLiteral("Andreas"), QStringLiteral("Andreae")},
        {QStringLiteral("Nikolaus"), QStringLiteral("Nicolai")},
        {QStringLiteral("Mariä Empfängnis"), QStringLiteral("Conceptio Mariae")},
        {QStringLiteral("Thomas"), QStringLiteral("Thomae")},
        {QStringLiteral("Christtag"), QStringLiteral("Nativitas Domini")},
        {QStringLiteral("Stephanus"), QStringLiteral("Stephani")},
        {QStringLiteral("Johannes Evangelist"), QStringLiteral("Joannis Evangelistae")},
        {QStringLiteral("Unschuldige Kinder"), QStringLiteral("Innocentium")},
        {QStringLiteral("Silvester"), QStringLiteral("Silvestri")},
    };
    return list;
}

Calendar otherCalendar(Calendar calendar)
{
    return calendar == Calendar::Julian ? Calendar::Gregorian : Calendar::Julian;
}

QString calendarName(Calendar calendar)
{
    return calendar == Calendar::Julian ? QStringLiteral("julianisch") : QStringLiteral("gregorianisch");
}

QString weekdayName(int weekday)
{
    static const char* const names[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Sonnabend"};
    // A weekday outside 1 to 7 gives an empty string rather than reading past the array.
    return weekday >= 1 && weekday <= 7 ? QString::fromLatin1(names[weekday - 1]) : QString();
}

QString shortDate(const CalendarDay& day)
{
    // No zero padding: 6 January 1743 gives "6.1.1743".
    return QStringLiteral("%1.%2.%3").arg(day.day).arg(day.month).arg(day.year);
}

QString longDate(const CalendarDay& day)
{
    // Needs a month from 1 to 12, since it indexes `kMonthNames` with `month - 1` unchecked.
    return QStringLiteral("%1. %2 %3").arg(day.day).arg(QString::fromUtf8(kMonthNames[day.month - 1])).arg(day.year);
}

QList<ChurchDay> churchYear(qint64 year, Calendar calendar)
{
    std::map<qint64, ChurchDay> days;
    // `operator[]` creates the row on first use; calling it again for the same day only rewrites
    // the same date fields, so Sunday and feast data accumulate in one row.
    auto at = [&](qint64 number) -> ChurchDay& {
        ChurchDay& day = days[number];
        day.date = fromDayNumber(calendar, number);
        day.other = fromDayNumber(otherCalendar(calendar), number);
        day.weekday = weekdayOfDayNumber(number);
        return day;
    };
    for (const SundayRow& sunday : churchSundays(year, calendar).rows)
        at(dayNumber(calendar, sunday.date.year, sunday.date.month, sunday.date.day)).sunday = sunday.name;
    // Feasts are added after Sundays; a feast on a weekday gets a row whose `sunday` stays empty.
    for (const auto& [number, indexes] : feastDays(year, calendar))
        at(number).feasts = indexes;
    QList<ChurchDay> list;
    list.reserve(qsizetype(days.size()));
    // The map is ordered by day number, so moving rows out in iteration order yields date order.
    for (auto& [number, day] : days)
        list.append(std::move(day));
    return list;
}

QString dayNames(const ChurchDay& day)
{
    QStringList names;
    if (!day.sunday.isEmpty())
        names << day.sunday;
    // Each feast is written as "German (Latin)", after the Sunday's name.
    for (int i : day.feasts)
        names << feasts()[i].german + QStringLiteral(" (") + feasts()[i].latin + QLatin1Char(')');
    return names.join(QStringLiteral(", "));
}

std::optional<CalendarDay> parseDate(const QString& text, Calendar calendar)
{
    // One or two digits for day and month, up to four for the year, spaces allowed around;
    // "06.01.1743" passes.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int year = match.captured(3).toInt();
    // The month range is checked before `daysInMonth` is called, so it never sees month 0 or 13.
    // "29.2.1700" passes in the Julian calendar and fails in the Gregorian one.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(calendar, year, month))
        return std::nullopt;
    return CalendarDay{year, month, day};
}

QString designation(const CalendarDay& day, Calendar calendar)
{
    const qint64 number = dayNumber(calendar, day.year, day.month, day.day);
    const int weekday = weekdayOfDayNumber(number);
    // The Sunday on or before the day; before the year's first Sunday, the
    // last one of the year before.
    const qint64 sundayNumber = number - (weekday - 1);
    QString sundayName;
    // Days before the first Sunday of this year's list take their Sunday from the previous year's
    // list; the search stops at the first year that names it. If neither list has it, the name
    // stays empty.
    for (qint64 year : {day.year, day.year - 1}) {
        for (const SundayRow& sunday : churchSundays(year, calendar).rows)
            if (dayNumber(calendar, sunday.date.year, sunday.date.month, sunday.date.day) == sundayNumber)
                sundayName = sunday.name;
        if (!sundayName.isEmpty())
            break;
    }
    // A Sunday reads "Sonntag" plus its name; any other day reads as its weekday "nach" that
    // Sunday.
    const QString place = weekday == 1 ? QStringLiteral("Sonntag ") + sundayName
                                       : weekdayName(weekday) + QStringLiteral(" nach ") + sundayName;
    QStringList names;
    // Feasts are looked up in the day's own year only.
    const auto feastsOfYear = feastDays(day.year, calendar);
    if (const auto found = feastsOfYear.find(number); found != feastsOfYear.end())
        for (int i : found->second)
            names << feasts()[i].german;
    const CalendarDay other = inOtherCalendar(day, calendar);
    return QStringList{weekdayName(weekday), place,
                       QStringLiteral("Feste: ") + (names.isEmpty() ? QStringLiteral("keine") : names.join(QStringLiteral(", "))),
                       calendarName(otherCalendar(calendar)) + QStringLiteral(": ") + longDate(other)}
        .join(QLatin1Char('\n'));
}

QString nameOfDate(const QString& text, Calendar calendar)
{
    // A blank field gives an empty result, not the invalid-date message.
    if (text.trimmed().isEmpty())
        return QString();
    const std::optional<CalendarDay> day = parseDate(text, calendar);
    return day ? designation(*day, calendar) : QStringLiteral("Kein gültiges Datum");
}

QString foldSpelling(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    // NFC first, so a decomposed umlaut (a plus combining mark) becomes the single `ä` that the
    // switch matches; case folding turns `Ä` into `ä`. For example, "Jacobi" and "Jakobus" fold to
    // "iakobi" and "iakobus". Spaces and punctuation are dropped by the default branch.
    for (const QChar c : text.normalized(QString::NormalizationForm_C).toCaseFolded()) {
        switch (c.unicode()) {
        case u'ä': folded += QLatin1String("ae"); break;
        case u'ö': folded += QLatin1String("oe"); break;
        case u'ü': folded += QLatin1String("ue"); break;
        case u'ß': folded += QLatin1String("ss"); break;
        case u'c': folded += QLatin1Char('k'); break;
        case u'j': folded += QLatin1Char('i'); break;
        default:
            if (c.isLetterOrNumber())
                folded += c;
        }
    }
    return folded;
}

bool matchesFilter(const ChurchDay& day, const QString& filter)
{
    const QString wanted = foldSpelling(filter);
    // A filter that folds to nothing, such as pure punctuation, keeps every row.
    if (wanted.isEmpty())
        return true;
    // The Sunday's name is listed even when empty; an empty name folds to "" and cannot contain a
    // non-empty filter.
    QStringList names{day.sunday};
    for (int i : day.feasts)
        names << feasts()[i].german << feasts()[i].latin;
    for (const QString& name : names)
        if (foldSpelling(name).contains(wanted))
            return true;
    return false;
}

QByteArray churchYearCsv(const QList<ChurchDay>& days, Calendar calendar)
{
    // The fourth column is headed with the other calendar's name.
    QStringList lines{QStringList{QStringLiteral("Datum"), QStringLiteral("Wochentag"), QStringLiteral("Bezeichnung"),
                                  calendarName(otherCalendar(calendar))}
                          .join(QLatin1Char(';'))};
    for (const ChurchDay& day : days)
        lines << QStringList{shortDate(day.date), weekdayName(day.weekday), csvField(dayNames(day)),
                             shortDate(day.other)}
                     .join(QLatin1Char(';'));
    // Lines end in CRLF, and a final CRLF closes the last row.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
