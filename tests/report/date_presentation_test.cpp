/*
 * Tests the text made from date records and places. TdateXlator turns an RdateRecord into words
 * using the month names, formats and ordinals held in a Tglobals. TdatePlaceWriter joins a date
 * with a place, strips place parts, and switches to repeat wording. DateFormats checks format
 * templates and builds and splits ordinal lists. The fixture builds x on its own g and rules.
 * Tests change fields of g after x exists, and the results follow, so x reads g at each call
 * instead of keeping a copy.
 */
#include "report/date_presentation.h"

#include "report/language_rules.h"

#include "gedcom/date_interpretor.h"

#include "settings/globals.h"

#include <gtest/gtest.h>

namespace {

// Builds a record from numbers. A zero day or month means that part is unknown, and the to-fields
// hold the end of a BET range. A negative year is a BC year, so -44 shows as "44 BC". Day, month
// and year are narrowed to qint16.
RdateRecord date(const char *qualifier, int day, int month, int year, int toDay = 0, int toMonth = 0, int toYear = 0)
{
    RdateRecord d;
    d.original = QStringLiteral("x");
    d.setQualifier(QString::fromLatin1(qualifier));
    d.day = qint16(day);
    d.month = qint16(month);
    d.year = qint16(year);
    d.toDay = toDay;
    d.toMonth = toMonth;
    d.toYear = toYear;
    return d;
}

class DatePresentationTest : public ::testing::Test {
protected:
    DatePresentationTest()
    {
        // Index 0 is empty so that month numbers 1 to 12 index the list directly. A month outside
        // the list, such as 14, is written as its number: "14 1820".
        g.showMonth = QStringList{QString(), QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                  QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"),
                                  QStringLiteral("Aug"), QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"),
                                  QStringLiteral("Dec")};
    }
    Tglobals g;
    TlanguageXlator rules;
    // x is declared after g and rules because its initializer takes both, and members are built in
    // declaration order.
    TdateXlator x{g, rules};
};

TEST_F(DatePresentationTest, BuiltInFormats)
{
    struct Row {
        const char *name;
        RdateRecord d;
        const char *want;
    } rows[] = {
        {"full date", date("", 12, 3, 1820), "12 Mar 1820"},
        {"month and year", date("", 0, 3, 1820), "Mar 1820"},
        {"year only", date("", 0, 0, 1820), "1820"},
        {"about", date("ABT", 0, 0, 1820), "ABT 1820"},
        {"calculated", date("CAL", 0, 5, 1820), "May 1820 (CAL)"},
        {"two qualifiers end", date("BEF ABT", 0, 0, 1820), "BEF ABT 1820"},
        {"doubtful", date("BEF ?", 0, 0, 1820), "BEF 1820 (?)"},
        {"BET same month", date("BET", 3, 3, 1820, 5, 3, 1820), "BET 3 AND 5 Mar 1820"},
        {"BET same month without start day", date("BET", 0, 3, 1820, 5, 3, 1820), "BET Mar AND 5 Mar 1820"},
        {"BET months of one year", date("BET", 0, 3, 1820, 0, 5, 1820), "BET Mar AND May 1820"},
        {"BET days in two months", date("BET", 3, 3, 1820, 5, 5, 1820), "BET 3 Mar AND 5 May 1820"},
        {"BET day to month", date("BET", 3, 3, 1820, 0, 5, 1820), "3 Mar/May 1820"},
        {"BET years", date("BET", 0, 0, 1820, 0, 0, 1830), "BET 1820 AND 1830"},
        {"BC year", date("", 0, 0, -44), "44 BC"},
        {"BC month date", date("ABT", 15, 3, -44), "ABT 15 Mar 44 BC"},
        {"month out of range", date("", 0, 14, 1820), "14 1820"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(x.show(row.d), QString::fromLatin1(row.want));
    }
    // An error record is shown from its original text instead of its numbers. With dateERROR, some
    // "@" and "#" signs become "?"; with dateY, the text is empty.
    RdateRecord broken = date("", 0, 0, 0);
    broken.error = dateERROR;
    broken.original = QStringLiteral("x@y#1 @ #2");
    EXPECT_EQ(x.show(broken), QStringLiteral("x?y?1 @ #2")); // the first "@", then the first "#"
    broken.error = dateY;
    EXPECT_EQ(x.show(broken), QString());
    // showGEDCOMperiod is static and writes GEDCOM again, with upper-case months. EST comes out as
    // ABT.
    EXPECT_EQ(TdateXlator::showGEDCOMperiod(date("BET", 3, 3, 1820, 0, 0, 1830)), QStringLiteral("BET 3 MAR 1820 AND 1830"));
    EXPECT_EQ(TdateXlator::showGEDCOMperiod(date("EST", 0, 0, 1820)), QStringLiteral("ABT 1820"));
}

// A date may be worded by how exact it is ("on" a day, "in" a month or year); the qualified dates
// "about", "between" ... have their own wording.
TEST_F(DatePresentationTest, WordingOfAnUnqualifiedDateByItsPrecision)
{
    struct Row {
        const char *format;
        RdateRecord d;
        const char *want;
    } rows[] = {
        {"on @/in @/in @", date("", 12, 3, 1820), "on 12 Mar 1820"},
        {"on @/in @/in @", date("", 0, 3, 1820), "in Mar 1820"},
        {"on @/in @/in @", date("", 0, 0, 1820), "in 1820"},
        {"on @/in @/in @", date("ABT", 12, 3, 1820), "ABT 12 Mar 1820"},
        {"on @/in @/in @", date("BET", 3, 3, 1820, 5, 3, 1820), "BET 3 AND 5 Mar 1820"},
        {"on @ (calc.)/in @ (calc.)/in @ (calc.)", date("CAL", 0, 0, 1820), "in 1820 (calc.)"}, // a qualifier's too
        {"on @ (calc.)/in @ (calc.)/in @ (calc.)", date("CAL", 2, 5, 1820), "on 2 May 1820 (calc.)"},
        {"@", date("", 12, 3, 1820), "12 Mar 1820"},
        // Not three forms each holding the date: one form, "/" and all.
        {"@ (calc./est.)", date("CAL", 0, 0, 1820), "1820 (calc./est.)"},
        {"on @/in @", date("", 0, 0, 1820), "on 1820/in @"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.format);
        // Both formats get the same value, so one table covers plain and CAL dates. A format of
        // three "/"-separated forms is chosen by precision: day, month, or year. For example, 0 0
        // 1820 is year-only, so the third form "in @" gives "in 1820".
        g.BLANKdateFormat = g.CALdateFormat = QString::fromLatin1(row.format);
        EXPECT_EQ(x.show(row.d), QString::fromLatin1(row.want));
    }
}

// A date inside a phrase ("married on @MARR.DATE") leaves out the words its precision puts before it.
TEST_F(DatePresentationTest, DateInAPhraseHasNoPreposition)
{
    g.BLANKdateFormat = QStringLiteral("on @/in @/in @");
    g.CALdateFormat = QStringLiteral("on @ (calc.)/in @ (calc.)/in @ (calc.)");
    g.ABTdateFormat = QStringLiteral("about @");
    // In a phrase the preposition is dropped, but a qualifier keeps its own words. CAL keeps
    // "(calc.)", and ABT keeps "about".
    EXPECT_EQ(x.showInPhrase(date("", 12, 3, 1820)), QStringLiteral("12 Mar 1820"));
    EXPECT_EQ(x.showInPhrase(date("", 0, 0, 1820)), QStringLiteral("1820"));
    EXPECT_EQ(x.showInPhrase(date("CAL", 0, 3, 1820)), QStringLiteral("Mar 1820 (calc.)"));
    EXPECT_EQ(x.showInPhrase(date("ABT", 0, 0, 1820)), QStringLiteral("about 1820"));
}

// A date phrase is written as the file has it, in its parentheses, never dropped; an interpreted
// date keeps the phrase that explains it after the date.
TEST_F(DatePresentationTest, DatePhrasesAreShownAsWritten)
{
    g.BLANKdateFormat = QStringLiteral("on @/in @/in @");
    g.ABTdateFormat = QStringLiteral("about @");
    // translate parses GEDCOM date text into a record. An INT date keeps its parenthesised phrase
    // after the interpreted date, and a bare phrase is shown alone.
    const TdateInterpretor in;
    const struct Row {
        const char *text;
        const char *want;
    } rows[] = {
        {"(in the spring of the flood year)", "(in the spring of the flood year)"},
        {"(Dated in a letter)", "(Dated in a letter)"}, // not "born Dated in a letter"
        {"INT 1880 (per family letter)", "in 1880 (per family letter)"},
        {"int 12 MAR 1880 (From A Letter)", "on 12 Mar 1880 (From A Letter)"},
        {"INT ABT 1880 (guessed)", "about 1880 (guessed)"},
        {"INT 1880", "in 1880"},
        {"(@ home)", "(? home)"}, // no placeholder sign reaches a phrase
    };
    for (const Row &row : rows)
        EXPECT_EQ(x.show(in.translate(QString::fromLatin1(row.text))), QString::fromLatin1(row.want)) << row.text;
    // With no place the phrase still makes the event's date, so the sentence stays.
    TdatePlaceWriter writer(g, rules);
    // With an empty place the "@D" style is used, so a date made only of a phrase still yields the
    // phrase.
    g.dateNoPlaceStyle = QStringLiteral("@D");
    EXPECT_EQ(writer.showDatePlace(in.translate(QStringLiteral("(in the spring)")), QString()), QStringLiteral("(in the spring)"));
}

// Dual years keep their form, FROM/TO periods their wording when the language has one (and the
// BET, AFT and BEF wording when it has none); a date of an unconverted calendar is written as is.
TEST_F(DatePresentationTest, DualYearsPeriodsAndCalendarsAsWritten)
{
    g.BETdateFormat = QStringLiteral("between @ and @");
    g.AFTdateFormat = QStringLiteral("after @");
    g.BEFdateFormat = QStringLiteral("before @");
    g.ABTdateFormat = QStringLiteral("about @");
    const TdateInterpretor in;
    const struct Row {
        const char *text;
        const char *worded;  // with the period wordings
        const char *without; // a language without them
    } rows[] = {
        {"12 MAR 1720/21", "12 Mar 1720/21", "12 Mar 1720/21"},
        {"MAR 1720/21", "Mar 1720/21", "Mar 1720/21"},
        {"1720/21", "1720/21", "1720/21"},
        {"ABT 1720/21", "about 1720/21", "about 1720/21"},
        {"15 SEP 1396/1397", "15 Sep 1396/1397", "15 Sep 1396/1397"},
        {"1396/1397", "between 1396 and 1397", "between 1396 and 1397"}, // a range of years
        {"1850/60", "between 1850 and 1860", "between 1850 and 1860"},
        {"FROM 1880 TO 1885", "from 1880 to 1885", "between 1880 and 1885"},
        {"from 3 MAR 1880 to 5 MAR 1880", "from 3 to 5 Mar 1880", "between 3 and 5 Mar 1880"},
        {"FROM 12 MAR 1720/21 TO 1730", "from 12 Mar 1720/21 to 1730", "between 12 Mar 1720/21 and 1730"},
        {"FROM 1820", "from 1820", "after 1820"},
        {"FROM ABT 1820", "from about 1820", "after about 1820"},
        {"TO 1830", "until 1830", "before 1830"},
        {"BET 1880 AND 1885", "between 1880 and 1885", "between 1880 and 1885"},
        {"AFT 1820", "after 1820", "after 1820"},
        {"@#DHEBREW@ 5 TSH 5600", "@#DHEBREW@ 5 TSH 5600", "@#DHEBREW@ 5 TSH 5600"},
        {"@#DJULIAN@ 1 JAN 1500", "1 Jan 1500", "1 Jan 1500"},
        {"3 @ noon", "3 ? noon", "3 ? noon"}, // other unread dates as before
    };
    // Each row runs twice. With FROM, TO and FROMTO formats empty, a FROM...TO period is worded
    // through the BET format, FROM through AFT, and TO through BEF.
    for (bool worded : {true, false}) {
        g.FROMTOdateFormat = worded ? QStringLiteral("from @ to @") : QString();
        g.FROMdateFormat = worded ? QStringLiteral("from @") : QString();
        g.TOdateFormat = worded ? QStringLiteral("until @") : QString();
        for (const Row &row : rows)
            EXPECT_EQ(x.show(in.translate(QString::fromLatin1(row.text))), QString::fromLatin1(worded ? row.worded : row.without))
                << row.text << (worded ? " worded" : " without");
    }
}

TEST_F(DatePresentationTest, LanguageTemplatesAndOrdinals)
{
    g.fullDateFormat = QStringLiteral("the DDD of MMM YYYY");
    g.partDateFormat = QStringLiteral("MMM YYYY");
    g.ABTdateFormat = QStringLiteral("about @");
    g.BETdateFormat = QStringLiteral("between @ and @");
    g.BCdateFormat = QStringLiteral("@ before Christ");
    // "Nth" gives every day its number followed by "th". An override that starts with a number
    // replaces the entry for that day, so 22 becomes "22nd", while "x3rd" is ignored.
    g.ordinals = DateFormats::buildOrdinals(QStringLiteral("Nth"), {QStringLiteral("1st"), QStringLiteral("2nd"),
                                                                    QStringLiteral("22nd"), QStringLiteral("x3rd")});
    EXPECT_EQ(g.ordinals[22], QStringLiteral("22nd"));
    EXPECT_EQ(g.ordinals[3], QStringLiteral("3th")); // a line that does not start with a number is no override
    struct Row {
        const char *name;
        RdateRecord d;
        const char *want;
    } rows[] = {
        {"ordinal", date("", 12, 3, 1820), "the 12th of Mar 1820"},
        {"irregular ordinal", date("ABT", 22, 3, 1820), "about the 22nd of Mar 1820"},
        {"start without its year", date("BET", 0, 3, 1820, 0, 5, 1820), "between Mar and May 1820"},
        {"start day without its year", date("BET", 3, 3, 1820, 5, 5, 1820), "between the 3th of Mar and the 5th of May 1820"},
        {"BC through its wording", date("ABT", 0, 0, -44), "about 44 before Christ"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(x.show(row.d), QString::fromLatin1(row.want));
    }
    // With no ordinals, the day is written as a plain number inside the template.
    g.ordinals.clear(); // a damaged list gives plain numbers
    EXPECT_EQ(x.show(date("", 12, 3, 1820)), QStringLiteral("the 12 of Mar 1820"));
    g.showMonth = QStringList{QString(), QStringLiteral("Jan")};
    // Only Jan is left in the month list, so March falls outside it and is written as "3".
    EXPECT_EQ(x.show(date("", 0, 3, 1820)), QStringLiteral("3 1820"));
}

TEST_F(DatePresentationTest, StripPlace)
{
    TdatePlaceWriter w(g, rules); // built-in lists: NL,NLD dropped, and the state with NL
    struct Row {
        const char *place, *want;
    } rows[] = {
        {"Delft, Zuid-Holland, NL", "Delft"},
        {"Delft, Zuid-Holland, NLD", "Delft, Zuid-Holland"},
        {"Delft, NL", "Delft"},
        {"NL", "NL"},
        {",Delft,, ,Zuid-Holland, nl, ", "Delft"},
        {"Leeds, England", "Leeds, England"},
    };
    // Parts are split on commas, empty or blank parts are dropped, and countries match regardless
    // of case. A suppressed country alone, as in "NL", is kept, because otherwise nothing would
    // remain.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.place);
        EXPECT_EQ(w.stripPlace(QString::fromLatin1(row.place)), QString::fromLatin1(row.want));
    }
    g.supprCountries.clear();
    // With no suppressed countries, "Delft,,NL," loses its empty parts and comes back as
    // "Delft,NL".
    EXPECT_EQ(w.stripPlace(QStringLiteral("Delft,,NL,")), QStringLiteral("Delft,NL"));

    // The current place dictionary replaces "Den Haag" even when it is followed by a parenthesised
    // part. The output separator becomes ", ", and NL is kept until it is suppressed.
    Tbook &book = g.PLACdictionaries.add(Tbook{QStringLiteral("english"), {}, true});
    book.lines.add(QStringLiteral("Den Haag=The Hague"));
    g.PLACdictionaries.SetCurrent(QStringLiteral("english"));
    EXPECT_EQ(w.stripPlace(QStringLiteral("Den Haag (Zuid-Holland),NL")), QStringLiteral("The Hague (Zuid-Holland), NL"));
    g.supprCountries = QStringList{QStringLiteral("NL")};
    EXPECT_EQ(w.stripPlace(QStringLiteral("Den Haag (Zuid-Holland), NL")), QStringLiteral("The Hague (Zuid-Holland)"));
}

TEST_F(DatePresentationTest, EmptyCountryListIsReadBackEmpty)
{
    // Both an empty value and a quoted empty string load as lists whose joined text is empty.
    g.loadSection(QStringLiteral("dates/places"), {QStringLiteral("SupprCountries="), QStringLiteral("SupprStates=\"\"")});
    EXPECT_TRUE(g.supprCountries.join(QString()).isEmpty());
    EXPECT_TRUE(g.supprStates.join(QString()).isEmpty());
}

TEST_F(DatePresentationTest, RepeatSequenceWithinOneReport)
{
    g.datePlaceStyle = QStringLiteral("@D in @P");
    g.dateNoPlaceStyle = QStringLiteral("@D");
    g.NoDatePlaceStyle = QStringLiteral("in @P");
    g.repeatDatePlace = QStringLiteral("@D there");
    g.repeatNoDatePlace = QStringLiteral("there");
    // The writer remembers the last place it wrote. The same place again, even written "Delft"
    // instead of "Delft, NL", gets the repeat wording.
    TdatePlaceWriter w(g, rules);
    const RdateRecord none;
    EXPECT_EQ(w.showDatePlace(date("", 0, 0, 1820), QStringLiteral("Delft, NL")), QStringLiteral("1820 in Delft"));
    EXPECT_EQ(w.showDatePlace(date("", 0, 0, 1821), QStringLiteral("Delft")), QStringLiteral("1821 there"));
    EXPECT_EQ(w.showPlaceOnly(QStringLiteral("Delft")), QStringLiteral("there"));
    // showDatePlaceAsIs ignores repetition. A place of "?" counts as no place, so only the date is
    // written.
    EXPECT_EQ(w.showDatePlaceAsIs(date("", 0, 0, 1822), QStringLiteral("Delft")), QStringLiteral("1822 in Delft"));
    EXPECT_EQ(w.showDatePlaceAsIs(date("", 0, 0, 1822), QStringLiteral("?")), QStringLiteral("1822"));
    EXPECT_EQ(w.showDatePlace(none, QStringLiteral("Leiden")), QStringLiteral("in Leiden"));
    // A place without a date repeats as well. The first "Leiden" is written out, the second
    // becomes "there".
    EXPECT_EQ(w.showDatePlace(none, QStringLiteral("Leiden")), QStringLiteral("there"));
    EXPECT_EQ(w.showDatePlace(none, QString()), QString());
    EXPECT_EQ(w.showDatePlace(nullptr), QString());
    // The place is not searched for the date's placeholder.
    EXPECT_EQ(w.showDatePlace(date("", 0, 0, 1820), QStringLiteral("Farm @D")), QStringLiteral("1820 in Farm @D"));
    g.datePlaceStyle = QStringLiteral("@P, @D");
    EXPECT_EQ(w.showDatePlace(date("", 0, 0, 1820), QStringLiteral("@D Farm")), QStringLiteral("@D Farm, 1820"));
}

TEST(DateFormats, Findings)
{
    // An empty result means the format is acceptable. With true, "MMM" lacks both a year and a day
    // part, and both are reported.
    EXPECT_EQ(DateFormats::findings(QStringLiteral("DD MMM YYYY"), true), QString());
    EXPECT_EQ(DateFormats::findings(QStringLiteral("MMM"), true),
              QStringLiteral("\"MMM\" -  ? YYYY ? \"MMM\" -  ? DD ?"));
    EXPECT_EQ(DateFormats::findings(QStringLiteral("MMM YYYY"), false), QString());
}

TEST(DateFormats, TheDateWindowShowsTheRegularEndingAndTheIrregularOnes)
{
    const QStringList english = DateFormats::buildOrdinals(
        QStringLiteral("Nth"), {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"), QStringLiteral("21st"),
                                QStringLiteral("22nd"), QStringLiteral("23rd"), QStringLiteral("31st")});
    // The regular ending is the one most entries share. The irregular list holds the entries that
    // differ from number plus that ending.
    EXPECT_EQ(DateFormats::regularEnding(english), QStringLiteral("th"));
    EXPECT_EQ(DateFormats::irregularOrdinals(english).join(u','), QStringLiteral("1st,2nd,3rd,21st,22nd,23rd,31st"));
    // Opening and closing the window gives the list it was opened on.
    EXPECT_EQ(DateFormats::buildOrdinals(u'N' + DateFormats::regularEnding(english), DateFormats::irregularOrdinals(english)),
              english);
    // No ending more than 10 times: every entry is listed as it stands.
    QStringList mixed{QStringLiteral("0")};
    // Day d takes the letter at d % 4 of "abcd", so each ending occurs 7 or 8 times. None reaches
    // the threshold, so all 31 days are listed, and entry 0 is not.
    for (int day = 1; day <= 31; ++day)
        mixed << QString::number(day) + QStringLiteral("abcd").mid(day % 4, 1);
    EXPECT_EQ(DateFormats::irregularOrdinals(mixed).size(), 31);
}

} // namespace
