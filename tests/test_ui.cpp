// The main window's controls, anchoring and the splitter.
#include "testwindow.h"

#include "ui/anchors.h"
#include "ui/splitter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

// Qt Test runs each private slot as a test function, and a slot ending in _data supplies rows to
// the slot of the same name, which then runs once per row. Each test builds its own TestWindow, so
// every test starts from a freshly opened window.
class TestUi : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void windowSettings();
    void everyControlHasAName();
    void anchoringOnResize();
    void splitterLimits_data();
    void splitterLimits();
    void splitterDrag();
    void splitterCursor();
};

namespace {
// Maps the widget's origin into the frame of the widget named "content" rather than its direct
// parent, so controls at any nesting depth compare against the same design coordinates.
QRect contentRect(QWidget* w)
{
    // Position in the content area, also for the grip lines inside Canvas1.
    return QRect(w->mapTo(w->window()->findChild<QWidget*>("content"), QPoint(0, 0)), w->size());
}
// The next control the Tab key reaches.
QWidget* nextTabStop(QWidget* w)
{
    // The loop skips widgets without Tab focus. If none has it, the loop comes back round to w and
    // returns w itself, so it always ends.
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}
} // namespace

// Columns are the object name, the expected rect in content coordinates, the expected text and the
// font pixel size. A size of 0 means the font is not checked.
void TestUi::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("neu") << "neu" << QRect(20, 511, 100, 20) << "Neue Zeile" << 12;
    QTest::newRow("loeschen") << "loeschen" << QRect(137, 511, 105, 20) << "Zeile löschen" << 12;
    QTest::newRow("sichern") << "sichern" << QRect(510, 511, 120, 20) << "Lexikon sichern" << 12;
    QTest::newRow("EditField1") << "EditField1" << QRect(262, 20, 275, 22) << "" << 13;
    QTest::newRow("PushButton1") << "PushButton1" << QRect(358, 511, 135, 20) << "Lexikon laden" << 12;
    // Canvas1 covers y 341 to 361, so the three grip lines below, at y 346, 349 and 352, all lie
    // inside it.
    QTest::newRow("Canvas1") << "Canvas1" << QRect(238, 341, 175, 21) << "" << 0;
    QTest::newRow("Sep") << "Sep" << QRect(244, 349, 63, 4) << "" << 0;
    QTest::newRow("Separator1") << "Separator1" << QRect(244, 352, 63, 4) << "" << 0;
    QTest::newRow("Separator2") << "Separator2" << QRect(244, 346, 63, 4) << "" << 0;
    QTest::newRow("ListBox1") << "ListBox1" << QRect(20, 80, 610, 254) << "" << 13;
    QTest::newRow("Label2") << "Label2" << QRect(20, 341, 100, 15) << "0" << 10;
    QTest::newRow("EditField2") << "EditField2" << QRect(20, 374, 610, 119) << "" << 12;
    QTest::newRow("Label3") << "Label3" << QRect(25, 352, 605, 22) << "" << 13;
    QTest::newRow("SuchenButton") << "SuchenButton" << QRect(549, 20, 80, 22) << "Suchen" << 12;
    QTest::newRow("Canvas2") << "Canvas2" << QRect(20, 20, 230, 48) << "" << 0;
    QTest::newRow("StaticText3") << "StaticText3" << QRect(262, 46, 183, 22) << "Soundexcode =" << 13;
    QTest::newRow("Separator3") << "Separator3" << QRect(20, 543, 610, 4) << "" << 0;
    QTest::newRow("StaticText4") << "StaticText4" << QRect(325, 567, 212, 21) << "=" << 13;
    QTest::newRow("StaticText7") << "StaticText7" << QRect(29, 549, 103, 18) << "Bezeichnung:" << 10;
    QTest::newRow("StaticText6") << "StaticText6" << QRect(337, 550, 50, 13) << "Datum:" << 10;
    QTest::newRow("StaticText5") << "StaticText5" << QRect(279, 550, 50, 13) << "Jahr:" << 10;
    QTest::newRow("PopupMenu1") << "PopupMenu1" << QRect(23, 566, 230, 21) << "Pfingstsonntag (Pentecoste)" << 13;
    QTest::newRow("TextField1") << "TextField1" << QRect(266, 565, 50, 22) << "" << 13;
    // At y 627 this pop-up lies below the 600-high content area.
    QTest::newRow("PopupMenu2") << "PopupMenu2" << QRect(12, 627, 230, 21) << "Ostersonntag (Pascha)" << 13;
}

void TestUi::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    TestWindow t;
    auto& w = t.open();
    QWidget* c = w.findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(contentRect(c), rect);
    // Which text is read depends on the control's type. Other kinds, such as the table view or
    // canvases, get only the rect and font checks.
    if (auto* b = qobject_cast<QPushButton*>(c))
        QCOMPARE(b->text(), text);
    else if (auto* l = qobject_cast<QLabel*>(c))
        QCOMPARE(l->text(), text);
    else if (auto* e = qobject_cast<QLineEdit*>(c))
        QCOMPARE(e->text(), text);
    else if (auto* p = qobject_cast<QComboBox*>(c)) {
        // A combo box must show its expected item but start disabled.
        QCOMPARE(p->currentText(), text);
        QVERIFY(!p->isEnabled());
    }
    if (fontSize)
        QCOMPARE(c->font().pixelSize(), fontSize);
}

void TestUi::windowSettings()
{
    TestWindow t;
    auto& w = t.open();
    QCOMPARE(w.windowTitle(), QString("Vokabo"));
    // The central widget is measured instead of the window, because the menu bar adds to the
    // window's height.
    QCOMPARE(w.centralWidget()->size(), QSize(650, 600));
    QCOMPARE(w.minimumWidth(), 550);
    QCOMPARE(w.maximumSize(), QSize(32000, 32000));
    QCOMPARE(w.Label3->font().bold(), true);
    QCOMPARE(w.TextField1->maxLength(), 4);
    QCOMPARE(w.Timer1->interval(), 100);
    QVERIFY(w.Timer1->isActive());
    QStringList menus;
    for (QAction* menu : w.MenuBar1->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Kalender"}));
    QVERIFY(w.findChild<Sep*>("Sep"));
    QCOMPARE(w.findChild<Sep*>("Sep")->index(), 0);
    QCOMPARE(w.Canvas2->pixmap().size(), QSize(230, 48));
    QVERIFY(!w.windowIcon().isNull());
    // The focus order of the control table.
    // The Julian pop-up lies out of view and takes no focus until it is shown.
    const QList<QWidget*> order = {w.EditField1, w.SuchenButton, w.ListBox1, w.EditField2, w.neu, w.loeschen,
                                   w.PushButton1, w.sichern, w.PopupMenu1, w.TextField1, w.Julianisch};
    // Each consecutive pair must be adjacent tab stops, so the last entry is only checked as a
    // target.
    for (int i = 0; i + 1 < order.size(); ++i)
        QCOMPARE(nextTabStop(order[i]), order[i + 1]);
    // The first click makes PopupMenu2 the stop after TextField1. The second click restores
    // Julianisch as that stop.
    w.Julianisch->click();
    QCOMPARE(nextTabStop(w.TextField1), w.PopupMenu2);
    w.Julianisch->click();
    QCOMPARE(nextTabStop(w.TextField1), w.Julianisch);
    // Every field the window declares starts as the control table says.
    QCOMPARE(w.alty, qint64(0));
    QCOMPARE(w.CellColumn, qint64(0));
    QCOMPARE(w.CellRow, qint64(0));
    QCOMPARE(w.Sortierspalte, qint64(0));
    QVERIFY(w.JulianischeKirchensonntage.isEmpty());
    QCOMPARE(w.Label3->text(), QString());
}

void TestUi::everyControlHasAName()
{
    TestWindow t;
    auto& w = t.open();
    // Fields, lists and pop-ups carry no text of their own to be read by.
    QStringList unnamed;
    // findChildren searches recursively. The direct-parent test below restricts the check to
    // top-level controls, so inner parts of composite widgets, such as a combo box's own line edit
    // or popup view, need no name.
    for (QWidget* widget : w.centralWidget()->findChildren<QWidget*>()) {
        const bool needsName = qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget)
            || qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget);
        if (needsName && widget->parentWidget() == w.centralWidget() && widget->accessibleName().isEmpty())
            unnamed << widget->objectName();
    }
    // Comparing against an empty list makes a failure print the names of the unnamed controls.
    QCOMPARE(unnamed, QStringList{});
    QCOMPARE(w.EditField1->accessibleName(), QString("Suchbegriff"));
    QCOMPARE(w.PopupMenu1->accessibleName(), QString("Bezeichnung des Sonntags"));
}

void TestUi::anchoringOnResize()
{
    TestWindow t;
    auto& w = t.open();
    // menu is the height the window adds above the content. Adding it back makes the content
    // exactly 800 high.
    const int menu = w.height() - w.centralWidget()->height();
    w.resize(900, 800 + menu);
    QCOMPARE(w.centralWidget()->size(), QSize(900, 800));
    // The content grew by 250 in width and 200 in height, so 610 becomes 860 and 254 becomes 454.
    QCOMPARE(contentRect(w.ListBox1), QRect(20, 80, 860, 454));      // grows both ways
    QCOMPARE(contentRect(w.EditField1), QRect(262, 20, 525, 22));    // stretches
    // 549 + 250 = 799, so the button keeps its distance from the right edge.
    QCOMPARE(contentRect(w.SuchenButton), QRect(799, 20, 80, 22));   // moves right
    QCOMPARE(contentRect(w.StaticText3), QRect(512, 46, 183, 22));
    QCOMPARE(contentRect(w.Canvas2), QRect(20, 20, 230, 48));        // stays
    // The top moves from 341 to 541 and the width from 175 to 425, both by the growth.
    QCOMPARE(contentRect(w.Canvas1), QRect(238, 541, 425, 21));      // moves down, stretches
    QCOMPARE(contentRect(w.findChild<QWidget*>("Sep")), QRect(244, 549, 63, 4));
    // 374 + 200 = 574, while the height stays 119.
    QCOMPARE(contentRect(w.EditField2), QRect(20, 574, 860, 119));   // keeps its height
    QCOMPARE(contentRect(w.Label2), QRect(20, 541, 100, 15));
    QCOMPARE(contentRect(w.neu), QRect(20, 711, 100, 20));
    QCOMPARE(contentRect(w.sichern), QRect(760, 711, 120, 20));
    QCOMPARE(contentRect(w.PopupMenu1), QRect(23, 766, 230, 21));
    // 627 + 200 = 827, which is still below the 800-high content.
    QCOMPARE(contentRect(w.PopupMenu2), QRect(12, 827, 230, 21));    // still out of sight

    // Back to the design size: everything where it started.
    w.resize(650, 600 + menu);
    QCOMPARE(contentRect(w.ListBox1), QRect(20, 80, 610, 254));
    QCOMPARE(contentRect(w.sichern), QRect(510, 511, 120, 20));

    // Through a size too small for the layout and back: nothing is lost.
    w.resize(550, 64 + menu);
    w.resize(650, 600 + menu);
    QCOMPARE(contentRect(w.ListBox1), QRect(20, 80, 610, 254));
    QCOMPARE(contentRect(w.EditField2), QRect(20, 374, 610, 119));
}

void TestUi::splitterLimits_data()
{
    // dy is passed to hoeheanpassen, and top is Canvas1's expected top. A refused move leaves it
    // at 341.
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("top");
    // At -190 the list box would be 254 - 190 = 64 high, and the move is accepted. One more pixel,
    // giving 63, is refused.
    QTest::newRow("up to 151") << -190 << 151;
    QTest::newRow("up to 150 refused") << -191 << 341;
    QTest::newRow("down to 409") << 68 << 409;
    // At 68 the editor keeps 119 - 68 = 51. At 69 it would keep 50, which is refused.
    QTest::newRow("down to 410 refused (editor 50)") << 69 << 341;
    QTest::newRow("down 10") << 10 << 351;
    QTest::newRow("nothing") << 0 << 341;
}

void TestUi::splitterLimits()
{
    QFETCH(int, dy);
    QFETCH(int, top);
    TestWindow t;
    auto& w = t.open();
    // The resize routine is called directly here, without mouse events.
    w.hoeheanpassen(dy);
    // On refused rows moved is 0, so every expectation below reduces to the design geometry.
    const int moved = top - 341;
    QCOMPARE(contentRect(w.Canvas1), QRect(238, top, 175, 21));
    QCOMPARE(contentRect(w.ListBox1), QRect(20, 80, 610, 254 + moved));
    QCOMPARE(contentRect(w.Label2), QRect(20, 341 + moved, 100, 15));
    QCOMPARE(contentRect(w.Label3), QRect(25, 352 + moved, 605, 22));
    // The editor's top and height shift by opposite amounts, which keeps its bottom fixed at 492.
    QCOMPARE(contentRect(w.EditField2), QRect(20, 374 + moved, 610, 119 - moved));
    QCOMPARE(contentRect(w.findChild<QWidget*>("Separator2")), QRect(244, 346 + moved, 63, 4));
    // The editor's bottom edge stays put.
    QCOMPARE(contentRect(w.EditField2).bottom(), 374 + 119 - 1);
}

void TestUi::splitterDrag()
{
    TestWindow t;
    auto& w = t.open();
    QWidget* handle = w.Canvas1;
    // Pressing at local y 8 records that grab offset in alty.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(50, 8));
    QCOMPARE(w.alty, qint64(8));
    // The event's y is local to the handle with the left button held. The window subtracts alty,
    // so y 38 means a move of 30.
    auto drag = [&](int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(50, y), handle->mapToGlobal(QPointF(50, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
    };
    drag(8);                       // at the grab offset: nothing
    QCOMPARE(contentRect(w.Canvas1).top(), 341);
    // A move of 100 would leave the editor 119 - 100 = 19 high.
    drag(8 + 100);                 // would leave the editor 19 high: refused
    QCOMPARE(contentRect(w.Canvas1).top(), 341);
    QCOMPARE(contentRect(w.ListBox1).height(), 254);
    drag(8 + 30);                  // back in range: the full distance in one step
    QCOMPARE(contentRect(w.Canvas1).top(), 371);
    // The editor's top is 374 + 30 = 404 and its height is 119 - 30 = 89.
    QCOMPARE(contentRect(w.EditField2), QRect(20, 404, 610, 89));
    // Moving does not change the grab offset taken at the press.
    QCOMPARE(w.alty, qint64(8));

    // The splitter survives a window resize: the editor keeps its new height.
    const int menu = w.height() - w.centralWidget()->height();
    // The content grows by 100. The editor keeps 89 and moves from 404 to 504, while the list box
    // grows from 284 to 384.
    w.resize(650, 700 + menu);
    QCOMPARE(contentRect(w.EditField2), QRect(20, 504, 610, 89));
    QCOMPARE(contentRect(w.ListBox1).height(), 384);
}

void TestUi::splitterCursor()
{
    TestWindow t;
    auto& w = t.open();
    // The enter and leave handlers are called directly rather than through synthesised events.
    w.Canvas1_MouseEnter();
    QCOMPARE(w.Canvas1->cursor().shape(), Qt::SizeVerCursor);
    w.Canvas1_MouseExit();
    QCOMPARE(w.Canvas1->cursor().shape(), Qt::ArrowCursor);
    // With no focus the handle never appears in the tab order checked in windowSettings.
    QCOMPARE(w.Canvas1->focusPolicy(), Qt::NoFocus);
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestUi)
#include "test_ui.moc"
