#pragma once
#include <QString>

class QTextEdit;

// The editor's text exactly as typed: line breaks as "\n", and, unlike
// QTextEdit::toPlainText, no-break spaces kept.
QString explanationText(const QTextEdit* editor);
