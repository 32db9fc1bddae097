/*
 * Carries out the Platform calls with Qt widgets: message boxes, file dialogs, the live key state
 * and the program's folders. platform() answers an installed replacement when there is one, else
 * the static QtPlatform. Every modal box goes through execBox, which builds the buttons from text
 * and role pairs and maps the pressed button back to its index, so notice, errorReport,
 * askSaveChanges and ask differ only in icon, buttons, default and escape.
 */
#include "shell/platform.h"

#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>

namespace {
QtPlatform realPlatform;
// Not owned; nullptr means the static realPlatform answers.
Platform* current = nullptr;

struct BoxButton {
    QString text;
    QMessageBox::ButtonRole role;
};

// Shows a message box and answers the index of the button pressed, or -1.
// The box lives on the heap and is watched: its parent window may be
// destroyed while the box is open (an assistive technology can press a
// button that the modal box hides from the mouse), and the box goes with it.
int execBox(QMessageBox::Icon icon, const QString& text, const QString& explanation,
            const QList<BoxButton>& buttons, int defaultButton, int escapeButton)
{
    // Parented to the active window, so the box closes with it; with no active window the box is a
    // window of its own.
    QPointer<QMessageBox> box =
        new QMessageBox(icon, QStringLiteral("Vokabo"), text, QMessageBox::NoButton, QApplication::activeWindow());
    box->setInformativeText(explanation);
    QList<QPushButton*> added;
    for (const BoxButton& button : buttons)
        added << box->addButton(button.text, button.role);
    // An index of -1 sets no default or escape button; any other index must be within the buttons
    // given.
    if (defaultButton >= 0)
        box->setDefaultButton(added.at(defaultButton));
    if (escapeButton >= 0)
        box->setEscapeButton(added.at(escapeButton));
    box->exec();
    // The QPointer is null when the box was destroyed with its parent during exec; the caller then
    // gets -1.
    if (!box)
        return -1;
    // A clicked button that is not one of the added ones gives -1 from indexOf.
    const int pressed = int(added.indexOf(box->clickedButton()));
    delete box;
    return pressed;
}

void cautionBox(const QString& text, const QString& button)
{
    // One accept button, which is also the default; no escape button is set here.
    execBox(QMessageBox::Warning, text, QString(), {{button, QMessageBox::AcceptRole}}, 0, -1);
}
} // namespace

Platform& platform()
{
    return current ? *current : realPlatform;
}

void setPlatform(Platform* p)
{
    current = p;
}

void QtPlatform::notice(const QString& text)
{
    cautionBox(text, QStringLiteral("OK"));
}

void QtPlatform::errorReport(const QString& message)
{
    cautionBox(message, QStringLiteral("Weiter"));
}

Platform::SaveAnswer QtPlatform::askSaveChanges(const QString& message, const QString& explanation)
{
    // The indexes follow the list: Sichern 0, Abbrechen 1, Nicht sichern 2; Enter means Save and
    // Escape means Cancel.
    const int pressed = execBox(QMessageBox::Question, message, explanation,
                                {{QStringLiteral("Sichern"), QMessageBox::AcceptRole},
                                 {QStringLiteral("Abbrechen"), QMessageBox::RejectRole},
                                 {QStringLiteral("Nicht sichern"), QMessageBox::DestructiveRole}},
                                0, 1);
    if (pressed == 0)
        return SaveAnswer::Save;
    if (pressed == 2)
        return SaveAnswer::DontSave;
    // Any other answer, -1 included, counts as Cancel, so a box that went away never discards
    // changes.
    return SaveAnswer::Cancel;
}

int QtPlatform::ask(const QString& message, const QString& explanation, const QStringList& buttons,
                    int defaultButton, int escapeButton)
{
    QList<BoxButton> boxButtons;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        boxButtons.append({buttons[i], i == escapeButton ? QMessageBox::RejectRole : QMessageBox::AcceptRole});
    const int pressed = execBox(QMessageBox::Question, message, explanation, boxButtons, defaultButton, escapeButton);
    // A destroyed box answers the escape button's index; with escapeButton -1 the answer stays -1.
    return pressed < 0 ? escapeButton : pressed;
}

void QtPlatform::passingNotice(const QString& text)
{
    // Not modal and deleted when closed, so the call returns at once and nothing here keeps the
    // box.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Vokabo"), text, QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

std::optional<QString> QtPlatform::openFile(const QString& title, const QString& folder,
                                            const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
    // The dialog answers an empty path when cancelled, which becomes nullopt.
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

std::optional<QString> QtPlatform::saveFile(const QString& folder, const QString& proposedName,
                                            const QString& filter)
{
    // The proposed name is joined to the folder, so the dialog opens there with that name filled
    // in.
    const QString file = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                                      folder + QLatin1Char('/') + proposedName, filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

void QtPlatform::beep()
{
    QApplication::beep();
}

QAction* QtPlatform::popUp(QMenu& menu, const QPoint& globalPos)
{
    return menu.exec(globalPos);
}

bool QtPlatform::commandKeyDown()
{
    // queryKeyboardModifiers reads the keys as they are now, not as they were in the last event.
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

bool QtPlatform::optionKeyDown()
{
    return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
}

void QtPlatform::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void QtPlatform::bringToFront()
{
    // Without an active window the first top-level widget is raised; with none at all nothing
    // happens.
    if (QWidget* w = QApplication::activeWindow())
        w->activateWindow();
    else if (!QApplication::topLevelWidgets().isEmpty())
        QApplication::topLevelWidgets().constFirst()->activateWindow();
}

QString QtPlatform::applicationFolder()
{
    // lexiconFolder chooses between the program's folder and the user's data folder.
    return lexiconFolder(QCoreApplication::applicationDirPath(),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString QtPlatform::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString QtPlatform::userDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also makes the missing parent folders; its result is not checked.
    QDir().mkpath(folder);
    return folder;
}
