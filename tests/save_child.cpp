// A program that saves a generated lexicon and is killed (SIGKILL) by itself
// at its Nth step on the file: a write, a sync or the final rename. The
// kill test runs it for every N and looks at what is left on disk. With a
// fourth argument the disk reports an error (EIO) at every fdatasync, or at
// every close, of a file in the folder, as network shares and USB sticks do;
// the program then prints the error reports and notices it got.
//   save_child FILE ROWS N [sync|close]   (N = 0: the save runs to its end)
#include "scriptedplatform.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QApplication>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
QByteArray folder; // steps on files in this folder count
long killAt = 0;
long steps = 0;
bool failSync = false;
bool failClose = false;

bool inFolder(const char* path)
{
    return path && !folder.isEmpty() && QByteArray(path).startsWith(folder);
}

bool fdInFolder(int fd)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = 0;
    return inFolder(target);
}

void step(bool counts)
{
    if (counts && killAt > 0 && ++steps == killAt)
        raise(SIGKILL);
}
} // namespace

extern "C" {
ssize_t write(int fd, const void* buffer, size_t count)
{
    step(fdInFolder(fd));
    return syscall(SYS_write, fd, buffer, count);
}
int fsync(int fd)
{
    step(fdInFolder(fd));
    return int(syscall(SYS_fsync, fd));
}
int fdatasync(int fd)
{
    const bool here = fdInFolder(fd);
    step(here);
    if (failSync && here) {
        errno = EIO;
        return -1;
    }
    return int(syscall(SYS_fdatasync, fd));
}
int close(int fd)
{
    const bool fail = failClose && fdInFolder(fd);
    const int result = int(syscall(SYS_close, fd));
    if (fail) {
        errno = EIO;
        return -1;
    }
    return result;
}
int rename(const char* from, const char* to)
{
    step(inFolder(to));
    return int(syscall(SYS_rename, from, to));
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    step(inFolder(to));
    return int(syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    step(inFolder(to));
    return int(syscall(SYS_linkat, fromDir, from, toDir, to, flags));
}
}

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int rows = atoi(argv[2]);
    ScriptedPlatform platform;
    platform.appFolder = QFileInfo(file).absolutePath() + "/none";
    setPlatform(&platform);
    auto& w = Lexikon();
    QList<EntryRow> table;
    for (int i = 0; i < rows; ++i)
        table.append({QStringLiteral("Begriff%1").arg(i, 6, 10, QLatin1Char('0')),
                      QStringLiteral("Erklärung Nummer %1<br>zweite Zeile").arg(i), QStringLiteral("Art"),
                      QStringLiteral("term")});
    w.entries().setRows(table);
    w.LexikonDatei = file;
    w.LexChanged = true;
    folder = QFileInfo(file).absolutePath().toLocal8Bit() + '/';
    killAt = atol(argv[3]);
    failSync = argc == 5 && QByteArray(argv[4]) == "sync";
    failClose = argc == 5 && QByteArray(argv[4]) == "close";
    w.FileLexikonSichern();
    folder.clear();
    for (const QString& said : platform.errorReports + platform.notices)
        printf("%s\n", qPrintable(said));
    const bool ok = !w.LexChanged && platform.notices.isEmpty() && platform.errorReports.isEmpty();
    setPlatform(nullptr);
    return ok ? 0 : 1;
}
