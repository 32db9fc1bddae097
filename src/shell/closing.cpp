// Closing the main window, and opening another lexicon, with unsaved changes.
#include "shell/platform.h"
#include "store/recoverycopy.h"
#include "ui/lexikon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {
const QString kQuestion = QStringLiteral("Das Lexikon wurde verändert. Wollen Sie es sichern?");
const QString kExplanation = QStringLiteral("Lexikon sichern");
} // namespace

bool Lexikon::Event_CancelClose(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    bool cancel = false;
    guard(QStringLiteral("Lexikon/CancelClose"), Report::PlaceOnly, [&] {
        if (!LexChanged)
            return;
        platform().bringToFront();
        switch (platform().askSaveChanges(kQuestion, kExplanation)) {
        case Platform::SaveAnswer::Save:
            // The table is written as it stands. A save that wrote nothing
            // (refused, cancelled, failed) keeps the window and its changes.
            finishCellEdit();
            if (LexikonSichern())
                LexChanged = false;
            else
                cancel = true;
            break;
        case Platform::SaveAnswer::DontSave:
            break;
        case Platform::SaveAnswer::Cancel:
            cancel = true;
            break;
        }
    });
    // Ending with nothing unsaved, or unsaved changes let go: no copy stays.
    if (!cancel)
        recoveryFile().remove();
    return cancel;
}

bool Lexikon::changesMayGo()
{
    if (!LexChanged)
        return true;
    platform().bringToFront();
    switch (platform().askSaveChanges(kQuestion, kExplanation)) {
    case Platform::SaveAnswer::Save:
        saveSorted();
        return !LexChanged; // only when the file was written
    case Platform::SaveAnswer::DontSave:
        recoveryFile().remove();
        return true;
    case Platform::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void Lexikon::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}

void Lexikon::FileQuit()
{
    // Every window is asked to close; the main window's prompt can stop it.
    QApplication::closeAllWindows();
}

void Lexikon::keyPressEvent(QKeyEvent* event)
{
    // Keys that no control took reach the window.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        openContextMenuByKeyboard();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        close(); // as the close button does, with the prompt
    QMainWindow::keyPressEvent(event);
}
