#include "list/celltext.h"

#include "store/lexformat.h"

QString cellText(const QString& text, int column)
{
    QString out = text;
    out.remove(QLatin1Char('#'));
    if (column != 1) {
        out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        out.replace(QLatin1Char('\n'), QLatin1Char(' '));
        out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    return out;
}

bool termRefused(const QString& term)
{
    // The file's writer trims the term, so it is judged trimmed.
    const QStringView trimmed = QStringView(term).trimmed();
    return isTitleLine(trimmed) || isEndMarker(trimmed);
}
