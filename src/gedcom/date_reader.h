#pragma once
// The recursive reading of one date text for TdateInterpretor::translate. A reader lives for one
// translation: it bounds how deeply signs, qualifiers and ranges may nest and how many partial
// readings one text may cost, so that no text leads to a deep recursion or a long search.
#include "gedcom/date_record.h"

#include <QString>

class TdateInterpretor;

class DateReader {
public:
    explicit DateReader(const TdateInterpretor &interpretor) : m_in(interpretor) {}

    // A date text at nesting level `depth` (0 for the text of an event).
    RdateRecord translate(const QString &text, int depth = 0);

    // Deeper nesting than this ("<<<<<1850", "BET BET ... AND AND") is not a date.
    static constexpr int maxNesting = 4;
    // Partial readings allowed for one text, counting every nested translation.
    static constexpr int maxReadings = 200;

private:
    // The common forms without the search through every form (date_reader_quick.cpp): true when
    // `t` is one of them and `r` holds what the full search gives for it.
    bool quickRead(const QString &t, RdateRecord &r) const;
    // True for the text of a phrase in parentheses that the full search reads as no date at all.
    bool isPlainPhrase(const QString &t) const;
    RdateRecord interpret(const QString &t, int depth);
    RdateRecord sign(const QString &qualifier, const QString &rest, int depth);
    RdateRecord letterFirst(const QString &t, int depth);
    RdateRecord monthYear(const QString &t, bool allowMonthRange);
    RdateRecord monthRange(const QString &t);
    RdateRecord yearPart(int month, const QString &r);
    RdateRecord dayFirst(const QString &t);
    RdateRecord yearRange(int firstYear, const QString &rest);
    RdateRecord afterDaySeparator(int n, const QString &rest);
    RdateRecord dayWithMonth(int day, const QString &monthAndYear);
    RdateRecord qualifierFirst(const QString &t, int depth);
    RdateRecord qualified(const QString &q, const QString &rest, int depth);
    RdateRecord range(const QString &r, int depth);
    bool replaceTexts(const QString &text, QString &result) const;

    // The GEDCOM keyword forms (date_reader_keywords.cpp): periods, interpreted dates, calendars.
    RdateRecord keywordFirst(const QString &t, int depth);
    RdateRecord period(const QString &rest, int depth);
    RdateRecord interpretedDate(const QString &rest, int depth);
    RdateRecord escapedCalendar(const QString &t, int depth);
    RdateRecord inCalendar(bool julian, const QString &rest, int depth);
    bool beforeChrist(const QString &word) const;
    struct DualYear {
        int later = 0;        // 0 when there is none
        qsizetype length = 0; // of the "/97" part
    };
    static DualYear laterOfDualYear(int year, const QString &rest, bool fullYearToo);
    bool validDay(int day, int month, int year) const { return DateRules::validDay(day, month, year, m_julian); }

    const TdateInterpretor &m_in;
    int m_readings = 0;
    bool m_julian = false; // the text being read is a date of the Julian calendar
};
