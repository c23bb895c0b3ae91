#pragma once
// Dates and places as a report writes them: month names, ordinal days and qualifier wordings of
// the report language, date/place templates with a shorter wording for a place just written, and
// places without the home country and state.
#include "gedcom/date_record.h"

#include <QString>

class Tglobals;
class TlanguageXlator;
struct ReventData;

class TdateXlator {
public:
    TdateXlator(const Tglobals &globals, const TlanguageXlator &rules) : m_g(globals), m_rules(rules) {}

    // The date in the report language; empty for a record that carries no date (dateY, dateN).
    QString show(const RdateRecord &date) const;
    // The date as a value inside a phrase that has its own words before it ("married on @MARR.DATE"):
    // the words a wording puts before a date by its precision ("on", "in") are left out.
    QString showInPhrase(const RdateRecord &date) const;
    // "12 MAR 1820", "MAR 1820", "1820"; empty for year 0.
    static QString showGEDCOMdate(int day, int month, int year);
    // showGEDCOMdate with its qualifier: "BET 3 MAR 1820 AND 5 MAR 1820", "ABT 1820" (CAL, EST too).
    static QString showGEDCOMperiod(const RdateRecord &date);

    // The month name of the report language; the number when the list has no name for it.
    QString monthName(int month) const;
    // The ordinal day ("12th"); the plain number when the list has no entry for it.
    QString ordinal(int day) const;
    // The year as written; a year before the common era through the BC wording, as a positive number.
    QString yearText(int year) const;
    // A date template ("DDD MMM YYYY") filled with what is not 0.
    QString fillTemplate(const QString &format, int day, int month, int year) const;

private:
    // How the file words a period that is read as BET, AFT or BEF: FROM a TO b, FROM a, TO b.
    enum class Span : quint8 { none, fromTo, from, to };
    static Span spanOf(const RdateRecord &date);
    // The year as the date's text writes it: a dual year keeps its form ("1720/21").
    QString writtenYear(const RdateRecord &date, int year) const;
    QString fillTemplate(const QString &format, int day, int month, const QString &year) const;
    QString plain(const RdateRecord &date) const;
    QString shown(const RdateRecord &date, bool inPhrase) const;
    // The form of a date wording (of a qualifier, or of none) for `date`. A wording may depend on
    // how exact the date is: exactly three forms, for a day, a month and a year, each holding the
    // date "@" and separated by "/" ("on @/in @/in @"). Anything else is one form, so a "/" in a
    // wording such as "@ (calc./est.)" stays text. `inPhrase` leaves out what such forms put
    // before the date.
    static QString wordingFor(const QString &wording, const RdateRecord &date, bool inPhrase);
    QString qualified(const RdateRecord &date, const QString &qualifier, bool inPhrase, Span span = Span::none) const;
    QString period(const RdateRecord &date, const QString &rest, bool inPhrase, const QString &wording) const;

    const Tglobals &m_g;
    const TlanguageXlator &m_rules;
};

// Dates and places of one report: remembers the place written last, so that the next event there
// uses the repeat wording ("there" in English).
class TdatePlaceWriter {
public:
    TdatePlaceWriter(const Tglobals &globals, const TlanguageXlator &rules) : m_g(globals), m_rules(rules), m_dates(globals, rules) {}

    // Place cleaned of doubled commas, translated by the current PLAC book, without the home country
    // (and its state).
    QString stripPlace(const QString &place) const;
    QString showDatePlace(const RdateRecord &date, const QString &place);
    QString showDatePlace(const ReventData *event);
    // As showDatePlace without the repeat wording; a place "?" counts as none.
    QString showDatePlaceAsIs(const RdateRecord &date, const QString &place);
    // The place alone (a baptism on the day of birth): the repeat wording when just written.
    QString showPlaceOnly(const QString &place);
    void resetLastPlace() { m_lastPlace.clear(); }
    // In HTML the place and the date are escaped before they go into their template.
    void setHtml(bool html) { m_html = html; }
    const QString &lastPlace() const { return m_lastPlace; }
    const TdateXlator &dates() const { return m_dates; }

private:
    QString combine(const QString &style, QString place, QString date) const;
    QString translatePlace(const QString &place) const;
    QString render(const RdateRecord &date, const QString &place, bool repeatWording);

    const Tglobals &m_g;
    const TlanguageXlator &m_rules;
    TdateXlator m_dates;
    QString m_lastPlace;
    bool m_html = false;
};

namespace DateFormats {
// The findings of a date format the date window refuses ("\"MMM\" -  ? YYYY ?"), separated by a
// blank; empty when the format holds everything it needs. A full format needs YYYY, MM and DD, a
// month format YYYY and MM.
QString findings(const QString &format, bool full);
// 32 ordinals, "0" + ending ... "31" + ending, with the lines of `irregular` that start with a
// number from 1 to 31 in their place ("1st", "22nd").
QStringList buildOrdinals(const QString &regular, const QStringList &irregular);
// What the date window shows of a list of ordinals: the most frequent ending among days 1 to 31
// ("th"), and the entries that do not end with it (every entry from 1 to 31 when that ending
// occurs 10 times or less).
QString regularEnding(const QStringList &ordinals);
QStringList irregularOrdinals(const QStringList &ordinals);
} // namespace DateFormats
