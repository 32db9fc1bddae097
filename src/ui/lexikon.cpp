#include "ui/lexikon.h"

#include "list/clipboard.h"
#include "list/entrylist.h"
#include "list/listpaint.h"
#include "list/undosteps.h"
#include "shell/platform.h"
#include "store/entrytable.h"
#include "store/recoverycopy.h"
#include "ui/anchors.h"
#include "ui/splitter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSessionManager>
#include <QTextEdit>
#include <QTimer>
#include <QUndoStack>

namespace {

class Lexikon* instance = nullptr;

constexpr QSize kDesignSize(650, 600);

QFont fontOfSize(int size, bool bold = false)
{
    // Sizes are those of the design's coordinate system, where a point is a pixel.
    QFont f = QApplication::font();
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

template <class W>
W* named(W* widget, const char* name, int fontSize = 0)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (fontSize > 0)
        widget->setFont(fontOfSize(fontSize));
    return widget;
}

QFrame* separatorLine(QWidget* parent, const char* name)
{
    auto* line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

class Lexikon& Lexikon()
{
    if (!instance) {
        instance = new class Lexikon;
        instance->show();
        instance->Event_Open();
    }
    return *instance;
}

class Lexikon& prepareLexikon()
{
    if (!instance) {
        instance = new class Lexikon;
        instance->holdMessages();
        instance->Event_Open();
    }
    return *instance;
}

bool lexikonExists()
{
    return instance != nullptr;
}

// Ctrl+Shift+Z, and whatever else the platform takes for redo.
static bool isRedoKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Redo)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

static void initResources()
{
    // The pictures live in the library, which is linked statically.
    Q_INIT_RESOURCE(vokabo);
}

Lexikon::Lexikon()
{
    initResources();
    instance = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Lexikon"));

    // The menu bar comes first; createMenus fills it.
    MenuBar1 = menuBar();
    MenuBar1->setObjectName(QStringLiteral("MenuBar1"));
    FileMenu = named(MenuBar1->addMenu(QStringLiteral("&File")), "FileMenu");
    EditMenu = named(MenuBar1->addMenu(QStringLiteral("&Edit")), "EditMenu");

    setWindowTitle(QStringLiteral("Sippenkompass - Lexikon"));
    setWindowIcon(QIcon(QStringLiteral(":/SK128.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    m_anchors = new Anchors(content, kDesignSize);

    m_undo = new QUndoStack(this);
    m_typingPause = new QTimer(this);
    m_typingPause->setObjectName(QStringLiteral("TypingPause"));
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(1500); // a pause in typing ends its step
    connect(m_typingPause, &QTimer::timeout, this, [this] { endTypingBurst(); });
    const QString dataFolder = platform().userDataFolder();
    m_recovery = std::make_unique<RecoveryFile>(
        dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("Wiederherstellung.lex")));
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setObjectName(QStringLiteral("RecoveryTimer"));
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(10000);
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] { keepRecoveryCopy(); });
    m_watcher = new QFileSystemWatcher(this);
    m_diskSettles = new QTimer(this);
    m_diskSettles->setSingleShot(true);
    m_diskSettles->setInterval(300);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_diskSettles, qOverload<>(&QTimer::start));
    connect(m_diskSettles, &QTimer::timeout, this, [this] { fileChangedOnDisk(); });

    createControls();
    createMenus();
#if QT_CONFIG(sessionmanager)
    // The desktop session ends (a logout): asked as on closing.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (!sessionMayEnd(session.allowsInteraction()))
            session.cancel();
        session.release();
    });
#endif

    const int menuHeight = MenuBar1->sizeHint().height();
    setMinimumSize(550, 64 + menuHeight);
    setMaximumSize(32000, 32000);
    resize(kDesignSize.width(), kDesignSize.height() + menuHeight);

    runControlOpenHandlers();
}

Lexikon::~Lexikon()
{
    // Focus changes while the controls are destroyed must not reach the
    // window: its edit actions are gone, and an open cell edit ends now.
    disconnect(m_focusConnection);
    finishCellEdit();
    // The stack empties itself when it goes, after the window: the edit
    // actions must not hear of it.
    m_undo->disconnect();
    if (instance == this)
        instance = nullptr;
}

void Lexikon::createControls()
{
    QWidget* c = centralWidget();
    Anchors& a = *m_anchors;
    const int LB = AnchorLeft | AnchorBottom;
    const int RB = AnchorRight | AnchorBottom;

    neu = named(new QPushButton(QStringLiteral("Neue Zeile"), c), "neu", 12);
    a.add(neu, {20, 511, 100, 20}, LB);
    connect(neu, &QPushButton::clicked, this, [this] { neu_Action(); });

    loeschen = named(new QPushButton(QStringLiteral("Zeile löschen"), c), "loeschen", 12);
    a.add(loeschen, {137, 511, 105, 20}, LB);
    connect(loeschen, &QPushButton::clicked, this, [this] { loeschen_Action(); });

    sichern = named(new QPushButton(QStringLiteral("Lexikon sichern"), c), "sichern", 12);
    a.add(sichern, {510, 511, 120, 20}, RB);
    connect(sichern, &QPushButton::clicked, this, [this] { sichern_Action(); });

    EditField1 = named(new QLineEdit(c), "EditField1", 13);
    a.add(EditField1, {262, 20, 275, 22}, AnchorLeft | AnchorTop | AnchorRight);
    connect(EditField1, &QLineEdit::textChanged, this, [this] { EditField1_TextChange(); });
    EditField1->installEventFilter(this);

    PushButton1 = named(new QPushButton(QStringLiteral("Lexikon laden"), c), "PushButton1", 12);
    a.add(PushButton1, {358, 511, 135, 20}, RB);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    Canvas1 = named(new SplitterHandle(this, c), "Canvas1");
    a.add(Canvas1, {238, 341, 175, 21}, AnchorLeft | AnchorRight | AnchorBottom);
    // The grip lines lie inside the handle and move with it.
    SepLine = new Sep(0, Canvas1);
    SepLine->setObjectName(QStringLiteral("Sep"));
    SepLine->setGeometry(244 - 238, 349 - 341, 63, 4);
    Separator1 = separatorLine(Canvas1, "Separator1");
    Separator1->setGeometry(244 - 238, 352 - 341, 63, 4);
    Separator2 = separatorLine(Canvas1, "Separator2");
    Separator2->setGeometry(244 - 238, 346 - 341, 63, 4);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    Timer1->start();

    m_entries = new EntryListModel(this);
    ListBox1 = named(new EntryListView(this, c), "ListBox1", 13);
    ListBox1->setModel(m_entries);
    ListBox1->setItemDelegate(new EntryDelegate(this, ListBox1));
    a.add(ListBox1, {20, 80, 610, 254}, AnchorLeft | AnchorTop | AnchorRight | AnchorBottom);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListBox1_Change(); });
    // Rows sorted, dragged, added or removed: the heading and the explanation
    // editor must go on showing the first selected row, before anything can
    // write the editor's text back.
    // The entry count follows the rows, and any change to the table is in
    // the recovery copy within the timer's time.
    const auto changed = [this] {
        if (!m_recoveryTimer->isActive())
            m_recoveryTimer->start();
    };
    const auto rowsChanged = [this, changed] {
        followFirstSelectedRow();
        updateCount();
        changed();
    };
    connect(m_entries, &QAbstractItemModel::dataChanged, this, changed);
    connect(m_entries, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    connect(m_entries, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(m_entries, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_entries, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_entries, &EntryTable::rowsDropped, this, [this](const std::vector<qsizetype>& order) {
        const ReorderRows::SortShown shown{m_sortColumn, m_sortOrder};
        pushChange(new ReorderRows(entries(), *this, order, shown, shown, true, QStringLiteral("Zeilen verschieben")));
    });
    connect(ListBox1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListBox1_HeaderPressed(column); });

    Label2 = named(new QLabel(QStringLiteral("0"), c), "Label2", 10);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setTextFormat(Qt::PlainText);
    a.add(Label2, {20, 341, 100, 15}, LB);

    EditField2 = named(new QTextEdit(c), "EditField2", 12);
    EditField2->setAcceptRichText(false);
    EditField2->setTabChangesFocus(true);
    EditField2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    a.add(EditField2, {20, 374, 610, 119}, AnchorLeft | AnchorRight | AnchorBottom);
    EditField2->installEventFilter(this);
    // Its typing is undone by the window's steps, which also know the entry
    // it went into.
    EditField2->setUndoRedoEnabled(false);
    // No entry is selected yet: the editor would write into row 0, which the
    // user does not see. It is enabled with the first selection.
    EditField2->setEnabled(false);
    connect(EditField2, &QTextEdit::textChanged, this, [this] { EditField2_TextChange(); });

    Label3 = named(new QLabel(c), "Label3");
    Label3->setFont(fontOfSize(13, true));
    Label3->setTextFormat(Qt::PlainText); // a term is shown as typed, never as markup
    a.add(Label3, {25, 352, 605, 22}, AnchorLeft | AnchorRight | AnchorBottom);

    SuchenButton = named(new QPushButton(QStringLiteral("Suchen"), c), "SuchenButton", 12);
    SuchenButton->setDefault(true);
    a.add(SuchenButton, {549, 20, 80, 22}, AnchorTop | AnchorRight);
    connect(SuchenButton, &QPushButton::clicked, this, [this] { SuchenButton_Action(); });

    Canvas2 = named(new QLabel(c), "Canvas2");
    Canvas2->setPixmap(QPixmap(QStringLiteral(":/Vokabo.png")));
    Canvas2->setFocusPolicy(Qt::NoFocus);
    a.add(Canvas2, {20, 20, 230, 48}, AnchorLeft | AnchorTop);

    StaticText3 = named(new QLabel(QStringLiteral("Soundexcode ="), c), "StaticText3", 13);
    StaticText3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticText3->setTextFormat(Qt::PlainText);
    a.add(StaticText3, {262, 46, 183, 22}, AnchorTop | AnchorRight);

    Separator3 = separatorLine(c, "Separator3");
    a.add(Separator3, {20, 543, 610, 4}, AnchorLeft | AnchorRight | AnchorBottom);

    StaticText4 = named(new QLabel(QStringLiteral("="), c), "StaticText4", 13);
    a.add(StaticText4, {325, 567, 212, 21}, LB);

    StaticText7 = named(new QLabel(QStringLiteral("Bezeichnung:"), c), "StaticText7", 10);
    a.add(StaticText7, {29, 549, 103, 18}, LB);

    StaticText6 = named(new QLabel(QStringLiteral("Datum:"), c), "StaticText6", 10);
    a.add(StaticText6, {337, 550, 50, 13}, LB);

    StaticText5 = named(new QLabel(QStringLiteral("Jahr:"), c), "StaticText5", 10);
    a.add(StaticText5, {279, 550, 50, 13}, LB);

    PopupMenu1 = named(new QComboBox(c), "PopupMenu1", 13);
    PopupMenu1->addItem(QStringLiteral("Pfingstsonntag (Pentecoste)"));
    PopupMenu1->setCurrentIndex(0);
    PopupMenu1->setEnabled(false);
    a.add(PopupMenu1, {23, 566, 230, 21}, LB);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });

    TextField1 = named(new QLineEdit(c), "TextField1", 13);
    TextField1->setMaxLength(4);
    // The year field holds at most four digits.
    TextField1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), TextField1));
    a.add(TextField1, {266, 565, 50, 22}, LB);
    connect(TextField1, &QLineEdit::textChanged, this, [this] { TextField1_TextChange(); });
    TextField1->installEventFilter(this);

    // Lies 27 pixels below the content area at every height, unless the
    // Julian calendar is shown.
    PopupMenu2 = named(new QComboBox(c), "PopupMenu2", 13);
    PopupMenu2->addItem(QStringLiteral("Ostersonntag (Pascha)"));
    PopupMenu2->setCurrentIndex(0);
    PopupMenu2->setEnabled(false);
    PopupMenu2->setFocusPolicy(Qt::NoFocus); // out of view until "Julianisch" is ticked
    a.add(PopupMenu2, {12, 627, 230, 21}, LB);
    connect(PopupMenu2, &QComboBox::currentIndexChanged, this, [this] { PopupMenu2_Change(); });

    Julianisch = named(new QCheckBox(QStringLiteral("Julianisch"), c), "Julianisch", 12);
    Julianisch->setToolTip(QStringLiteral("Sonntage nach dem julianischen Kalender zeigen"));
    a.add(Julianisch, {545, 567, 85, 21}, LB);
    connect(Julianisch, &QCheckBox::toggled, this, [this] { Julianisch_Action(); });

    // What a screen reader announces. Buttons, the check box and labels are
    // read by their text; the other controls are named here.
    const struct { QWidget* widget; const char* name; const char* description; } accessible[] = {
        {EditField1, "Suchbegriff", "Springt beim Tippen zum ersten passenden Begriff"},
        {ListBox1, "Lexikon", "Begriffe mit deutscher Erklärung, Art und Englisch"},
        {EditField2, "Erklärung", "Deutsche Erklärung des gewählten Begriffs"},
        {Label2, nullptr, "Anzahl der Einträge"},
        {Label3, nullptr, "Gewählter Begriff"},
        {StaticText3, nullptr, "Soundex-Code des Suchbegriffs"},
        {Canvas1, "Trenner zwischen Liste und Erklärung", "Ziehen ändert die Höhe der Liste"},
        {Canvas2, "Vokabo", nullptr},
        {PopupMenu1, "Bezeichnung des Sonntags", "Lateinischer Name des Kirchensonntags"},
        {TextField1, "Jahr", "Jahr mit vier Ziffern"},
        {StaticText4, nullptr, "Datum des gewählten Sonntags"},
        {PopupMenu2, "Julianischer Sonntag", nullptr},
    };
    for (const auto& a : accessible) {
        if (a.name)
            a.widget->setAccessibleName(QString::fromUtf8(a.name));
        if (a.description)
            a.widget->setAccessibleDescription(QString::fromUtf8(a.description));
    }

    // Return in a single-line field presses the default button.
    connect(EditField1, &QLineEdit::returnPressed, SuchenButton, &QPushButton::click);
    connect(TextField1, &QLineEdit::returnPressed, SuchenButton, &QPushButton::click);

    // The focus order of the control table.
    const QList<QWidget*> tabOrder = {EditField1, SuchenButton, ListBox1, EditField2, neu, loeschen,
                                      PushButton1, sichern, PopupMenu1, TextField1, PopupMenu2, Julianisch};
    for (int i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
}

void Lexikon::runControlOpenHandlers()
{
    ListBox1_Open();
    Label3->setText(QString());
    sichern->setText(QStringLiteral("Lexikon sichern"));
    PushButton1->setText(QStringLiteral("Lexikon laden"));
    SuchenButton->setText(QStringLiteral("Suchen"));
    // The search field takes the focus, so that a term can be typed at once.
    EditField1->setFocus();
}

QColor Lexikon::highlightColor() const
{
    return ListBox1->palette().color(QPalette::Active, QPalette::Highlight);
}

bool Lexikon::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the explanation editor is handled before the list's click and
    // selection handlers run, so that CellRow still names its entry.
    if (event->type() == QEvent::FocusOut && watched == EditField2)
        EditField2_LostFocus();
    // A one-line field undoes its own typing first; with none left to undo
    // (or redo), the undo keys go on to the window's steps.
    if (event->type() == QEvent::ShortcutOverride
        && (watched == EditField1 || watched == TextField1 || (m_cellEditor && watched == m_cellEditor))) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const auto* line = static_cast<QLineEdit*>(watched);
        if ((ke->matches(QKeySequence::Undo) && !line->isUndoAvailable())
            || (isRedoKey(ke) && !line->isRedoAvailable())) {
            event->ignore();
            return true;
        }
    }
    // In the explanation editor the undo keys undo the window's steps, its
    // typing among them.
    if (watched == EditField2 && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool undo = ke->matches(QKeySequence::Undo);
        const bool redo = isRedoKey(ke);
        if (undo || redo) {
            if (event->type() == QEvent::ShortcutOverride)
                event->accept(); // the key comes here, not to the menu as well
            else if (undo)
                Rueckgaengig();
            else
                Wiederherstellen();
            return true;
        }
    }
    // (Only a key press asks for the cell editor: other events also come
    // while it is being destroyed.)
    const bool cellEditor = event->type() == QEvent::KeyPress && m_cellEditor && watched == m_cellEditor;
    if (event->type() == QEvent::KeyPress
        && (watched == EditField1 || watched == TextField1 || watched == EditField2 || cellEditor)) {
        const auto* ke = static_cast<QKeyEvent*>(event);
        const QString key = shortcutKeyText(ke->key(), ke->modifiers() & Qt::ShiftModifier, ke->text());
        const bool command = platform().commandKeyDown();
        // The lexicon file cannot carry a "#" in any cell.
        if ((watched == EditField2 || cellEditor) && !command && ke->text().contains(QLatin1Char('#'))) {
            platform().beep();
            return true;
        }
        if (cellEditor) {
            ListBox1_CellKeyDown(m_cellIndex.row(), m_cellIndex.column(), key);
            // The shortcuts did the work; the editor must not do it a second time.
            const char16_t k = key.size() == 1 ? key.at(0).toLower().unicode() : 0;
            return command && (k == u'a' || k == u'x' || k == u'c' || k == u'v');
        }
        if (watched == EditField1)
            EditField1_KeyDown(key);
        else if (watched == TextField1)
            TextField1_KeyDown(key);
        else
            EditField2_KeyDown(key);
        // The clipboard functions did the work: the field's own handling of the
        // same shortcut must not cut, copy or paste a second time.
        if (command && isClipboardKey(key))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
