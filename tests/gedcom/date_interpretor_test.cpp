/*
 * Exercises TdateInterpretor::translate, which reads a free-form date text into an RdateRecord.
 * The record holds an error state, a qualifier, a day, month and year, a second date for ranges,
 * and the original text. Custom month words, qualifier words and replacements are appended to its
 * lists; the tests call setUp after adding words, and importFromStringlist runs it as well. Rows
 * are compared as printed records. Further tests cover DateRules' day checks, NumericDate, saving
 * and loading the parameter section, and agreement between the shortcut for common forms and the
 * full reading.
 */
#include "gedcom/date_interpretor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The record as one line, so a failing row shows every field at once.
std::string describe(const RdateRecord &r)
{
    // Prints the error name, the quoted qualifier and both dates as day.month.year. Comparing
    // these strings rather than the records makes a failing row show every field at once.
    return QStringLiteral("%1 q=\"%2\" %3.%4.%5 to %6.%7.%8")
        .arg(DateRules::errorName(r.error), r.qualifier())
        .arg(r.day)
        .arg(r.month)
        .arg(r.year)
        .arg(r.toDay)
        .arg(r.toMonth)
        .arg(r.toYear)
        .toStdString();
}

// Fields left out default to an empty qualifier and zeros. An error row with only its text and
// error therefore expects a result whose qualifier is empty and whose numbers are all zero.
struct DateRow {
    const char *text;
    drError error;
    const char *qualifier = "";
    int day = 0, month = 0, year = 0, toDay = 0, toMonth = 0, toYear = 0;
};

// Builds the record a row describes and renders it with describe, so the expected and the actual
// values go through the same formatting.
std::string expected(const DateRow &row)
{
    RdateRecord r;
    r.error = row.error;
    r.setQualifier(QString::fromUtf8(row.qualifier));
    r.day = qint16(row.day);
    r.month = qint16(row.month);
    r.year = qint16(row.year);
    r.toDay = row.toDay;
    r.toMonth = row.toMonth;
    r.toYear = row.toYear;
    return describe(r);
}

// Translates each row's text and compares the printed records. The trace carries the input text.
void checkRows(const TdateInterpretor &in, std::initializer_list<DateRow> rows)
{
    for (const DateRow &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(describe(in.translate(QString::fromUtf8(row.text))), expected(row));
    }
}

} // namespace

TEST(DateInterpretor, TranslatesEveryFormWithStandardWords)
{
    // The default interpreter knows only the standard words and reads numeric dates day first.
    const TdateInterpretor in;
    // A two-digit second year takes its century from the first year, so "BET 1850 AND 60" gives
    // 1850 to 1860, while "1850-5" fails. "ABT BET" keeps only BET. The Gregorian check accepts 29
    // FEB 1500 but rejects 1900 and 1851. A year above 32767 or a second year that is too large
    // makes the whole text an error.
    checkRows(in, {
        // Day, month, year and qualifiers
        {"ABT 12 JAN 1850", dateCORRECT, "ABT", 12, 1, 1850},
        {"12 JAN 1850", dateCORRECT, "", 12, 1, 1850},
        {"12 jan 1850", dateCORRECT, "", 12, 1, 1850},
        {"NOV 1850", dateCORRECT, "", 0, 11, 1850},
        {"1850", dateCORRECT, "", 0, 0, 1850},
        {"CAL 1850", dateCORRECT, "CAL", 0, 0, 1850},
        {"EST1850", dateCORRECT, "EST", 0, 0, 1850},
        {"(12 JAN 1850)", dateCORRECT, "", 12, 1, 1850},
        // Valid days
        {"31 APR 1850", dateERROR},
        {"30 APR 1850", dateCORRECT, "", 30, 4, 1850},
        {"29 FEB 1900", dateERROR},
        {"29 FEB 1600", dateCORRECT, "", 29, 2, 1600},
        {"29 FEB 1500", dateCORRECT, "", 29, 2, 1500},
        {"29 FEB 1851", dateERROR},
        {"32 JAN 1850", dateERROR},
        // Ranges with BET and any qualifier word between the dates
        {"BET 1850 AND 1860", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1860},
        {"BET 1860 AND 1850", dateERROR},
        {"BET 12 JAN 1850 AND 3 FEB 1851", dateCORRECT, "BET", 12, 1, 1850, 3, 2, 1851},
        {"BET ABT 1850 AND ABT 1860", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1860},
        {"BET 1850 AFT 1860", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1860},
        {"BET 1850 AND 60", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1860},
        {"BET 500 BC AND 400 BC", dateCORRECT, "BET", 0, 0, -500, 0, 0, -400},
        {"BET 1850", dateERROR},
        {"BET ABT 1860", dateERROR},
        {"BET AND 1860", dateERROR},
        {"BET ? AND 1860", dateERROR},
        {"ABT BET 1850 AND 1860", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1860},
        // Year, day and month ranges
        {"1850-60", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1860},
        {"1850/1899", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1899},
        {"1850.1860", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1860},
        {"1850-1840", dateERROR},
        {"1850-5", dateERROR},
        {"12-15 JAN 1850", dateCORRECT, "BET", 12, 1, 1850, 15, 1, 1850},
        {"30-1 FEB 1850", dateERROR},
        {"12-31 APR 1850", dateERROR},
        {"JAN/MAR 1850", dateCORRECT, "BET", 0, 1, 1850, 0, 3, 1850},
        {"JAN/FEB/MAR 1850", dateERROR},
        // Numeric dates (day first by default), a month with its year, a day joined to its month
        {"3-9-1900", dateCORRECT, "", 3, 9, 1900},
        {"3/9/1900", dateCORRECT, "", 3, 9, 1900},
        {"3.9.1900", dateCORRECT, "", 3, 9, 1900},
        {"31-4-1900", dateERROR},
        {"29-2-1900", dateERROR},
        {"3-13-1900", dateERROR},
        {"3-9-JAN", dateERROR},
        {"9-1900", dateCORRECT, "", 0, 9, 1900},
        {"13-1900", dateERROR},
        {"12-JAN 1850", dateCORRECT, "", 12, 1, 1850},
        // Question marks
        {"1850?", dateCORRECT, "?", 0, 0, 1850},
        {"1850 ?", dateCORRECT, "?", 0, 0, 1850},
        {"JAN 1850?", dateCORRECT, "?", 0, 1, 1850},
        {"12?", dateERROR},
        {"AFT 1850?", dateCORRECT, "AFT ?", 0, 0, 1850},
        // BC and AD
        {"500 BC", dateCORRECT, "", 0, 0, -500},
        {"JAN 500 BC", dateCORRECT, "", 0, 1, -500},
        {"1850 AD", dateERROR},
        {"JAN 1850 AD", dateCORRECT, "", 0, 1, 1850},
        {"BC 500", dateERROR},
        {"AD 1850", dateERROR},
        {"AND 1850", dateERROR},
        // Signs and combined qualifiers
        {"<1850", dateCORRECT, "BEF", 0, 0, 1850},
        {"> 12 JAN 1850", dateCORRECT, "AFT", 12, 1, 1850},
        {">ABT 1850", dateCORRECT, "AFT ABT", 0, 0, 1850},
        {"<<1850", dateCORRECT, "BEF BEF", 0, 0, 1850},
        {"<", dateERROR},
        {"<?", dateERROR},
        {"<XYZ", dateERROR},
        {"BEF ABT 1850", dateCORRECT, "BEF ABT", 0, 0, 1850},
        {"BEF AFT 1850", dateERROR},
        {"ABT ?", dateERROR},
        {"ABT Y", dateERROR},
        // Y, N, empty and plain errors
        {"Y", dateY},
        {"N", dateN},
        {"YES", dateERROR},
        {"", dateCORRECT},
        {"?", dateCORRECT},
        {"ABT", dateERROR},
        {"JAN", dateERROR},
        {"JAN 0", dateERROR},
        {"#1850", dateERROR},
        {"12 1850", dateERROR},
        // Numbers that do not fit the record
        {"32768", dateERROR},
        {"32767", dateCORRECT, "", 0, 0, 32767},
        {"JAN 99999999999999", dateERROR},
        {"99999999999999?", dateERROR},
        {"1850-99999", dateERROR},
        {"BET 1850 AND 40000", dateERROR},
    });
}

// The forms GEDCOM itself defines besides the plain date and its qualifiers.
TEST(DateInterpretor, ReadsGedcomPeriodsPhrasesDualYearsAndCalendars)
{
    // Uses the default interpreter for the GEDCOM forms: periods, INT phrases, dual years,
    // calendar escapes and BCE spellings.
    const TdateInterpretor in;
    // FROM alone becomes AFT and TO alone becomes BEF. A dual year counts only when its second
    // part is the next year, so 1696/97 gives 1697. 1696/98 stays a range on its own and fails
    // after a day and month. 12/13/1900 is read as a numeric date with month 13, so it fails. A
    // Julian date allows 29 FEB 1700, and the Hebrew, French and Roman escapes always fail.
    checkRows(in, {
        // Periods: from a to b is a range, from a is after a, to b is before b
        {"FROM 1779 TO 1787", dateCORRECT, "BET", 0, 0, 1779, 0, 0, 1787},
        {"from 12 jan 1779 to 3 feb 1787", dateCORRECT, "BET", 12, 1, 1779, 3, 2, 1787},
        {"FROM 1779", dateCORRECT, "AFT", 0, 0, 1779},
        {"TO 1787", dateCORRECT, "BEF", 0, 0, 1787},
        {"FROM ABT 1779", dateCORRECT, "AFT ABT", 0, 0, 1779},
        {"FROM 1 OCT 1779 TO 1787", dateCORRECT, "BET", 1, 10, 1779, 0, 0, 1787},
        {"FROM 1787 TO 1779", dateERROR},
        {"FROM 1779 TO", dateERROR},
        {"FROM TO 1787", dateERROR},
        {"FROM AFT 1779", dateERROR},
        {"TO", dateERROR},
        // Interpreted dates: the date before the phrase
        {"INT 1755 (from the age at death)", dateCORRECT, "", 0, 0, 1755},
        {"INT 12 JAN 1755 (age 80)", dateCORRECT, "", 12, 1, 1755},
        {"INT 1755", dateCORRECT, "", 0, 0, 1755},
        {"INT (from the age at death)", dateERROR},
        {"INT 1755 (unclosed", dateERROR},
        {"INT 31 APR 1755 (x)", dateERROR},
        // A phrase alone is a date without day, month and year; only at the top of a date text
        {"(date illegible in the register)", dateCORRECT},
        {"()", dateCORRECT},
        {"ABT (illegible)", dateERROR},
        {"BET (one) AND (two)", dateERROR},
        {"date illegible in the register", dateERROR},
        // Dual years read as the later (Gregorian) year; other year pairs remain ranges
        {"1 JAN 1696/97", dateCORRECT, "", 1, 1, 1697},
        {"JAN 1699/00", dateCORRECT, "", 0, 1, 1700},
        {"1696/97", dateCORRECT, "", 0, 0, 1697},
        {"29 FEB 1695/96", dateCORRECT, "", 29, 2, 1696},
        {"ABT 1696/97", dateCORRECT, "ABT", 0, 0, 1697},
        {"BET 1 JAN 1696/97 AND 1700", dateCORRECT, "BET", 1, 1, 1697, 0, 0, 1700},
        {"1 JAN 1696/98", dateERROR},
        {"15 SEP 1396/1397", dateCORRECT, "", 15, 9, 1397},
        {"15 SEP 1396/1398", dateERROR},
        {"1 JAN 1696/978", dateERROR},
        {"1696/98", dateCORRECT, "BET", 0, 0, 1696, 0, 0, 1698},
        {"1696/1697", dateCORRECT, "BET", 0, 0, 1696, 0, 0, 1697},
        {"12/13/1900", dateERROR}, // a numeric date, not the dual year 12/13
        // Julian and Gregorian dates keep their day, month and year; Julian leap years differ
        {"@#DJULIAN@ 1 JAN 1500", dateCORRECT, "", 1, 1, 1500},
        {"@#dgregorian@ 12 JAN 1850", dateCORRECT, "", 12, 1, 1850},
        {"@#DJULIAN@ 29 FEB 1700", dateCORRECT, "", 29, 2, 1700},
        {"@#DJULIAN@ 29-2-1700", dateCORRECT, "", 29, 2, 1700},
        {"29 FEB 1700", dateERROR},
        {"@#DGREGORIAN@ 29 FEB 1700", dateERROR},
        {"ABT @#DJULIAN@ 1500", dateCORRECT, "ABT", 0, 0, 1500},
        {"@#DJULIAN@ 11 FEB 1731/32", dateCORRECT, "", 11, 2, 1732},
        {"BET @#DJULIAN@ 1700 AND @#DGREGORIAN@ 1760", dateCORRECT, "BET", 0, 0, 1700, 0, 0, 1760},
        {"JULIAN 29 FEB 1700", dateCORRECT, "", 29, 2, 1700},
        {"GREGORIAN 1850", dateCORRECT, "", 0, 0, 1850},
        {"FROM JULIAN 1700 TO GREGORIAN 1760", dateCORRECT, "BET", 0, 0, 1700, 0, 0, 1760},
        {"@#DJULIAN@", dateERROR},
        {"@#DJULIAN 1500", dateERROR},
        {"JULIAN ABC", dateERROR},
        // Other calendars are not converted: their numbers are no Gregorian year
        {"@#DHEBREW@ 5600", dateERROR},
        {"@#DHEBREW@ 1 TSH 5600", dateERROR},
        {"@#DFRENCH R@ 1 VEND 11", dateERROR},
        {"@#DROMAN@ 1500", dateERROR},
        {"HEBREW 5600", dateERROR},
        {"ABT @#DHEBREW@ 5600", dateERROR},
        // Years before the common era in each spelling
        {"1500 BCE", dateCORRECT, "", 0, 0, -1500},
        {"500 B.C.", dateCORRECT, "", 0, 0, -500},
        {"JULIAN 15 MAR 44 BCE", dateCORRECT, "", 15, 3, -44},
        {"BET 500 BCE AND 400 BCE", dateCORRECT, "BET", 0, 0, -500, 0, 0, -400},
    });
    // Each keeps the text of the file for display.
    for (const char *text : {"FROM 1779 TO 1787", "INT 1755 (from the age at death)", "@#DJULIAN@ 1 JAN 1500",
                             "1 JAN 1696/97", "@#DHEBREW@ 5600"}) {
        // Each of these texts must come back unchanged in original, including the error case with
        // the Hebrew calendar.
        SCOPED_TRACE(text);
        EXPECT_EQ(in.translate(QString::fromUtf8(text)).original, QString::fromUtf8(text));
    }
    // A phrase standing alone loses its outer parentheses in original.
    EXPECT_EQ(in.translate(QStringLiteral("(date illegible in the register)")).original,
              QStringLiteral("date illegible in the register"));
}

TEST(DateInterpretor, CustomWordsComeBeforeGedcomKeywords)
{
    // TO=AFT is a custom qualifier that collides with the GEDCOM keyword TO.
    TdateInterpretor in;
    in.gedcomQualifiers.append({QStringLiteral("TO=AFT")});
    in.XlateDates.append({QStringLiteral("illegible=1850")});
    // setUp applies the new words; the rows then show "TO 1850" read as AFT, while "FROM ... TO
    // ..." still reads as a range.
    in.setUp();
    // The replacement illegible=1850 turns "(illegible)" into a year instead of leaving it a
    // phrase.
    checkRows(in, {
        {"TO 1850", dateCORRECT, "AFT", 0, 0, 1850},
        {"FROM 1779 TO 1787", dateCORRECT, "BET", 0, 0, 1779, 0, 0, 1787},
        // A replacement that makes a date of a phrase wins over the phrase
        {"(illegible)", dateCORRECT, "", 0, 0, 1850},
    });
}

TEST(DateInterpretor, OriginalKeepsTheFileTextWithoutParentheses)
{
    const TdateInterpretor in;
    // Outer parentheses are removed, but letter case and the rest of the text are kept.
    EXPECT_EQ(in.translate(QStringLiteral("(Dated in a letter)")).original, QStringLiteral("Dated in a letter"));
    EXPECT_EQ(in.translate(QStringLiteral("abt 12 Jan 1850")).original, QStringLiteral("abt 12 Jan 1850"));
    // A lone "?" leaves original empty, while an error keeps its text.
    EXPECT_EQ(in.translate(QStringLiteral("?")).original, QString());
    EXPECT_EQ(in.translate(QStringLiteral("BEF AFT 1850")).original, QStringLiteral("BEF AFT 1850"));
}

TEST(DateInterpretor, NumericDatesFollowTheDayMonthOrder)
{
    TdateInterpretor in;
    // With month first, "31-12-1900" has month 31 and fails, and "2.29.1600" gives 29 February.
    in.DayBeforeMonth = false;
    checkRows(in, {
        {"3-9-1900", dateCORRECT, "", 9, 3, 1900},
        {"12/31/1900", dateCORRECT, "", 31, 12, 1900},
        {"31-12-1900", dateERROR},
        {"2.29.1600", dateCORRECT, "", 29, 2, 1600},
        {"9-1900", dateCORRECT, "", 0, 9, 1900},
    });
}

TEST(DateInterpretor, CustomMonthsAndQualifiers)
{
    TdateInterpretor in;
    // Custom month names match in any case, so MÄRZ and märz both give March. Blanks around "="
    // are trimmed. The test expects ÉTÉ to give 0. JAN=FEB does not change the meaning of JAN,
    // FOO=BAR names no month, and "=MAR" has no name.
    in.gedcomMonths.append({QStringLiteral("März=MAR"), QStringLiteral("SEPT = SEP"), QStringLiteral("ÉTÉ=JUN"),
                            QStringLiteral("JAN=FEB"), QStringLiteral("FOO=BAR"), QStringLiteral("=MAR")});
    // CIRCA=UM points at another custom word, and "circa 1850" still reads as ABT. NIE=NEVER names
    // no standard qualifier, so QualifierOf gives an empty string and "NIE 1850" fails.
    in.gedcomQualifiers.append({QStringLiteral("um=ABT"), QStringLiteral("ZWISCHEN=BET"), QStringLiteral("ET=AND"),
                                QStringLiteral("V.CHR=BC"), QStringLiteral("CIRCA=UM"), QStringLiteral("NIE=NEVER")});
    // setUp must run after the lists change for MonthNumber and QualifierOf below to see the
    // custom words.
    in.setUp();
    EXPECT_EQ(in.MonthNumber(QStringLiteral("MÄRZ")), 3);
    EXPECT_EQ(in.MonthNumber(QStringLiteral("ÉTÉ")), 0);
    EXPECT_EQ(in.MonthNumber(QStringLiteral("FOO")), 0);
    EXPECT_EQ(in.QualifierOf(QStringLiteral("NIE")), QString());
    checkRows(in, {
        {"3 MÄRZ 1850", dateCORRECT, "", 3, 3, 1850},
        {"3 märz 1850", dateCORRECT, "", 3, 3, 1850},
        {"12 JAN 1850", dateCORRECT, "", 12, 1, 1850}, // standard codes keep their meaning
        {"UM 1850", dateCORRECT, "ABT", 0, 0, 1850},
        {"circa 1850", dateCORRECT, "ABT", 0, 0, 1850},
        {"ZWISCHEN 1850 ET 1860", dateCORRECT, "BET", 0, 0, 1850, 0, 0, 1860},
        // "ET" inside the month name SEPT does not split the range
        {"BET 3 SEPT 1850 ET 1860", dateCORRECT, "BET", 3, 9, 1850, 0, 0, 1860},
        {"500 V.CHR", dateCORRECT, "", 0, 0, -500},
        {"NIE 1850", dateERROR},
    });
}

// The standard month codes and qualifier words are known in any letter case, but only whole and
// only as the exact characters (a month must begin with a capital letter).
TEST(DateInterpretor, StandardWordsAreKnownWholeInAnyCase)
{
    // Only standard words are known here, so the table checks the built-in matching alone.
    const TdateInterpretor in;
    const struct {
        QStringView word;
        int month;
        const char *qualifier;
    } cases[] = {
        {u"JAN", 1, ""},  {u"Dec", 12, ""}, {u"MaY", 5, ""},   {u"jan", 0, ""},      {u"JA", 0, ""},
        {u"JANU", 0, ""}, {u"J", 0, ""},    {u"", 0, ""},      {u"AFT", 0, "AFT"},   {u"abt", 0, "ABT"},
        {u"Ad", 0, "AD"}, {u"bc", 0, "BC"}, {u"aNd", 0, "AND"}, {u"A", 0, ""},       {u"ANDX", 0, ""},
        {u"ES", 0, ""},   {QStringView(u"\0AD", 3), 0, ""},   {QStringView(u"AD\0", 3), 0, ""},
        {u"J\u00c4N", 0, ""},
    };
    // Each word is checked both as a month and as a qualifier. Prefixes, extensions, an embedded
    // NUL or a non-ASCII letter make a word unknown. "jan" gives no month, while "Dec" and "MaY"
    // do.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word.toString().toStdString());
        EXPECT_EQ(in.MonthNumber(c.word), c.month);
        // QualifierOf returns the standard spelling in capitals, so "abt" gives "ABT" and "Ad"
        // gives "AD".
        EXPECT_EQ(in.QualifierOf(c.word), QLatin1String(c.qualifier));
    }
}

TEST(DateInterpretor, ReplacementsFixDatesThatFailOtherwise)
{
    // Replacements take effect here without a call to setUp.
    TdateInterpretor in;
    // Added out of order: the list keeps them sorted, so "abt." is replaced before "abt".
    in.XlateDates.append({QStringLiteral("abt=ABT"), QStringLiteral("=ABT"), QStringLiteral("ca.=ABT"),
                          QStringLiteral("Januar=JAN"), QStringLiteral("unknown=?"), QStringLiteral("abt.=ABT")});
    // The search for each replacement is case-sensitive, so "Ca. 1850" fails. "unknown" becomes
    // "?", which reads as a correct date with qualifier "?" and no numbers. A text with no
    // matching replacement stays an error.
    checkRows(in, {
        {"ca. 1850", dateCORRECT, "ABT", 0, 0, 1850},
        {"abt. 1850", dateCORRECT, "ABT", 0, 0, 1850},
        {"Ca. 1850", dateERROR}, // FROM is searched with its letter case
        {"12 Januar 1850", dateCORRECT, "", 12, 1, 1850},
        {"(12 Januar 1850)", dateCORRECT, "", 12, 1, 1850},
        {"BET 1 Januar 1850 AND ca. 1860", dateCORRECT, "BET", 1, 1, 1850, 0, 0, 1860},
        {"unknown", dateCORRECT, "?"},
        {"Dated in a letter", dateERROR},
    });
    // A fixed date still shows the text of the file.
    EXPECT_EQ(in.translate(QStringLiteral("ca. 1850")).original, QStringLiteral("ca. 1850"));
    // The original keeps the unreplaced text and drops the outer parentheses.
    EXPECT_EQ(in.translate(QStringLiteral("(12 Januar 1850)")).original, QStringLiteral("12 Januar 1850"));
}

TEST(DateInterpretor, NestingAndLongTextsAreBounded)
{
    const TdateInterpretor in;
    // Four "<" signs nest as four BEF qualifiers, and the next row shows that a fifth one fails.
    // Nested BET ranges also fail.
    EXPECT_EQ(in.translate(QStringLiteral("<<<<1850")).qualifier(), QStringLiteral("BEF BEF BEF BEF"));
    checkRows(in, {{"<<<<<1850", dateERROR}, {"BET BET 1850 AND 1860 AND 1870", dateERROR}});

    // Each of these would recurse once per repetition, or search every split, if left unbounded.
    const QString texts[] = {
        QString(100000, u'<') + QStringLiteral("1850"),
        QStringLiteral("BET ").repeated(5000) + QStringLiteral("1850") + QStringLiteral(" AND 1860").repeated(5000),
        QStringLiteral("BEF ABT ").repeated(20000) + QStringLiteral("1850"),
        QStringLiteral("JAN/").repeated(20000) + QStringLiteral("JAN 1850"),
        QStringLiteral("1-").repeated(20000) + QStringLiteral("1850"),
        QStringLiteral("BET 1850 AND BET ").repeated(2000) + QStringLiteral("1850"),
    };
    // Every huge text must fail and keep its full text as original. They are built so that
    // unbounded recursion or trying every split point would make the test slow.
    for (const QString &text : texts) {
        SCOPED_TRACE(text.left(30).toStdString());
        const RdateRecord r = in.translate(text);
        EXPECT_EQ(r.error, dateERROR);
        EXPECT_EQ(r.original, text);
    }
}

TEST(DateInterpretor, NumericDate)
{
    // DayBeforeMonth is switched between the two calls on the same record, so a single translated
    // record is printed in both orders.
    TdateInterpretor in;
    struct Row {
        const char *text;
        const char *dayFirst;
        const char *monthFirst;
    };
    // NumericDate drops qualifiers, so "ABT 1900" gives "1900". BC gives a negative year. An empty
    // date gives "". An error or a Y record gives its original text.
    const Row rows[] = {
        {"3 SEP 1900", "3-9-1900", "9-3-1900"},
        {"SEP 1900", "9-1900", "9-1900"},
        {"ABT 1900", "1900", "1900"},
        {"500 BC", "-500", "-500"},
        {"", "", ""},
        {"Dated in a letter", "Dated in a letter", "Dated in a letter"},
        {"Y", "Y", "Y"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        const RdateRecord date = in.translate(QString::fromUtf8(row.text));
        in.DayBeforeMonth = true;
        EXPECT_EQ(in.NumericDate(date).toStdString(), row.dayFirst);
        in.DayBeforeMonth = false;
        EXPECT_EQ(in.NumericDate(date).toStdString(), row.monthFirst);
        // What NumericDate writes reads back as the same day, month and year.
        if (date.error == dateCORRECT && date.year > 0) {
            const RdateRecord back = in.translate(in.NumericDate(date));
            EXPECT_EQ(back.error, dateCORRECT);
            EXPECT_EQ(QList<int>({back.day, back.month, back.year}), QList<int>({date.day, date.month, date.year}));
        }
    }
}

TEST(DateRules, LeapYearsAndValidDays)
{
    struct Row {
        int day, month, year;
        bool valid;
    };
    // Day 0 and month 0 stand for unknown parts and are valid together. A day without a month,
    // month 13 and a negative day are invalid. 1500 and 1600 pass as leap years, but 1700 fails.
    const Row rows[] = {{29, 2, 1600, true}, {29, 2, 1500, true}, {29, 2, 1700, false}, {29, 2, 2000, true},
                        {29, 2, 1852, true}, {28, 2, 1851, true}, {29, 2, 1851, false}, {31, 12, 1, true},
                        {31, 11, 1, false},  {0, 0, 1850, true},  {1, 0, 1850, false},  {0, 13, 1850, false},
                        {-1, 1, 1850, false}, {0, 4, 1850, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1.%2.%3").arg(row.day).arg(row.month).arg(row.year).toStdString());
        EXPECT_EQ(DateRules::validDay(row.day, row.month, row.year), row.valid);
    }
    // The Julian calendar keeps every fourth year as a leap year.
    EXPECT_TRUE(DateRules::validDay(29, 2, 1700, true));
    EXPECT_FALSE(DateRules::validDay(29, 2, 1701, true));
}

TEST(DateInterpretor, ParameterSectionRoundTrip)
{
    TdateInterpretor saved;
    saved.gedcomMonths.append({QStringLiteral("MÄRZ=MAR"), QStringLiteral("JANUARI=JAN")});
    saved.gedcomQualifiers.append({QStringLiteral("UM=ABT"), QStringLiteral("TUSSEN=BET"), QStringLiteral("EN=AND")});
    saved.XlateDates.append({QStringLiteral("Dated in=ABT"), QStringLiteral("say \"x\", y=?")});
    saved.DayBeforeMonth = false;

    StringList file;
    file.add(QStringLiteral("[general]"));
    file.add(QStringLiteral("x=1"));
    // The section is appended after the lines already in the list.
    saved.saveToStringlist(file);
    file.add(QStringLiteral("[language]"));
    // Lists are written joined by commas. The XlateDates entries are each quoted, with inner
    // quotes doubled, while the word lists are written bare. An empty line ends the section.
    const QStringList expectedLines = {
        QStringLiteral("[date interpretation]"),
        QStringLiteral("gedcomQualifiers=UM=ABT,TUSSEN=BET,EN=AND"),
        QStringLiteral("gedcomMonths=MÄRZ=MAR,JANUARI=JAN"),
        QStringLiteral("dayBeforeMonth=0"),
        QStringLiteral("XlateDates=\"Dated in=ABT\",\"say \"\"x\"\", y=?\""),
        QString()};
    // mid(2, 6) skips the two [general] lines and takes the header, four keys and the empty line.
    EXPECT_EQ(file.toStringList().mid(2, 6), expectedLines);

    // The program hands the section's own lines to the interpreter.
    StringList section(file.toStringList().mid(3, 4));
    TdateInterpretor loaded;
    // false replaces the current settings instead of merging into them.
    loaded.importFromStringlist(section, false);
    EXPECT_EQ(loaded.gedcomMonths.toStringList(), saved.gedcomMonths.toStringList());
    EXPECT_EQ(loaded.gedcomQualifiers.toStringList(), saved.gedcomQualifiers.toStringList());
    EXPECT_EQ(loaded.XlateDates.toStringList(), saved.XlateDates.toStringList());
    EXPECT_FALSE(loaded.DayBeforeMonth);
    // setUp ran: the custom words work.
    EXPECT_EQ(loaded.translate(QStringLiteral("TUSSEN 3 MÄRZ 1850 EN 1860")).toYear, 1860);

    // Replacing with a section that lacks keys empties the lists and restores day-before-month.
    loaded.importFromStringlist(StringList(QStringList{QStringLiteral("gedcomMonths=,\"\", MEI=MAY")}), false);
    EXPECT_EQ(loaded.gedcomMonths.toStringList(), QStringList{QStringLiteral("MEI=MAY")});
    EXPECT_TRUE(loaded.gedcomQualifiers.isEmpty());
    EXPECT_TRUE(loaded.XlateDates.isEmpty());
    EXPECT_TRUE(loaded.DayBeforeMonth);
    EXPECT_EQ(loaded.translate(QStringLiteral("UM 1850")).error, dateERROR);

    // Merging adds what is missing and keeps the rest.
    loaded.importFromStringlist(section, true);
    EXPECT_EQ(loaded.gedcomMonths.toStringList(),
              (QStringList{QStringLiteral("MEI=MAY"), QStringLiteral("MÄRZ=MAR"), QStringLiteral("JANUARI=JAN")}));
    EXPECT_FALSE(loaded.DayBeforeMonth);

    // The replacements alone, as the date/place style window edits them.
    StringList other(QStringList{QStringLiteral("a=1"), QStringLiteral("XlateDates=old")});
    // loadXlate returns the replacements one per line, each line ending in a newline.
    EXPECT_EQ(loaded.loadXlate(section), QStringLiteral("Dated in=ABT\nsay \"x\", y=?\n"));
    // saveXlate overwrites the existing XlateDates key in place, so the list still has two lines.
    loaded.saveXlate(other);
    EXPECT_EQ(other.value(QStringLiteral("XlateDates")), section.value(QStringLiteral("XlateDates")));
    EXPECT_EQ(other.count(), 2);

    // Removes the header, its keys and the closing empty line, and leaves the lines around the
    // section.
    TdateInterpretor::clearFromStringList(file);
    EXPECT_EQ(file.toStringList(),
              (QStringList{QStringLiteral("[general]"), QStringLiteral("x=1"), QStringLiteral("[language]")}));
}

// The common forms are read by a shortcut. A custom word with a blank turns the shortcut off, so an
// interpretor with one reads every text the long way: both must agree on every field, whatever
// other custom words and replacements the settings hold.
TEST(DateInterpretor, ShortcutForCommonFormsAgreesWithTheFullReading)
{
    struct Settings {
        const char *name;
        QStringList months, qualifiers, replacements;
    };
    // The second set maps ABT and BET to months and FROM and INT to qualifiers, so custom words
    // shadow keywords. The last set holds a qualifier made of digits.
    const Settings settings[] = {
        {"standard words", {}, {}, {}},
        {"custom words that shadow keywords and months",
         {QStringLiteral("MAART=MAR"), QStringLiteral("ABT=APR"), QStringLiteral("BET=MAY")},
         {QStringLiteral("UM=ABT"), QStringLiteral("BEFORE=BEF"), QStringLiteral("FROM=AFT"), QStringLiteral("INT=ABT")},
         {}},
        {"English words and a replacement",
         {QStringLiteral("January=JAN"), QStringLiteral("May=MAY"), QStringLiteral("December=DEC")},
         {QStringLiteral("about=ABT"), QStringLiteral("and=AND"), QStringLiteral("between=BET"), QStringLiteral("TO=BEF")},
         {QStringLiteral("illegible=1850")}},
        {"a qualifier word of digits", {}, {QStringLiteral("18=ABT"), QStringLiteral("C.=ABT")}, {}},
    };
    const char *texts[] = {
        // Plain dates
        "1850", "0850", "0", "0000", "99999", "32768", " 1850 ", "JAN 1850", "MAART 1850", "ABT 1850",
        "12 JAN 1850", "1 JAN 1850", "01 JAN 1850", "0 JAN 1850", "31 FEB 1850", "29 FEB 1900", "29 FEB 1600",
        "45 JAN 1850", "123 JAN 1850", "12 JAN 185O", "12  JAN 1850", "12 jan 1850", "abt 1850", "UM 1850",
        "UM 12 JAN 1850", "ABT JAN 1850", "AFT 1850", "BEF 3 MAR 1850", "BEFORE 1850", "CAL 1850",
        "EST 1850", "EST 31 APR 1850", "AND 1850", "AD 1850", "BC 1850", "1850 BC", "JANUARY 1850",
        "JAN", "ABT", "ABT ABT 1850", "JAN JAN 1850", "12 1850", "1850 JAN", "JAN 1850 1851", "1850 1851",
        "ABT 12 JAN 1850 X", "12-JAN-1850", "JAN/MAR 1850", "(12 JAN 1850)", "1850?", "ABT1850", "FOO 1850",
        "A 1 JAN 1850", "12 XYZ 1850", "30 SEP 1850", "31 SEP 1850", "1 DEC 32767", "18 1850", "C. 1850", "12",
        "JAN 12", "1850 ", "1850  ", "\t1850",
        // Dual years
        "1 JAN 1696/97", "1696/97", "1699/00", "ABT 1696/97", "JAN 1696/1697", "1696/1697", "1696/98", "96/97",
        "1696/097", "29 FEB 1695/96", "29 FEB 1699/00", "12/13/1900", "12345/46", "1696/", "/97", "1696//97",
        // Ranges and periods
        "BET 1850 AND 1860", "BET 1860 AND 1850", "BET 1850 AND 60", "BET 12 JAN 1850 AND 3 FEB 1850",
        "BET 3 FEB 1850 AND 12 JAN 1850", "BET JAN 1850 AND 1850", "BET ABT 1850 AND 1860", "BET 1850 AND ABT 1860",
        "BET 1850 AND", "BET AND 1860", "BET 1850 AND 1860 AND 1870", "BET 1850 TO 1860", "BET 1850", "bet 1850 and 1860",
        "BET 1696/97 AND 1700", "BET 1850  AND 1860", "BETWEEN 1850 AND 1860", "BET 1850 AND 18 JAN 1860",
        "BET JAN 1850 AND MAY 1850", "BET 1850 AND 1850 BC", "BET 31 FEB 1850 AND 1860",
        "FROM 1850 TO 1860", "FROM 1860 TO 1850", "FROM 1850", "FROM ABT 1850", "FROM AFT 1850", "FROM 1850 TO",
        "FROM TO 1860", "FROM ABT 1850 TO EST 1860", "FROM 1850 TO 1860 TO 1870", "FROM 12 JAN 1850 TO 3 FEB 1850",
        "FROM 1850 TO 60", "FROM 1850 AND 1860", "from 1850 to 1860", "FROM BET 1850 AND 1860", "TO 1850",
        "TO ABT 1850", "TO BEF 1850", "TO", "FROM", "FROM 1850 TO ABT 1860",
        // Interpreted dates and phrases
        "INT 1850 (about then)", "INT 12 JAN 1850 (age 80)", "INT 1850", "INT ABT 1850 (x)", "INT 1850 (x",
        "INT 1850(x)", "INT 1850  (x)", "INT (x)", "INT 31 APR 1850 (x)", "INT BET 1850 AND 1860 (x)", "INT 1850 x)",
        "INT FROM 1850 TO 1860 (x)", "int 1850 (x)", "INT 1850 (a (b) c)", "INT 1850 ()",
        "(in the spring)", "(illegible)", "()", "(N)", "(y)", "(?)", "(?\?)", "(1850)", "(about 1850)", "(ABT 1850)",
        "(the 3rd)", "( spring )", "(spring", "spring)", "(in the spring) 1850",
        // Calendars and years before the common era
        "@#DJULIAN@ 1 JAN 1500", "#DJULIAN@ 1 JAN 1500", "@#DJULIAN@ 29 FEB 1700", "@#DGREGORIAN@ 29 FEB 1700",
        "@#dgregorian@ 12 JAN 1850", "@#DJULIAN@ 11 FEB 1731/32", "@#DJULIAN@ BET 1700 AND 1710",
        "@#DJULIAN@ FROM 29 FEB 1700 TO 1710", "@#DJULIAN@ INT 29 FEB 1700 (x)", "@#DJULIAN@  1500", "@#DJULIAN@",
        "@#DJULIAN@1500", "@#DHEBREW@ 5600", "@#DJULIAN 1500", "@#DJULIAN@ @#DJULIAN@ 1500", "ABT @#DJULIAN@ 1500",
        "JULIAN 29 FEB 1700", "1500 BCE", "500 B.C.", "BET 500 BCE AND 400 BCE",
    };
    for (const Settings &s : settings) {
        SCOPED_TRACE(s.name);
        TdateInterpretor quick;
        quick.gedcomMonths.append(s.months);
        quick.gedcomQualifiers.append(s.qualifiers);
        quick.XlateDates.append(s.replacements);
        quick.setUp();
        TdateInterpretor full;
        full.gedcomMonths.append(s.months);
        // "LATE SUMMER" contains a blank, which switches off the shortcut, so full always reads
        // the long way while quick can use it.
        full.gedcomMonths.append(QStringList{QStringLiteral("LATE SUMMER=AUG")});
        full.gedcomQualifiers.append(s.qualifiers);
        full.XlateDates.append(s.replacements);
        full.setUp();
        // Guards the comparison: if both took the same path, agreement below would prove nothing.
        ASSERT_FALSE(quick.hasWordsWithBlanks());
        ASSERT_TRUE(full.hasWordsWithBlanks());
        for (const char *text : texts) {
            SCOPED_TRACE(text);
            const RdateRecord a = quick.translate(QString::fromUtf8(text));
            const RdateRecord b = full.translate(QString::fromUtf8(text));
            // The printed form gives a readable difference. The record comparison after it checks
            // through RdateRecord's own operator==.
            EXPECT_EQ(describe(a), describe(b));
            EXPECT_EQ(a, b);
        }
    }
}
