#pragma once
// One interpreted GEDCOM date, and the calendar rules its interpretation checks against.
#include "gedcom/date_qualifier_codes.h"

#include <QString>
#include <QtGlobal>

// How a date text was understood.
enum drError : quint8 {
    dateCORRECT = 0, // interpreted
    dateY = 1,       // exactly "Y": the event happened, date unknown
    dateN = 2,       // exactly "N"
    dateERROR = 3,   // not interpretable
};

// A date as read from a GEDCOM date text. Unknown numbers are 0; a year before the common era is
// negative. A range (BET ... AND ...) keeps its second date in the `to` fields. The empty record is
// what an absent or "?" date gives.
struct RdateRecord {
    QString original; // the text as written in the file, without enclosing parentheses
    // The numbers are ordered so that they pack into 16 bytes, with the error and the qualifier's
    // code in the two bytes after the months: a file keeps one of these for every dated event. The
    // second year needs 32 bits: a two-digit year completed with the first date's century can pass
    // the 16-bit range (32,750-99 ends in 32,799).
    qint16 day = 0;
    qint16 month = 0;
    qint16 year = 0;
    qint16 toDay = 0;
    qint16 toMonth = 0;
    drError error : 2 = dateCORRECT;
    quint16 qualifierCode : 14 = 0;
    qint32 toYear = 0;

    // "", "ABT", "AFT", "BEF", "BET", "CAL", "EST", "?", or combinations like "BEF ABT".
    const QString &qualifier() const { return DateQualifierCodes::textOf(qualifierCode); }
    void setQualifier(const QString &text)
    {
        qualifierCode = DateQualifierCodes::codeOf(text) & (DateQualifierCodes::capacity - 1);
    }
    bool isCorrect() const { return error == dateCORRECT; }
    // A date phrase alone, such as "(illegible in the register)": read without error, but it names
    // no year, so it dates nothing.
    bool isPhrase() const { return error == dateCORRECT && year == 0 && !original.isEmpty(); }
    friend bool operator==(const RdateRecord &, const RdateRecord &) = default;
};

namespace DateRules {

// Years divisible by 4; from 1582 on, years divisible by 100 only when also divisible by 400,
// except in the Julian calendar, which keeps every fourth year.
bool isLeapYear(int year, bool julian = false);
// Day 0 stands for "unknown day" and is valid in every month; month 0 only allows day 0.
bool validDay(int day, int month, int year, bool julian = false);
// A year worked out from a date (with a qualifier's margin) as the model keeps it, in the 16 bits of
// a year: a margin at the edge of the range stops there instead of wrapping round to its other end.
inline qint16 keptYear(int year) { return qint16(qBound(-32768, year, 32767)); }
// The name of the value as the program writes it: "dateCORRECT", "dateY", "dateN", "dateERROR".
QString errorName(drError error);

} // namespace DateRules
