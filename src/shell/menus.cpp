// The menu bar's items: one action each, named by its item name.
#include "calendar/churchyearwindow.h"
#include "ui/aboutme.h"
#include "ui/lexikon.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QUndoStack>

namespace {

// The focused field the editing items act on, or nullptr.
QWidget* focusedTextField()
{
    // focusWidget may be null; qobject_cast of null is null and the loop then does not run, so the
    // answer is nullptr.
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus))
        return focus;
    // A text area has the focus on itself, its viewport holds the text.
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (qobject_cast<QTextEdit*>(w))
            return w;
    return nullptr;
}

// Takes only a field from focusedTextField: anything that is not a QLineEdit is cast to QTextEdit
// without a check, and nullptr is not allowed.
bool readOnly(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->isReadOnly();
    return static_cast<QTextEdit*>(field)->isReadOnly();
}

} // namespace

void Lexikon::createMenus()
{
    // Each action is owned by the window and named by its item name; this is the context of the
    // connection, which ends with the window. The action is returned, so a caller can keep it or
    // give it a menu role.
    auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut,
                      auto command) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    add(FileMenu, "FileLexikonOeffnen", QStringLiteral("Lexikon öffnen"), QKeySequence(Qt::CTRL | Qt::Key_O),
        [this] { LexikonOeffnen(); });
    add(FileMenu, "FileLexikonhinzu", QStringLiteral("Lexikon hinzufügen"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), [this] { LexikonHinzufuegen(); });
    add(FileMenu, "FileLexikonsichern", QStringLiteral("Lexikon sichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { FileLexikonSichern(); });
    add(FileMenu, "FileLexikonsichernals", QStringLiteral("Lexikon sichern als..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { FileLexikonSichernAls(); });
    FileMenu->addSeparator();
    // QuitRole lets Qt move the item where the platform keeps it, the application menu on macOS.
    add(FileMenu, "FileQuit", QStringLiteral("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { FileQuit(); })
        ->setMenuRole(QAction::QuitRole);

    // Cut, copy and paste act on the focused text field in its own way. The
    // fields take these keys themselves (their shortcuts win over the
    // menu's), so one keystroke never acts twice.
    auto onField = [](const char* slot) {
        // The field is looked up when the item is triggered, not when it is made, so the item acts
        // on whatever field has the focus then; with no text field it does nothing.
        return [slot] {
            if (QWidget* field = focusedTextField())
                QMetaObject::invokeMethod(field, slot);
        };
    };
    // Kept in members so updateEditActions can turn them on and off.
    m_cut = add(EditMenu, "EditCut", QStringLiteral("Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X), onField("cut"));
    m_copy = add(EditMenu, "EditCopy", QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), onField("copy"));
    m_paste = add(EditMenu, "EditPaste", QStringLiteral("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V), onField("paste"));
    EditMenu->addSeparator();
    add(EditMenu, "EditNeueZeile", QStringLiteral("Neue Zeile"), QKeySequence(Qt::CTRL | Qt::Key_N),
        [this] { NeueZeile(); });
    add(EditMenu, "EditZeileLoeschen", QStringLiteral("Zeile löschen"), QKeySequence(Qt::CTRL | Qt::Key_L),
        [this] { ZeilenLoeschen(); });
    add(EditMenu, "aboutmenu", QStringLiteral("Über Vokabo..."), QKeySequence(Qt::CTRL | Qt::Key_I), [] { aboutme(); })
        ->setMenuRole(QAction::AboutRole);
    // The undo items follow the about item, after a separator of their own.
    createUndoActions();

    // The church year, in a window of its own beside the lexicon.
    QMenu* calendarMenu = MenuBar1->addMenu(QStringLiteral("&Kalender"));
    calendarMenu->setObjectName(QStringLiteral("KalenderMenu"));
    add(calendarMenu, "KalenderKirchenjahr", QStringLiteral("Kirchenjahr..."), QKeySequence(Qt::CTRL | Qt::Key_K),
        [this] { showChurchYearWindow(this); });

    // focusChanged comes on every move of the focus, so the editing items always follow the field
    // that has it.
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this] { updateEditActions(); });
    // Sets the first state now, since no focus change may come before the window is used.
    updateEditActions();
}

void Lexikon::updateEditActions()
{
    QWidget* field = focusedTextField();
    // Example: a read-only field with the focus allows copy but not cut or paste; with no text
    // field all three are off.
    const bool editable = field && !readOnly(field);
    m_cut->setEnabled(editable);
    m_copy->setEnabled(field != nullptr);
    m_paste->setEnabled(editable);
}

void Lexikon::createUndoActions()
{
    // After the menu's own items; the items name the step they act on.
    EditMenu->addSeparator();
    // The stack's signals and getters come in as member pointers, so one lambda serves both undo
    // and redo.
    auto add = [this](const char* name, const QString& verb, const QKeySequence& shortcut, auto command,
                      auto canSignal, auto textSignal, auto can, auto text) {
        auto* action = new QAction(verb, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        EditMenu->addAction(action);
        connect(action, &QAction::triggered, this, command);
        // Example: with a step named "Zeile löschen" the item reads "Rückgängig: Zeile löschen";
        // when disabled or with an unnamed step it shows only the verb.
        auto update = [this, action, verb, can, text] {
            const bool enabled = (m_undo->*can)();
            const QString step = (m_undo->*text)();
            action->setEnabled(enabled);
            action->setText(enabled && !step.isEmpty() ? verb + QStringLiteral(": ") + step : verb);
        };
        // Both signals run the same update; the action is the context, so the connections end with
        // it.
        connect(m_undo, canSignal, action, update);
        connect(m_undo, textSignal, action, update);
        // Run once now so that the item matches the stack before any signal; m_undo must already
        // exist here.
        update();
    };
    add("EditUndo", QStringLiteral("Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Rueckgaengig(); },
        &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged, &QUndoStack::canUndo, &QUndoStack::undoText);
    add("EditRedo", QStringLiteral("Wiederherstellen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
        [this] { Wiederherstellen(); }, &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged,
        &QUndoStack::canRedo, &QUndoStack::redoText);
}
