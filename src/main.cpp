#include "shell/startup.h"
#include "ui/lexikon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vokabo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/SK128.png")));
    Lexikon();
    return app.exec();
}
