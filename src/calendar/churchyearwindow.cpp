/*
 * Builds a single top-level window that lists the church days of a chosen year and calendar,
 * narrowed by a name filter, and names any typed date below the table. Changing the year, calendar
 * or filter rebuilds m_shown from churchYear and then the table from m_shown, so table row r is
 * always m_shown[r]. Changing the calendar or the date field names the date again, and picking a
 * row writes its date into the date field, which names it in turn. The CSV export writes m_shown,
 * so it follows the current filter.
 */
#include "calendar/churchyearwindow.h"

#include "shell/platform.h"
#include "ui/accessibility.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// A guarded pointer: it becomes null when the window deletes itself on close, so
// showChurchYearWindow then builds a fresh window.
QPointer<ChurchYearWindow> instance;

// Sets the object name and accessible name together and returns the widget, so a control is
// created and named in one expression.
template <class W>
W* named(W* widget, const char* objectName, const QString& accessibleName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(accessibleName);
    return widget;
}
} // namespace

ChurchYearWindow::ChurchYearWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Kirchenjahr"));
    setWindowTitle(QStringLiteral("Kirchenjahr"));
    // Closing deletes the window, which also clears the file's instance pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    reportAsWindow(this);

    year = named(new QSpinBox(this), "Jahr", QStringLiteral("Jahr"));
    year->setRange(1, 9999);
    year->setValue(QDate::currentDate().year());
    calendar = named(new QComboBox(this), "Kalender", QStringLiteral("Kalender"));
    calendar->addItems({QStringLiteral("gregorianisch"), QStringLiteral("julianisch")});
    keepAccessibleName(calendar);
    filter = named(new QLineEdit(this), "Filter", QStringLiteral("Filter"));
    filter->setPlaceholderText(QStringLiteral("Name, z. B. Okuli oder Martini"));
    filter->setClearButtonEnabled(true);

    table = named(new QTableWidget(0, 4, this), "KirchenjahrTabelle", QStringLiteral("Kirchenjahr"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the name column stretches; every other column sizes to its content.
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->setWordWrap(false);
    table->setTabKeyNavigation(false); // Tab goes on to the date field
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height of one font line plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);

    date = named(new QLineEdit(this), "Datum", QStringLiteral("Datum"));
    date->setPlaceholderText(QStringLiteral("T.M.JJJJ"));
    // Ten characters fit a two-digit day and month, a four-digit year and two dots.
    date->setMaxLength(10);
    dateName = named(new QLabel(this), "BezeichnungDesDatums", QStringLiteral("Bezeichnung des Datums"));
    dateName->setTextFormat(Qt::PlainText);
    keepAccessibleName(dateName);
    dateName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Leaves room for four lines of the date's name.
    dateName->setMinimumHeight(dateName->fontMetrics().lineSpacing() * 4);
    dateName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    saveCsv = named(new QPushButton(QStringLiteral("Als CSV speichern..."), this), "AlsCSVSpeichern",
                    QStringLiteral("Als CSV speichern..."));

    auto* yearLabel = new QLabel(QStringLiteral("&Jahr:"), this);
    yearLabel->setBuddy(year);
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setBuddy(filter);
    auto* dateLabel = new QLabel(QStringLiteral("&Datum:"), this);
    dateLabel->setBuddy(date);

    auto* top = new QHBoxLayout;
    top->addWidget(yearLabel);
    top->addWidget(year);
    top->addWidget(calendar);
    top->addSpacing(12);
    top->addWidget(filterLabel);
    top->addWidget(filter, 1);
    auto* bottom = new QHBoxLayout;
    auto* dateColumn = new QFormLayout;
    dateColumn->addRow(dateLabel, date);
    bottom->addLayout(dateColumn);
    bottom->addWidget(dateName, 1);
    bottom->addWidget(saveCsv, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table, 1);
    layout->addLayout(bottom);
    // Each consecutive pair links one control to the next, so Tab moves from year to calendar,
    // filter, table, date and the save button.
    const QList<QWidget*> order{year, calendar, filter, table, date, saveCsv};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The year only refills the table; the date's name depends on the typed text and the calendar,
    // not on the year spin box.
    connect(year, &QSpinBox::valueChanged, this, [this] { fillTable(); });
    connect(calendar, &QComboBox::currentIndexChanged, this, [this] {
        fillTable();
        nameDate();
    });
    connect(filter, &QLineEdit::textChanged, this, [this] { fillTable(); });
    connect(date, &QLineEdit::textChanged, this, [this] { nameDate(); });
    // A row's date is named below the table.
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Rows outside m_shown are ignored, including -1 when no cell is current.
        if (row >= 0 && row < m_shown.size())
            date->setText(shortDate(m_shown[row].date));
    });
    connect(saveCsv, &QPushButton::clicked, this, [this] { exportCsv(); });

    // The date label stays empty until a date is typed or a row is picked, because nameDate is not
    // run here.
    fillTable();
    resize(720, 560);
}

Calendar ChurchYearWindow::chosenCalendar() const
{
    // Index 1 is "julianisch"; index 0 and -1 (nothing chosen) both count as Gregorian.
    return calendar->currentIndex() == 1 ? Calendar::Julian : Calendar::Gregorian;
}

void ChurchYearWindow::fillTable()
{
    const Calendar chosen = chosenCalendar();
    // A day is kept only if it passes the filter text; with an empty result the table ends up with
    // zero rows.
    m_shown.clear();
    for (const ChurchDay& day : churchYear(year->value(), chosen))
        if (matchesFilter(day, filter->text()))
            m_shown << day;
    // Without this, clearing and resizing the table would emit currentCellChanged and overwrite
    // the date the user typed.
    const QSignalBlocker quiet(table); // the date field keeps what was typed
    table->clearContents();
    // The fourth column holds each day's date in the other calendar, and its header names that
    // calendar.
    table->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Wochentag"),
                                      QStringLiteral("Bezeichnung"), calendarName(otherCalendar(chosen))});
    table->setRowCount(int(m_shown.size()));
    for (int r = 0; r < m_shown.size(); ++r) {
        const ChurchDay& day = m_shown[r];
        // Column order matches the headers: date, weekday, name, date in the other calendar.
        const QStringList cells{shortDate(day.date), weekdayName(day.weekday), dayNames(day), shortDate(day.other)};
        for (int c = 0; c < 4; ++c)
            table->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void ChurchYearWindow::nameDate()
{
    dateName->setText(nameOfDate(date->text(), chosenCalendar()));
}

void ChurchYearWindow::exportCsv()
{
    // For example, year 1900 with "julianisch" chosen proposes "Kirchenjahr 1900 julianisch.csv"
    // on the desktop.
    const QString proposed = QStringLiteral("Kirchenjahr %1 %2.csv").arg(year->value()).arg(calendar->currentText());
    const std::optional<QString> file =
        platform().saveFile(platform().desktopFolder(), proposed, QStringLiteral("CSV-Dateien (*.csv)"));
    // A cancelled dialog yields no path, and nothing is written.
    if (!file)
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile out(*file);
    const QByteArray bytes = churchYearCsv(m_shown, chosenCalendar());
    // A short write counts as a failure too; any failed step shows the same single notice.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        platform().notice(QStringLiteral("Datei konnte nicht gesichert werden!"));
}

void ChurchYearWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window, which deletes it; every other key goes to the base class.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

ChurchYearWindow& showChurchYearWindow(QWidget* parent)
{
    // Null on the first call and after the previous window was closed.
    if (!instance)
        instance = new ChurchYearWindow(parent);
    instance->show();
    // Bringing an existing window to the front as well as showing a new one.
    instance->raise();
    instance->activateWindow();
    return *instance;
}
