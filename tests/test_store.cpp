// Opening, merging and saving lexicon files through the window.
#include "testwindow.h"

#include "shell/endsignals.h"
#include "store/filetypes.h"
#include "store/recoverycopy.h"
#include "list/sortkey.h"
#include "store/lexformat.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QMimeData>
#include <QPushButton>
#include <QLabel>
#include <QTableView>
#include <QTextEdit>
#include <QUndoStack>
#include "shell/startup.h"

#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

// Each private slot is a QTest test function run in declaration order. A slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class TestStore : public QObject {
    Q_OBJECT
private slots:
    void fileTypes();

    void startupLoadsDefaultFile();
    void startupWithoutDefaultFile();
    void startupWithWrongHeader();
    void titleLinesAndEndMarker();
    void loadFailures_data();
    void loadFailures();
    void binaryAndInvalidUtf8();
    void mixedEncodingsSavedAsUtf8();
    void readStopsAtHeaderOfOtherFile();
    void readFailureThrows();
    void failedReadKeepsTable();
    void openCommandDialog();
    void openCommandCancelledKeepsFile();
    void openCommandRefusedFileKeepsFile();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void shippedLexicon();
    void merge_data();
    void merge();
    void mergeTheSavedFile();

    void saveWritesExactBytes();
    void saveEmptyTable();
    void saveCreatesDefaultFileWithoutDialog();
    void saveFailures_data();
    void saveFailures();
    void saveAsAsksAndSortsButton();
    void failedSaveAsKeepsTheOpenFile();
    void saveWriteFailureReportsRow();
    void saveWriteFailureKeepsOldFile();
    void saveOnFullDisk();
    void saveKilledAtEveryStep();
    void anotherProgramsChangeIsNotOverwritten();
    void changeOnDiskIsNoticed();
    void recoveryAfterACrash_data();
    void recoveryAfterACrash();
    void recoveryOnSignalsAndSessionEnd();
    void failedSyncOrCloseIsAFailedSave();
    void saveKeepsTheFilesIdentity_data();
    void saveKeepsTheFilesIdentity();
};

void TestStore::fileTypes()
{
    // The filter must offer the extension in both letter cases.
    QCOMPARE(fileTypesText(), QString("text;alle;Lexikon;special/any"));
    QCOMPARE(FileTypes().at(0).creatorCode, QString("R*ch"));
    QVERIFY(fileTypesFilter().contains("Lexikon (*.lex *.LEX)"));
}

void TestStore::startupLoadsDefaultFile()
{
    TestWindow t;
    // CRLF line ends load like LF ones, and the expected table holds no row for the blank line
    // between the two entries.
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge#Verwandtschaft#godfather\r\n\r\nHufe#Hofstelle\n"));
    auto& w = t.open();
    QCOMPARE(w.windowTitle(), QString("Vokabo"));
    QCOMPARE(tableRows(w.entries()), (QStringList{"Pate|Taufzeuge|Verwandtschaft|godfather", "Hufe|Hofstelle||"}));
    QCOMPARE(w.Label2->text(), QString("2"));
    QCOMPARE(*w.LexikonDatei, t.appDir.filePath("Lexikon.LEX"));
    QCOMPARE(w.LexChanged, false);
    // -1 means that no search position is set.
    QCOMPARE(w.Suchstart, qint64(-1));
    QVERIFY(t.platform.dialogs.isEmpty());
    QVERIFY(t.platform.notices.isEmpty());
    // The list's own headings stay until a title line replaces them.
    QCOMPARE(w.entries().heading(1), QString("Deutsch"));
}

void TestStore::startupWithoutDefaultFile()
{
    TestWindow t;
    auto& w = t.open();
    QCOMPARE(w.entries().count(), 0);
    QCOMPARE(w.Label2->text(), QString("0"));
    // The default file is remembered even though it does not exist yet.
    QCOMPARE(*w.LexikonDatei, t.appDir.filePath("Lexikon.LEX"));
    QVERIFY(t.platform.dialogs.isEmpty());
    QVERIFY(t.platform.notices.isEmpty());
    QVERIFY(t.platform.errorReports.isEmpty());
}

void TestStore::startupWithWrongHeader()
{
    TestWindow t;
    // The second line would be a valid entry, but the header is wrong, so nothing loads.
    const QByteArray other = "Kein Lexikon\nPate#Taufzeuge\n";
    const QString lex = t.write("Lexikon.LEX", other);
    auto& w = t.open();
    QCOMPARE(t.platform.notices, QStringList{"Falsche Daten"});
    QCOMPARE(w.entries().count(), 0);
    // The refused file is not overwritten by a save: the save asks where to save.
    w.entries().addRow("Hufe");
    // The nullopt cancels the save dialog, so nothing is written anywhere.
    t.platform.saveAnswers << std::nullopt;
    w.FileLexikonSichern();
    // A dialog is recorded as its kind followed by the suggested file name.
    QCOMPARE(t.platform.dialogs, QStringList{"save: Lexikon.LEX"});
    QFile f(lex);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), other);
}

void TestStore::titleLinesAndEndMarker()
{
    TestWindow t;
    // The header and the title lines are matched regardless of letter case, and the later title
    // line replaces the earlier one. Reading stops at the end marker, so "c#3" never loads.
    t.write("Lexikon.LEX", "\xEF\xBB\xBF" "SIPPENKOMPASS - LEXIKONDATEI\n"
                           "<title>#Wort#Erklärung\n"
                           "a#1\n"
                           "<TITLE>#W#E#K#En\n"
                           "b#2\n"
                           "<ende zeilentabelle>\n"
                           "c#3\n");
    auto& w = t.open();
    QCOMPARE(tableRows(w.entries()), (QStringList{"a|1||", "b|2||"}));
    QCOMPARE((QStringList{w.entries().heading(0), w.entries().heading(1), w.entries().heading(2),
                          w.entries().heading(3)}),
             (QStringList{"W", "E", "K", "En"}));

    // A file whose second line is the end marker loads as an empty table.
    w.LexChanged = true;
    t.write("Lexikon.LEX", "Sippenkompass - Lexikondatei\n<Ende Zeilentabelle>\nx#y\n");
    w.LexikonLaden();
    QCOMPARE(w.entries().count(), 0);
    // A load resets LexChanged even when it yields an empty table.
    QCOMPARE(w.LexChanged, false);
    QCOMPARE(w.entries().heading(0), QString("W")); // no title line: headings kept

    // A file holding only the header, without a line end, also loads as empty and replaces the row
    // added just before.
    t.write("Lexikon.LEX", "Sippenkompass - Lexikondatei");
    w.entries().addRow("x");
    w.LexikonLaden();
    QCOMPARE(w.entries().count(), 0);
    QCOMPARE(w.Label2->text(), QString("0"));
}

void TestStore::loadFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("notice");
    QTest::newRow("missing file") << "missing" << "";
    // A folder exists at the path, so the open fails rather than finding nothing.
    QTest::newRow("unreadable file") << "directory" << "Lexikon konnte nicht geöffnet werden";
    QTest::newRow("wrong header") << "header" << "Falsche Daten";
    QTest::newRow("empty file") << "empty" << "Falsche Daten";
}

void TestStore::loadFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, notice);
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n<Title>#A#B#C#D\n"));
    auto& w = t.open();
    w.LexChanged = true;
    const QString other = t.desktop.filePath("other.lex");
    // "missing" leaves other.lex absent.
    if (kind == "directory")
        QDir().mkpath(other);
    else if (kind == "header")
        t.write(other, "Sippenkompass\nx#y\n");
    else if (kind == "empty")
        t.write(other, "");
    w.LexikonDatei = other;
    w.LexikonLaden();
    QCOMPARE(t.platform.notices, notice.isEmpty() ? QStringList{} : QStringList{notice});
    // Every failure keeps the table, the headings from its title line and the unsaved flag, and
    // none of them is an error report.
    QCOMPARE(tableRows(w.entries()), QStringList{"Pate|Taufzeuge||"});
    QCOMPARE(w.entries().heading(0), QString("A"));
    QCOMPARE(w.LexChanged, true);
    QCOMPARE(w.Label2->text(), QString("1"));
    QVERIFY(t.platform.errorReports.isEmpty());
}

void TestStore::binaryAndInvalidUtf8()
{
    TestWindow t;
    auto& w = t.open();
    QByteArray binary(4096, '\0');
    // 7919 is odd, so multiplying by it modulo 256 permutes the byte values. Each run of 256
    // positions holds every byte value once, NUL included.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) & 0xFF);
    w.LexikonDatei = t.write(t.desktop.filePath("binary.bin"), binary);
    w.LexikonLaden();
    QCOMPARE(t.platform.notices, QStringList{"Falsche Daten"});

    // Behind a good header, a NUL byte loads as it is, and a line that is not
    // UTF-8 is read as Windows-1252; a save writes it back as UTF-8.
    w.LexikonDatei = t.write(t.desktop.filePath("odd.lex"), lexFile(QByteArray("a\0b#c\xC3(#d\nM\xFCller#B\xE4" "cker\n", 24)));
    w.LexikonLaden();
    QCOMPARE(w.entries().count(), 2);
    QCOMPARE(w.entries().cell(0, 0), QString("a") + QChar(0) + "b");
    QCOMPARE(w.entries().cell(0, 1), QString("cÃ("));
    w.FileLexikonSichern();
    QFile f(*w.LexikonDatei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    // If the check fails, the message shows the saved bytes in hex.
    QVERIFY2(saved.endsWith("M\xC3\xBCller#B\xC3\xA4" "cker##\n"), saved.toHex().constData());
}

void TestStore::mixedEncodingsSavedAsUtf8()
{
    // An old file's line partly retyped in UTF-8 loads with every letter, and
    // the save writes it back as UTF-8 throughout.
    TestWindow t;
    // The first line mixes a multi-byte letter with a single-byte one, and the table must show
    // every letter correctly.
    t.write("Lexikon.LEX", lexFile("Stra\xC3\x9F" "e#mit Gru\xDF\nM\xFCller#B\xE4" "cker\n"));
    auto& w = t.open();
    QCOMPARE(tableRows(w.entries()), (QStringList{"Straße|mit Gruß||", "Müller|Bäcker||"}));
    w.FileLexikonSichern();
    QFile f(*w.LexikonDatei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The save sorts the table, so Müller comes before Straße, and each row is padded to four
    // cells.
    QCOMPARE(f.readAll(), lexFile("M\xC3\xBCller#B\xC3\xA4" "cker##\nStra\xC3\x9F" "e#mit Gru\xC3\x9F##\n"));
}

namespace {
// A file of `size` bytes that starts with `head` and then repeats "x#y\n". It
// counts what was read from it; from read call `failAt` on, reading fails.
class ScriptedDevice : public QIODevice {
    Q_OBJECT
public:
    // The device is opened unbuffered, so each read reaches readData directly. bytesDelivered then
    // counts exactly what the reader was handed.
    ScriptedDevice(QByteArray head, qint64 size, int failAt = -1)
        : m_head(std::move(head)), m_size(size), m_failAt(failAt)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // size reports the full length, although the bytes are made only as they are asked for.
    qint64 size() const override { return m_size; }
    qint64 bytesDelivered = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Without failAt the call counter is never touched, thanks to the short-circuit. With
        // failAt 0 the first call fails, and with 2 two calls succeed first.
        if (m_failAt >= 0 && m_calls++ >= m_failAt) {
            setErrorString("Eingabe-/Ausgabefehler");
            return -1;
        }
        // At most 64 KiB per call, and never past size.
        const qint64 n = std::min({maxSize, m_size - bytesDelivered, qint64(1) << 16});
        for (qint64 i = 0; i < n; ++i) {
            const qint64 at = bytesDelivered + i;
            // Bytes after the head repeat the four bytes of "x#y\n", counted from the end of the
            // head.
            data[i] = at < m_head.size() ? m_head[at] : "x#y\n"[(at - m_head.size()) % 4];
        }
        bytesDelivered += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    qint64 m_size;
    int m_failAt;
    int m_calls = 0;
};
} // namespace

void TestStore::readStopsAtHeaderOfOtherFile()
{
    // A gigabyte picture chosen by mistake is refused after a few bytes.
    ScriptedDevice picture("\x89PNG\r\n\x1A\n", qint64(1) << 30);
    QVERIFY(!readLexicon(picture).headerOk);
    QVERIFY(picture.bytesDelivered <= 4096);
    // Here the right header text goes on along the same line with no line end. It is refused just
    // as fast, so a header line is never read without a limit.
    ScriptedDevice longLine("Sippenkompass - Lexikondatei and more", qint64(1) << 30);
    QVERIFY(!readLexicon(longLine).headerOk);
    QVERIFY(longLine.bytesDelivered <= 4096);

    // A lexicon is read whole, a header without line end too.
    ScriptedDevice lexicon("\xEF\xBB\xBFSIPPENKOMPASS - LEXIKONDATEI\n", 1000032);
    const LexiconContent content = readLexicon(lexicon);
    QVERIFY(content.headerOk);
    QCOMPARE(content.rows.size(), 250000);
    // 28 is exactly the length of the header text, so the file ends without a newline.
    ScriptedDevice headerOnly("Sippenkompass - Lexikondatei", 28);
    QVERIFY(readLexicon(headerOnly).headerOk);
}

void TestStore::readFailureThrows()
{
    // However far the read got, a failure is never taken for the whole file.
    for (int failAt : {0, 1, 2, 10}) {
        // lexFile("") provides a valid header, so it is the failure, not a wrong header, that ends
        // the read.
        ScriptedDevice device(lexFile(""), 1 << 20, failAt);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, readLexicon(device));
    }
}

// The file whose reads fail after the first one: a disk or network share
// that fails in the middle of a file. Reads of other files pass.
static QByteArray failingPath;
// Counts the reads of failingPath since the test last reset it.
static int failingReads = 0;

// A read defined in the test program takes the place of the C library's read for calls in this
// process. Calls that are not made to fail are passed to the kernel through syscall.
extern "C" ssize_t read(int fd, void* buffer, size_t count)
{
    if (!failingPath.isEmpty()) {
        char target[4096];
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        // /proc/self/fd/N is a link to the file behind the descriptor. readlink adds no
        // terminating NUL, so n gives the length.
        const ssize_t n = readlink(link.constData(), target, sizeof target);
        if (n > 0 && QByteArray(target, n) == failingPath) {
            if (++failingReads > 1) {
                errno = EIO;
                return -1;
            }
            // The first read is capped at 64 KiB so that part of the file arrives before reads
            // start failing.
            count = std::min<size_t>(count, 1 << 16); // the first read gets part of the file
        }
    }
    return syscall(SYS_read, fd, buffer, count);
}

// Writes into this folder fail as on a full disk, when set.
static QByteArray fullFolder;

// The same kind of replacement for write. A descriptor whose file lies under fullFolder gets
// ENOSPC and writes nothing.
extern "C" ssize_t write(int fd, const void* buffer, size_t count)
{
    if (!fullFolder.isEmpty()) {
        char target[4096];
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = readlink(link.constData(), target, sizeof target);
        // The trailing slash the test adds keeps a sibling folder such as "/tmp/ab" from matching
        // "/tmp/a".
        if (n > 0 && QByteArray(target, n).startsWith(fullFolder)) {
            errno = ENOSPC;
            return -1;
        }
    }
    return syscall(SYS_write, fd, buffer, count);
}

void TestStore::failedReadKeepsTable()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n<Title>#A#B#C#D\n"));
    auto& w = t.open();
    w.LexChanged = true;
    QByteArray body;
    // 100000 lines of at least 19 bytes each make the file far longer than the 64 KiB first read,
    // so the failing second read is certain.
    for (int i = 0; i < 100000; ++i)
        body += "Begriff" + QByteArray::number(i) + "#Erklärung\n";
    const QString big = t.write(t.desktop.filePath("gross.lex"), lexFile(body));
    w.LexikonDatei = big;
    // The fd link shows the canonical path, so the comparison needs it too.
    failingPath = QFileInfo(big).canonicalFilePath().toLocal8Bit();
    failingReads = 0;
    w.LexikonLaden();
    // failingPath is cleared at once, so the second load below reads the same file normally.
    failingPath.clear();
    // More than one read shows that the failure was actually met.
    QVERIFY(failingReads > 1);
    QCOMPARE(t.platform.errorReports, QStringList{"Fehler in der Routine >Lexikon/LexikonLaden"});
    QCOMPARE(tableRows(w.entries()), QStringList{"Pate|Taufzeuge||"});
    QCOMPARE(w.LexChanged, true);

    // Read again without the failure, the whole file loads.
    w.LexikonLaden();
    QCOMPARE(w.entries().count(), 100000);
    QCOMPARE(w.LexChanged, false);
}

void TestStore::openCommandDialog()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n"));
    auto& w = t.open();
    const QString other = t.write(t.desktop.filePath("zwei.lex"), lexFile("A#1\nB#2\n"));
    t.platform.openAnswers << other;
    QTest::mouseClick(w.PushButton1, Qt::LeftButton); // "Lexikon laden"
    // The open dialog is recorded with its title, its starting folder and its filter.
    QCOMPARE(t.platform.dialogs, QStringList{"open: Wähle Lexikon"});
    QCOMPARE(t.platform.lastFolder, t.desktop.path());
    QCOMPARE(t.platform.lastFilter, fileTypesFilter());
    QCOMPARE(tableRows(w.entries()), (QStringList{"A|1||", "B|2||"}));
    QCOMPARE(*w.LexikonDatei, other);
    QCOMPARE(w.LexChanged, false);
}

void TestStore::openCommandCancelledKeepsFile()
{
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n"));
    auto& w = t.open();
    // The nullopt cancels the open dialog.
    t.platform.openAnswers << std::nullopt;
    w.LexikonOeffnen();
    QCOMPARE(tableRows(w.entries()), QStringList{"Pate|Taufzeuge||"});
    QCOMPARE(w.LexikonDatei, std::optional<QString>(lex));
    QCOMPARE(w.Label2->text(), QString("1"));
    // The next save writes the same file without asking.
    w.FileLexikonSichern();
    QVERIFY(t.platform.unexpected.isEmpty());
}

void TestStore::openCommandRefusedFileKeepsFile()
{
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n"));
    auto& w = t.open();
    // A text file without the header, so the open refuses it.
    const QString notes = t.write(t.desktop.filePath("notes.txt"), "meine Notizen\n");
    t.platform.openAnswers << notes;
    w.LexikonOeffnen();
    QCOMPARE(t.platform.notices, QStringList{"Falsche Daten"});
    // A save must not write the lexicon over the refused file.
    QCOMPARE(w.LexikonDatei, std::optional<QString>(lex));
}

void TestStore::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("open command") << "open";
    QTest::newRow("merge command") << "merge";
    QTest::newRow("default lexicon at start-up") << "startup";
    QTest::newRow("default lexicon a link to a FIFO") << "link";
    QTest::newRow("command line") << "command line";
}

void TestStore::onlyRegularFilesAreRead()
{
    // A FIFO would keep the program waiting for a writer for ever: it is
    // refused at once, without being opened.
    QFETCH(QString, how);
    TestWindow t;
    const QString fifo = t.desktop.filePath("fifo.lex");
    // Opening a FIFO for reading would block until a writer appears, so the file must be refused
    // before it is opened.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString notice = "Lexikon konnte nicht geöffnet werden";
    // The three start-up cases check the default path and the command line, then end early. The
    // rest check the open and merge commands.
    if (how == "startup" || how == "link" || how == "command line") {
        const QString lex = t.appDir.filePath("Lexikon.LEX");
        // "startup" puts the FIFO itself at the default name. "link" puts a symbolic link to it
        // there, so the check must follow links. "command line" writes a valid default file that
        // must not load in the FIFO's place.
        if (how == "startup")
            QCOMPARE(mkfifo(QFile::encodeName(lex).constData(), 0600), 0);
        else if (how == "link")
            QVERIFY(QFile::link(fifo, lex));
        else
            t.write(lex, lexFile("Pate#Taufzeuge\n"));
        setStartFile(how == "command line" ? std::optional(fifo) : std::nullopt);
        auto& w = t.open();
        setStartFile(std::nullopt);
        QCOMPARE(t.platform.notices, QStringList{notice});
        QCOMPARE(w.entries().count(), 0);
        // The refused file is not the document: a save asks where to write.
        QCOMPARE(w.LexikonDatei, std::nullopt);
        return;
    }
    const QString lex = t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n"));
    auto& w = t.open();
    t.platform.openAnswers << fifo;
    if (how == "open")
        w.LexikonOeffnen();
    else
        w.LexikonHinzufuegen();
    QCOMPARE(t.platform.dialogs, QStringList{"open: Wähle Lexikon"});
    QCOMPARE(t.platform.notices, QStringList{notice});
    QCOMPARE(tableRows(w.entries()), QStringList{"Pate|Taufzeuge||"});
    // A refused merge changes nothing and pushes no undo step.
    QCOMPARE(w.LexChanged, false);
    QCOMPARE(w.undoStack().count(), 0);
    QCOMPARE(w.LexikonDatei, std::optional<QString>(lex));
}

void TestStore::shippedLexicon()
{
    // QFINDTESTDATA locates the shipped file relative to the test's source or binary.
    const QString path = QFINDTESTDATA("../data/Lexikon.LEX");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QList<QByteArrayView> lines = ::splitLines(bytes);
    QCOMPARE(QString::fromUtf8(lines.value(0)), QString("Sippenkompass - Lexikondatei"));
    QVERIFY(lines.value(1).isEmpty());
    QSet<QString> entries;
    QStringList terms;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        // Exactly three '#' give four cells per line.
        QCOMPARE(line.count('#'), 3);
        const EntryRow row = parseEntryLine(QStringView(line));
        QVERIFY2(!row[0].trimmed().isEmpty(), qPrintable(line));
        QVERIFY2(!row[1].isEmpty() && !row[2].isEmpty() && !row[3].isEmpty(), qPrintable(line));
        // Lower-cased whole lines catch entries that differ only in letter case.
        QVERIFY2(!entries.contains(line.toLower()), qPrintable("twice: " + line));
        entries.insert(line.toLower());
        terms << row[0];
    }
    // Each term must sort no later than the next by compareCells, the order used in the table.
    QVERIFY(terms.size() >= 400);
    for (qsizetype i = 1; i < terms.size(); ++i)
        QVERIFY2(compareCells(terms[i - 1], terms[i]) <= 0, qPrintable(terms[i - 1] + " / " + terms[i]));

    // The window opens it without a word.
    TestWindow t;
    // The shipped file becomes the default lexicon in appDir.
    QFile::copy(path, t.appDir.filePath("Lexikon.LEX"));
    auto& w = t.open();
    QCOMPARE(w.entries().count(), terms.size());
    QVERIFY(t.platform.notices.isEmpty() && t.platform.errorReports.isEmpty());
}

void TestStore::merge_data()
{
    QTest::addColumn<QStringList>("table");   // rows as "a|b|c|d"
    QTest::addColumn<QByteArray>("file");     // the merged file
    QTest::addColumn<QStringList>("result");
    const QByteArray header = "Sippenkompass - Lexikondatei\n";
    // "pate#taufzeuge" matches the table's row except for letter case, so only the table's "Pate"
    // stays. Abt sorts before it.
    QTest::newRow("letter case") << QStringList{"Pate|Taufzeuge||"} << QByteArray(header + "\npate#taufzeuge\nAbt#x\n")
                                 << QStringList{"Abt|x||", "Pate|Taufzeuge||"};
    // "ab"+"c" and "a"+"bc" both join to "abc", so the two rows count as duplicates. The file's
    // row is the one that remains.
    QTest::newRow("joined keys") << QStringList{"ab|c||"} << QByteArray(header + "\na#bc\n") << QStringList{"a|bc||"};
    // After sorting, "hufe|x" stands between the two "Hufe|Maß" rows. They are not neighbours, so
    // both stay.
    QTest::newRow("not neighbours: both stay")
        << QStringList{"Hufe|Maß||"} << QByteArray(header + "\nhufe#x\nHufe#Maß\n")
        << QStringList{"Hufe|Maß||", "hufe|x||", "Hufe|Maß||"};
    // "A|1" collapses into "a|1" although it came from the table. Duplicates are removed over the
    // merged whole, not only among new rows.
    QTest::newRow("duplicates already in the table") << QStringList{"a|1||", "A|1||"} << QByteArray(header + "\nb#2\n")
                                                     << QStringList{"a|1||", "b|2||"};
    // "a#1" stands on the second line and is skipped as that line always is. The empty third line
    // becomes an all-empty row, which sorts first.
    QTest::newRow("line 2 is skipped, an empty line is a row")
        << QStringList{"b|||"} << QByteArray(header + "a#1\n\nc#3\n") << QStringList{"|||", "b|||", "c|3||"};
    QTest::newRow("header and empty line: one empty row") << QStringList{"b|||"} << QByteArray(header + "\n")
                                                           << QStringList{"|||", "b|||"};
    // "z#9" after the end marker is ignored.
    QTest::newRow("lines after the end marker")
        << QStringList{} << QByteArray(header + "\na#1\n<ende zeilentabelle>\nz#9\n") << QStringList{"a|1||"};
    // A title line would become a row that the next save writes as a title line.
    QTest::newRow("a title line is no row") << QStringList{"b|||"} << QByteArray(header + "\n<Title>#A#B#C#D\na#1\n")
                                            << QStringList{"a|1||", "b|||"};
}

void TestStore::merge()
{
    QFETCH(QStringList, table);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, result);
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", lexFile(""));
    auto& w = t.open();
    QList<EntryRow> rows;
    for (const QString& r : table) {
        const QStringList c = r.split('|');
        // Each string is split at '|' into the four cells of a row.
        rows.append({c[0], c[1], c[2], c[3]});
    }
    w.entries().setRows(rows);
    // The headings are separated by tabs. The merge keeps them: a title line in the merged file
    // does not replace them.
    w.entries().setHeadings(QStringLiteral("B\tD\tA\tE"));
    t.platform.openAnswers << t.write(t.desktop.filePath("mehr.lex"), file);
    w.findChild<QAction*>("FileLexikonhinzu")->trigger();
    QCOMPARE(t.platform.dialogs, QStringList{"open: Wähle Lexikon"});
    QCOMPARE(tableRows(w.entries()), result);
    QCOMPARE(w.entries().heading(0), QString("B"));
    QCOMPARE(w.LexChanged, true);
    QCOMPARE(w.Label2->text(), QString::number(result.size()));
    // The next save writes the lexicon that was open before.
    QCOMPARE(w.LexikonDatei, std::optional<QString>(lex));
}

void TestStore::mergeTheSavedFile()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Zunft", "Gilde", "", ""}, {"Abt", "Vorsteher", "Amt", "abbot"}, {"Pate", "", "", ""}});
    // The save sorts the table, so saved holds the sorted rows.
    w.FileLexikonSichern();
    const QStringList saved = tableRows(w.entries());
    t.platform.openAnswers << *w.LexikonDatei;
    w.LexikonHinzufuegen();
    // Every merged row duplicates one already there, so nothing is added, yet the merge still
    // marks the table as changed.
    QCOMPARE(tableRows(w.entries()), saved);
    QCOMPARE(w.LexChanged, true);
    // A file that is no lexicon changes nothing.
    w.LexChanged = false;
    t.platform.openAnswers << t.write(t.desktop.filePath("notiz.txt"), "Notiz\n");
    w.LexikonHinzufuegen();
    QCOMPARE(t.platform.notices, QStringList{"Falsche Daten"});
    QCOMPARE(tableRows(w.entries()), saved);
    QCOMPARE(w.LexChanged, false);
}

void TestStore::saveWritesExactBytes()
{
    TestWindow t;
    auto& w = t.open();
    // The second row holds only blanks and a tab, so once trimmed it is empty. "\r\n" and "\n"
    // alike become <br>. "Öl" must sort between "Ahne" and "Zunft", not after Z.
    w.entries().setRows({{"Zunft  ", "Vereinigung\r\nder Handwerker\n", " Beruf", "guild "},
                         {"", " ", "", "\t"},
                         {"Ahne", "Vorfahr", "Verwandtschaft", "ancestor"},
                         {"Öl", "x", "", ""}});
    w.LexChanged = true;
    w.FileLexikonSichern();
    QFile f(t.appDir.filePath("Lexikon.LEX"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Sorted by term, cells trimmed, breaks as <br>, the empty row left out.
    QCOMPARE(f.readAll(), QByteArray("Sippenkompass - Lexikondatei\n\n"
                                     "Ahne#Vorfahr#Verwandtschaft#ancestor\n"
                                     "\xC3\x96l#x##\n"
                                     "Zunft#Vereinigung<br>der Handwerker#Beruf#guild\n"));
    QCOMPARE(w.LexChanged, false);
    QVERIFY(t.platform.dialogs.isEmpty());
}

void TestStore::saveEmptyTable()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"", "", "", ""}});
    // LexikonSichern returns true when the file was written.
    QVERIFY(w.LexikonSichern());
    QFile f(t.appDir.filePath("Lexikon.LEX"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A table whose only row is empty saves as the header and the blank second line alone.
    QCOMPARE(f.readAll(), QByteArray("Sippenkompass - Lexikondatei\n\n"));
}

void TestStore::saveCreatesDefaultFileWithoutDialog()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().addRow("Pate");
    // With its default label, the button saves straight to the default path, creating the file
    // without a dialog.
    w.sichern_Action();
    QVERIFY(QFile::exists(t.appDir.filePath("Lexikon.LEX")));
    QVERIFY(t.platform.dialogs.isEmpty());
    QCOMPARE(w.sichern->text(), QString("Lexikon sichern"));
    QVERIFY(w.sichern->isEnabled());
}

void TestStore::saveFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("notice");
    QTest::newRow("write-protected file") << "file" << "Die Datei ist schreibgeschützt!";
    QTest::newRow("folder without write permission")
        << "folder"
        << "Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. "
           "Bitte sichern Sie das Lexikon in einem anderen Verzeichnis.";
    QTest::newRow("cancelled dialog") << "cancel" << "";
    QTest::newRow("a folder in the way") << "in the way" << "Datei konnte nicht gesichert werden!";
    // A name of 300 characters exceeds Linux's 255-byte limit for a single file name.
    QTest::newRow("name too long") << "too long" << "Datei konnte nicht gesichert werden!";
}

void TestStore::saveFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, notice);
    TestWindow t;
    const QByteArray old = lexFile("alt#alt\n");
    const QString lex = t.write("Lexikon.LEX", old);
    auto& w = t.open();
    w.entries().setRows({{"neu", "neu", "", ""}});
    w.LexChanged = true;
    if (kind == "file")
        QFile::setPermissions(lex, QFile::ReadOwner | QFile::ReadGroup);
    else if (kind == "folder")
        QFile::setPermissions(t.appDir.path(), QFile::ReadOwner | QFile::ExeOwner);
    else if (kind == "in the way")
        QDir().mkpath(*(w.LexikonDatei = t.appDir.filePath("Ordner")));
    else if (kind == "too long")
        w.LexikonDatei = t.appDir.filePath(QString(300, QLatin1Char('L')));
    else
        t.platform.saveAnswers << std::nullopt;

    if (kind == "cancel")
        w.FileLexikonSichernAls();
    else
        w.FileLexikonSichern();
    // Permissions are restored before the checks and before the temporary folder is removed.
    QFile::setPermissions(t.appDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(lex, QFile::ReadOwner | QFile::WriteOwner);

    QCOMPARE(t.platform.notices, notice.isEmpty() ? QStringList{} : QStringList{notice});
    QVERIFY(t.platform.errorReports.isEmpty());
    QCOMPARE(w.LexChanged, true);
    QFile f(lex);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // QDir::Files leaves out the folder of the "in the way" case. Any other file left in appDir
    // fails this check.
    QCOMPARE(QDir(t.appDir.path()).entryList(QDir::Files), QStringList{"Lexikon.LEX"});
}

void TestStore::saveAsAsksAndSortsButton()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"b", "", "", ""}, {"A", "", "", ""}});
    const QString target = t.desktop.filePath("neu.lex");
    t.platform.saveAnswers << target;
    w.sichern->setText("Sichern als"); // as while Option is held
    w.LexChanged = true;
    // The "Sichern als" label makes the button save to a new place through the dialog.
    w.sichern_Action();
    QCOMPARE(t.platform.dialogs, QStringList{"save: Lexikon.LEX"});
    QCOMPARE(t.platform.lastFilter, fileTypesFilter());
    QCOMPARE(*w.LexikonDatei, target);
    QCOMPARE(w.LexChanged, false);
    // Save As sorts the table too.
    QCOMPARE(tableRows(w.entries()), (QStringList{"A|||", "b|||"}));
    QCOMPARE(w.sichern->text(), QString("Lexikon sichern"));
}

void TestStore::failedSaveAsKeepsTheOpenFile()
{
    // A folder stands where the new file should go: it cannot be written,
    // and the next plain save goes to the lexicon that was open, from the
    // menu and from the button alike.
    for (const bool button : {false, true}) {
        TestWindow t;
        const QString lex = t.write("Lexikon.LEX", lexFile("alt#alt\n"));
        auto& w = t.open();
        w.entries().setCell(0, 1, "neu");
        w.LexChanged = true;
        const QString inTheWay = t.desktop.filePath("Ordner");
        QDir().mkpath(inTheWay);
        // The save dialog answers with the folder's path.
        t.platform.saveAnswers << inTheWay;
        if (button) {
            w.sichern->setText("Sichern als"); // as while Option is held
            w.sichern_Action();
        } else {
            w.FileLexikonSichernAls();
        }
        QCOMPARE(t.platform.notices, QStringList{"Datei konnte nicht gesichert werden!"});
        QCOMPARE(w.LexikonDatei, std::optional<QString>(lex));
        QCOMPARE(w.LexChanged, true);
        w.FileLexikonSichern();
        QCOMPARE(w.LexChanged, false);
        QFile f(lex);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The plain save after the failure writes into the lexicon that was open.
        QCOMPARE(f.readAll(), lexFile("alt#neu##\n"));
    }
}

namespace {
// Limits the size of files this process may write, so that a write fails for real.
struct FileSizeLimit {
    // The limits in force before, restored by the destructor.
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The program's own start-up must keep the signal from ending it.
        std::signal(SIGXFSZ, SIG_DFL);
        // The signal was reset to its default just before, so only prepareProcess decides whether
        // a write past the limit ends the test process.
        prepareProcess();
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // Only the soft limit changes. The destructor puts back the limit but leaves the signal
        // handling as prepareProcess set it.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};
} // namespace

void TestStore::saveWriteFailureReportsRow()
{
    TestWindow t;
    auto& w = t.open();
    // Rows are written in blocks; the long third row fills the first block.
    const QString longText(70000, QLatin1Char('x'));
    w.entries().setRows({{"a", "1", "", ""}, {"b", "2", "", ""}, {"c", longText, "", ""}, {"d", "", "", ""}});
    bool written = true;
    {
        // Ten bytes do not even hold the header line, so the save fails early.
        FileSizeLimit limit(10);
        written = w.LexikonSichern();
    }
    QVERIFY(!written);
    // The report shows the line's first 200 characters: a box of the whole
    // row would be taller than the screen.
    QCOMPARE(t.platform.errorReports,
             QStringList{"Fehler in der Routine >Lexikon/LexikonSichern, Fehlerstelle: 12; i=2; bis=3; Zeile=c#"
                         + longText.left(198) + "…"});
}

void TestStore::saveWriteFailureKeepsOldFile()
{
    TestWindow t;
    const QByteArray old = lexFile("alt#alt\n");
    const QString lex = t.write("Lexikon.LEX", old);
    auto& w = t.open();
    w.entries().setRows({{"neu", QString(200, QLatin1Char('y')), "", ""}});
    w.LexChanged = true;
    {
        // 100 bytes hold the header, but not a row with 200 characters.
        FileSizeLimit limit(100);
        w.FileLexikonSichern();
    }
    QCOMPARE(t.platform.errorReports.size(), 1);
    QVERIFY(t.platform.errorReports[0].startsWith(
        "Fehler in der Routine >Lexikon/LexikonSichern, Fehlerstelle: 14; i=1; bis=0; Zeile=neu#y"));
    QCOMPARE(w.LexChanged, true);
    QFile f(lex);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The failed write leaves the old file unchanged, byte for byte.
    QCOMPARE(f.readAll(), old);
}

void TestStore::saveOnFullDisk()
{
    TestWindow t;
    const QByteArray old = lexFile("alt#alt\n");
    const QString lex = t.write("Lexikon.LEX", old);
    auto& w = t.open();
    w.entries().setRows({{"neu", "neu", "", ""}});
    w.LexChanged = true;
    // Every write into the lexicon's folder fails with ENOSPC until fullFolder is cleared.
    fullFolder = QFileInfo(lex).canonicalPath().toLocal8Bit() + '/';
    w.FileLexikonSichern();
    fullFolder.clear();
    QCOMPARE(t.platform.errorReports.size(), 1);
    QVERIFY(t.platform.errorReports[0].startsWith("Fehler in der Routine >Lexikon/LexikonSichern, Fehlerstelle: 14;"));
    QCOMPARE(w.LexChanged, true);
    QFile f(lex);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // Hidden files are listed too, so no temporary file may remain.
    QCOMPARE(QDir(t.appDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lexikon.LEX"});
}

void TestStore::saveKilledAtEveryStep()
{
    // A save killed at any write, sync or the final rename leaves the old
    // file or the new one, whole, and (but for one moment, see below)
    // nothing beside it.
    const QString child = qEnvironmentVariable("SAVE_CHILD");
    QVERIFY2(QFileInfo::exists(child), "SAVE_CHILD names the save_child program");
    const QString rows = QStringLiteral("20000"); // about 1.4 MB: a few dozen steps
    QTemporaryDir model;
    const QString newFile = model.filePath("Lexikon.LEX");
    // Step 0 lets the helper save to its end, and its file serves as the model of a complete new
    // lexicon.
    QCOMPARE(QProcess::execute(child, {newFile, rows, "0"}), 0);
    QFile made(newFile);
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray whole = made.readAll();
    QVERIFY(whole.size() > 1000000);

    const QByteArray old = lexFile("alt#alt\n");
    int killed = 0;
    int linkedNotRenamed = 0;
    // Each pass lets the helper reach one step further before it is ended. The loop stops only
    // when a run finishes before its step comes, so there is no other bound.
    for (int step = 1;; ++step) {
        QTemporaryDir dir;
        const QString lex = dir.filePath("Lexikon.LEX");
        QFile before(lex);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write(old);
        before.close();
        QProcess save;
        save.start(child, {lex, rows, QString::number(step)});
        QVERIFY(save.waitForFinished(60000));
        QFile after(lex);
        QVERIFY(after.open(QIODevice::ReadOnly));
        const QByteArray found = after.readAll();
        QStringList beside = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        beside.removeOne("Lexikon.LEX");
        // beside lists anything left next to the lexicon.
        if (!beside.isEmpty()) {
            // The one moment no save on Linux avoids: the complete new file
            // has its temporary name and the rename over the old one has not
            // happened yet. Nothing is lost: it holds the whole new lexicon.
            ++linkedNotRenamed;
            QCOMPARE(beside.size(), 1);
            QVERIFY(beside[0].startsWith("Lexikon.LEX."));
            QFile linked(dir.filePath(beside[0]));
            QVERIFY(linked.open(QIODevice::ReadOnly));
            QVERIFY(linked.readAll() == whole);
            QVERIFY(found == old);
        }
        if (save.exitStatus() == QProcess::NormalExit) {
            // The save ran to its end before step N came.
            QCOMPARE(save.exitCode(), 0);
            QVERIFY(found == whole);
            break;
        }
        ++killed;
        // A killed save must leave the lexicon either wholly old or wholly new.
        QVERIFY2(found == old || found == whole, qPrintable(QStringLiteral("killed at step %1").arg(step)));
    }
    // More than ten killed runs shows that the steps really cut into the save. The temporary-name
    // moment may be seen at most once.
    QVERIFY(killed > 10);
    QVERIFY(linkedNotRenamed <= 1);
}

void TestStore::anotherProgramsChangeIsNotOverwritten()
{
    // The recorded question joins its text and its explanation with '|'.
    const QString question = "Die Lexikondatei wurde seit dem Laden von einem anderen Programm geändert."
                             "|Beim Sichern gehen diese Änderungen verloren.";
    const QByteArray theirs = lexFile("Ahne#Vorfahr##\nPate#Taufzeuge##\n");
    // "Trotzdem sichern" writes ours; "Abbrechen" (also from the close
    // prompt) writes nothing and keeps the changes unsaved.
    for (const int answer : {0, 1}) {
        TestWindow t;
        const QString lex = t.write("Lexikon.LEX", lexFile("Ahne#Vorfahr\n"));
        auto& w = t.open();
        w.entries().setCell(0, 1, "Vorfahre");
        w.LexChanged = true;
        // Rewriting the file after it was loaded stands for another program's change.
        t.write("Lexikon.LEX", theirs);
        t.platform.questionAnswers << answer;
        w.FileLexikonSichern();
        QCOMPARE(t.platform.questions, QStringList{question});
        QFile file(lex);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // With 0 our row replaces theirs and the table counts as saved. With 1 their bytes stay
        // and LexChanged stays true.
        QCOMPARE(file.readAll(), answer == 0 ? lexFile("Ahne#Vorfahre##\n") : theirs);
        QCOMPARE(w.LexChanged, answer == 1);
        t.platform.questions.clear();
        if (answer == 0) {
            // The file is ours again: the next save does not ask.
            w.FileLexikonSichern();
            QVERIFY(t.platform.questions.isEmpty());
        } else {
            t.platform.closeAnswers << Platform::SaveAnswer::Save;
            t.platform.questionAnswers << 1;
            // The close prompt's Save runs into the same question. Abbrechen stops the close, so
            // Event_CancelClose returns true.
            QVERIFY(w.Event_CancelClose(false)); // the window stays open
            QCOMPARE(t.platform.questions, QStringList{question});
            QCOMPARE(w.LexChanged, true);
        }
    }
    // The same bytes written again (a sync tool) are no change.
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", theirs);
    auto& w = t.open();
    {
        QFile same(lex);
        QVERIFY(same.open(QIODevice::WriteOnly));
        same.write(theirs);
        // The modification time moves a day ahead while the bytes stay equal. No question means
        // the check compares content, not the time alone.
        QVERIFY(same.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    }
    w.FileLexikonSichern();
    QVERIFY(t.platform.questions.isEmpty());
}

void TestStore::changeOnDiskIsNoticed()
{
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", lexFile("Ahne#Vorfahr##\nPate#Taufzeuge##\n"));
    auto& w = t.open();
    // Row 1 is "Pate".
    w.ListBox1->selectRow(1);
    // Another program saves as most do: a new file renamed over the old one.
    const auto otherProgramSaves = [&](const QByteArray& body) {
        const QString beside = t.write(lex + ".neu", lexFile(body));
        // The rename puts a new file under the watched name, so the old one is gone from that
        // path.
        QVERIFY(std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(lex).constData()) == 0);
    };
    // Nothing unsaved: the file is read again, the entry being read stays selected.
    otherProgramSaves("Abt#Vorsteher##\nAhne#Vorfahr##\nPate#Taufzeuge##\n");
    // QTRY_COMPARE waits for the change to be noticed and read.
    QTRY_COMPARE(w.entries().count(), 3);
    // "Abt" is inserted in front, so "Pate" moves from row 1 to row 2, stays selected and is shown
    // in Label3.
    QCOMPARE(w.ListBox1->selectionModel()->selectedRows().value(0).row(), 2);
    QCOMPARE(w.Label3->text(), QString("Pate"));
    QCOMPARE(w.LexChanged, false);
    // Watched again after the rename: a second change is read as well.
    otherProgramSaves("Ahne#Vorfahr##\n");
    QTRY_COMPARE(w.entries().count(), 1);
    // Unsaved changes stay, and the change on disk is told once, not modally.
    w.entries().setCell(0, 1, "Vorfahre");
    w.LexChanged = true;
    otherProgramSaves("Ahne#Ahnherr##\n");
    QTRY_COMPARE(t.platform.passingNotices.size(), 1);
    // Calling the handler once more directly shows that the notice is not repeated.
    w.fileChangedOnDisk();
    QCOMPARE(t.platform.passingNotices.size(), 1);
    // Our edit wins: the table is not read again over unsaved changes.
    QCOMPARE(tableRows(w.entries()), QStringList{"Ahne|Vorfahre||"});
    QVERIFY(t.platform.notices.isEmpty());
}

void TestStore::recoveryAfterACrash_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Wiederherstellen") << 0;
    QTest::newRow("Verwerfen") << 1;
}

void TestStore::recoveryAfterACrash()
{
    QFETCH(int, answer);
    TestWindow t;
    const QByteArray old = lexFile("Ahne#Vorfahr##\n");
    const QString lex = t.write("Lexikon.LEX", old);
    {
        auto& w = t.open();
        w.ListBox1->selectRow(0);
        // Typing "e" at the end of the selected row's second cell turns "Vorfahr" into "Vorfahre"
        // and marks the lexicon as changed.
        QTextCursor end = w.EditField2->textCursor();
        end.movePosition(QTextCursor::End);
        end.insertText("e");
        QVERIFY(w.LexChanged);
        // Kept within 30 seconds of the change, without waiting for typing to end.
        auto* timer = w.findChild<QTimer*>("RecoveryTimer");
        QVERIFY(timer->isActive() && timer->interval() <= 30000);
        // The copy is written now rather than when the timer fires. waitForWrites waits until it
        // is on disk, before the window is deleted.
        w.keepRecoveryCopy();
        w.recoveryFile().waitForWrites();
        delete &w; // the program ends without a word: nothing saved, no question
    }
    // Answer 0 restores the copy, and answer 1 discards it.
    t.platform.questionAnswers << answer;
    auto& w = t.open();
    QCOMPARE(t.platform.questions,
             QStringList{"Vokabo wurde beendet, ohne die Änderungen zu sichern. Sollen sie wiederhergestellt werden?|"
                         + QDir::toNativeSeparators(lex)});
    QFile file(lex);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old); // untouched until the user saves
    QCOMPARE(tableRows(w.entries()), QStringList{answer == 0 ? "Ahne|Vorfahre||" : "Ahne|Vorfahr||"});
    QCOMPARE(w.LexChanged, answer == 0);
    QCOMPARE(w.LexikonDatei, std::optional<QString>(lex));
    // A discarded copy is gone. A restored one stays until the next save.
    QCOMPARE(w.recoveryFile().read().has_value(), answer == 0);
    if (answer == 0) {
        w.FileLexikonSichern();
        // A successful save removes the copy.
        QVERIFY(!w.recoveryFile().read());
    }
}

void TestStore::recoveryOnSignalsAndSessionEnd()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Ahne#Vorfahr##\n"));
    auto& w = t.open();
    w.entries().setCell(0, 1, "Vorfahre");
    w.LexChanged = true;
    // SIGTERM: the copy is written and the program ends cleanly.
    endCleanlyOnSignals();
    // The zero-delay timer sends SIGTERM once exec is running. With endCleanlyOnSignals in place,
    // exec must then return 0.
    QTimer::singleShot(0, qApp, [] { raise(SIGTERM); });
    QCOMPARE(QCoreApplication::exec(), 0);
    std::optional<RecoveryCopy> copy = w.recoveryFile().read();
    QVERIFY(copy);
    QCOMPARE(copy->rows.size(), 1);
    QCOMPARE(copy->rows[0].cell(1), QString("Vorfahre"));
    // A logout asks as closing does: "Abbrechen" keeps the session, "Nicht
    // sichern" lets it end and leaves no copy; without a question allowed the
    // copy is written.
    w.recoveryFile().remove();
    t.platform.closeAnswers << Platform::SaveAnswer::Cancel << Platform::SaveAnswer::DontSave;
    // true allows a question. Cancel keeps the session, so the call returns false and the changes
    // stay.
    QVERIFY(!w.sessionMayEnd(true));
    QVERIFY(w.LexChanged);
    // When no question is allowed, the session may end and the copy is written.
    QVERIFY(w.sessionMayEnd(false));
    QVERIFY(w.recoveryFile().read());
    // DontSave lets the session end, removes the copy and clears LexChanged.
    QVERIFY(w.sessionMayEnd(true));
    QVERIFY(!w.recoveryFile().read());
    QVERIFY(!w.LexChanged);
}

void TestStore::failedSyncOrCloseIsAFailedSave()
{
    // The disk reports an error at the sync or the close of the new file:
    // the save failed at its last step, and the old file is kept.
    const QString child = qEnvironmentVariable("SAVE_CHILD");
    QVERIFY2(QFileInfo::exists(child), "SAVE_CHILD names the save_child program");
    for (const char* failing : {"sync", "close"}) {
        QTemporaryDir dir;
        const QByteArray old = lexFile("alt#alt\n");
        const QString lex = dir.filePath("Lexikon.LEX");
        QFile before(lex);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write(old);
        before.close();
        QProcess save;
        // The fourth argument names where the helper's disk reports an error, at the sync or at
        // the close.
        save.start(child, {lex, "100", "0", failing});
        QVERIFY(save.waitForFinished(60000));
        QCOMPARE(save.exitCode(), 1); // the lexicon still counts as changed
        QVERIFY2(save.readAllStandardOutput().startsWith(
                     "Fehler in der Routine >Lexikon/LexikonSichern, Fehlerstelle: 14; i=100; bis=99"),
                 failing);
        QFile after(lex);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), old);
        // Hidden files are listed too: no temporary file may remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lexikon.LEX"});
    }
}

namespace {
// An access control list granting user 1234 reading, as the kernel keeps it.
QByteArray aclGrantingUser1234()
{
    // A 32-bit version followed by five entries of tag, permission and id, 8 bytes each: 4 + 5 × 8
    // = 44 bytes.
    QByteArray acl;
    QDataStream out(&acl, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(2); // version
    const struct { quint16 tag, perm; quint32 id; } entries[] = {
        {0x01, 6, 0xFFFFFFFF}, {0x02, 4, 1234}, {0x04, 4, 0xFFFFFFFF}, {0x10, 4, 0xFFFFFFFF}, {0x20, 0, 0xFFFFFFFF}};
    for (const auto& e : entries)
        out << e.tag << e.perm << e.id;
    return acl;
}

QByteArray attribute(const QString& path, const char* name)
{
    // 4096 bytes suffice for the values read here. getxattr returns the length, or -1 on error.
    QByteArray value(4096, '\0');
    const ssize_t n = getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    // A missing attribute gives an empty array, so the before and after values compare equal when
    // a file has none.
    return n < 0 ? QByteArray() : value.left(n);
}
} // namespace

void TestStore::saveKeepsTheFilesIdentity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("another owner and group, mode 0660") << "owner";
    QTest::newRow("an access control list and an attribute") << "attributes";
    QTest::newRow("two hard links") << "links";
    QTest::newRow("a symbolic link") << "symlink";
}

void TestStore::saveKeepsTheFilesIdentity()
{
    QFETCH(QString, kind);
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", lexFile("alt#alt\n"));
    const QByteArray path = QFile::encodeName(lex);
    const QString other = t.desktop.filePath("Verein.lex");
    if (kind == "owner") {
        // Only root may give a file to another owner, so runs without root skip this row.
        if (geteuid() != 0)
            QSKIP("only root can give a file to another owner");
        QCOMPARE(chown(path.constData(), 1234, 5678), 0);
        QCOMPARE(chmod(path.constData(), 0660), 0);
    } else if (kind == "attributes") {
        const QByteArray acl = aclGrantingUser1234();
        // If either attribute cannot be set, the row is skipped, because a file system without
        // them cannot show that a save keeps them.
        if (setxattr(path.constData(), "user.vokabo", "Verein", 6, 0) != 0
            || setxattr(path.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
            QSKIP("the file system of the temporary folder keeps no attributes or access control lists");
    } else if (kind == "links") {
        // Verein.lex becomes a second hard link to the lexicon.
        QCOMPARE(link(path.constData(), QFile::encodeName(other).constData()), 0);
    } else {
        // The real file moves to Verein.lex, and Lexikon.LEX becomes a symbolic link to it.
        QFile::rename(lex, other);
        QVERIFY(QFile::link(other, lex));
    }
    struct stat before{};
    // stat follows symbolic links, so in the link case before and after describe the target.
    QCOMPARE(stat(path.constData(), &before), 0);
    const QByteArray aclBefore = attribute(lex, "system.posix_acl_access");

    auto& w = t.open();
    w.entries().setCell(0, 1, "neu");
    w.FileLexikonSichern();
    QCOMPARE(w.LexChanged, false);

    QFile saved(lex);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), lexFile("alt#neu##\n"));
    struct stat after{};
    QCOMPARE(stat(path.constData(), &after), 0);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(attribute(lex, "system.posix_acl_access"), aclBefore);
    if (kind == "attributes")
        QCOMPARE(attribute(lex, "user.vokabo"), QByteArray("Verein"));
    if (kind == "links") {
        // One file under two names, both with the new content.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_nlink, nlink_t(2));
        QFile linked(other);
        QVERIFY(linked.open(QIODevice::ReadOnly));
        QCOMPARE(linked.readAll(), lexFile("alt#neu##\n"));
    }
    if (kind == "symlink") {
        // The link itself survives, and its target holds the new content.
        QVERIFY(QFileInfo(lex).isSymLink());
        QFile target(other);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), lexFile("alt#neu##\n"));
    }
    // Nothing is left beside the lexicon: no copy, no half-written file.
    QCOMPARE(QDir(t.appDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Lexikon.LEX"});
}

QTEST_MAIN(TestStore)
#include "test_store.moc"
