#pragma once
// What a cell may hold: only text the lexicon file can carry back.
#include <QString>

// The text with every "#" removed (the file's field separator) and, outside
// the explanation (column 1), every line break made a space.
QString cellText(const QString& text, int column);

// Whether a term would make its line read as a title line or as the end
// marker of the file.
bool termRefused(const QString& term);
