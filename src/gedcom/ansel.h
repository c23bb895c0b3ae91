#pragma once
// ANSEL, the character set of many older GEDCOM files: special letters 0xA1-0xCF and combining
// diacritics 0xE0-0xFA that stand before the letter they mark.
#include <QByteArrayView>
#include <QString>

namespace Ansel {

// Decodes one line of ANSEL bytes into `out` (replacing its contents). Bytes below 0x89 are taken as
// Windows-1252 (tabs become blanks). A special letter becomes its Windows-1252 character or an HTML
// entity; a diacritic with an ASCII letter after it becomes the composed Latin-1 letter or an entity
// from the diacritic's template; a diacritic before anything else becomes "?" followed by what comes
// next; unassigned bytes become "?".
void DecodeANSEL(QByteArrayView bytes, QString &out);

// Decodes one line of ANSEL bytes into Unicode without loss, for a file written in UTF-8: each
// special letter as its own character, each diacritic as the combining mark it stands for after the
// character it marks (composed where Unicode has the letter); bytes below 0xA1 as DecodeANSEL takes
// them, tabs kept. Only unassigned bytes become "?".
QString decodeToUnicode(QByteArrayView bytes);

// The text of a special-character byte 0xA1-0xCF, "?" for unassigned ones.
QString specialCharacter(uchar byte);

} // namespace Ansel
