#include "list/celltext.h"

#include "store/lexformat.h"

QString cellText(const QString& text, int column)
{
    QString out = text;
    out.remove(QLatin1Char('#'));
    return column == 1 ? out : lineBreaksAsSpaces(out);
}

bool termRefused(const QString& term)
{
    // The file's writer trims the term, so it is judged trimmed.
    const QStringView trimmed = QStringView(term).trimmed();
    return isTitleLine(trimmed) || isEndMarker(trimmed);
}
