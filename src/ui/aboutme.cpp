/*
 * Builds and runs the about window, which serves as a modal start-up screen; aboutme() creates a
 * single instance on first call and shows it at once. The constructor places the pictures, the
 * notice, the version date and two underlined labels that act as links, all at fixed positions. An
 * event filter turns left-button presses and releases on those two labels into colour changes and
 * the opening of a mail or web address. Escape is swallowed, and done() decides whether this is
 * the first close at start-up; if so, it keeps the program alive until the window is destroyed,
 * then shows the main window and releases its held messages.
 */
#include "ui/aboutme.h"

#include "shell/platform.h"
#include "ui/lexikon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

QString authorEmail()
{
    return QStringLiteral(VOKABO_AUTHOR_EMAIL);
}

QString websiteAddress()
{
    return QStringLiteral(VOKABO_WEBSITE);
}

namespace {

// Becomes null once the window is deleted, so the next aboutme() call builds and shows a fresh
// one.
QPointer<class aboutme> instance;

// Plain text format keeps the given text from being read as markup; the font size is set in
// pixels, not points.
QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& text, int pixelSize)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setTextFormat(Qt::PlainText);
    QFont font = l->font();
    font.setPixelSize(pixelSize);
    l->setFont(font);
    return l;
}

QLabel* picture(QWidget* parent, const char* name, const QRect& geometry, const QString& resource)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setPixmap(QPixmap(resource));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void setLinkColour(QLabel* link, const QColor& colour)
{
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, colour);
    link->setPalette(p);
}

// A link starts red, and each MouseUp handler turns it blue once it has been used.
QLabel* link(QLabel* l, const QString& description)
{
    QFont font = l->font();
    font.setUnderline(true);
    l->setFont(font);
    l->setCursor(Qt::PointingHandCursor);
    l->setAccessibleDescription(description);
    setLinkColour(l, QColor(255, 0, 0));
    return l;
}

const QString kNotice = QStringLiteral(
    "Vokabo ist eine Auskopplung aus dem Genealogieprogramm Sippenkompass.\n"
    "\n\n\n"
    "Für private Zwecke darf Vokabo kostenlos genutzt werden.\n"
    "\n"
    "Wer das Programm als Beilage zu anderen Veröffentlichungen weitergibt, muss dabei auf seine "
    "Herkunft hinweisen. Es ist nicht gestattet, diesen Hinweis oder das Programm zu entfernen "
    "oder zu verändern.");

} // namespace

class aboutme& aboutme()
{
    // The window is shown on creation, and being application-modal it blocks every other window
    // until it closes.
    if (!instance) {
        instance = new class aboutme;
        instance->show();
    }
    return *instance;
}

aboutme::aboutme()
{
    setObjectName(QStringLiteral("aboutme"));
    setWindowTitle(QStringLiteral("Über Vokabo"));
    // A movable modal window without buttons in its title bar, of fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(400, 450);
    // Together with the QPointer above, deletion on close clears the instance.
    setAttribute(Qt::WA_DeleteOnClose);

    Canvas1 = picture(this, "Canvas1", {20, 306, 128, 128}, QStringLiteral(":/SK128.png"));
    Versionsdatum = label(this, "Versionsdatum", {174, 306, 200, 16}, QStringLiteral("Version vom 02.05.2019"), 14);
    AboutOK = new QPushButton(QStringLiteral("OK"), this);
    AboutOK->setObjectName(QStringLiteral("AboutOK"));
    AboutOK->setGeometry(314, 410, 60, 20);
    QFont okFont = AboutOK->font();
    okFont.setPixelSize(12);
    AboutOK->setFont(okFont);
    AboutOK->setDefault(true);
    connect(AboutOK, &QPushButton::clicked, this, [this] { AboutOK_Action(); });
    StaticText3 = link(label(this, "StaticText3", {161, 368, 205, 20}, authorEmail(), 14),
                       QStringLiteral("Neue E-Mail an den Autor"));
    StaticText4 = label(this, "StaticText4", {161, 353, 50, 15}, QStringLiteral("eMail:"), 12);
    StaticText1 = label(this, "StaticText1", {20, 82, 360, 224}, kNotice, 13);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    // The web link lies across the empty lines of the notice.
    StaticText5 = link(label(StaticText1, "StaticText5", {0, 126 - 82, 360, 20}, websiteAddress(), 13),
                       QStringLiteral("Webseite von Vokabo öffnen"));
    StaticText5->setAlignment(Qt::AlignCenter);
    Canvas2 = picture(this, "Canvas2", {78, 20, 224, 50}, QStringLiteral(":/Vokabo.png"));
    Canvas2->setAccessibleName(QStringLiteral("Vokabo"));
    Canvas1->setAccessibleName(QStringLiteral("Sippenkompass"));

    // OK is the only control that takes the focus.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != AboutOK)
            child->setFocusPolicy(Qt::NoFocus);
    // Both link labels report their mouse events to eventFilter below, which consumes left-button
    // presses and releases.
    StaticText3->installEventFilter(this);
    StaticText5->installEventFilter(this);
}

void aboutme::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Event_Open();
}

void aboutme::Event_Open()
{
    // Centred on the main screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // For example, a 1920×1080 screen at the origin gives x = 960 − 200 = 760 and y = 540 − 225 =
    // 315 for the 400×450 window.
    move(screen.x() + int(screen.width() / 2.0 - width() / 2.0), screen.y() + int(screen.height() / 2.0 - height() / 2.0));
}

void aboutme::AboutOK_Action()
{
    accept();
}

void aboutme::done(int result)
{
    // std::exchange sets m_closed and returns its old value, so only the first call can count as
    // start-up, and only while the main window is missing or hidden. A later close just reshows an
    // existing main window.
    const bool startUp = !std::exchange(m_closed, true) && (!lexikonExists() || !Lexikon().isVisible());
    if (!startUp) {
        QDialog::done(result);
        if (lexikonExists())
            Lexikon().show();
        return;
    }
    // Between this window going and the queued step below, no window may be visible, and without
    // this the application would quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QDialog::done(result);
    // Made and loaded while this window waited, the main window appears at
    // once. Its notices (and, had it not been made yet, the window itself)
    // come only once this window is gone: none shows over it or belongs to
    // it. In between no window may be shown, and the program must not end
    // for that.
    if (lexikonExists())
        Lexikon().show();
    // Once the window is destroyed, the queued call runs on a later pass of the event loop.
    // Lexikon() creates the main window if it does not exist yet, its held messages are released,
    // and quitting on the last window is restored.
    connect(this, &QObject::destroyed, qApp, [] {
        QMetaObject::invokeMethod(
            qApp,
            [] {
                Lexikon().show();
                Lexikon().releaseMessages();
                QApplication::setQuitOnLastWindowClosed(true);
            },
            Qt::QueuedConnection);
    });
    // Deleting the window is what fires the destroyed connection above.
    deleteLater();
}

void aboutme::keyPressEvent(QKeyEvent* event)
{
    // Only OK closes the window: Escape does nothing here.
    if (event->key() == Qt::Key_Escape)
        return;
    // Other keys keep the dialog's handling, so Return still presses the default OK.
    QDialog::keyPressEvent(event);
}

bool aboutme::StaticText3_MouseDown()
{
    setLinkColour(StaticText3, QColor(255, 0, 0));
    // Returning true makes the filter consume the press, so the label does nothing else with it.
    return true;
}

void aboutme::StaticText3_MouseUp()
{
    setLinkColour(StaticText3, QColor(0, 0, 255)); // the link has been used
    // Opens a new mail to the author with the subject Vokabo.
    platform().openUrl(QUrl(QStringLiteral("mailto:") + authorEmail() + QStringLiteral("?subject=Vokabo")));
}

bool aboutme::StaticText5_MouseDown()
{
    setLinkColour(StaticText5, QColor(255, 0, 0));
    return true;
}

void aboutme::StaticText5_MouseUp()
{
    setLinkColour(StaticText5, QColor(0, 0, 255));
    platform().openUrl(QUrl(websiteAddress()));
}

bool aboutme::eventFilter(QObject* watched, QEvent* event)
{
    const bool mail = watched == StaticText3;
    const bool press = event->type() == QEvent::MouseButtonPress;
    // Only left-button presses and releases on the two links are handled here; everything else
    // goes to QDialog.
    if ((mail || watched == StaticText5) && (press || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (press)
            return mail ? StaticText3_MouseDown() : StaticText5_MouseDown();
        mail ? StaticText3_MouseUp() : StaticText5_MouseUp();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
