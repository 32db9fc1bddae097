#pragma once
// The church-year window: the Sundays and feasts of a year in either
// calendar, narrowed by name, and the name of any date.
#include "calendar/churchyear.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class ChurchYearWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChurchYearWindow(QWidget* parent = nullptr);

    QSpinBox* year = nullptr;
    QComboBox* calendar = nullptr;
    QLineEdit* filter = nullptr;
    QTableWidget* table = nullptr;
    QLineEdit* date = nullptr;
    QLabel* dateName = nullptr;
    QPushButton* saveCsv = nullptr;

    Calendar chosenCalendar() const;
    // The rows the table shows, as they are exported.
    const QList<ChurchDay>& shownDays() const { return m_shown; }
    void exportCsv();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillTable();
    void nameDate();

    QList<ChurchDay> m_shown;
};

// Opens the single church-year window, or brings it to the front.
ChurchYearWindow& showChurchYearWindow(QWidget* parent);
