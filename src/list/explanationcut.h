#pragma once
// How much of an explanation the editor takes. QTextEdit lays out about a
// million characters, or fifty thousand lines, with word wrap in 0.2 to 0.3
// seconds; its time and memory grow with both. An explanation beyond that (a
// pasted file) is shown cut and read-only, and its entry keeps it whole.
#include <QString>
#include <QStringView>

struct ExplanationLimit {
    qsizetype characters = 0;
    qsizetype lines = 0;
};

// What the editor takes whole and editable.
inline constexpr ExplanationLimit kEditableExplanation{1'000'000, 50'000};
// How much of the beginning of a longer one it shows.
inline constexpr ExplanationLimit kShownOfLongExplanation{100'000, 2'000};

// The line that ends a cut explanation in the editor.
inline constexpr char16_t kCutNotice[] = u"… (gekürzt: die Erklärung ist zu lang, um sie hier zu bearbeiten)";

// Whether the editor takes the text whole. Reads no further than the limit.
bool fitsEditor(QStringView text, ExplanationLimit limit = kEditableExplanation);

// The beginning of the text within the limit, cut at a line end where one
// is near, and the cut notice on a line of its own.
QString cutExplanation(QStringView text, ExplanationLimit shown = kShownOfLongExplanation);
