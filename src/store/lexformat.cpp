#include "store/lexformat.h"

#include <QFileDevice>
#include <QIODevice>
#include <QStringDecoder>

#include <cstring>
#include <algorithm>
#include <stdexcept>

QString lineField(QStringView line, int n)
{
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype hash = line.indexOf(QLatin1Char('#'), start);
        if (hash < 0)
            return {};
        start = hash + 1;
    }
    const qsizetype end = line.indexOf(QLatin1Char('#'), start);
    return line.mid(start, end < 0 ? line.size() - start : end - start).toString();
}

bool isHeaderLine(QStringView line)
{
    return line.compare(QStringView(kLexHeader), Qt::CaseInsensitive) == 0;
}

bool isEndMarker(QStringView line)
{
    return line.compare(QStringView(kEndMarker), Qt::CaseInsensitive) == 0;
}

bool isTitleLine(QStringView line)
{
    return line.startsWith(QStringView(kTitlePrefix), Qt::CaseInsensitive);
}

EntryRow titleHeadings(QStringView line)
{
    return {lineField(line, 2), lineField(line, 3), lineField(line, 4), lineField(line, 5)};
}

bool isAscii(QByteArrayView bytes)
{
    // Eight bytes at a time: every line of a file and every sorted cell
    // passes here.
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    quint64 high = 0;
    for (; end - at >= 8; at += 8) {
        quint64 word;
        std::memcpy(&word, at, 8);
        high |= word;
    }
    for (; at < end; ++at)
        high |= uchar(*at);
    return (high & 0x8080808080808080ULL) == 0;
}

namespace {

// The length of the well-formed UTF-8 sequence of two to four bytes at the
// start of bytes, or 0: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short by the end of the bytes.
qsizetype wellFormedLength(QByteArrayView bytes)
{
    const uchar lead = uchar(bytes[0]);
    qsizetype length = 0;
    uchar low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length || uchar(bytes[1]) < low || uchar(bytes[1]) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if ((uchar(bytes[i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    // Every line of a file passes here: checked in place, not decoded.
    const char* data = bytes.data();
    for (qsizetype at = 0; at < bytes.size();) {
        quint64 word;
        if (bytes.size() - at >= 8 && (std::memcpy(&word, data + at, 8), (word & 0x8080808080808080ULL) == 0)) {
            at += 8;
        } else if (uchar(data[at]) < 0x80) {
            ++at;
        } else if (const qsizetype length = wellFormedLength(bytes.sliced(at))) {
            at += length;
        } else {
            return false;
        }
    }
    return true;
}

namespace {

// Windows-1252 at 0x80 to 0x9F; the five codes it leaves free stay C1 controls.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t fromWindows1252(uchar b)
{
    return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : char16_t(b);
}

// The length of the well-formed UTF-8 sequence at the start of bytes, or 0,
// for a line that is not valid UTF-8 as a whole: as wellFormedLength, but
// U+0700 to U+07FF (Syriac, Thaana, NKo) is no lexicon's script, while in
// Windows-1252 those bytes are Ü, Ý, Þ or ß before a quote mark, a no-break
// space or a degree sign: „Gruß“.
qsizetype utf8SequenceLength(QByteArrayView bytes)
{
    const uchar lead = uchar(bytes[0]);
    return lead >= 0xDC && lead <= 0xDF ? 0 : wellFormedLength(bytes);
}

// A line that is not valid UTF-8: its well-formed UTF-8 sequences are still
// UTF-8 (an old file edited by a newer program), every other byte is
// Windows-1252. Old files' letters almost never form a UTF-8 sequence.
QString fromMixedLine(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            text += QChar(b);
            ++i;
        } else if (const qsizetype n = utf8SequenceLength(bytes.sliced(i))) {
            // Decoded here: Qt's decoder would drop a byte-order mark at its start.
            char32_t code = b & (0x7F >> n);
            for (qsizetype k = 1; k < n; ++k)
                code = (code << 6) | (uchar(bytes[i + k]) & 0x3F);
            if (QChar::requiresSurrogates(code)) {
                text += QChar(QChar::highSurrogate(code));
                text += QChar(QChar::lowSurrogate(code));
            } else {
                text += QChar(char16_t(code));
            }
            i += n;
        } else {
            text += QChar(fromWindows1252(b));
            ++i;
        }
    }
    return text;
}

} // namespace

PackedRow::PackedRow(const EntryRow& cells)
{
    *this = fromBytes(cells[0].toUtf8(), cells[1].toUtf8(), cells[2].toUtf8(), cells[3].toUtf8());
}

PackedRow PackedRow::fromBytes(QByteArrayView c0, QByteArrayView c1, QByteArrayView c2, QByteArrayView c3)
{
    PackedRow row;
    row.m_text.reserve(c0.size() + c1.size() + c2.size() + c3.size());
    row.m_text.append(c0);
    row.m_ends[0] = quint32(row.m_text.size());
    row.m_text.append(c1);
    row.m_ends[1] = quint32(row.m_text.size());
    row.m_text.append(c2);
    row.m_ends[2] = quint32(row.m_text.size());
    row.m_text.append(c3);
    return row;
}

QByteArrayView PackedRow::cellBytes(int column) const
{
    const quint32 begin = column == 0 ? 0 : m_ends[column - 1];
    const quint32 end = column == 3 ? quint32(m_text.size()) : m_ends[column];
    return QByteArrayView(m_text).sliced(begin, end - begin);
}

QString PackedRow::cell(int column) const
{
    return textOf(cellBytes(column));
}

EntryRow PackedRow::cells() const
{
    return {cell(0), cell(1), cell(2), cell(3)};
}

void PackedRow::setCell(int column, const QString& text)
{
    const QByteArray replaced = text.toUtf8();
    QByteArrayView c[4] = {cellBytes(0), cellBytes(1), cellBytes(2), cellBytes(3)};
    c[column] = replaced;
    *this = fromBytes(c[0], c[1], c[2], c[3]);
}

QString textOf(QByteArrayView utf8)
{
    if (!utf8.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8);
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(utf8);
}

QString decodeLine(QByteArrayView bytes)
{
    // A byte-order mark is text here: only the one before the header is skipped.
    return isValidUtf8(bytes) ? textOf(bytes) : fromMixedLine(bytes);
}

EntryRow parseEntryLine(QByteArrayView line)
{
    return packEntryLine(line).cells();
}

PackedRow packEntryLine(QByteArrayView line)
{
    if (!isValidUtf8(line)) // an old file's line, Windows-1252 at least in part
        return PackedRow(parseEntryLine(QStringView(fromMixedLine(line))));
    // "#" and "<br>" are ASCII, so the UTF-8 bytes are cut and converted as they are.
    QByteArrayView fields[4];
    qsizetype start = 0;
    for (int i = 0; i < 4; ++i) {
        const qsizetype hash = line.indexOf('#', start);
        fields[i] = line.sliced(start, (hash < 0 ? line.size() : hash) - start);
        if (hash < 0)
            break;
        start = hash + 1;
    }
    if (fields[1].indexOf("<br>") < 0)
        return PackedRow::fromBytes(fields[0], fields[1], fields[2], fields[3]);
    QByteArray explanation = fields[1].toByteArray();
    explanation.replace("<br>", "\n");
    return PackedRow::fromBytes(fields[0], explanation, fields[2], fields[3]);
}

EntryRow parseEntryLine(QStringView line)
{
    EntryRow row;
    qsizetype start = 0;
    for (int i = 0; i < 4; ++i) {
        const qsizetype hash = line.indexOf(u'#', start);
        row[i] = line.sliced(start, (hash < 0 ? line.size() : hash) - start).toString();
        if (hash < 0)
            break;
        start = hash + 1;
    }
    if (row[1].contains(QLatin1Char('<')))
        row[1].replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    return row;
}

LexiconContent parseLexicon(const QByteArray& bytes, ReadRules rules)
{
    LexiconContent content;
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF")) // a byte-order mark before the header
        text = text.sliced(3);
    QList<QByteArrayView> lines = splitLines(text);
    content.headerOk = !lines.isEmpty() && isHeaderLine(decodeLine(lines.first()));
    if (!content.headerOk)
        return content;
    const bool merge = rules == ReadRules::Merge;
    qsizetype first = 1;
    if (merge) {
        first = 2;
        if (lines.size() <= 2)
            lines = {lines.first(), {}, {}}; // the read after the last line gives an empty one
    }
    content.rows.reserve(lines.size());
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        if (line.isEmpty() && !merge)
            continue;
        if (!line.isEmpty() && line.front() == '<') {
            const QString text = decodeLine(line);
            if (isEndMarker(text))
                break;
            if (isTitleLine(text)) {
                if (!merge)
                    content.headings = titleHeadings(text);
                continue;
            }
        }
        content.rows.append(packEntryLine(line));
    }
    return content;
}

bool startsWithHeader(QByteArrayView firstBytes, bool atEnd)
{
    if (firstBytes.startsWith("\xEF\xBB\xBF"))
        firstBytes = firstBytes.sliced(3);
    qsizetype end = 0;
    while (end < firstBytes.size() && firstBytes[end] != '\n' && firstBytes[end] != '\r')
        ++end;
    if (end == firstBytes.size() && !atEnd)
        return false;
    return isHeaderLine(decodeLine(firstBytes.first(end)));
}

LexiconContent readLexicon(QIODevice& device, ReadRules rules)
{
    auto failed = [&device] {
        throw std::runtime_error("reading the lexicon file failed: " + device.errorString().toStdString());
    };
    auto fileError = [&device] {
        const auto* file = qobject_cast<const QFileDevice*>(&device);
        return file && file->error() != QFileDevice::NoError;
    };
    const qint64 size = device.size();
    // Room for a byte-order mark, the header and its line end.
    constexpr qint64 kProbe = 64;
    QByteArray bytes(std::max(size, kProbe), Qt::Uninitialized);
    qint64 total = 0;
    auto readUpTo = [&](qint64 wanted) {
        while (total < wanted) {
            const qint64 n = device.read(bytes.data() + total, wanted - total);
            if (n < 0 || fileError())
                failed();
            if (n == 0)
                break;
            total += n;
        }
    };
    readUpTo(std::min(size, kProbe));
    if (total < std::min(size, kProbe))
        failed();
    if (!startsWithHeader(QByteArrayView(bytes).first(total), total >= size))
        return {};
    readUpTo(size);
    if (total != size)
        failed();
    bytes.truncate(total);
    return parseLexicon(bytes, rules);
}

namespace {

// A cell other than the explanation, trimmed; a line break in it becomes a
// space, as the file has no way to hold it there.
QString singleLine(const QString& cell)
{
    const QStringView trimmed = QStringView(cell).trimmed();
    if (!trimmed.contains(QLatin1Char('\n')) && !trimmed.contains(QLatin1Char('\r')))
        return trimmed.toString();
    return lineBreaksAsSpaces(trimmed.toString());
}

} // namespace

QString composeEntryLine(const EntryRow& row)
{
    const QStringView explanation = QStringView(row[1]).trimmed();
    QString line;
    line.reserve(row[0].size() + explanation.size() + row[2].size() + row[3].size() + 8);
    QString term = singleLine(row[0]);
    if (isTitleLine(term)) {
        // Trimmed, the line would read as a title line and the row be lost
        // at the next load: the term keeps the white space before it.
        qsizetype end = row[0].size();
        while (end > 0 && row[0].at(end - 1).isSpace())
            --end;
        term = lineBreaksAsSpaces(row[0].left(end));
    }
    line += term;
    line += QLatin1Char('#');
    if (explanation.contains(QLatin1Char('\n')) || explanation.contains(QLatin1Char('\r'))) {
        QString converted = explanation.toString();
        converted.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        converted.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        converted.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
        line += converted;
    } else {
        line += explanation;
    }
    line += QLatin1Char('#');
    line += singleLine(row[2]);
    line += QLatin1Char('#');
    line += singleLine(row[3]);
    return line;
}

QString lineBreaksAsSpaces(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QByteArray fileStart()
{
    return QString::fromUtf16(kLexHeader).toUtf8() + "\n\n";
}

QByteArray composeLexicon(const QList<PackedRow>& rows)
{
    QByteArray bytes = fileStart();
    for (const PackedRow& row : rows) {
        const QString line = composeEntryLine(row.cells());
        if (line != QStringLiteral("###"))
            bytes += line.toUtf8() + '\n';
    }
    return bytes;
}

QList<QByteArrayView> splitLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* eol = p;
        while (eol < end && *eol != '\n' && *eol != '\r')
            ++eol;
        lines << QByteArrayView(p, eol - p);
        p = eol + 1;
        if (eol + 1 < end && eol[0] == '\r' && eol[1] == '\n')
            ++p;
    }
    return lines;
}
