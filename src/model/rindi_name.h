#pragma once
// The name parts of a person, filled from the NAME line of its record (Tindividual::ConstructName).
#include <QString>
#include <QtGlobal>

struct RindiName {
    qint32 gedcomRef = -1; // store index of the NAME line; -1 when the record has none
    QString givenNames;
    QString prefixes;
    QString surname;
    QString name3; // the part after the surname ("Jr", "III")
    QString nickName;
    QString sortName;  // "surname, prefixes; given names", empty parts and their separators left out
};
