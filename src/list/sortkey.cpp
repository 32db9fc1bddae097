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
    // Plain ASCII is its own key in upper case, unless a combining mark
    // follows that could change the eighth character.
    const qsizetype n = std::min<qsizetype>(utf8.size(), 8);
    bool ascii = utf8.size() <= 8 || uchar(utf8[8]) < 0x80;
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = uchar(utf8[i]) < 0x80;
    QByteArray folded;
    QByteArrayView key = utf8.first(n);
    if (!ascii) {
        folded = sortKey(textOf(utf8));
        key = QByteArrayView(folded).first(std::min<qsizetype>(folded.size(), 8));
    }
    quint64 prefix = 0;
    for (qsizetype i = 0; i < 8; ++i) {
        uchar c = i < key.size() ? uchar(key[i]) : 0;
        if (ascii && c >= 'a' && c <= 'z')
            c = uchar(c - 'a' + 'A');
        prefix = (prefix << 8) | c;
    }
    return prefix;
}

int compareCells(const QString& a, const QString& b)
{
    const int c = sortKey(a).compare(sortKey(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
