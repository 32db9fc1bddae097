// The explanation editor: write-back into the entry, the bold first line,
// its shortcut keys and its focus loss.
#include "list/explanation.h"

#include "list/celltext.h"
#include "list/explanationcut.h"
#include "list/undosteps.h"
#include "shell/platform.h"
#include "store/entrytable.h"
#include "ui/lexikon.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

QString explanationText(const QTextEdit* editor)
{
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void Lexikon::showExplanation(const QString& explanation)
{
    // An explanation too long for the editor is shown cut and read-only;
    // nothing of the cut text may ever reach the entry.
    m_explanationCut = !fitsEditor(explanation);
    const QString text = m_explanationCut ? cutExplanation(explanation) : explanation;
    if (EditField2->isReadOnly() != m_explanationCut) {
        EditField2->setReadOnly(m_explanationCut);
        if (m_cut) // the menu's cut and paste follow, with the focus staying here
            updateEditActions();
    }
    // Breaking lines at word boundaries costs time that grows with the square
    // of a paragraph's length; a paragraph far longer than any explanation
    // (a pasted file, a text without spaces) is broken anywhere instead, so
    // that selecting its row does not freeze the window.
    constexpr qsizetype kLongParagraph = 10000;
    qsizetype longest = 0;
    for (qsizetype start = 0; start < text.size() && longest <= kLongParagraph;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        longest = std::max(longest, (end < 0 ? text.size() : end) - start);
        start = end < 0 ? text.size() : end + 1;
    }
    {
        // The text goes in with its first line already bold, in one edit, so
        // that it is laid out once.
        QScopedValueRollback updating(m_updatingEditor, true);
        QTextDocument* document = EditField2->document();
        // The old text goes first: under the new line breaking it would be
        // laid out once more, which takes seconds for a long one.
        document->clear();
        EditField2->setWordWrapMode(longest > kLongParagraph ? QTextOption::WrapAnywhere
                                                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        QTextCharFormat plain;
        plain.setFontWeight(QFont::Normal);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        const qsizetype firstEnd = text.indexOf(QLatin1Char('\n'));
        cursor.setBlockCharFormat(plain);
        cursor.insertText(text.left(firstEnd), bold);
        if (firstEnd >= 0)
            cursor.insertText(text.mid(firstEnd), plain);
        cursor.endEditBlock();
        EditField2->moveCursor(QTextCursor::Start);
    }
    EditField2_TextChange();
}

void Lexikon::EditField2_TextChange()
{
    // The editor's own changes below (removing a "#", the bold first line)
    // are no new text.
    if (m_updatingEditor)
        return;
    if (m_explanationCut) {
        ErsteZeileHervorheben();
        return;
    }
    QScopedValueRollback updating(m_updatingEditor, true);
    guard(QStringLiteral("Lexikon/EditField2/TextChange"), Report::PlaceOnly, [&] {
        QString text = explanationText(EditField2);
        if (text.contains(QLatin1Char('#'))) {
            // Pasted or dropped text: the file cannot carry a "#".
            QTextCursor cursor(EditField2->document());
            for (qsizetype at = text.lastIndexOf(QLatin1Char('#')); at >= 0;
                 at = at > 0 ? text.lastIndexOf(QLatin1Char('#'), at - 1) : -1) {
                cursor.setPosition(int(at));
                cursor.deleteChar();
            }
            text = explanationText(EditField2);
        }
        const QString before = CellRow >= 0 && CellRow < entries().count() ? entries().cell(CellRow, 1) : text;
        if (text != before) {
            // Showing an entry writes back the same text; only the user's
            // changes differ from the entry and mark the lexicon changed.
            // Keystrokes without a pause between them are one step.
            pushChange(new ExplanationTyping(entries(), *this, CellRow, before, text, m_typingBurst));
            m_typingPause->start();
            LexChanged = true;
        }
        ErsteZeileHervorheben();
    });
}

void Lexikon::ErsteZeileHervorheben()
{
    QScopedValueRollback updating(m_updatingEditor, true);
    guard(QStringLiteral("Lexikon/ErsteZeileHervorheben"), Report::Failure, [&] {
        QFont font = EditField2->font();
        if (font.pixelSize() != 13) {
            font.setPixelSize(13);
            EditField2->setFont(font);
        }
        // The first line is the first block; a block already bold throughout
        // is left alone, so that a keystroke costs no new layout of it. The
        // editor's own cursor, and so the selection, is not touched.
        const QTextBlock first = EditField2->document()->firstBlock();
        bool bold = true;
        for (auto it = first.begin(); !it.atEnd() && bold; ++it)
            bold = it.fragment().charFormat().fontWeight() >= QFont::Bold;
        if (bold || first.length() <= 1)
            return;
        QTextCursor cursor(EditField2->document());
        cursor.setPosition(first.position());
        cursor.setPosition(first.position() + first.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(format);
    });
}

void Lexikon::EditField2_KeyDown(const QString& key)
{
    if (platform().commandKeyDown())
        Clipboardfunktionen(key, EditField2, nullptr);
}

void Lexikon::EditField2_LostFocus()
{
    guard(QStringLiteral("Lexikon/EditField2/LostFocus"), Report::PlaceOnly, [&] {
        if (m_explanationCut)
            return;
        const QString text = explanationText(EditField2);
        const QString before = CellRow >= 0 && CellRow < entries().count() ? entries().cell(CellRow, 1) : text;
        if (text.compare(before, Qt::CaseInsensitive) != 0) {
            pushChange(new ExplanationTyping(entries(), *this, CellRow, before, text, m_typingBurst));
            LexChanged = true;
        }
    });
    endTypingBurst();
}
