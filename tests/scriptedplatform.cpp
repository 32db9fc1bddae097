/*
 * Answers each dialog from a queue that the test fills in advance, oldest answer first, and
 * records what was asked in the matching list so the test can compare it afterwards. When a
 * dialog's queue is empty, its text also goes into unexpected. The dialog then answers as if
 * cancelled: Cancel, the escape button, no file or no menu action. Notices and error reports are
 * only appended, so their order is the order the window raised them.
 */
#include "scriptedplatform.h"

#include <QAction>
#include <QMenu>

void ScriptedPlatform::notice(const QString& text)
{
    notices << text;
}

void ScriptedPlatform::errorReport(const QString& message)
{
    errorReports << message;
}

Platform::SaveAnswer ScriptedPlatform::askSaveChanges(const QString& message, const QString&)
{
    dialogs << QStringLiteral("close prompt");
    // An unprepared close prompt answers Cancel, so a test that forgets an answer sees an entry in
    // unexpected instead of a guessed save decision.
    if (closeAnswers.isEmpty()) {
        unexpected << QStringLiteral("close prompt: ") + message;
        return SaveAnswer::Cancel;
    }
    return closeAnswers.takeFirst();
}

int ScriptedPlatform::ask(const QString& message, const QString& explanation, const QStringList&, int,
                          int escapeButton)
{
    // The explanation is kept with the message, joined by "|", so a test can check both with one
    // string comparison.
    questions << message + QLatin1Char('|') + explanation;
    if (questionAnswers.isEmpty()) {
        unexpected << QStringLiteral("question: ") + message;
        return escapeButton;
    }
    return questionAnswers.takeFirst();
}

std::optional<QString> ScriptedPlatform::openFile(const QString& title, const QString& folder,
                                                  const QString& filter)
{
    // The title is recorded before the queue is checked, so dialogs lists every open dialog,
    // answered or not.
    dialogs << QStringLiteral("open: ") + title;
    lastFolder = folder;
    lastFilter = filter;
    if (openAnswers.isEmpty()) {
        unexpected << QStringLiteral("open dialog: ") + title;
        return std::nullopt;
    }
    return openAnswers.takeFirst();
}

std::optional<QString> ScriptedPlatform::saveFile(const QString& folder, const QString& proposedName,
                                                  const QString& filter)
{
    dialogs << QStringLiteral("save: ") + proposedName;
    lastFolder = folder;
    lastFilter = filter;
    // The proposed name is stored apart from dialogs so a test can compare the exact name offered,
    // e.g. the church-year export's file name.
    lastProposedName = proposedName;
    if (saveAnswers.isEmpty()) {
        unexpected << QStringLiteral("save dialog");
        return std::nullopt;
    }
    return saveAnswers.takeFirst();
}

// The item texts are recorded before any answer is taken, so even an unanswered menu leaves its
// texts in menus.
QAction* ScriptedPlatform::popUp(QMenu& menu, const QPoint&)
{
    QStringList texts;
    // Separators have no text of their own; "-" keeps their place in the joined string.
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    menus << texts.join(QLatin1Char('|'));
    if (menuAnswers.isEmpty()) {
        unexpected << QStringLiteral("pop-up menu: ") + menus.last();
        return nullptr;
    }
    const QString answer = menuAnswers.takeFirst();
    // An empty answer matches no item, even an item with empty text, and so closes the menu
    // without a choice; an answer that matches no item text also returns null.
    for (QAction* action : menu.actions())
        if (!answer.isEmpty() && action->text() == answer)
            return action;
    return nullptr;
}
