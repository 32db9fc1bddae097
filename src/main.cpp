#include "shell/endsignals.h"
#include "shell/instance.h"
#include "shell/platform.h"
#include "shell/startup.h"
#include "ui/aboutme.h"
#include "ui/lexikon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char** argv)
{
    prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vokabo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/SK128.png")));
    installGermanTranslation(app);

    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Lexikon genealogischer Begriffe und Kirchenkalender"));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("Datei"),
                                    QStringLiteral("Lexikondatei, die statt des Standardlexikons geöffnet wird"),
                                    QStringLiteral("[Datei]"));
    arguments.process(app);
    if (!arguments.positionalArguments().isEmpty())
        setStartFile(QFileInfo(arguments.positionalArguments().constFirst()).absoluteFilePath());

    // One Vokabo per user: a later start hands its file over and ends.
    const QString serverName = instanceServerName();
    if (handOverToRunningVokabo(serverName, startFile()))
        return 0;
    InstanceServer laterStarts;
    laterStarts.listen(serverName);
    QObject::connect(&laterStarts, &InstanceServer::startedAgain, &answerLaterStart);

    // An installed Vokabo makes the user's own lexicon on its first start.
    platform().applicationFolder();
    endCleanlyOnSignals();

    // The about window is the start-up screen; the main window appears when it closes.
    aboutme();
    // While the about window waits for OK, the main window is made and the
    // lexicon loaded, so that the list is there the moment OK is pressed.
    QTimer::singleShot(100, &app, [] { prepareLexikon(); });
    return app.exec();
}
