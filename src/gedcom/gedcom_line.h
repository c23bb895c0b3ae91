#pragma once
// One GEDCOM line split into its parts, and the normalised form in which the line store keeps it.
#include <QString>

#include "gedcom/store_line_view.h"

// A parsed line: level (-1 when corrupt), cross-reference id without "@", tag in capitals, value.
// The texts are views into the line that was parsed (or into `upperTag` when the tag had to be put in
// capitals), valid while that line is unchanged; take a copy (toString) to keep one.
struct Rgedcom_line {
    int level = 0;
    QStringView xref_id;
    QStringView tag;
    QStringView line_value;
    QString upperTag;

    void clear() { *this = Rgedcom_line(); } // level 0, everything else empty
};

namespace GedcomLine {

// How a line is written. A file has its level in decimal digits and pointers between "@" signs; in a
// GEDCOM 7 file (File7) "@VOID@" is a pointer to nothing, kept as written, and a value that starts
// with "@@" is text starting with one "@". The line store writes the level as one character whose
// code is 48 + level (":" for 10, ";" for 11, ... up to level 99) and its values as they were read,
// so a stored value is never unwrapped again.
enum class LineForm { File, File7, Stored };

// True for GEDCOM 7's pointer to nothing, as the store keeps it.
inline bool isVoidPointer(StoreLineView value) { return value == QLatin1StringView("@VOID@"); }

// Splits `raw` into `out`, whose views then point into `raw`.
// Returns 0 when the line is sound, otherwise the 1-based position where it is corrupt; `out.level`
// is then -1. A line of fewer than two characters is corrupt at position 1; a bad first character
// at position 3; a level above 99 at the position after its digits.
int ParseLine(QStringView raw, Rgedcom_line &out, LineForm form = LineForm::File);

// The store's level character for a level 0..99.
inline QChar levelCharacter(int level) { return QChar(char16_t(48 + level)); }

// The normalised stored form: level character, blank, tag, blank, xref, blank, value.
void normalise(const Rgedcom_line &line, QString &out);

// The level of a stored line (its first character's code minus 48); -1 for an empty line.
inline int storedLevel(StoreLineView stored) { return stored.isEmpty() ? -1 : stored.front() - 48; }

// The tag of a stored line: the word after the level character and its blank.
StoreLineView storedTag(StoreLineView stored);

// The stored text after the tag and its blank, untrimmed (xref, blank, value for a normalised line).
StoreLineView storedRest(StoreLineView stored);

} // namespace GedcomLine
