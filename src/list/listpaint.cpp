/*
 * Gives the entry list its striped fills and a black or white text colour picked from a brightness
 * value; the model serves the colours of unselected rows through the background and foreground
 * roles.
 */
#include "list/listpaint.h"

QColor rowFillColor(qint64 row, bool selected, const QColor& highlight)
{
    if (selected)
        return highlight;
    return row % 2 == 0 ? QColor(200, 255, 255) : QColor(230, 230, 230);
}

int rowBrightness(qint64 row, bool selected, const QColor& highlight)
{
    if (selected)
        return int(2.0 * (highlight.red() + highlight.green() + highlight.blue()) / 3.0);
    return row % 2 == 0 ? 625 : 460;
}

QColor rowTextColor(qint64 row, bool selected, const QColor& highlight)
{
    return rowBrightness(row, selected, highlight) > 250 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && role == Qt::BackgroundRole)
        return rowFillColor(index.row(), false, QColor());
    if (index.isValid() && role == Qt::ForegroundRole)
        return rowTextColor(index.row(), false, QColor());
    return EntryTable::data(index, role);
}
