// The logic of the shell subsystem, without windows.
#include "testdata.h"

#include "shell/errors.h"
#include "shell/startup.h"

#include <QtTest>
#include <any>
#include <new>
#include <regex>
#include <typeinfo>

class TestShellLogic : public QObject {
    Q_OBJECT
private slots:
    void kindNames_data();
    void kindNames();
    void message_data();
    void message();
    void germanQtTexts();
};

void TestShellLogic::kindNames_data()
{
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("name");
    // A null exception_ptr gives an empty name, as do runtime_error and a thrown int below, which
    // fall outside the kinds that have names.
    QTest::newRow("empty value") << std::exception_ptr() << "";
    QTest::newRow("bad any cast") << thrown(std::bad_any_cast()) << "TypeMismatchException";
    // A ProgramError maps to its name through its ErrorKind, while standard library exceptions map
    // by their type.
    QTest::newRow("absent object") << thrown(ProgramError(ErrorKind::NilObject, "nil")) << "NilObjectException";
    QTest::newRow("bad cast") << thrown(std::bad_cast()) << "IllealCastException";
    QTest::newRow("key") << thrown(ProgramError(ErrorKind::KeyNotFound, "k")) << "KeyNotFoundException";
    QTest::newRow("out of range") << thrown(std::out_of_range("i")) << "OutOfBoundsException";
    QTest::newRow("bad alloc") << thrown(std::bad_alloc()) << "OutOfMemoryException";
    QTest::newRow("regex") << thrown(std::regex_error(std::regex_constants::error_paren)) << "RegExException";
    QTest::newRow("stack") << thrown(ProgramError(ErrorKind::StackOverflow, "s")) << "StackOverflowException";
    QTest::newRow("format") << thrown(ProgramError(ErrorKind::UnsupportedFormat, "f"))
                            << "UnsupportedFormatException";
    QTest::newRow("file error") << thrown(std::runtime_error("io")) << "";
    QTest::newRow("not an exception class") << thrown(42) << "";
}

void TestShellLogic::kindNames()
{
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, name);
    // errorKindName gets the exception_ptr itself, so it has to find the type of the stored
    // exception.
    QCOMPARE(errorKindName(error), name);
}

void TestShellLogic::message_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // With an empty name, the message ends after the place and has no parentheses.
    QTest::newRow("empty value") << "Lexikon/Open" << "" << "Fehler in der Routine >Lexikon/Open";
    // A known name goes into parentheses after "Fehlermeldung: ", with no space before the
    // bracket.
    QTest::newRow("known kind") << "Lexikon/LexikonLaden" << "NilObjectException"
                                << "Fehler in der Routine >Lexikon/LexikonLaden(Fehlermeldung: NilObjectException)";
}

void TestShellLogic::message()
{
    QFETCH(QString, place);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QCOMPARE(errorReportMessage(place, name), message);
}

void TestShellLogic::germanQtTexts()
{
    // installGermanTranslation must succeed on the running QCoreApplication before translate
    // returns German texts.
    QVERIFY(installGermanTranslation(*QCoreApplication::instance()));
    // Both checks use contexts from Qt's own translations, so they show that Qt's texts are
    // loaded, not just the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QString("Alles auswählen"));
}

QTEST_GUILESS_MAIN(TestShellLogic)
#include "logic_shell.moc"
