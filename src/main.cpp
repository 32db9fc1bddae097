#include "shell/startup.h"
#include "ui/aboutme.h"
#include "ui/lexikon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vokabo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/SK128.png")));
    // The about window is the start-up screen; the main window appears when it closes.
    aboutme();
    return app.exec();
}
