// The clipboard shortcuts of the three text fields.
#include "list/celltext.h"
#include "list/clipboard.h"
#include "list/explanation.h"
#include "shell/platform.h"
#include "ui/lexikon.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>
#include <functional>

namespace {

TextState stateOf(QTextEdit* area)
{
    const QTextCursor cursor = area->textCursor();
    return {explanationText(area), cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

TextState stateOf(QLineEdit* field)
{
    if (field->hasSelectedText())
        return {field->text(), field->selectionStart(), field->selectionLength()};
    return {field->text(), field->cursorPosition(), 0};
}

void select(QTextEdit* area, qsizetype start, qsizetype length)
{
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
}

void select(QLineEdit* field, qsizetype start, qsizetype length)
{
    if (length > 0)
        field->setSelection(int(start), int(length));
    else
        field->setCursorPosition(int(start));
}

// A text that the field's input rules forbid is reduced to what they allow
// (the year field keeps at most four digits).
QString allowedText(QLineEdit* field, QString text)
{
    if (const QValidator* validator = field->validator()) {
        int pos = 0;
        if (validator->validate(text, pos) == QValidator::Invalid) {
            QString kept;
            for (QChar c : text) {
                QString candidate = kept + c;
                if (validator->validate(candidate, pos) != QValidator::Invalid)
                    kept = candidate;
            }
            text = kept;
        }
    }
    if (field->maxLength() < text.size())
        text.truncate(field->maxLength());
    return text;
}

// Replaces the whole text, so that the field's text-change handling runs as
// for typing; returns the text the field then holds.
QString replaceText(QLineEdit* field, const QString& text)
{
    const QString allowed = allowedText(field, text);
    field->setText(allowed);
    return allowed;
}

QString replaceText(QTextEdit* area, const QString& text)
{
    area->setPlainText(text);
    return explanationText(area);
}

// How a field takes the shortcuts: the text fields know the caret keys, the
// cell editor does not; each has its own notice for an empty clipboard; the
// lexicon's fields take only pasted text the file can carry.
struct ShortcutRules {
    bool caretKeys = true;
    QString emptyClipboard = QStringLiteral("Kein Text zum Einfügen verfügbar.");
    std::function<QString(const QString&)> pasted = [](const QString& text) { return text; };
};

// Returns whether the field's text was replaced (a cut or a paste).
template <class Field>
bool apply(Field* target, const QString& key, QClipboard* clipboard, class Lexikon* window,
           const ShortcutRules& rules)
{
    const TextState state = stateOf(target);
    const char16_t k = key.size() == 1 ? key.at(0).toLower().unicode() : 0;
    if (k == 28 && rules.caretKeys) {
        select(target, 0, 0);
    } else if (k == 29 && rules.caretKeys) {
        select(target, state.text.size(), 0);
    } else if (k == u'a') {
        select(target, 0, state.text.size());
    } else if ((k == u'x' || k == u'v') && target->isReadOnly()) {
        return false; // a cut explanation: its text is not the entry's
    } else if (k == u'x') {
        clipboard->setText(state.text.mid(state.selectionStart, state.selectionLength));
        const TextState cut = cutSelection(state);
        const QString text = replaceText(target, cut.text);
        select(target, std::min(cut.selectionStart, text.size()), 0);
        return true;
    } else if (k == u'c') {
        clipboard->setText(state.text.mid(state.selectionStart, state.selectionLength));
    } else if (k == u'v') {
        const QMimeData* mime = clipboard->mimeData();
        if (!mime || !mime->hasText()) {
            window->hinweis(rules.emptyClipboard);
            return false;
        }
        const TextState pasted = pasteText(state, rules.pasted(clipboard->text()));
        const QString text = replaceText(target, pasted.text);
        const qsizetype start = std::min(pasted.selectionStart, text.size());
        select(target, start, std::min(pasted.selectionLength, text.size() - start));
        return true;
    }
    return false;
}

} // namespace

void Lexikon::Clipboardfunktionen(const QString& key, QTextEdit* area, QLineEdit* field)
{
    try {
        QClipboard* clipboard = QApplication::clipboard();
        if (!clipboard)
            return;
        ShortcutRules rules;
        if (area == EditField2) // the explanation takes no "#"
            rules.pasted = [](const QString& text) { return cellText(text, 1); };
        if (area)
            apply(area, key, clipboard, this, rules);
        else if (field)
            apply(field, key, clipboard, this, rules);
    } catch (...) {
        const std::optional<QString> areaText = area ? std::optional(explanationText(area)) : std::nullopt;
        const std::optional<QString> fieldText = field ? std::optional(field->text()) : std::nullopt;
        Fehlerbehandlung(clipboardErrorPlace(areaText, fieldText, key), std::current_exception());
    }
}

bool Lexikon::ListBox1_CellKeyDown(qint64 row, qint64 column, const QString& key)
{
    Q_UNUSED(row);
    guard(QStringLiteral("Lexikon/ListBox1/CellKeyDown"), Report::PlaceOnly, [&] {
        if (!platform().commandKeyDown())
            return;
        QClipboard* clipboard = QApplication::clipboard();
        if (m_cellEditor && clipboard) {
            ShortcutRules rules;
            rules.caretKeys = false;
            rules.emptyClipboard = QStringLiteral("Kein Text verfügbar");
            rules.pasted = [column](const QString& text) { return cellText(text, int(column)); };
            if (apply(m_cellEditor.data(), key, clipboard, this, rules))
                cellEditorEdited();
        }
        // Every shortcut marks the lexicon changed, whether or not it changed the cell.
        LexChanged = true;
    });
    return false;
}
