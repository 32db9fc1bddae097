#pragma once
// The main window: it owns the lexicon and the state of its own controls,
// with every event handler and method of them (the church-year window and
// the about window keep their own). Its methods are defined in the folder of
// the subsystem they belong to. The fields, controls, handlers and methods
// with German names (LexikonDatei, ListBox1_Change, LexikonSichern, ...) are
// named by the program's design and keep those names; the names in English
// are the implementation's own.
#include "list/undosteps.h"
#include "store/filestamp.h"

#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class Anchors;
class Date;
struct LexiconContent;
enum class ReadRules;
enum class Duplicate;
class EntryTable;
class Sep;
class SplitterHandle;
class QCheckBox;
class QAction;
class RecoveryFile;
class QComboBox;
class QFileSystemWatcher;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPainter;
class QPushButton;
class QTableView;
class QTextEdit;
class QTimer;
class QUndoCommand;
class QUndoStack;

class Lexikon : public QMainWindow, public StepList {
    Q_OBJECT
public:
    Lexikon();
    ~Lexikon() override;

    // --- fields ---------------------------------------------------------
    qint64 alty = 0;
    qint64 CellColumn = 0;
    qint64 CellRow = 0;
    bool LexChanged = false;
    std::optional<QString> LexikonDatei;
    qint64 Sortierspalte = 0;
    qint64 Suchstart = 0;
    QStringList JulianischeKirchensonntage;

    // --- controls, in creation order -------------------------------------
    QMenuBar* MenuBar1 = nullptr;
    QMenu* FileMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QPushButton* neu = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* sichern = nullptr;
    QLineEdit* EditField1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    SplitterHandle* Canvas1 = nullptr;
    Sep* SepLine = nullptr;            // the grip line registered as "Sep"
    QFrame* Separator1 = nullptr;
    QFrame* Separator2 = nullptr;
    QTimer* Timer1 = nullptr;
    QTableView* ListBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QTextEdit* EditField2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* SuchenButton = nullptr;
    QLabel* Canvas2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QFrame* Separator3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText5 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QLineEdit* TextField1 = nullptr;
    QComboBox* PopupMenu2 = nullptr;
    QCheckBox* Julianisch = nullptr;   // shows the Julian Sundays in the panel

    EntryTable& entries() const { return *m_entries; }
    Anchors& anchors() const { return *m_anchors; }

    // --- methods ----------------------------------------------------------
    void hoeheanpassen(qint64 dy);
    // True when the rows of the table were replaced by the file's rows.
    bool LexikonLaden();
    void LexikonHinzu();
    // True when the file was written.
    bool LexikonSichern();
    // Sorts the table by term, ascending, as saving and the other commands do.
    void sortByTerm();
    void hinweis(const QString& text);
    // Made and loaded while the about window waits, the window holds its
    // notices, error reports and the recovery question until that window is
    // gone, and a later start's file until it is shown.
    void holdMessages();
    void releaseMessages();
    void startWhenShown(const QString& file);
    void Fehlerbehandlung(const QString& place, std::exception_ptr error, bool flag = false);
    QString GetSoundexCode(const QString& term);
    void Find(const QString& term, QTableView* list, qint64 column);
    void Popuperzeugenneu();
    void Clipboardfunktionen(const QString& key, QTextEdit* area, QLineEdit* field);
    std::optional<Date> Osternberechnen(qint64 year, const QString& kind);
    void JulianischesPopupErzeugen(std::optional<Date> easter);
    QString GetYearString(const std::optional<Date>& date);

    // Runs body; a failure inside it reaches Fehlerbehandlung once with the
    // place (and the failure, unless the place reports only itself).
    enum class Report { Failure, PlaceOnly };
    template <class Body>
    bool guard(const QString& place, Report report, Body&& body)
    {
        try {
            body();
            return true;
        } catch (...) {
            Fehlerbehandlung(place, report == Report::Failure ? std::current_exception() : nullptr);
            return false;
        }
    }

    // --- commands ---------------------------------------------------------
    void NeueZeile();               // appends an empty row and opens its term
    void ZeilenLoeschen();          // removes the selected rows
    void NaechsterDoppelterBegriff();
    void removeDuplicates(Duplicate kind);
    void LexikonOeffnen();          // the open command
    void LexikonHinzufuegen();      // the merge command
    void FileQuit();                // the quit command
    void FileLexikonSichern();      // the save command
    void FileLexikonSichernAls();   // the save-as command
    void Rueckgaengig();            // undoes the last step
    void Wiederherstellen();        // redoes the step undone last

    // --- undo -----------------------------------------------------------------
    QUndoStack& undoStack() const { return *m_undo; }
    // Every change to the table's rows, their text or their order goes
    // through here, so that it can be undone.
    void pushChange(QUndoCommand* change);
    // While it lives, the changes pushed form one step with its text.
    class OneStep {
    public:
        OneStep(Lexikon& window, const QString& text);
        ~OneStep();
        OneStep(const OneStep&) = delete;
        OneStep& operator=(const OneStep&) = delete;

    private:
        Lexikon& m_window;
    };
    // Ends the explanation editor's burst of typing: the next keystroke
    // begins a new step.
    void endTypingBurst();
    // Selects the rows (ascending) and shows the first of them.
    void showRows(const std::vector<qsizetype>& rows) override;
    bool replaying() const override { return m_replaying; }
    std::vector<qsizetype>& rowsToShow() override { return m_rowsToShow; }
    // Vokabo was started again: this window comes to the front and opens the
    // file named (asking about unsaved changes first), if any.
    void startedAgain(const QString& file);

    // --- the recovery copy ----------------------------------------------------------
    RecoveryFile& recoveryFile() const { return *m_recovery; }
    // Writes the recovery copy of unsaved changes in the background, or
    // removes it when nothing is unsaved (the timer's slot).
    void keepRecoveryCopy();
    // At start-up: a copy left by a program that ended without saving is
    // offered back.
    void offerRecovery();
    // SIGTERM, SIGHUP or SIGINT: unsaved changes go into the recovery copy
    // at once, before the program ends.
    void endBySignal();
    // The desktop session ends: asked as the close prompt asks when it may
    // (false keeps the session from ending), else the changes go into the
    // recovery copy.
    bool sessionMayEnd(bool mayAsk);

    // --- the file on disk --------------------------------------------------------
    // Remembers what the lexicon file holds now, as it was just read or
    // written, and watches it for other programs' changes.
    void rememberFile(std::optional<FileStamp> stamp);
    // Whether another program changed the lexicon file since it was last
    // read or written here.
    bool changedOnDisk() const;
    // The lexicon file changed on disk: read again when nothing here is
    // unsaved, else said once.
    void fileChangedOnDisk();

    void showSortOrder(int column, Qt::SortOrder order) override;
    void updateCount();
    void removeRowsKeepingSelection(const std::vector<bool>& remove) override;

    // --- event handlers -----------------------------------------------------
    void Event_Open();
    // True cancels the close (and a quit).
    bool Event_CancelClose(bool appQuitting);
    void Timer1_Action();
    void PushButton1_Action();
    void sichern_Action();

    void ListBox1_Open();
    void ListBox1_Change();
    void ListBox1_HeaderPressed(qint64 column);
    void ListBox1_CellClick(qint64 row, qint64 column);
    void ListBox1_DoubleClick();
    bool ListBox1_CellKeyDown(qint64 row, qint64 column, const QString& key);
    void ListBox1_CellTextChange(qint64 row, qint64 column);
    bool ListBox1_CellBackgroundPaint(QPainter& g, const QRect& cell, qint64 row, qint64 column, bool selected);
    bool ListBox1_CellTextPaint(QPainter& g, const QRect& cell, qint64 row, qint64 column, bool selected);

    void EditField2_KeyDown(const QString& key);
    void EditField2_TextChange();
    void EditField2_LostFocus();
    void ErsteZeileHervorheben();
    void neu_Action();
    void loeschen_Action();
    bool Event_ConstructContextualMenu(QMenu& base, qint64 x, qint64 y);
    bool Event_ContextualMenuAction(QAction* hitItem);

    // The cell editor, as the list opens, changes and closes it.
    void cellEditorOpened(QLineEdit* editor, const QModelIndex& index);
    void cellEditorEdited();
    void cellEditFinished(const QString& text, const QString& before, qint64 row, qint64 column);
    void cellEditReverted(const QString& before);
    void cellEditClosed();
    // After the rows changed or moved, or a click: when the first selected
    // row is no longer the entry the heading and the editor show, they are
    // filled again; otherwise CellRow follows the entry to its new place.
    void followFirstSelectedRow();
    // Commits an open cell edit, as a click elsewhere would.
    void finishCellEdit();
    void EditField1_TextChange();
    void EditField1_KeyDown(const QString& key);
    void SuchenButton_Action();

    void Canvas1_MouseEnter();
    void Canvas1_MouseExit();
    bool Canvas1_MouseDown(qint64 x, qint64 y);
    void Canvas1_MouseDrag(qint64 x, qint64 y);

    void TextField1_TextChange();
    void TextField1_KeyDown(const QString& key);
    void PopupMenu1_Change();
    void PopupMenu2_Change();
    void Julianisch_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void runControlOpenHandlers();
    // The first selected row, or -1.
    qint64 selectedRow() const;
    void restoreSaveButton();
    // The file LexikonDatei names (asked for when absent), read by the rules;
    // nothing when there is none or it was refused with a notice.
    std::optional<LexiconContent> readChosenLexicon(ReadRules rules);
    // Sorts the list and shows the order in the header.
    void sortList(int column, Qt::SortOrder order);
    // After a load the rows are in file order: no column is shown sorted.
    void forgetSortOrder();
    // Puts an explanation into the editor, with line breaking that stays fast
    // for very long paragraphs; one too long for the editor is shown cut and
    // read-only.
    void showExplanation(const QString& text);
    // The open command with a file chosen already (or asked for when there
    // is none).
    void openLexicon(const std::optional<QString>& file);
    // Sorts by term, saves, clears LexChanged when the file was written;
    // true when it was.
    bool saveSorted();
    // After a save that may have asked for a new file: a file chosen but not
    // written gives way to the one before.
    void keepFileAfterFailedSaveAs(bool written, const std::optional<QString>& before);
    // With unsaved changes, asks the close prompt's question before they are
    // replaced; true when they may go (saved, or the user let them go).
    bool changesMayGo();
    void openContextMenuByKeyboard();
    void createMenus();
    void createUndoActions();
    // Undoes or redoes a step, when the stack can.
    void replay(bool (QUndoStack::*can)() const, void (QUndoStack::*step)());
    void updateEditActions();
    // The highlight colour of selected rows.
    QColor highlightColor() const;

    EntryTable* m_entries = nullptr;
    Anchors* m_anchors = nullptr;
    QMetaObject::Connection m_focusConnection;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QPointer<QLineEdit> m_cellEditor;
    QPersistentModelIndex m_cellIndex;
    // The entry the heading and the explanation editor show; it moves with
    // its row and becomes invalid when the row goes.
    QPersistentModelIndex m_shownEntry;
    bool m_showsEntry = false;
    bool m_updatingEditor = false;
    // The editor shows only the beginning of an explanation too long for it.
    bool m_explanationCut = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QUndoStack* m_undo = nullptr;
    QString m_stepText;         // the text of the step being gathered
    bool m_stepOpen = false;    // its first change has been pushed
    bool m_replaying = false;
    std::vector<qsizetype> m_rowsToShow;
    QTimer* m_typingPause = nullptr;
    quint64 m_typingBurst = 0;
    bool m_holdingMessages = false;
    QList<std::pair<bool, QString>> m_heldMessages; // an error report?, its text
    bool m_recoveryWaits = false;
    QString m_heldStart;
    std::unique_ptr<RecoveryFile> m_recovery;
    QTimer* m_recoveryTimer = nullptr;     // a copy is kept at most this long after a change
    QString m_stampedFile;                 // the file the stamp describes
    std::optional<FileStamp> m_fileStamp;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_diskSettles = nullptr;       // a program writes a file in several steps
    bool m_toldOfDiskChange = false;
};

// The single main window, created (built and opened) on first use.
class Lexikon& Lexikon();
// The main window made and its lexicon loaded, not yet shown, its messages
// held: the start-up's work done while the about window waits.
class Lexikon& prepareLexikon();
// Whether the main window exists at the moment.
bool lexikonExists();
