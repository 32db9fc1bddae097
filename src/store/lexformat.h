#pragma once
// The lexicon file format: header, entry lines of "#"-separated fields,
// "<br>" for the line breaks of the explanation.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QIODevice;

using EntryRow = std::array<QString, 4>;

// A row as a table of hundreds of thousands of rows keeps it: the four cells
// as UTF-8 in one buffer, joined without separators, and where cells 0 to 2
// end. One allocation per row, and plain ASCII costs a byte a character.
class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const EntryRow& cells);
    // From the UTF-8 bytes of the four cells.
    static PackedRow fromBytes(QByteArrayView c0, QByteArrayView c1, QByteArrayView c2, QByteArrayView c3);

    QString cell(int column) const;
    QByteArrayView cellBytes(int column) const;
    EntryRow cells() const;
    void setCell(int column, const QString& text);
    // The four cells joined, as the duplicate test compares them.
    QByteArrayView joinedBytes() const { return m_text; }

private:
    QByteArray m_text;
    quint32 m_ends[3] = {0, 0, 0};
};

// Whether every byte is plain ASCII.
bool isAscii(QByteArrayView bytes);
// Whether the bytes are valid UTF-8 (as Qt's decoder has it: no overlong
// forms, no surrogates, nothing above U+10FFFF, nothing cut short).
bool isValidUtf8(QByteArrayView bytes);

// The text of UTF-8 bytes, a byte-order mark at their start kept as a character.
QString textOf(QByteArrayView utf8);

inline constexpr char16_t kLexHeader[] = u"Sippenkompass - Lexikondatei";
inline constexpr char16_t kEndMarker[] = u"<Ende Zeilentabelle>";
inline constexpr char16_t kTitlePrefix[] = u"<Title>";

// Field n (1-based) of a line cut at every "#"; empty when the line has fewer fields.
QString lineField(QStringView line, int n);

bool isHeaderLine(QStringView line);
bool isEndMarker(QStringView line);
bool isTitleLine(QStringView line);

// The four headings of a title line (its fields 2 to 5).
EntryRow titleHeadings(QStringView line);

// The text of a line of the file: UTF-8. In a line that is not valid UTF-8
// (old files, or an old file's line partly retyped) each byte outside a
// well-formed UTF-8 sequence is Windows-1252, so that no letter is lost and
// the UTF-8 letters beside it stay as they are. A byte-order mark inside the
// line is kept as a character.
QString decodeLine(QByteArrayView bytes);

// The row an entry line gives: fields 1 to 4, "<br>" in field 2 turned into
// line breaks. The line as the file's bytes (see decodeLine) or as text.
EntryRow parseEntryLine(QByteArrayView line);
EntryRow parseEntryLine(QStringView line);
// The same row, packed; a line of valid UTF-8 is never decoded for it.
PackedRow packEntryLine(QByteArrayView line);

// What a lexicon file holds, read by the loader's rules: the header line
// first, then up to the end marker title lines (the last one gives the
// headings), empty lines (skipped) and entry lines.
struct LexiconContent {
    bool headerOk = false;
    QList<PackedRow> rows;
    std::optional<EntryRow> headings;
};
// The rules by which the body lines are read.
enum class ReadRules {
    // Opening: title lines give the headings, empty lines are skipped.
    Load,
    // Adding to the open lexicon: line 2 is skipped whatever it holds, an
    // empty line is a row of empty cells, and a file that ends after line 2
    // still gives one (empty) row. A title line is neither headings nor a row:
    // as a row it would be written as a title line by the next save.
    Merge,
};

// The file's lines are decoded by decodeLine; a byte-order mark before the
// header is skipped.
LexiconContent parseLexicon(const QByteArray& bytes, ReadRules rules = ReadRules::Load);

// Whether the first bytes of a file begin with the header line. `atEnd` tells
// that the bytes are the whole file; otherwise a first line that runs past
// them is longer than any header and refused.
bool startsWithHeader(QByteArrayView firstBytes, bool atEnd);

// Reads a lexicon file from an open device. Only a bounded first part is
// read before the header line is checked, so that a large file of another
// kind is refused at once. A read that fails or stops short of the file's
// size throws std::runtime_error: a part of a file is never taken for the
// whole.
LexiconContent readLexicon(QIODevice& device, ReadRules rules = ReadRules::Load);

// The line the writer produces for a row: cells trimmed, line breaks of the
// explanation written as "<br>", a line break in any other cell as a space
// (it would split the row), joined by "#". "###" means an empty row.
QString composeEntryLine(const EntryRow& row);

// Every line break (CR LF, LF, CR) made a space.
QString lineBreaksAsSpaces(QString text);

// What every file the writer makes begins with: the header and an empty line.
QByteArray fileStart();

// The bytes of a lexicon file of these rows, as a save writes them: the
// header, an empty line, then one line per row that is not empty.
QByteArray composeLexicon(const QList<PackedRow>& rows);

// The lines of the bytes, ended by CR, LF or CR LF (views into bytes). A
// final line ending does not start a line.
QList<QByteArrayView> splitLines(QByteArrayView bytes);
