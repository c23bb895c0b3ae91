#pragma once
// Turns GEDCOM date texts into date records. Besides the standard month codes and qualifier words
// it knows user-defined month names (NAME=MON) and qualifier words (WORD=Q), and a list of text
// replacements (FROM=TO) tried when a date cannot be understood otherwise.
#include "gedcom/date_record.h"

#include "foundation/string_list.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class TdateInterpretor {
public:
    TdateInterpretor();

    // Custom month names, one per line: NAME=MON with MON a GEDCOM month code.
    StringList gedcomMonths;
    // Custom qualifier words, one per line: WORD=Q with Q one of the standard qualifier words.
    StringList gedcomQualifiers;
    // Text replacements FROM=TO, tried in this order. The list is sorted and ignores duplicates:
    // change its lines (add, setCommaText, setText) rather than assigning another list to it.
    StringList XlateDates;
    // How NumericDate writes, and numeric dates such as 3-9-1900 are read: day first when true.
    bool DayBeforeMonth = true;

    // The parameter section these settings are stored in.
    static QString sectionName(); // "date interpretation"
    // Reads the settings from the key=value lines of that section and calls setUp. Replacing, a
    // missing key gives an empty list (a missing "dayBeforeMonth" gives true); merging adds the
    // lines that are not there yet and takes "dayBeforeMonth" only when present.
    void importFromStringlist(const StringList &section, bool merge);
    // Appends the section: its header, the four keys and an empty line.
    void saveToStringlist(StringList &list) const;
    // Sets XlateDates from the "XlateDates" entry of `section`; returns them one per line.
    QString loadXlate(const StringList &section);
    // Writes XlateDates into the "XlateDates" entry of `section`, adding the entry when absent.
    void saveXlate(StringList &section) const;
    // Removes the section (header and lines up to the next header) from a parameter list.
    static void clearFromStringList(StringList &list);

    // Rebuilds the month and qualifier lookups from the standard words and the custom lists.
    // Call it after changing gedcomMonths or gedcomQualifiers.
    void setUp();

    // Interprets one date text. Never fails: what cannot be understood gives dateERROR with zero
    // numbers and the text kept in `original`.
    RdateRecord translate(const QString &text) const;

    // The date written with numbers: day-month-year (or month-day-year), month-year or the year
    // alone; empty without a year; the original text for a date that is not dateCORRECT.
    QString NumericDate(const RdateRecord &date) const;

    // 1 to 12 for a month code or custom month name (any letter case), 0 otherwise. Only words that
    // begin with a capital letter A to Z are looked up.
    int MonthNumber(QStringView word) const;
    // The standard qualifier word that `word` stands for (any letter case), or empty.
    QString QualifierOf(QStringView word) const;

    // True when a custom month name or qualifier word holds a blank or control character; without
    // one, a word never spans two parts of a date text.
    bool hasWordsWithBlanks() const { return m_wordsWithBlanks; }
    // True when every qualifier word is made of the letters A to Z alone and names no month: then
    // a text of plain dates holds no qualifier word but AND (BET 1850 AND JAN 1860).
    bool plainRangeWords() const { return m_plainRangeWords; }

    struct QualifierWord {
        QString word;      // in capitals
        QString qualifier; // one of the standard qualifier words
    };
    // Every known qualifier word in sorted order (the order range separators are tried in).
    const std::vector<QualifierWord> &qualifierWords() const { return m_qualifiers; }

    // The standard words.
    static const QStringList &standardMonths();     // "JAN" ... "DEC"
    static const QStringList &standardQualifiers(); // "AFT", "BEF", "ABT", "BET", "CAL", "EST", "AD", "BC", "AND"

private:
    void addQualifier(const QString &word, const QString &qualifier);

    QHash<QString, int> m_months; // month word in capitals -> 1..12
    std::vector<QualifierWord> m_qualifiers;
    QHash<QString, QString> m_qualifierOf; // word in capitals -> qualifier, first in sorted order
    bool m_wordsWithBlanks = false;
    bool m_plainRangeWords = true;
};
