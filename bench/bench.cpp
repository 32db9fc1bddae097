// Times the main window's work on a generated lexicon of 200,000 entries and
// on the lexicon file named as the argument: loading, memory, sorting
// (against GNU sort), saving, merging, selecting, scrolling, typing in the
// search field, the recovery copy, long explanations, dragging, deleting
// rows, removing duplicates, undo and redo.
#include "list/duplicates.h"
#include "scriptedplatform.h"
#include "store/entrytable.h"
#include "store/filestamp.h"
#include "store/recoverycopy.h"
#include "ui/lexikon.h"

#include <QApplication>
#include <QTextEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

QString randomWord(QRandomGenerator& rng, int minLength, int maxLength)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßeeeennrrsstt");
    const int length = minLength + int(rng.bounded(maxLength - minLength + 1));
    QString word;
    for (int i = 0; i < length; ++i)
        word += letters.at(int(rng.bounded(letters.size())));
    if (rng.bounded(2))
        word[0] = word[0].toUpper();
    return word;
}

QString randomExplanation(QRandomGenerator& rng)
{
    QString explanation;
    const int words = 6 + int(rng.bounded(14));
    for (int w = 0; w < words; ++w)
        explanation += randomWord(rng, 2, 10) + (w == 5 && rng.bounded(4) == 0 ? "<br>" : " ");
    return explanation.trimmed();
}

// Terms shaped as a real dictionary's: half of them compounds that share
// their first eight letters with others ("Zusammenarbeit", "Zusammenbruch"),
// a tenth phrases of two to four words ("jdn. etw. fragen"), the rest
// single words; in random order.
QByteArray generateLexicon(int entries)
{
    QRandomGenerator rng(20261211);
    QStringList terms;
    const int compounds = entries / 2;
    for (int i = 0; i < compounds;) {
        const QString stem = randomWord(rng, 8, 12);
        for (int n = 0; n < 4 && i < compounds; ++n, ++i)
            terms << stem + randomWord(rng, 2, 8).toLower();
    }
    static const char* const phraseWords[] = {"jdn.", "etw.", "sich", "in", "der", "zu", "von"};
    for (int i = 0; i < entries / 10; ++i) {
        QStringList words;
        const int count = 2 + int(rng.bounded(3));
        for (int w = 0; w < count; ++w)
            words << (rng.bounded(3) == 0 ? QString::fromLatin1(phraseWords[rng.bounded(7)]) : randomWord(rng, 2, 9));
        terms << words.join(QLatin1Char(' '));
    }
    while (terms.size() < entries)
        terms << randomWord(rng, 4, 14);
    for (qsizetype i = terms.size() - 1; i > 0; --i)
        terms.swapItemsAt(i, rng.bounded(i + 1));
    QByteArray out = "Sippenkompass - Lexikondatei\n\n";
    for (const QString& term : terms)
        out += (term + '#' + randomExplanation(rng) + '#' + randomWord(rng, 4, 8) + '#' + randomWord(rng, 4, 10) + '\n')
                   .toUtf8();
    return out;
}

// The highest resident memory of the process so far, in bytes.
qint64 peakRss()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// Milliseconds that GNU sort takes to sort the terms (case folded, stable),
// the time to start the program included.
double timeGnuSort(const QStringList& terms, const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(terms.join(QLatin1Char('\n')).toUtf8() + '\n');
    f.close();
    QProcess sort;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    sort.setProcessEnvironment(env);
    sort.setStandardOutputFile(file + QStringLiteral(".sorted"));
    QElapsedTimer timer;
    timer.start();
    sort.start(QStringLiteral("sort"), {QStringLiteral("-f"), QStringLiteral("-s"), file});
    sort.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e6;
}

void report(const char* what, double value, const char* unit)
{
    std::printf("%-40s %10.3f %s\n", what, value, unit);
    std::fflush(stdout);
}

// Times undoing the last step and redoing it, each with the repaint it causes.
void undoAndRedo(QApplication& app, class Lexikon& w, const char* step)
{
    QElapsedTimer timer;
    timer.start();
    w.Rueckgaengig();
    app.processEvents();
    report(qPrintable(QStringLiteral("  undo %1").arg(QLatin1String(step))), timer.nsecsElapsed() / 1e6, "ms");
    std::printf("%-40s %10lld rows\n", "    rows after the undo", qlonglong(w.entries().count()));
    timer.restart();
    w.Wiederherstellen();
    app.processEvents();
    report(qPrintable(QStringLiteral("  redo %1").arg(QLatin1String(step))), timer.nsecsElapsed() / 1e6, "ms");
}

// Times every step on one lexicon, in a process of its own (so that its
// memory is its own). The lexicon is a copy in a temporary folder: it is
// sorted and saved on the way.
int benchmark(QApplication& app, const QString& original)
{
    QTemporaryDir dir;
    ScriptedPlatform scripted;
    scripted.appFolder = dir.filePath("empty"); // the window starts without a lexicon
    scripted.desktop = dir.path();
    scripted.dataFolder = dir.filePath("data");
    QDir().mkpath(scripted.dataFolder);
    setPlatform(&scripted);
    const QString path = dir.filePath("Lexikon.LEX");
    if (!QFile::copy(original, path))
        return 1;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const qint64 fileSize = QFileInfo(path).size();

    QElapsedTimer timer;
    timer.start();
    auto& w = Lexikon();
    app.processEvents();
    report("start-up, empty window", timer.nsecsElapsed() / 1e6, "ms");
    const qint64 emptyPeak = peakRss();

    w.LexikonDatei = path;
    timer.restart();
    w.LexikonLaden();
    app.processEvents();
    const double load = timer.nsecsElapsed() / 1e6;
    report("load (LexikonLaden)", load, "ms");
    // What reading the file can cost at least: read it, cut lines and fields.
    {
        timer.restart();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        qsizetype fields = 0;
        for (const QByteArray& line : file.readAll().split('\n'))
            fields += line.split('#').size();
        const double plain = timer.nsecsElapsed() / 1e6;
        report("plain read and split of the file", plain, "ms");
        timer.restart();
        FileStamp::of(path);
        report("  the file's stamp (read and checksum)", timer.nsecsElapsed() / 1e6, "ms");
        std::printf("load ratio to the plain read: %.2f (%lld fields)\n", load / plain, qlonglong(fields));
    }
    const qint64 entries = w.entries().count();
    std::printf("lexicon: %lld entries, %.1f MB\n", qlonglong(entries), fileSize / 1e6);
    if (!scripted.notices.isEmpty() || entries == 0) {
        std::printf("not a lexicon: %s\n", qPrintable(scripted.notices.join("; ")));
        return 1;
    }
    const qint64 loadedPeak = peakRss();
    report("memory above an empty window", (loadedPeak - emptyPeak) / 1e6, "MB");
    std::printf("memory ratio to file size: %.2f\n", double(loadedPeak - emptyPeak) / double(fileSize));

    // Sorting by term against GNU sort on the same terms, in this run.
    QStringList terms;
    for (qsizetype r = 0; r < entries; ++r)
        terms << w.entries().cell(r, 0);
    timer.restart();
    const std::vector<qsizetype> order = w.entries().sortOrder(0);
    report("  the order alone (sortOrder)", timer.nsecsElapsed() / 1e6, "ms");
    timer.restart();
    w.ListBox1_HeaderPressed(0);
    app.processEvents();
    const double ours = timer.nsecsElapsed() / 1e6;
    report("sort by column 0 (header click)", ours, "ms");
    const double gnu = timeGnuSort(terms, dir.filePath("terms.txt"));
    report("LC_ALL=C sort -f -s on the same terms", gnu, "ms");
    std::printf("sort ratio to sort -f: %.2f\n", ours / gnu);

    timer.restart();
    w.ListBox1_HeaderPressed(1);
    app.processEvents();
    report("sort by column 1 (header click)", timer.nsecsElapsed() / 1e6, "ms");

    timer.restart();
    w.FileLexikonSichern();
    report("save (sort by term + write)", timer.nsecsElapsed() / 1e6, "ms");

    // Merging the lexicon into itself: every row comes twice, and the
    // neighbour pass removes the copies.
    scripted.openAnswers << path;
    timer.restart();
    w.LexikonHinzufuegen();
    app.processEvents();
    report("merge the lexicon into itself", timer.nsecsElapsed() / 1e6, "ms");
    std::printf("%-40s %10lld rows\n", "  rows left", qlonglong(w.entries().count()));
    undoAndRedo(app, w, "merge");

    QRandomGenerator rng(7);
    timer.restart();
    for (int i = 0; i < 1000; ++i) {
        w.ListBox1->selectRow(int(rng.bounded(entries)));
        app.processEvents();
    }
    report("1000 selection changes (with repaint)", timer.nsecsElapsed() / 1e6, "ms");

    QScrollBar* bar = w.ListBox1->verticalScrollBar();
    timer.restart();
    for (int i = 0; i < 1000; ++i) {
        bar->setValue(int(rng.bounded(bar->maximum() + 1)));
        w.ListBox1->viewport()->repaint();
    }
    report("scroll + repaint, per step", timer.nsecsElapsed() / 1e6 / 1000, "ms");

    // Keystrokes in the search field: Soundex, search, selection, scroll.
    QStringList prefixes;
    for (int i = 0; i < 1000; ++i)
        prefixes << w.entries().cell(rng.bounded(entries), 0).left(1 + int(rng.bounded(5)));
    timer.restart();
    for (const QString& prefix : prefixes)
        w.EditField1->setText(prefix);
    report("search keystroke, per keystroke", timer.nsecsElapsed() / 1e3 / prefixes.size(), "us");

    // The recovery copy of unsaved changes: the window hands the rows over
    // and goes on; the copy is written in the background, typing goes on.
    w.ListBox1->selectRow(0);
    w.LexChanged = true;
    timer.restart();
    w.keepRecoveryCopy();
    report("recovery copy, the window's part", timer.nsecsElapsed() / 1e3, "us");
    timer.restart();
    for (int i = 0; i < 100; ++i)
        w.EditField2->insertPlainText(QStringLiteral("x"));
    report("keystroke while the copy is written", timer.nsecsElapsed() / 1e6 / 100, "ms");
    w.recoveryFile().waitForWrites();
    report("recovery copy written, all told", timer.nsecsElapsed() / 1e6, "ms");

    // Explanations of a million characters, without and with spaces, and of
    // 10 and 50 MB (a pasted file, shown cut): selecting their row must not
    // freeze the window.
    const QList<QPair<int, const char*>> longExplanations{
        {1, "select 1,000,000 characters, no spaces"},
        {3, "select 1,000,000 characters, spaces"},
        {5, "select 10 MB, lines of 80 characters"},
        {7, "select 50 MB, no line breaks"},
    };
    w.entries().setCell(1, 1, QString(1000000, QLatin1Char('x')));
    w.entries().setCell(3, 1, QStringLiteral("abcdefghi ").repeated(100000));
    w.entries().setCell(5, 1, (QStringLiteral("abcdefghi ").repeated(8) + QLatin1Char('\n')).repeated(123457));
    w.entries().setCell(7, 1, QStringLiteral("abcdefghi ").repeated(5000000));
    for (const auto& [row, what] : longExplanations) {
        w.ListBox1->selectRow(0);
        app.processEvents();
        timer.restart();
        w.ListBox1->selectRow(row);
        w.ListBox1->scrollTo(w.entries().index(row, 1));
        w.repaint();
        app.processEvents();
        report(what, timer.nsecsElapsed() / 1e6, "ms");
    }

    // Dragging every other row: the drag's data for them.
    {
        QModelIndexList every;
        for (int r = 0; r < entries; r += 2)
            for (int c = 0; c < 4; ++c)
                every << w.entries().index(r, c);
        timer.restart();
        std::unique_ptr<QMimeData> dragged(w.entries().mimeData(every));
        report(qPrintable(QStringLiteral("drag %L1 selected rows (its data)").arg(every.size() / 4)),
               timer.nsecsElapsed() / 1e6, "ms");
    }

    // Deleting every other row: as many runs as rows.
    {
        QItemSelection every;
        for (int r = 0; r < entries; r += 2)
            every.select(w.entries().index(r, 0), w.entries().index(r, 3));
        w.ListBox1->selectionModel()->select(every, QItemSelectionModel::ClearAndSelect);
        app.processEvents();
        timer.restart();
        w.ZeilenLoeschen();
        app.processEvents();
        report(qPrintable(QStringLiteral("delete %L1 selected rows").arg((entries + 1) / 2)),
               timer.nsecsElapsed() / 1e6, "ms");
        undoAndRedo(app, w, "delete");
    }

    // Every row twice, for both removal commands.
    for (Duplicate kind : {Duplicate::Entry, Duplicate::Term}) {
        QList<PackedRow> rows = w.entries().packedRows();
        const QList<PackedRow> copy = rows;
        rows += copy;
        w.entries().setRows(rows);
        w.ListBox1->selectRow(0);
        app.processEvents();
        timer.restart();
        w.removeDuplicates(kind);
        app.processEvents();
        report(qPrintable(QStringLiteral("remove duplicate %1 (%L2 rows)")
                              .arg(kind == Duplicate::Entry ? "entries" : "terms")
                              .arg(rows.size())),
               timer.nsecsElapsed() / 1e6, "ms");
        // Equal sort keys of unequal terms (Abend, abend, Äbend) may part a pair.
        std::printf("%-40s %10lld rows\n", "  rows left", qlonglong(w.entries().count()));
        undoAndRedo(app, w, kind == Duplicate::Entry ? "duplicate entries" : "duplicate terms");
    }

    if (!scripted.notices.isEmpty() || !scripted.errorReports.isEmpty())
        std::printf("unexpected messages: %s\n", qPrintable((scripted.notices + scripted.errorReports).join("; ")));
    delete &w;

    // The start as a user meets it: the window made and the lexicon loaded
    // while the about window waits, then OK.
    scripted.appFolder = dir.path();
    QDir(scripted.dataFolder).removeRecursively(); // no recovery copy to offer
    timer.restart();
    auto& started = prepareLexikon();
    report("start: window and lexicon behind the about", timer.nsecsElapsed() / 1e6, "ms");
    timer.restart();
    started.show();
    started.releaseMessages();
    app.processEvents();
    started.repaint();
    report("start: from OK to the filled list", timer.nsecsElapsed() / 1e6, "ms");
    std::printf("%-40s %10lld rows\n", "  rows shown", qlonglong(started.entries().count()));
    delete &started;
    setPlatform(nullptr);
    return 0;
}

} // namespace

// vokabo_bench [FILE]: the generated lexicon of 200,000 entries, and the
// file if one is named, each in a process of its own. The file is never
// written: the benchmark works on a copy.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--one"))
        return benchmark(app, arguments[1]);

    QTemporaryDir dir;
    const QString generated = dir.filePath("generated.lex");
    QFile f(generated);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(generateLexicon(200000));
    f.close();
    QList<QPair<QString, QString>> lexicons{{QStringLiteral("the generated lexicon"), generated}};
    if (!arguments.isEmpty())
        lexicons.append({arguments[0], QFileInfo(arguments[0]).absoluteFilePath()});
    int result = 0;
    for (const auto& [name, file] : lexicons) {
        std::printf("=== %s\n", qPrintable(name));
        std::fflush(stdout);
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedChannels);
        one.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), file});
        one.waitForFinished(-1);
        result = std::max(result, one.exitCode());
    }
    return result;
}
