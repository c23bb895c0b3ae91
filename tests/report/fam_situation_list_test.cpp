#include "report/fam_situation_list.h"
#include "report/field_references.h"

#include "fam_phrases_fixture.h"

#include "gedcom/line_store.h"
#include "model/event_data.h"
#include "settings/parameter_source.h"

#include <QTemporaryDir>

namespace {

using PhraseTest = PhraseFixture::Test;
using Kind = FamPhraseKind;

QString show(TfamSituationList &list, Kind kind, const char *sex, Tfamily &family, bool noDetails = false)
{
    const QString s = QString::fromLatin1(sex);
    switch (kind) {
    case Kind::current: return list.showCurrentPhrase(s, family, noDetails);
    case Kind::concurrent: return list.showConcurrentPhrase(s, family, noDetails);
    case Kind::past: return list.showPastPhrase(s, family, noDetails);
    case Kind::future: return list.showFuturePhrase(s, family, noDetails);
    }
    return QString();
}

// One situation holding `condition` (and nothing else), for the condition table.
QStringList oneCondition(const QString &condition)
{
    return {"CONVENTION = WED", "FOCUS.M=x", " ", "FAMcondition=Under test", "conditions", condition, "FORMAL",
            "PHRASES=WED", ""};
}

TEST_F(PhraseTest, ConditionsHoldAsWritten)
{
    struct Row {
        const char *condition;
        const char *family;
        bool holds;
    } rows[] = {
        {"MARR.DATE=<1811", "F10", true},       // 1811 and earlier
        {"MARR.DATE=<1811", "F11", false},      // 1812
        {"MARR.DATE=<1811", "F12", false},      // a date without a year
        {"MARR.DATE=>1812", "F11", true},
        {"MARR.DATE=1811", "F10", true},
        {"MARR.DATE=1811", "F11", false},
        {"MARR.TYPE=RELIGIOUS", "F9", true},    // "religious"
        {"MARR.TYPE=RELIGIOUS", "F7", true},    // "Civil religious"
        {"MARR.TYPE=RELIGIOUS", "F8", false},   // "Irreligious": whole words only
        {"MARR.TYPE=RELIGIOUS", "F1", false},   // no TYPE line
        {"MARR.TYPE=ABSENT", "F1", true},
        {"DIV=ABSENT", "F1", true},
        {"DIV=PRESENT", "F1", false},
        {"DIV=PRESENT", "F2", true},
        {"MARR.SUMM=PRESENT", "F1", true},
        {"MARR.SUMM=PRESENT", "F4", false},     // MARR without DATE or PLAC
        {"MARR.SUMM=ABSENT", "F4", true},
        {"MARR.PLAC=DELFT", "F1", true},
        {"MARR.PLAC=LEIDEN", "F1", false},
        {"PARTNER=PRESENT", "F1", true},
        {"PARTNER=PRESENT", "F4", false},
        {"PARTNER=ABSENT", "F4", true},         // one of the two is missing
        {"PARTNER=ABSENT", "F1", false},
        {"WIFE=ABSENT", "F4", true},
        {"WIFE=PRESENT", "F4", false},
        {"WIFE.DEAT=PRESENT", "F3", true},      // a path into the wife's record
        {"WIFE.DEAT=PRESENT", "F1", false},
        {"HUSB.SEX=M", "F1", true},
        {"ACTIVE", "F1", true},                 // nothing ended
        {"ACTIVE", "F3", false},                // the wife died
        {"ACTIVE", "F2", false},                // divorced
        {"@MARR=_NMR", "F13", true},            // tag roles always hold
        {"GEDCOM=BROSKEEP HAZA-21", "F1", true},
        {"GEDCOM=HAZA", "F1", false},           // not a whole word of the source name
        {"GEDCOM=", "F1", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.condition) + " " + row.family);
        load(oneCondition(QString::fromLatin1(row.condition)));
        EXPECT_EQ(phrases().applicable(0, family(row.family), false), row.holds);
    }
    // ACTIVE is not asked when the end of a relation is tested (the formal flag).
    load(oneCondition("ACTIVE"));
    EXPECT_TRUE(phrases().applicable(0, family("F3"), true));
}

TEST_F(PhraseTest, GedcomConditionFollowsTheSourceOfTheFile)
{
    load(oneCondition("GEDCOM=BROSKEEP HAZA-21"));
    EXPECT_EQ(phrases().sourceName(), "HAZA-21"); // from the header of the file read
    EXPECT_TRUE(phrases().getItem(0)->thisGedcom);
    for (const char *other : {"OTHERPROG", "KEEP", "?"}) {
        SCOPED_TRACE(other);
        phrases().CheckThisGedcom(QString::fromLatin1(other));
        EXPECT_FALSE(phrases().getItem(0)->thisGedcom);
        EXPECT_EQ(phrases().recalcPhraseIndex(&family("F1")), -1);
    }
    phrases().CheckThisGedcom("broskeep");
    EXPECT_TRUE(phrases().getItem(0)->thisGedcom);
}

TEST_F(PhraseTest, PhraseVariantsFollowHowTheRelationEnded)
{
    load(PhraseFixture::testDialect());
    struct Row {
        Kind kind;
        const char *sex;
        const char *family;
        const char *phrase;
    } rows[] = {
        {Kind::current, "M", "F1", "wed-M $ [since 1820]"},
        {Kind::current, "F", "F1", "wed-F $ [since 1820]"},
        {Kind::current, "M", "F2", "wed-explend-M $ until 1835"}, // an explicit end (DIV)
        {Kind::current, "M", "F3", "wed-ntrlend-M $"},            // ended by the wife's death
        {Kind::current, "F", "F3", "wed-F $ [since 1825]"},       // no NTRLEND.F: the plain phrase
        {Kind::current, "?", "F1", "wed-M $ [since 1820]"},       // another sex letter: the male form
        {Kind::concurrent, "M", "F3", "conc-M $"},                // an empty variant falls back
        {Kind::past, "M", "F2", "past-explend-M $"},              // divorce
        {Kind::past, "F", "F3", "past-ntrlend-F $"},              // death
        {Kind::past, "M", "F1", "past-M $"},                      // end unknown
        {Kind::past, "F", "F2", "past-any $"},                    // no PAST.EXPLEND.F, no PAST.F
        {Kind::future, "M", "F1", "future-M $"},
        {Kind::future, "F", "F1", ""},                            // the convention has none
        {Kind::current, "M", "F4", "wed-M an unknown woman"},     // no wife recorded, no date
        {Kind::current, "F", "F4", "wed-F $"},                    // her husband is there
        {Kind::current, "M", "F5", "wed-M an unknown woman [since 1840]"}, // the wife is "NN"
        {Kind::current, "M", "F13", "???"},                       // no situation applies
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.family) + " " + row.sex + " " + std::to_string(int(row.kind)));
        EXPECT_EQ(show(phrases(), row.kind, row.sex, family(row.family)), QString::fromLatin1(row.phrase));
    }
    EXPECT_EQ(family("F1").phraseIndex, 1);
    EXPECT_EQ(family("F13").phraseIndex, -1);
    EXPECT_EQ(phrases().showChildrenPhrase(family("F1")), "wed-children");
    EXPECT_EQ(phrases().showChildrenPhrase(family("F6")), "wed-children"); // inherited from WED
    EXPECT_TRUE(phrases().isFormalFAM(family("F1")));
    EXPECT_FALSE(phrases().isFormalFAM(family("F6")));
    EXPECT_FALSE(phrases().isFormalFAM(family("F13")));
}

TEST_F(PhraseTest, FieldReferencesAreFilledOrRemovedWithTheirBrackets)
{
    load(PhraseFixture::testDialect());
    // With a date the year stands inside the brackets; without details the bracketed part goes.
    EXPECT_EQ(phrases().showCurrentPhrase("M", family("F1"), false), "wed-M $ [since 1820]");
    EXPECT_EQ(phrases().showCurrentPhrase("M", family("F1"), true), "wed-M $");
    EXPECT_EQ(phrases().showCurrentPhrase("M", family("F2"), true), "wed-explend-M $ until");
    // "@MARR.SUMM" of a family without MARR reads the private tag the situation names.
    const QString role = phrases().showCurrentPhrase("M", family("F6"), false);
    EXPECT_TRUE(role.startsWith("role-M $ ")) << role.toStdString();
    EXPECT_TRUE(role.contains("1850") && role.contains("Leiden")) << role.toStdString();
    // A DATE without YEAR shows the date as a report words it; a plain field as written.
    EXPECT_EQ(phrases().showCurrentPhrase("F", family("F6"), false), "role-F 1850 (Leiden)");
    EXPECT_EQ(phrases().showCurrentPhrase("F", family("F6"), true), "role-F");
    // The phrase has its own words before a date: the value comes without those of the wording.
    program().globals.BLANKdateFormat = QStringLiteral("on @/in @/in @");
    EXPECT_EQ(phrases().showCurrentPhrase("F", family("F6"), false), "role-F 1850 (Leiden)");
}

TEST_F(PhraseTest, FieldValuesAreEscapedForHtmlOnly)
{
    load(PhraseFixture::testDialect());
    const QString plain = phrases().showCurrentPhrase("M", family("F14"), false);
    const QString html = phrases().showCurrentPhrase("M", family("F14"), false, TfamSituationList::FieldText::html);
    EXPECT_TRUE(plain.contains("Delft & <b>Leiden</b>")) << plain.toStdString();
    EXPECT_TRUE(html.startsWith("role-M an unknown woman ")) << html.toStdString();
    EXPECT_TRUE(html.contains("Delft &amp; &lt;b&gt;Leiden&lt;/b&gt;")) << html.toStdString();
    EXPECT_FALSE(html.contains('<'));
}

TEST(FieldReferences, FillingScansForwardAndRemovesUnfilledReferences)
{
    const QHash<QString, QString> values = {
        {"MARR.DATE.YEAR", "1820"}, {"MARR.PLAC", "Delft"}, {"LOOP.PLAC", "@LOOP.PLAC"}, {"MAIL.ADDR", "a@b @"},
        {"MARR.DATE.", "12 MAR 1820"}};
    const auto resolve = [&values](const QString &reference, QString &value) {
        value = values.value(reference);
        return values.contains(reference);
    };
    struct Row {
        const char *phrase;
        const char *filled;
    } rows[] = {
        {"[since @MARR.DATE.YEAR]", "[since 1820]"},
        {"[since @DIV.DATE.YEAR]", ""},
        {"married $ [since @DIV.DATE.YEAR] in church", "married $ in church"},
        {"married $ (@DIV.PLAC) in church", "married $ in church"},
        {"married $ {@DIV.PLAC}", "married $"},
        {"married $ [in @DIV.PLAC]", "married $"},      // the opening bracket before the "@"
        {"married $ @DIV.PLAC, later", "married $ later"}, // the reference and one character
        {"in @MARR.PLAC and @DIV.PLAC", "in Delft and"},
        {"at @LOOP.PLAC now", "at @LOOP.PLAC now"},      // a value holding a reference is not read again
        {"mail @MAIL.ADDR", "mail a@b @"},
        {"a bare @ stays", "a bare @ stays"},
        {"ends in @", "ends in @"},
        {"lower @marr.date", "lower @marr.date"},        // not a tag name
        {"on @MARR.DATE.", "on 12 MAR 1820"},            // a closing dot belongs to the reference
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.phrase);
        EXPECT_EQ(FieldReferences::fill(QString::fromLatin1(row.phrase), resolve), QString::fromLatin1(row.filled));
    }
    EXPECT_EQ(FieldReferences::removeAll("wed [since @MARR.DATE.YEAR] @ ok"), "wed @ ok");
}

TEST_F(PhraseTest, UniformPhrasingOverridesTheConditionsUntilSwitchedOff)
{
    load(PhraseFixture::testDialect());
    EXPECT_EQ(phrases().showCurrentPhrase("M", family("F13"), true), "???");
    phrases().forceUniformPhrasing("role");
    ASSERT_TRUE(phrases().forcedUniform());
    EXPECT_EQ(family("F13").phraseIndex, -1); // the cache was reset
    EXPECT_EQ(phrases().showCurrentPhrase("M", family("F1"), true), "role-M $");
    EXPECT_EQ(phrases().showCurrentPhrase("M", family("F13"), true), "role-M an unknown woman");
    EXPECT_TRUE(phrases().isFormalFAM(family("F6")));
    EXPECT_FALSE(saved().join('\n').contains(TfamSituation::uniformDescription())); // never written
    phrases().forceUniformPhrasing("&ROLE");
    EXPECT_FALSE(phrases().forcedUniform());
    EXPECT_EQ(phrases().count(), 2);
    EXPECT_EQ(phrases().showCurrentPhrase("M", family("F1"), true), "wed-M $");

    // The setting applies when the phrases are read; a file cannot bring its own uniform situation.
    QStringList withUniform = PhraseFixture::testDialect();
    withUniform << "FAMcondition=*** UNIFORM PHRASING ***" << "FORMAL" << "PHRASES=WED" << "";
    load(withUniform, false, "ROLE");
    ASSERT_EQ(phrases().count(), 3);
    EXPECT_EQ(phrases().getItem(0)->convention, "ROLE");
    EXPECT_EQ(phrases().getItem(1)->description, "Private marriage");
}

TEST_F(PhraseTest, UniformPhrasingOfAMissingConventionLeavesTheConditionsToDecide)
{
    // A typing mistake in the setting: the conditions word each family as without the setting (no
    // other convention stands in to claim what the family does not hold), and the message says
    // so once, however often the phrases are read.
    const qsizetype before = program().messages.count();
    load(PhraseFixture::testDialect(), false, "NOSUCH");
    EXPECT_FALSE(phrases().forcedUniform());
    EXPECT_EQ(phrases().showCurrentPhrase("M", family("F1"), true), "wed-M $");
    load(PhraseFixture::testDialect(), false, "NOSUCH");
    EXPECT_EQ(program().messages.count(), before + 1);
    EXPECT_TRUE(program().messages.lines().join(u'\n').contains(QLatin1String("NOSUCH")));
}

TEST_F(PhraseTest, PrivateStartTagMovesTheFamilyStart)
{
    load(PhraseFixture::testDialect());
    Tfamily &f6 = family("F6");
    ASSERT_EQ(phrases().getPhraseIndex(&f6), 0);
    ASSERT_NE(f6.startData(), nullptr);
    EXPECT_EQ(f6.startData()->date.year, 1850);
    EXPECT_EQ(program().gedcom.line(f6.StartEvent).mid(2, 4), "_NMR");
    EXPECT_EQ(phrases().translateTAG(f6, "MARR"), "_NMR");
    EXPECT_EQ(phrases().translateTAG(family("F1"), "MARR"), QString());
}

} // namespace

namespace {

// The report engine takes the phrase functions by address with exactly these parameters.
using PhraseFunction = QString (TfamSituationList::*)(const QString &, Tfamily &, bool);
[[maybe_unused]] constexpr PhraseFunction phraseFunctions[] = {
    &TfamSituationList::showCurrentPhrase, &TfamSituationList::showConcurrentPhrase,
    &TfamSituationList::showPastPhrase, &TfamSituationList::showFuturePhrase};

} // namespace
