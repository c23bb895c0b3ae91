#pragma once
// The conditions of a FAM situation, one line each: "TAGS=VALUE" with VALUE "PRESENT", "ABSENT", words
// to find in the field, or a year ("1811", "<1811", ">1811") for a DATE field; "GEDCOM=<sources>",
// "PARTNER=PRESENT|ABSENT", "ACTIVE", "HUSB..."/"WIFE..." paths into a partner's record, and the
// tag-role lines "@MARR=_NMR", which always hold.
#include <QString>
#include <QStringView>

#include <functional>

class Tgedcom;
class TdateInterpretor;
class Tfamily;

namespace FamConditions {

// True when `word` (not empty) occurs in `text` as a whole: at its start or after a blank, and
// followed by a blank or the end.
bool containsWord(QStringView text, QStringView word);

// Splits a condition line at its first "=" into the tag path and the value, both trimmed.
void split(const QString &condition, QString &tags, QString &value);

struct Subject {
    const Tgedcom &store;
    const TdateInterpretor &dates;
    const Tfamily &family;
    QString sourceName;               // the GEDCOM file's source program, upper case; "?" when unnamed
    bool disregardActive = false;     // ACTIVE then holds without asking whether the family ended
    std::function<bool()> familyEnded; // asked for ACTIVE only
};

// Whether one condition line (upper case) holds for the subject's family.
bool holds(const QString &condition, const Subject &subject);

} // namespace FamConditions
