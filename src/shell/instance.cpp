#include "shell/instance.h"

#include "shell/platform.h"
#include "shell/startup.h"
#include "ui/lexikon.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <memory>

namespace {
const QByteArray kGreeting = QByteArrayLiteral("Vokabo\n");
constexpr int kWait = 2000; // ms; a running program answers at once
} // namespace

QString instanceServerName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(QStringLiteral("vokabo.socket"));
}

bool handOverToRunningVokabo(const QString& name, const std::optional<QString>& file)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kWait))
        return false;
    socket.write(kGreeting + file.value_or(QString()).toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kWait))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWait);
    return true;
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    // Only this user reaches the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // The later start writes its message and hangs up.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, socket, [socket, received] { *received += socket->readAll(); });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
                *received += socket->readAll();
                socket->deleteLater();
                if (received->startsWith(kGreeting) && received->endsWith('\n'))
                    emit startedAgain(QString::fromUtf8(received->mid(kGreeting.size()).chopped(1)));
            });
        }
    });
}

bool InstanceServer::listen(const QString& name)
{
    // Listening would put a new socket in place of one that another Vokabo
    // answers on; a socket nobody answers on is what a crash leaves.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(kWait))
        return false;
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void answerLaterStart(const QString& file)
{
    if (!lexikonExists()) {
        if (!file.isEmpty())
            setStartFile(file);
        platform().bringToFront();
    } else if (!Lexikon().isVisible()) {
        // Made behind the about window: the file is opened once it is shown.
        Lexikon().startWhenShown(file);
        platform().bringToFront();
    } else {
        Lexikon().startedAgain(file);
    }
}
