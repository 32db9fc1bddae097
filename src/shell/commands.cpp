// The timer, the load button and the commands that route to the store.
#include "shell/platform.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QFileInfo>

#include <QLabel>
#include <QPushButton>

void Lexikon::updateCount()
{
    // Drawn again only when the number changed.
    const QString count = QString::number(entries().count());
    if (Label2->text() == count && Label2->isVisible())
        return;
    Label2->setText(count);
    Label2->setVisible(true);
    Label2->repaint();
}

void Lexikon::Timer1_Action()
{
    guard(QStringLiteral("Lexikon/Timer1/Action"), Report::Failure, [&] {
        // The captions change only when the Option key changes.
        const bool option = platform().optionKeyDown();
        const QString loadCaption = option ? QStringLiteral("Lexikon hinzu") : QStringLiteral("Lexikon laden");
        if (PushButton1->text() != loadCaption) {
            PushButton1->setText(loadCaption);
            PushButton1->repaint();
            sichern->setText(option ? QStringLiteral("Sichern als") : QStringLiteral("Lexikon sichern"));
            sichern->repaint();
            update();
        }
        updateCount();
    });
}

void Lexikon::PushButton1_Action()
{
    if (PushButton1->text() == QStringLiteral("Lexikon laden"))
        LexikonOeffnen();
    else
        LexikonHinzufuegen();
}

void Lexikon::LexikonOeffnen()
{
    openLexicon(std::nullopt);
}

void Lexikon::openLexicon(const std::optional<QString>& file)
{
    // Unsaved changes are not replaced without a word.
    if (!changesMayGo())
        return;
    // LexikonDatei keeps naming the file whose rows are shown: a cancelled
    // dialog or a refused file leaves it as it was, so that a later save
    // neither asks where to save unchanged rows nor writes them over the
    // refused file.
    const std::optional<QString> previous = LexikonDatei;
    LexikonDatei = file;
    if (!LexikonLaden())
        LexikonDatei = previous;
}

void Lexikon::startedAgain(const QString& file)
{
    showNormal();
    raise();
    platform().bringToFront();
    if (file.isEmpty())
        return;
    if (!QFileInfo::exists(file)) {
        hinweis(QStringLiteral("Lexikon konnte nicht geöffnet werden"));
        return;
    }
    openLexicon(file);
}

void Lexikon::LexikonHinzufuegen()
{
    // The merge always asks for its file; the next save writes the lexicon
    // that was open before.
    const std::optional<QString> previous = LexikonDatei;
    LexikonDatei.reset();
    LexikonHinzu();
    LexikonDatei = previous;
}
