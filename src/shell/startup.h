#pragma once
// What the program sets up once, before the first window opens.
#include <QString>
#include <optional>

class QCoreApplication;

// Settings of the whole process. A save that meets the file-size limit must
// fail and be reported, not end the program with every unsaved edit: SIGXFSZ
// is ignored.
void prepareProcess();

// Qt's own texts (file dialogs, message-box buttons, the text fields'
// context menus) in German, from Qt's translations. False when they are not
// installed.
bool installGermanTranslation(QCoreApplication& app);

// The folder whose "Lexikon.LEX" is the default lexicon. Run from a build
// folder or a portable copy it is the program's own folder. Installed (the
// program in PREFIX/bin, the sample in PREFIX/share/vokabo/Lexikon.LEX) it is
// the user's data folder, where the sample is copied on the first start; a
// lexicon already there is never overwritten.
QString lexiconFolder(const QString& programFolder, const QString& userDataFolder);

// A file named on the command line, opened instead of the default lexicon.
void setStartFile(const std::optional<QString>& file);
std::optional<QString> startFile();
