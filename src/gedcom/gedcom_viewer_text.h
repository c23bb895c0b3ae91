#pragma once
// What the "Gedcom contents" window shows and edits, computed from the line store: the HTML page of a
// record, the entries of its line menu, an edited line and a record as plain text for the clipboard.
#include <QList>
#include <QString>

class Tgedcom;

namespace GedcomViewerText {

// The whole page for the record starting at `index` (0: the header).
QString pageHtml(const Tgedcom &store, int index);

struct LineEntry {
    int index;       // store index of the line
    QString caption; // two blanks per level, then the tag
    bool editable;   // false for the lines that hold the record structure (INDI, FAM, links)
};

// One entry per line of the record starting at `index`, up to the next empty line.
QList<LineEntry> lineEntries(const Tgedcom &store, int index);

// The caption of the edit dialog ("level tag") and the value it proposes.
QString editCaption(const Tgedcom &store, int index);
QString currentValue(const Tgedcom &store, int index);

// The stored line that replaces line `index` when the user enters `value`.
QString editedLine(const Tgedcom &store, int index, const QString &value);

// The record as GEDCOM-like text: per line level+1 blanks, the tag, a blank, the value, a line break.
QString recordText(const Tgedcom &store, int index);

} // namespace GedcomViewerText
