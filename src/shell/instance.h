#pragma once
// One Vokabo per user: a later start (the desktop menu, a double-click on a
// lexicon file, "vokabo FILE") hands its file to the running program over a
// local socket and ends; the running program comes to the front.
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;

// The socket's name: a path in the user's own runtime folder.
QString instanceServerName();

// Hands this start to a Vokabo running under the name; true when one took it.
bool handOverToRunningVokabo(const QString& name, const std::optional<QString>& file);

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    // Listens under the name; a socket left behind by a program that crashed
    // is taken over. False when another Vokabo listens there.
    bool listen(const QString& name);

signals:
    // Another start came; the file it names, or an empty text.
    void startedAgain(const QString& file);

private:
    QLocalServer* m_server;
};

// What the running program does with a later start: the main window comes to
// the front and opens the file; during the about window the file is opened
// when the main window comes.
void answerLaterStart(const QString& file);
