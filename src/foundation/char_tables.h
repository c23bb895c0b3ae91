#pragma once
// Character tables for comparing and sorting texts without regard to accents and letter case.
// Built once on first use and never changed; indexed by Latin-1 code.
#include <QChar>
#include <QString>
#include <QStringView>

namespace CharTables {

// The kind of mark a Latin-1 letter carries (Ð, ð and ß count as grave; Ý, ý, Þ, þ as acute).
enum DiacriticKind {
    dkNone = 0,
    dkGrave = 1, // also cedilla
    dkAcute = 2,
    dkCircumflex = 3,
    dkTilde = 4,
    dkDiaeresis = 5,
    dkRing = 6,
    dkStroke = 7,
    dkLigature = 8,
};

// The capital plain letter a character sorts and searches as: "a" and "á" give "A", printable
// ASCII other than letters stays, tab gives a blank, everything else gives "?".
QChar foldChar(QChar c);
// foldChar applied to every character.
QString foldText(QStringView s);
DiacriticKind diacriticKind(QChar c);
// The character itself for codes 32 to 126, otherwise a null character.
QChar plainAscii(QChar c);
// The capital of "a" to "z"; every other character unchanged.
QChar capital(QChar c);

} // namespace CharTables
