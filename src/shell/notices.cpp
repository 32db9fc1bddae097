// The two ways the program speaks to the user about problems.
#include "shell/errors.h"
#include "shell/platform.h"
#include "ui/lexikon.h"

void Lexikon::hinweis(const QString& text)
{
    // While messages are held, notices and error reports wait in one queue in their order, flagged
    // false and true, so each is later shown in the right box.
    if (m_holdingMessages)
        m_heldMessages.append({false, text});
    else
        platform().notice(text);
}

void Lexikon::Fehlerbehandlung(const QString& place, std::exception_ptr error, bool)
{
    const QString message = errorReportMessage(place, errorKindName(error));
    if (m_holdingMessages)
        m_heldMessages.append({true, message});
    else
        platform().errorReport(message);
}

void Lexikon::holdMessages()
{
    m_holdingMessages = true;
}

void Lexikon::releaseMessages()
{
    // Clears the hold at once; without a hold nothing is released, so a second call does nothing.
    if (!std::exchange(m_holdingMessages, false))
        return;
    // The queue is swapped out before the boxes show, so each held message is shown once.
    for (const auto& [report, text] : std::exchange(m_heldMessages, {}))
        report ? platform().errorReport(text) : platform().notice(text);
    // The recovery offer and a start that came meanwhile come only after every held message.
    if (std::exchange(m_recoveryWaits, false))
        offerRecovery();
    if (const QString file = std::exchange(m_heldStart, QString()); !file.isEmpty())
        startedAgain(file);
}

void Lexikon::startWhenShown(const QString& file)
{
    m_heldStart = file;
}
