#pragma once
// The user guide laid out on paper for the help document.
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>

// A4 with the guide's margins and room for the page number below the text.
void SetUpPaper(QPdfWriter& writer);

// The guide's Markdown in document, in its fonts and laid out on writer's paper; its
// pictures are found in folder.
void LoadGuide(QTextDocument& document, QPdfWriter& writer, const QString& markdown, const QString& folder);

// False, naming each on stderr, when a character of the document has no glyph in its
// font and would print as an empty box; guide names the file in the message.
bool EveryCharacterHasAGlyph(const QTextDocument& document, const char* guide);

// The first steps alone on their page, the other chapters following on; a picture narrow
// enough beside as much of the text after it as its height holds, a wider one alone at a
// size its labels can be read at; tables repeating their header row, and kept on one page
// when shorter than one; no heading at the foot of a page.
void LayOutGuide(QTextDocument& document);

// The page, counted from 0, on which y of the laid-out document lies.
int PageOf(const QTextDocument& document, qreal y);

// Every page of the laid-out document, with its number below the text.
void PrintPages(QTextDocument& document, QPdfWriter& writer);
