// libFuzzer target over the lexicon file's reader and writer.
//  - Nothing the reader or writer is given crashes, hangs or leaks.
//  - A row the format can hold is read back as it was written.
//  - Load, save, load, save: both saves give the same bytes.
#include "store/lexformat.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Whether the file can carry the row unchanged: cells trimmed, no "#", line
// breaks (as LF) only in the explanation and no "<br>" typed there, not an
// empty row, and a line that reads as an entry line.
bool holdable(const EntryRow& row)
{
    for (int c = 0; c < 4; ++c) {
        const QString& cell = row[c];
        if (cell.contains(QLatin1Char('#')) || cell != cell.trimmed() || cell.contains(QLatin1Char('\r')))
            return false;
        if (c != 1 && cell.contains(QLatin1Char('\n')))
            return false;
        for (QChar ch : cell) // characters the UTF-8 round trip cannot keep
            if (ch.isSurrogate())
                return false;
    }
    if (row[1].contains(QStringLiteral("<br>")))
        return false;
    if (row[0].isEmpty() && row[1].isEmpty() && row[2].isEmpty() && row[3].isEmpty())
        return false;
    const QString line = composeEntryLine(row);
    return !line.isEmpty() && !line.startsWith(QLatin1Char('<'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    for (QByteArrayView line : splitLines(bytes)) {
        const EntryRow row = parseEntryLine(line);
        check(packEntryLine(line).cells() == row);
        if (holdable(row))
            check(parseEntryLine(QByteArrayView(composeEntryLine(row).toUtf8())) == row);
    }

    const LexiconContent merged = parseLexicon(bytes, ReadRules::Merge);
    const LexiconContent loaded = parseLexicon(bytes, ReadRules::Load);
    check(merged.headerOk == loaded.headerOk);
    if (!loaded.headerOk)
        return 0;
    const QByteArray saved = composeLexicon(loaded.rows);
    const LexiconContent reloaded = parseLexicon(saved);
    check(reloaded.headerOk && !reloaded.headings);
    check(composeLexicon(reloaded.rows) == saved);
    return 0;
}
