#pragma once
// Builds the real main window offscreen with a scripted platform.
#include "scriptedplatform.h"
#include "testdata.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

struct TestWindow {
    ScriptedPlatform platform;
    QTemporaryDir appDir;
    QTemporaryDir desktop;
    QTemporaryDir dataDir;

    TestWindow()
    {
        platform.appFolder = appDir.path();
        platform.desktop = desktop.path();
        platform.dataFolder = dataDir.path();
        setPlatform(&platform);
        if (lexikonExists())
            delete &Lexikon();
    }
    ~TestWindow()
    {
        // A dialog that came without a prepared answer fails the test.
        if (!platform.unexpected.isEmpty())
            QTest::qFail(qPrintable("unexpected dialog: " + platform.unexpected.join("; ")), __FILE__, __LINE__);
        if (lexikonExists())
            delete &Lexikon();
        setPlatform(nullptr);
    }

    // Writes a file beside the application (or anywhere, with an absolute name).
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir::isAbsolutePath(name) ? name : appDir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(bytes);
        return path;
    }

    auto& open()
    {
        auto& w = Lexikon();
        return w;
    }
};
