/*
 * Sets up the process once before the first window: SIGXFSZ is ignored, Qt's German texts are
 * loaded, and the default lexicon folder is chosen. A file given on the command line is kept in a
 * file-level optional by setStartFile until startFile reads it.
 */
#include "shell/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>

namespace {
std::optional<QString> commandLineFile;
} // namespace

void prepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool installGermanTranslation(QCoreApplication& app)
{
    // Parented to the application, so it lives as long as the application does; a translator that
    // fails to load is deleted at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

QString lexiconFolder(const QString& programFolder, const QString& userDataFolder)
{
    const QDir program(programFolder);
    const QString sample = program.absoluteFilePath(QStringLiteral("../share/vokabo/Lexikon.LEX"));
    // Run from a folder not named "bin", or with no sample beside it, the program folder is the
    // answer.
    const bool installed = program.dirName() == QStringLiteral("bin") && QFileInfo::exists(sample);
    if (!installed || userDataFolder.isEmpty())
        return programFolder;
    QDir().mkpath(userDataFolder);
    const QString own = QDir(userDataFolder).filePath(QStringLiteral("Lexikon.LEX"));
    // The sample is copied only when the user has no lexicon there yet, and its permissions change
    // only after a copy that worked.
    if (!QFileInfo::exists(own) && QFile::copy(sample, own))
        // The installed sample is read-only; the user's copy is theirs to save.
        QFile::setPermissions(own, QFile::permissions(own) | QFile::WriteOwner | QFile::ReadOwner);
    return userDataFolder;
}

void setStartFile(const std::optional<QString>& file)
{
    commandLineFile = file;
}

std::optional<QString> startFile()
{
    return commandLineFile;
}
