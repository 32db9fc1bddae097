#include "list/explanationcut.h"

bool fitsEditor(QStringView text, ExplanationLimit limit)
{
    if (text.size() > limit.characters)
        return false;
    qsizetype lines = 1;
    for (const QChar c : text)
        if (c == QLatin1Char('\n') && ++lines > limit.lines)
            return false;
    return true;
}

QString cutExplanation(QStringView text, ExplanationLimit shown)
{
    qsizetype end = std::min(text.size(), shown.characters);
    qsizetype lines = 1;
    for (qsizetype i = 0; i < end; ++i) {
        if (text[i] == QLatin1Char('\n') && ++lines > shown.lines) {
            end = i;
            break;
        }
    }
    if (end < text.size() && text[end] != QLatin1Char('\n')) {
        // A line end in the last tenth makes a cleaner cut than the middle of a word.
        const qsizetype lineEnd = text.first(end).lastIndexOf(QLatin1Char('\n'));
        if (lineEnd >= end - end / 10 && lineEnd > 0)
            end = lineEnd;
        else if (end > 0 && text[end - 1].isHighSurrogate())
            --end; // never half a character
    }
    QString cut = text.first(end).toString();
    cut += QLatin1Char('\n');
    cut += QStringView(kCutNotice);
    return cut;
}
