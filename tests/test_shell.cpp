// The shell in the window: notices, the guard, menus, closing, the about window, later starts.
#include "testwindow.h"

#include "shell/errors.h"
#include "shell/instance.h"

#include "shell/startup.h"
#include "ui/aboutme.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>

#include <any>
#include <new>
#include <regex>
#include <typeinfo>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void noticeAndReportGoThroughPlatform();
    void guardReportsOnce();
    void guardWithPlaceOnly();
    void startupWithoutApplicationFolder();
    void timerFollowsOptionKeyAndCount();

    void menuItems_data();
    void menuItems();
    void editItemsFollowTheFocus();
    void menuShortcutsActOnce();
    void loadButtonMerges();
    void closePrompt_data();
    void closePrompt();
    void quitStoppedByCancel();
    void openAsksBeforeReplacingChanges_data();
    void openAsksBeforeReplacingChanges();
    void aboutWindow();
    void startupNoticeAfterTheAboutWindow();
    void lexiconReadyBehindTheAboutWindow();
    void programGoesOnAfterTheAboutWindow();
    void secondStartHandsOverItsFile();
    void leftoverSocketIsTakenOver();
    void runningWindowOpensAHandedFile();
    void messageBoxGoesWithItsParent();
    void aboutLinks();

    void lexiconFolderWhenInstalled();
    void startFileFromCommandLine_data();
    void startFileFromCommandLine();
    void busyCursorWhileLoading();
};

// hinweis and Fehlerbehandlung reach the user only through the test platform, which records them
// in notices and errorReports. An empty notice text is passed on as an empty entry, not dropped.
// The expected reports show how the two exceptions differ: the out_of_range adds "(Fehlermeldung:
// OutOfBoundsException)" after the place, while the runtime_error adds nothing after its place.
void TestShell::noticeAndReportGoThroughPlatform()
{
    TestWindow t;
    auto& w = t.open();
    w.hinweis("");
    w.Fehlerbehandlung("GetSoundexCode", thrown(std::out_of_range("x")));
    w.Fehlerbehandlung("Lexikon/LexikonLaden", thrown(std::runtime_error("unknown kind")));
    QCOMPARE(t.platform.notices, QStringList{""});
    QCOMPARE(t.platform.errorReports,
             (QStringList{"Fehler in der Routine >GetSoundexCode(Fehlermeldung: OutOfBoundsException)",
                          "Fehler in der Routine >Lexikon/LexikonLaden"}));
}

// guard runs the lambda and catches what the out-of-range cell read throws. It reports that once,
// with its place, and returns false. after stays false because the body stops at the throw. A body
// that throws nothing makes guard return true and adds no report, so the count stays at one.
void TestShell::guardReportsOnce()
{
    TestWindow t;
    auto& w = t.open();
    bool after = false;
    const bool ok = w.guard("Lexikon/Listbox1/Change", Lexikon::Report::Failure, [&] {
        (void)w.entries().cell(5, 0); // no such row
        after = true;
    });
    QVERIFY(!ok);
    QVERIFY(!after);
    QCOMPARE(t.platform.errorReports,
             QStringList{"Fehler in der Routine >Lexikon/Listbox1/Change(Fehlermeldung: OutOfBoundsException)"});
    QVERIFY(w.guard("x", Lexikon::Report::Failure, [] {}));
    QCOMPARE(t.platform.errorReports.size(), 1);
}

void TestShell::guardWithPlaceOnly()
{
    TestWindow t;
    auto& w = t.open();
    // With Report::PlaceOnly the report names only the place, even for a bad_alloc, so no text
    // taken from the exception appears in it.
    w.guard("Lexikon/sichern/Action", Lexikon::Report::PlaceOnly, [] { throw std::bad_alloc(); });
    QCOMPARE(t.platform.errorReports, QStringList{"Fehler in der Routine >Lexikon/sichern/Action"});
}

void TestShell::startupWithoutApplicationFolder()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("a#b\n"));
    auto& w = t.open();
    // Without an application folder there is no default file.
    w.Suchstart = 7;
    w.LexikonDatei.reset();
    // The window is already open, so clearing the folder and the document here tests Event_Open on
    // its own, without a default path to fall back on.
    t.platform.appFolder.clear();
    w.Event_Open();
    QVERIFY(!w.LexikonDatei);
    QCOMPARE(w.Suchstart, qint64(-1));
    QVERIFY(t.platform.errorReports.isEmpty());
}

void TestShell::timerFollowsOptionKeyAndCount()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().addRow("Pate");
    // option stands for the modifier key being held. Each Timer1_Action tick reads it and relabels
    // both buttons, and it writes the table's row count into Label2: "1" with one row, "2" after a
    // second row is added.
    t.platform.option = true;
    w.Timer1_Action();
    QCOMPARE(w.PushButton1->text(), QString("Lexikon hinzu"));
    QCOMPARE(w.sichern->text(), QString("Sichern als"));
    QCOMPARE(w.Label2->text(), QString("1"));
    t.platform.option = false;
    w.entries().addRow("Hufe");
    w.Timer1_Action();
    QCOMPARE(w.PushButton1->text(), QString("Lexikon laden"));
    QCOMPARE(w.sichern->text(), QString("Lexikon sichern"));
    QCOMPARE(w.Label2->text(), QString("2"));
}

// --- menus and commands --------------------------------------------------------

void TestShell::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items"); // name|text|shortcut, "-" for a separator
    // Each row lists one menu's actions in their order as objectName|text|shortcut. The shortcut
    // is written as QKeySequence::toString gives it.
    QTest::newRow("File") << "FileMenu"
                          << QStringList{"FileLexikonOeffnen|Lexikon öffnen|Ctrl+O",
                                         "FileLexikonhinzu|Lexikon hinzufügen|Ctrl+Shift+O",
                                         "FileLexikonsichern|Lexikon sichern|Ctrl+S",
                                         "FileLexikonsichernals|Lexikon sichern als...|Ctrl+Shift+S", "-",
                                         "FileQuit|Beenden|Ctrl+Q"};
    QTest::newRow("Edit") << "EditMenu"
                          << QStringList{"EditCut|Ausschneiden|Ctrl+X", "EditCopy|Kopieren|Ctrl+C",
                                         "EditPaste|Einfügen|Ctrl+V", "-", "EditNeueZeile|Neue Zeile|Ctrl+N",
                                         "EditZeileLoeschen|Zeile löschen|Ctrl+L", "aboutmenu|Über Vokabo...|Ctrl+I",
                                         "-", "EditUndo|Rückgängig|Ctrl+Z", "EditRedo|Wiederherstellen|Ctrl+Shift+Z"};
}

void TestShell::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    TestWindow t;
    auto& w = t.open();
    QCOMPARE(w.FileMenu->title(), QString("&File"));
    QCOMPARE(w.EditMenu->title(), QString("&Edit"));
    QStringList found;
    // Separators are QActions too, so they are mapped to "-" here. An item that is added, removed
    // or moved changes the list and fails the comparison.
    for (QAction* a : w.findChild<QMenu*>(menu)->actions())
        found << (a->isSeparator() ? QString("-")
                                   : a->objectName() + "|" + a->text() + "|" + a->shortcut().toString());
    QCOMPARE(found, items);
    // Qt uses these menu roles on macOS to place Quit and About in the application menu.
    QCOMPARE(w.findChild<QAction*>("FileQuit")->menuRole(), QAction::QuitRole);
    QCOMPARE(w.findChild<QAction*>("aboutmenu")->menuRole(), QAction::AboutRole);
}

void TestShell::editItemsFollowTheFocus()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "Taufzeuge", "", ""}});
    QApplication::setActiveWindow(&w);
    auto* cut = w.findChild<QAction*>("EditCut");
    auto* copy = w.findChild<QAction*>("EditCopy");
    auto* paste = w.findChild<QAction*>("EditPaste");
    // Builds three digits, one each for cut, copy and paste in that order, with 1 meaning enabled.
    auto enabled = [&] {
        return QString("%1%2%3").arg(cut->isEnabled()).arg(copy->isEnabled()).arg(paste->isEnabled());
    };
    // With the table focused there is no text field to act on, so all three items are off.
    w.ListBox1->setFocus();
    QCOMPARE(enabled(), QString("000"));
    w.EditField1->setFocus();
    QCOMPARE(enabled(), QString("111"));
    w.ListBox1->selectRow(0);
    w.EditField2->setFocus();
    QCOMPARE(enabled(), QString("111"));
    w.EditField2->setReadOnly(true);
    // The focus leaves and returns, so that the check runs after a fresh focus change on the now
    // read-only field. A read-only field can still be copied from, giving "010".
    w.ListBox1->setFocus();
    w.EditField2->setFocus();
    QCOMPARE(enabled(), QString("010"));
    w.EditField2->setReadOnly(false);

    // The items act on the focused field.
    w.EditField1->setFocus();
    w.EditField1->setText("Schulze");
    // setSelection(5, 2) selects characters 5 and 6 of "Schulze", which is "ze". Cut leaves
    // "Schul" and puts "ze" on the clipboard, and paste inserts it again at the cursor.
    w.EditField1->setSelection(5, 2);
    cut->trigger();
    QCOMPARE(w.EditField1->text(), QString("Schul"));
    QCOMPARE(QApplication::clipboard()->text(), QString("ze"));
    paste->trigger();
    QCOMPARE(w.EditField1->text(), QString("Schulze"));
}

void TestShell::menuShortcutsActOnce()
{
    TestWindow t;
    auto& w = t.open();
    w.entries().setRows({{"Pate", "Taufzeuge", "", ""}});
    w.ListBox1->selectRow(0);
    QApplication::setActiveWindow(&w);
    t.platform.command = true;
    // The clipboard starts as "-", so finding "ab" there afterwards shows that the fields' own cut
    // ran.
    QApplication::clipboard()->setText("-");
    // The fields take the keys; the menu's items never act as well.
    QSignalSpy cut(w.findChild<QAction*>("EditCut"), &QAction::triggered);
    QSignalSpy paste(w.findChild<QAction*>("EditPaste"), &QAction::triggered);
    w.EditField1->setText("ab");
    w.EditField2->setPlainText("ab");
    // In each field, Ctrl+A selects all, Ctrl+X cuts "ab" and Ctrl+V pastes it back. Had a menu
    // item acted as well, the text would be cut or pasted twice and the spies would count
    // triggers.
    for (QWidget* field : std::initializer_list<QWidget*>{w.EditField1, w.EditField2}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(w.EditField1->text(), QString("ab"));
    QCOMPARE(w.EditField2->toPlainText(), QString("ab"));
    QCOMPARE(QApplication::clipboard()->text(), QString("ab"));
    QCOMPARE(cut.count(), 0);
    QCOMPARE(paste.count(), 0);
    // In the cell editor too.
    w.ListBox1->edit(w.entries().index(0, 3));
    QLineEdit* editor = nullptr;
    // Only the open cell editor is a visible QLineEdit in the viewport. The loop keeps the last
    // visible one it meets.
    for (QLineEdit* e : w.ListBox1->viewport()->findChildren<QLineEdit*>())
        editor = e->isVisible() ? e : editor;
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // The paste fills column 3 of row 0 with "ab" from the clipboard.
    QCOMPARE(w.entries().cell(0, 3), QString("ab"));
    // A shortcut the fields do not take reaches the menu: Ctrl+N adds a row.
    QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.entries().count(), 2);
    QCOMPARE(paste.count(), 0);
    // command is turned off again so that later steps on this platform see its default.
    t.platform.command = false;
}

void TestShell::loadButtonMerges()
{
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n"));
    auto& w = t.open();
    const QString other = t.write(t.desktop.filePath("mehr.lex"), lexFile("Abt#Vorsteher\n"));
    // Option held and one timer tick turn PushButton1 into the merge button, so the click below
    // merges the chosen file instead of opening it.
    t.platform.option = true;
    w.Timer1_Action();
    t.platform.openAnswers << other;
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    // The merged rows come out sorted, Abt before Pate. The window keeps the default file as its
    // document and marks the table as changed.
    QCOMPARE(tableRows(w.entries()), (QStringList{"Abt|Vorsteher||", "Pate|Taufzeuge||"}));
    QCOMPARE(w.LexikonDatei, std::optional<QString>(lex));
    QCOMPARE(w.LexChanged, true);
    // Escape closes the window as its close button does: here with the prompt.
    t.platform.closeAnswers << Platform::SaveAnswer::Cancel;
    QTest::keyClick(w.ListBox1, Qt::Key_Escape);
    QVERIFY(lexikonExists());
    QVERIFY(w.isVisible());
    QCOMPARE(t.platform.dialogs.count("close prompt"), 1);
}

void TestShell::closePrompt_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");           // -1: no prompt expected
    QTest::addColumn<QString>("saveTarget");   // "default", "cancel" (the save dialog), "protected"
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("file");         // the file's body afterwards
    // In the "save" row the body keeps the table's order and pads each row to four cells.
    QTest::newRow("no change") << false << -1 << "default" << true << "alt#1\n";
    QTest::newRow("save") << true << int(Platform::SaveAnswer::Save) << "default" << true << "neu#2##\nalt#1##\n";
    QTest::newRow("don't save") << true << int(Platform::SaveAnswer::DontSave) << "default" << true << "alt#1\n";
    QTest::newRow("cancel") << true << int(Platform::SaveAnswer::Cancel) << "default" << false << "alt#1\n";
    // A save that wrote nothing keeps the window and its changes.
    QTest::newRow("save, dialog cancelled") << true << int(Platform::SaveAnswer::Save) << "cancel" << false << "alt#1\n";
    QTest::newRow("save, write-protected") << true << int(Platform::SaveAnswer::Save) << "protected" << false << "alt#1\n";
}

void TestShell::closePrompt()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, saveTarget);
    QFETCH(bool, closes);
    QFETCH(QString, file);
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", lexFile("alt#1\n"));
    auto& w = t.open();
    if (changed) {
        w.entries().setRows({{"neu", "2", "", ""}, {"alt", "1", "", ""}}); // saved as it stands, unsorted
        w.LexChanged = true;
    }
    if (answer >= 0)
        t.platform.closeAnswers << Platform::SaveAnswer(answer);
    // "cancel" forgets the document path, so Save has to ask through the save dialog, and the
    // queued nullopt cancels that dialog. "protected" makes the file read-only, so the write
    // fails.
    if (saveTarget == "cancel") {
        w.LexikonDatei.reset();
        t.platform.saveAnswers << std::nullopt;
    } else if (saveTarget == "protected") {
        QFile::setPermissions(lex, QFile::ReadOwner);
    }
    // The QPointer becomes null once the window object is destroyed, which shows whether the close
    // went through.
    QPointer<QWidget> window(&w);
    w.close();
    // Write permission comes back right after the close, so the read below and the removal of the
    // temporary folder both work.
    QFile::setPermissions(lex, QFile::ReadOwner | QFile::WriteOwner);
    // Objects queued with deleteLater are destroyed only when DeferredDelete events are sent.
    // Without this call, a closed window would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A prompt comes only when there are unsaved changes, and each prompt brings the window to the
    // front exactly once.
    QCOMPARE(t.platform.dialogs.count("close prompt"), answer >= 0 ? 1 : 0);
    if (answer >= 0)
        QCOMPARE(t.platform.broughtToFront, 1);
    QCOMPARE(window.isNull(), closes);
    if (!closes)
        QCOMPARE(w.LexChanged, true);
    QFile f(lex);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), QString::fromUtf8(lexFile(file.toUtf8())));
}

void TestShell::quitStoppedByCancel()
{
    TestWindow t;
    auto& w = t.open();
    w.LexChanged = true;
    // The queued Cancel answers only the first prompt. The second attempt needs its own answer,
    // queued below.
    t.platform.closeAnswers << Platform::SaveAnswer::Cancel;
    w.findChild<QAction*>("FileQuit")->trigger();
    QVERIFY(lexikonExists());
    QVERIFY(w.isVisible());
    // The prompt comes again at the next attempt.
    t.platform.closeAnswers << Platform::SaveAnswer::DontSave;
    QPointer<QWidget> window(&w);
    w.findChild<QAction*>("FileQuit")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // Two prompts in all: the cancelled quit left LexChanged set.
    QCOMPARE(t.platform.dialogs.count("close prompt"), 2);
}

void TestShell::openAsksBeforeReplacingChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveRefused");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("savedBody");
    QTest::newRow("save, then open") << int(Platform::SaveAnswer::Save) << false << true << "neu#2##\n";
    // The file is read-only, so the Save chosen in the prompt fails, and the open must not follow.
    QTest::newRow("save refused: no open") << int(Platform::SaveAnswer::Save) << true << false << "alt#1\n";
    QTest::newRow("don't save") << int(Platform::SaveAnswer::DontSave) << false << true << "alt#1\n";
    QTest::newRow("cancel keeps all") << int(Platform::SaveAnswer::Cancel) << false << false << "alt#1\n";
}

void TestShell::openAsksBeforeReplacingChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, saveRefused);
    QFETCH(bool, opens);
    QFETCH(QString, savedBody);
    TestWindow t;
    const QString lex = t.write("Lexikon.LEX", lexFile("alt#1\n"));
    auto& w = t.open();
    w.entries().setCell(0, 0, "neu");
    w.entries().setCell(0, 1, "2");
    w.LexChanged = true;
    const QString other = t.write(t.desktop.filePath("zwei.lex"), lexFile("B#x\n"));
    t.platform.closeAnswers << Platform::SaveAnswer(answer);
    if (saveRefused)
        QFile::setPermissions(lex, QFile::ReadOwner);
    // A file answer is queued only for the rows that expect the open to happen.
    if (opens)
        t.platform.openAnswers << other;
    w.findChild<QAction*>("FileLexikonOeffnen")->trigger();
    // Write permission is restored before the file is read back.
    QFile::setPermissions(lex, QFile::ReadOwner | QFile::WriteOwner);
    // On a cancel or a failed save, the edited row, its changed flag and the default document path
    // all stay.
    QCOMPARE(tableRows(w.entries()), opens ? QStringList{"B|x||"} : QStringList{"neu|2||"});
    QCOMPARE(w.LexChanged, !opens);
    QCOMPARE(*w.LexikonDatei, opens ? other : lex);
    QFile f(lex);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), QString::fromUtf8(lexFile(savedBody.toUtf8())));
}

// --- the about window -----------------------------------------------------------

void TestShell::aboutWindow()
{
    TestWindow t;
    // No main window exists while the about window is the only one.
    QVERIFY(!lexikonExists());
    auto& about = aboutme();
    QVERIFY(about.isVisible());
    QCOMPARE(about.windowTitle(), QString("Über Vokabo"));
    QCOMPARE(about.windowModality(), Qt::ApplicationModal);
    QCOMPARE(about.size(), QSize(400, 450));
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The 400 by 450 window is centred by subtracting half its size from the screen's centre. On a
    // 1920 by 1080 screen it sits at (760, 315).
    QCOMPARE(about.pos(), QPoint(screen.width() / 2 - 200, screen.height() / 2 - 225));
    QCOMPARE(about.Versionsdatum->text(), QString("Version vom 02.05.2019"));
    QVERIFY(about.StaticText1->text().contains("Auskopplung"));
    // StaticText5 lies inside StaticText1.
    QCOMPARE(about.StaticText5->parentWidget(), about.StaticText1);
    QVERIFY(!about.Canvas1->pixmap().isNull());
    QVERIFY(!about.Canvas2->pixmap().isNull());
    // OK can take the focus, but the link label StaticText3 cannot.
    QCOMPARE(about.AboutOK->focusPolicy() != Qt::NoFocus, true);
    QCOMPARE(about.StaticText3->focusPolicy(), Qt::NoFocus);
    // Escape does not close it; Return (OK is the default button) does, and
    // the main window appears.
    QPointer<QWidget> window(&about);
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(about.isVisible());
    QTest::keyClick(&about, Qt::Key_Return);
    // The main window is made only once the about window is gone.
    QVERIFY(!lexikonExists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // QTRY_VERIFY keeps the event loop running until the main window has been made, which happens
    // only after the about window is deleted.
    QTRY_VERIFY(lexikonExists());
    QVERIFY(Lexikon().isVisible());

    // From the menu, a fresh window.
    Lexikon().findChild<QAction*>("aboutmenu")->trigger();
    QVERIFY(aboutme().isVisible());
    aboutme().AboutOK->click();
    QVERIFY(Lexikon().isVisible());
}

namespace {
// Notes, with each notice, whether an about window still exists.
struct AboutWatchingPlatform : ScriptedPlatform {
    // Holds one entry per notice, in order. An entry is true when a top-level widget named
    // "aboutme" still exists at that moment.
    QList<bool> aboutAtNotice;
    void notice(const QString& text) override
    {
        // The base class records the text first. Then every top-level widget is checked.
        ScriptedPlatform::notice(text);
        bool about = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            about = about || w->objectName() == QLatin1String("aboutme");
        aboutAtNotice << about;
    }
};
} // namespace

void TestShell::startupNoticeAfterTheAboutWindow()
{
    // watching is declared before t, so C++ destroys it after t, and it outlives the test window
    // that uses it.
    AboutWatchingPlatform watching;
    TestWindow t;
    // The file lacks the lexicon header, so start-up gives the "Falsche Daten" notice.
    t.write("Lexikon.LEX", "kein Lexikon\n");
    watching.appFolder = t.platform.appFolder;
    // From here on the window's platform calls go to watching. The app folder is copied so that
    // start-up finds the same file.
    setPlatform(&watching);
    auto& about = aboutme();
    // OK pressed twice, as a screen reader can after the window has gone.
    about.AboutOK->click();
    // The second click lands on a window that is already going away. The checks below still expect
    // one notice and one main window.
    about.AboutOK->click();
    QTRY_VERIFY(lexikonExists());
    QCOMPARE(watching.notices, QStringList{"Falsche Daten"});
    // false: the notice waited until the about window was gone.
    QCOMPARE(watching.aboutAtNotice, QList<bool>{false});
}

void TestShell::lexiconReadyBehindTheAboutWindow()
{
    // The main window is made and its lexicon loaded while the about window
    // waits; its notices wait until the about window is gone.
    for (const bool lexicon : {true, false}) {
        // Each pass builds a new platform and a new window: once with a valid lexicon and once
        // with a file that is not one.
        AboutWatchingPlatform watching;
        TestWindow t;
        t.write("Lexikon.LEX", lexicon ? lexFile("Ahne#Vorfahr\n") : QByteArray("kein Lexikon\n"));
        watching.appFolder = t.platform.appFolder;
        watching.dataFolder = t.platform.dataFolder;
        setPlatform(&watching);
        auto& about = aboutme();
        // prepareLexikon makes and loads the main window while it stays hidden behind the about
        // window.
        auto& w = prepareLexikon();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.entries().count(), lexicon ? 1 : 0);
        QVERIFY(watching.notices.isEmpty());
        about.AboutOK->click();
        QVERIFY(w.isVisible()); // at once, filled
        // The notices are checked only after quitOnLastWindowClosed is true again.
        QTRY_VERIFY(QApplication::quitOnLastWindowClosed());
        QCOMPARE(watching.notices, lexicon ? QStringList{} : QStringList{"Falsche Daten"});
        QCOMPARE(watching.aboutAtNotice, lexicon ? QList<bool>{} : QList<bool>{false});
    }
}

void TestShell::programGoesOnAfterTheAboutWindow()
{
    // In the running program: between the about window's end and the main
    // window's start no window is shown, and the program must not end there.
    TestWindow t;
    auto& about = aboutme();
    // The click is queued so that it happens inside exec below.
    QTimer::singleShot(0, &about, [&about] { about.AboutOK->click(); });
    QTimer watch;
    // On every pass of the event loop, the watch checks whether the main window is up. If it is,
    // it ends exec with 1.
    connect(&watch, &QTimer::timeout, qApp, [] {
        if (lexikonExists() && Lexikon().isVisible())
            QCoreApplication::exit(1);
    });
    watch.start(0);
    // Had the application quit when the about window closed, exec would have returned 0 before the
    // main window appeared.
    QCOMPARE(QCoreApplication::exec(), 1); // 0: the program ended by itself
}

void TestShell::secondStartHandsOverItsFile()
{
    // The real program started again, with a file, while one runs: it hands
    // the file over and ends.
    QTemporaryDir runtime;
    // The test plays the running program by listening under the socket name that the second
    // program looks for in XDG_RUNTIME_DIR.
    const QString name = runtime.filePath("vokabo.socket");
    InstanceServer running;
    QVERIFY(running.listen(name));
    QSignalSpy started(&running, &InstanceServer::startedAgain);
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    // The offscreen platform lets the second program start without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    // VOKABO_PROGRAM is the path of the built program. The child shares the current folder, so the
    // relative "Verein.lex" is expected back resolved against it.
    second.start(VOKABO_PROGRAM, {"Verein.lex"});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(started.wait(5000));
    QCOMPARE(started.first().first().toString(), QDir::current().absoluteFilePath("Verein.lex"));
    // Without a file: just to the front.
    QVERIFY(handOverToRunningVokabo(name, std::nullopt));
    QVERIFY(started.wait(5000));
    QCOMPARE(started.last().first().toString(), QString());
}

void TestShell::leftoverSocketIsTakenOver()
{
    // A crashed program leaves its socket behind, with nobody listening.
    QTemporaryDir runtime;
    const QString name = runtime.filePath("vokabo.socket");
    // The socket is bound to the path and closed without listen. This leaves the socket file on
    // disk with nobody listening.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // qstrncpy copies at most sizeof sun_path bytes and always ends the string with a NUL.
    qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path);
    QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
    QVERIFY(QFileInfo::exists(name));
    // Connecting to a socket file with no listener fails, so the handover reports that no program
    // runs.
    QVERIFY(!handOverToRunningVokabo(name, std::nullopt));
    InstanceServer running;
    // listen must succeed over the leftover file.
    QVERIFY(running.listen(name));
    // A second server under the same name is refused while this one runs.
    InstanceServer another;
    QVERIFY(!another.listen(name));
}

void TestShell::runningWindowOpensAHandedFile()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Ahne#Vorfahr\n"));
    const QString other = t.write(t.desktop.filePath("Verein.lex"), lexFile("Pate#Taufzeuge\n"));
    auto& w = t.open();
    w.entries().setCell(0, 1, "Vorfahre");
    w.LexChanged = true;
    // Unsaved changes are asked about first, as the open command does.
    t.platform.closeAnswers << Platform::SaveAnswer::Cancel << Platform::SaveAnswer::DontSave;
    answerLaterStart(other);
    QCOMPARE(w.entries().cell(0, 0), QString("Ahne"));
    answerLaterStart(other);
    QCOMPARE(w.entries().cell(0, 0), QString("Pate"));
    QCOMPARE(w.LexikonDatei, std::optional<QString>(other));
    // Each of the two handovers brings the window to the front once, and each question does so
    // once more.
    QCOMPARE(t.platform.broughtToFront, 2 + 2); // by the question and by the start
    // A missing file gives the notice and keeps the current document.
    answerLaterStart(t.desktop.filePath("fehlt.lex"));
    QCOMPARE(t.platform.notices, QStringList{"Lexikon konnte nicht geöffnet werden"});
    QCOMPARE(w.LexikonDatei, std::optional<QString>(other));
}

void TestShell::messageBoxGoesWithItsParent()
{
    // The window under a notice or the close prompt is destroyed while the
    // box is open: the box goes with it, and nothing is freed twice.
    QtPlatform real;
    for (const bool prompt : {false, true}) {
        auto* parent = new QWidget;
        parent->show();
        QApplication::setActiveWindow(parent);
        bool boxOnParent = false;
        // The zero-delay timer runs once the box is open. It records whether the box is a child of
        // parent, then deletes parent, which deletes the box along with it and ends its loop.
        QTimer::singleShot(0, qApp, [parent, &boxOnParent] {
            boxOnParent = parent->findChild<QMessageBox*>() != nullptr;
            delete parent;
        });
        // A prompt ended this way answers Cancel.
        if (prompt)
            QCOMPARE(real.askSaveChanges("Frage", "Erklärung"), Platform::SaveAnswer::Cancel);
        else
            real.notice("Falsche Daten");
        QVERIFY(boxOnParent);
    }
}

void TestShell::aboutLinks()
{
    TestWindow t;
    auto& about = aboutme();
    // The colour checked is WindowText in the label's palette.
    auto colour = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
    QCOMPARE(colour(about.StaticText3), QColor(255, 0, 0));
    QCOMPARE(colour(about.StaticText5), QColor(255, 0, 0));
    QVERIFY(about.StaticText3->font().underline());
    QCOMPARE(about.StaticText3->text(), authorEmail());
    QCOMPARE(about.StaticText5->text(), websiteAddress());

    // A press alone keeps the red and opens nothing. The link acts on the release, turning blue.
    QTest::mousePress(about.StaticText3, Qt::LeftButton);
    QCOMPARE(colour(about.StaticText3), QColor(255, 0, 0));
    QVERIFY(t.platform.openedUrls.isEmpty());
    QTest::mouseRelease(about.StaticText3, Qt::LeftButton);
    QCOMPARE(colour(about.StaticText3), QColor(0, 0, 255));
    QTest::mouseClick(about.StaticText5, Qt::LeftButton);
    QCOMPARE(colour(about.StaticText5), QColor(0, 0, 255));
    // The mail link gets a subject, while the web address opens as it is.
    QCOMPARE(t.platform.openedUrls,
             (QList<QUrl>{QUrl("mailto:" + authorEmail() + "?subject=Vokabo"), QUrl(websiteAddress())}));
    // The about window is closed, so the test ends without it.
    about.AboutOK->click();
}

// --- the installed program ---------------------------------------------------

void TestShell::lexiconFolderWhenInstalled()
{
    QTemporaryDir root;
    const QString prefix = root.filePath("usr");
    const QString user = root.filePath("home/.local/share/Vokabo");
    // Only the folder layout matters here: prefix/bin holds the program and prefix/share/vokabo
    // the sample.
    QDir().mkpath(prefix + "/bin");
    QDir().mkpath(prefix + "/share/vokabo");
    // A portable copy or the build folder: the program's own folder.
    QCOMPARE(lexiconFolder(prefix + "/bin", user), prefix + "/bin");
    QVERIFY(!QFileInfo::exists(user));

    // Installed: the sample is copied to the user's folder on the first start, writable.
    QFile sample(prefix + "/share/vokabo/Lexikon.LEX");
    QVERIFY(sample.open(QIODevice::WriteOnly));
    sample.write(lexFile("Pate#Taufzeuge\n"));
    sample.close();
    // The sample is read-only, so the check below shows that the copy gets write permission for
    // its owner.
    QFile::setPermissions(sample.fileName(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(lexiconFolder(prefix + "/bin", user), user);
    QFile own(user + "/Lexikon.LEX");
    QVERIFY(own.open(QIODevice::ReadWrite));
    QCOMPARE(own.readAll(), lexFile("Pate#Taufzeuge\n"));
    QVERIFY(own.permissions() & QFile::WriteOwner);
    // The user's own lexicon is never overwritten.
    own.resize(0);
    own.write(lexFile("Eigen#x\n"));
    own.close();
    QCOMPARE(lexiconFolder(prefix + "/bin", user), user);
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), lexFile("Eigen#x\n"));
}

void TestShell::startFileFromCommandLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("a lexicon") << "lexicon" << "" << QStringList{"Abt|Vorsteher||"};
    QTest::newRow("missing") << "missing" << "Lexikon konnte nicht geöffnet werden" << QStringList{};
    QTest::newRow("not a lexicon") << "other" << "Falsche Daten" << QStringList{};
}

void TestShell::startFileFromCommandLine()
{
    QFETCH(QString, kind);
    QFETCH(QString, notice);
    QFETCH(QStringList, rows);
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("Pate#Taufzeuge\n"));
    QString file = t.desktop.filePath("start.lex");
    // "missing" writes nothing at start.lex.
    if (kind == "lexicon")
        t.write(file, lexFile("Abt#Vorsteher\n"));
    else if (kind == "other")
        t.write(file, "Notizen\n");
    // The start file is taken when the window opens. It is cleared straight after so that it does
    // not carry into later tests.
    setStartFile(file);
    auto& w = t.open();
    setStartFile(std::nullopt);
    QCOMPARE(t.platform.notices, notice.isEmpty() ? QStringList{} : QStringList{notice});
    // The default lexicon is not loaded in its place.
    QCOMPARE(tableRows(w.entries()), rows);
    // Only a start file that loaded becomes the document. Otherwise there is none, not even the
    // default.
    QCOMPARE(w.LexikonDatei, kind == "lexicon" ? std::optional<QString>(file) : std::nullopt);
}

void TestShell::busyCursorWhileLoading()
{
    TestWindow t;
    t.write("Lexikon.LEX", lexFile("b#1\na#2\n"));
    auto& w = t.open();
    QList<Qt::CursorShape> shapes;
    // Records the override cursor's shape at each model signal, or the arrow when no override
    // cursor is set.
    auto record = [&] {
        shapes << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor);
    };
    connect(&w.entries(), &QAbstractItemModel::modelReset, this, record);
    connect(&w.entries(), &QAbstractItemModel::layoutChanged, this, record);
    // LexikonLaden resets the model, and sorting by the first header changes its layout. Both
    // signals must arrive while the wait cursor is set.
    w.LexikonLaden();
    w.ListBox1_HeaderPressed(0);
    QCOMPARE(shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    // Afterwards no override cursor is left, so each wait cursor that was set has been restored.
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
