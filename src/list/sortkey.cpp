#include "list/sortkey.h"

#include "store/lexformat.h"

#include <array>

namespace {

// Folding of the characters up to U+024F (Latin-1 and Latin Extended A/B),
// worked out once from their canonical decompositions; 0 means "?".
constexpr char16_t kTableEnd = 0x250;

const std::array<char, kTableEnd>& foldTable()
{
    static const std::array<char, kTableEnd> table = [] {
        std::array<char, kTableEnd> t{};
        for (char16_t u = 0x80; u < kTableEnd; ++u) {
            const QString decomposed = QString(QChar(u)).normalized(QString::NormalizationForm_D);
            const QChar base = decomposed.at(0);
            if (decomposed.size() > 1 && base.unicode() < 0x80 && base.isLetter())
                t[u] = char(base.unicode());
        }
        return t;
    }();
    return table;
}

// The ASCII form of text, upper-cased when asked, written to out (room for
// twice the text's length); a hot path of every sort. Returns the length
// written. With stopAtMark it gives up (returns -1) at the first combining
// mark: such text is folded again in its composed form.
qsizetype foldToAscii(const QString& text, bool upper, bool stopAtMark, char* out)
{
    const auto& table = foldTable();
    const qsizetype n = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    char* o = out;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i];
        char c;
        if (u < 0x80) {
            c = char(u);
        } else if (u == 0x00DF || u == 0x1E9E) {    // ß, ẞ
            *o++ = upper || u == 0x1E9E ? 'S' : 's';
            c = upper || u == 0x1E9E ? 'S' : 's';
        } else {
            if (stopAtMark && u >= 0x300 && QChar::isMark(u))
                return -1;
            if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(in[i + 1]))
                ++i;                                // one "?" for one character
            const char folded = u < kTableEnd ? table[u] : 0;
            c = folded ? folded : '?';
        }
        if (upper && c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        *o++ = c;
    }
    return o - out;
}

// "Mu" + combining diaeresis + "ller" folds as "Müller" does; a mark that
// composes with nothing stays and becomes "?".
QByteArray asciiBytes(const QString& text, bool upper)
{
    QByteArray out(text.size() * 2, Qt::Uninitialized); // ß may become two characters
    qsizetype length = foldToAscii(text, upper, true, out.data());
    if (length < 0) {
        const QString composed = text.normalized(QString::NormalizationForm_C);
        out.resize(composed.size() * 2);
        length = foldToAscii(composed, upper, false, out.data());
    }
    out.truncate(length);
    return out;
}

} // namespace

QString toAscii(const QString& text)
{
    return QString::fromLatin1(asciiBytes(text, false));
}

QByteArray sortKey(const QString& text)
{
    return asciiBytes(text, true);
}

quint64 sortKeyPrefix(QByteArrayView utf8)
{
    // Read straight from the UTF-8: ASCII and the two-byte letters of the
    // fold table (ä, é, ß …) need no decoded text and no key of their own,
    // which matters for a sort of hundreds of thousands of rows. Anything
    // else (a combining mark that could change a letter, a character of
    // three or four bytes) takes the general way.
    const auto& table = foldTable();
    const auto upper = [](uchar c) { return c >= 'a' && c <= 'z' ? uchar(c - 'a' + 'A') : c; };
    // The character at i, if it has two bytes: its code, else 0.
    const auto twoByte = [&utf8](qsizetype i) -> char16_t {
        const uchar b = uchar(utf8[i]);
        if ((b & 0xE0) != 0xC0 || i + 1 >= utf8.size() || (uchar(utf8[i + 1]) & 0xC0) != 0x80)
            return 0;
        const char16_t u = char16_t(((b & 0x1F) << 6) | (uchar(utf8[i + 1]) & 0x3F));
        return u >= 0x80 ? u : 0;
    };
    uchar key[8] = {};
    int k = 0;
    qsizetype i = 0;
    bool general = false;
    while (k < 8 && i < utf8.size() && !general) {
        const uchar b = uchar(utf8[i]);
        if (b < 0x80) {
            key[k++] = upper(b);
            ++i;
        } else if (const char16_t u = twoByte(i); u == 0x00DF) { // ß
            key[k++] = 'S';
            if (k < 8)
                key[k++] = 'S';
            i += 2;
        } else if (u != 0 && u < 0x300) {
            const char folded = u < kTableEnd ? table[u] : 0;
            key[k++] = upper(uchar(folded ? folded : '?'));
            i += 2;
        } else {
            general = true;
        }
    }
    // A mark after the eighth character could still change it.
    if (!general && k == 8 && i < utf8.size() && uchar(utf8[i]) >= 0x80) {
        const char16_t u = twoByte(i);
        general = u == 0 || u >= 0x300;
    }
    if (general) {
        const QByteArray folded = sortKey(textOf(utf8));
        std::fill(std::begin(key), std::end(key), uchar(0));
        for (qsizetype j = 0; j < std::min<qsizetype>(folded.size(), 8); ++j)
            key[j] = uchar(folded[j]);
    }
    quint64 prefix = 0;
    for (const uchar c : key)
        prefix = (prefix << 8) | c;
    return prefix;
}

int compareCells(const QString& a, const QString& b)
{
    const int c = sortKey(a).compare(sortKey(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
