#include "checks/life_span.h"

#include "checks/check_report.h"

#include "check_fixture.h"
#include "gedcom_records.h"

#include <gtest/gtest.h>

namespace {

// A run of the rules on a model read from `records`, keeping the spans for inspection.
struct SpanRun : CheckFixture {
    std::unique_ptr<TlifeSpanList> spans;
    TcheckReport report{p.knownErrors, true, QStringLiteral("%1"), dir.path()};
    int rows = 0;
    void run(const QString &records)
    {
        p.globals.checkAI = true;
        open(records);
        spans = std::make_unique<TlifeSpanList>(p);
        spans->setUp();
        rows = spans->runPass(report);
        spans->estimateYears();
    }
    const TlifeSpan &of(const char *id) const { return spans->at(spans->currentOf(p.persons.Retrieve(QLatin1String(id)))); }
    QString aiRows() { return QString::fromUtf8(report.full.readAll()); }
};

const char *motherAndChild = "0 @M@ INDI\n1 SEX F\n1 BIRT\n2 DATE %1\n1 FAMS @F@\n"
                             "0 @C@ INDI\n1 BIRT\n2 DATE %2\n1 FAMC @F@\n"
                             "0 @F@ FAM\n1 WIFE @M@\n1 CHIL @C@";

} // namespace

TEST(LifeSpan, OwnDatesAndMarriageBoundTheRanges)
{
    struct Row {
        const char *name;
        QString records;
        int birthMin, birthMax, deathMin, deathMax;
        bool skipped;
    };
    const int now = QDate::currentDate().year();
    const Row rows[] = {
        {"plain dates", "0 @P@ INDI\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870", 1800, 1800, 1870, 1870, false},
        {"before and after", "0 @P@ INDI\n1 BIRT\n2 DATE AFT 1800\n1 DEAT\n2 DATE BEF 1870", 1801, 1869, 1801, 1869, false},
        {"about a round year", "0 @P@ INDI\n1 BIRT\n2 DATE ABT 1800", 1785, 1830, 1785, 1830 + 100, false},
        {"between", "0 @P@ INDI\n1 BIRT\n2 DATE BET 1850 AND 1853", 1850, 1853, 1850, 1853 + 112, false},
        {"death before birth", "0 @P@ INDI\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840", 1850, 1850, 1840, 1840, true},
        {"marriage bounds the birth", "0 @P@ INDI\n1 SEX F\n1 FAMS @F@\n0 @F@ FAM\n1 WIFE @P@\n1 MARR\n2 DATE 1850",
         1850 - 96, 1834, 1850, 1834 + 96, false},
        {"a typo far in the future counts as no date", "0 @P@ INDI\n1 BIRT\n2 DATE BEF 30000", -1000, now, -1000, now,
         false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SpanRun r;
        r.run(row.records);
        const TlifeSpan &s = r.of("P");
        EXPECT_EQ(s.Lskip, row.skipped);
        if (row.skipped)
            continue;
        EXPECT_EQ(s.birthMin, row.birthMin);
        EXPECT_EQ(s.birthMax, row.birthMax);
        EXPECT_EQ(s.deathMin, row.deathMin);
        EXPECT_EQ(s.deathMax, row.deathMax);
    }
}

TEST(LifeSpan, ConflictsAreReportedWithTheirExplanation)
{
    SpanRun r;
    r.run("0 @P@ INDI\n1 NAME Ann /Smith/\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840");
    EXPECT_EQ(r.rows, 1);
    EXPECT_TRUE(r.aiRows().contains("BIRTH &gt;= 1850 &amp; DEATH &lt;= 1840") || r.aiRows().contains("BIRTH >= 1850 & DEATH <= 1840"))
        << qPrintable(r.aiRows());
    EXPECT_TRUE(r.aiRows().contains("name=\"P#"));
}

TEST(LifeSpan, TheExplanationNamesTheRulesNewestFirst)
{
    // A child born 1810 to a mother born 1800: the child's birth cannot lie before 1815.
    SpanRun r;
    r.run(QString::fromLatin1(motherAndChild).arg(QLatin1String("1800"), QLatin1String("1810")));
    const QString rows = r.aiRows();
    const QString rule = QStringLiteral("<td>C</td><td>") + r.p.uiText(QStringLiteral("motherBorn")) + QLatin1String(" in 1800</td><td>")
        + r.p.uiText(QStringLiteral("motherAge")) + QLatin1String(" >= 15</td><td>BIRTH >= 1815");
    const qsizetype ruleAt = rows.indexOf(rule);
    const qsizetype ownAt = rows.indexOf(QLatin1String("<td>C</td><td>gedcom: BIRTH 1810</td><td></td><td>BIRTH &nbsp;&nbsp;= 1810"));
    const qsizetype motherAt = rows.indexOf(QLatin1String("<td>M</td><td>gedcom: BIRTH 1800</td>"));
    EXPECT_GE(ruleAt, 0) << qPrintable(rows);
    EXPECT_GT(ownAt, ruleAt); // the rule's row before the rows it narrowed from
    EXPECT_GT(motherAt, ownAt); // the mother's rows after, in gray
    EXPECT_TRUE(rows.contains(QLatin1String("[MfBm]")));
    // The death bounds the adjustments set are not in question here.
    EXPECT_FALSE(rows.contains(QLatin1String("[Dmn]")));
    EXPECT_FALSE(rows.contains(QLatin1String("[Dmx]")));
}

TEST(LifeSpan, MarriageRulesShowTheDateOfTheirFamily)
{
    // Each rule names the family it read, also when it is not the person's first.
    struct Row {
        const char *name;
        const char *records;
        const char *eventKey, *date, *code;
    };
    const Row rows[] = {
        {"married too young", "0 @P@ INDI\n1 BIRT\n2 DATE 1840\n1 FAMS @F@\n0 @F@ FAM\n1 HUSB @P@\n1 MARR\n2 DATE 1850",
         "married", "1850", "[MB]"},
        {"married after death", "0 @P@ INDI\n1 DEAT\n2 DATE 1850\n1 FAMS @F@\n0 @F@ FAM\n1 HUSB @P@\n1 MARR\n2 DATE ABT 1875",
         "married", "ABT 1875", "[MD]"},
        {"divorced from the second wife after death",
         "0 @P@ INDI\n1 DEAT\n2 DATE 1850\n1 FAMS @F1@\n1 FAMS @F2@\n0 @F1@ FAM\n1 HUSB @P@\n1 MARR\n2 DATE 1830\n"
         "0 @F2@ FAM\n1 HUSB @P@\n1 DIV\n2 DATE 1870",
         "divorced", "1870", "[DD]"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SpanRun r;
        r.run(QString::fromLatin1(row.records));
        const QString page = r.aiRows();
        const QString event = r.p.uiText(QLatin1String(row.eventKey)) + QLatin1Char(' ') + QLatin1String(row.date);
        EXPECT_TRUE(page.contains(QLatin1String("<td>P</td><td>") + event + QLatin1String("</td>"))) << qPrintable(page);
        EXPECT_TRUE(page.contains(QLatin1String(row.code)));
    }
}

TEST(LifeSpan, RowsCarryTheNumberOfTheCheckThatRanBefore)
{
    // A mother without dates between her mother (born 1800) and her child (born 1810): only the
    // rules see the contradiction. Their rows carry the number of the last check that ran.
    struct Row {
        const char *name;
        bool checkBIRT;
        const char *number;
    };
    const Row rows[] = {
        {"default switches: the second part of check 14", true, "#14"},
        {"without check 14: check 20", false, "#20"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.p.globals.checkAI = true;
        f.p.globals.checkBIRT = row.checkBIRT;
        f.open("0 @G@ INDI\n1 SEX F\n1 BIRT\n2 DATE 1800\n1 FAMS @F1@\n0 @M@ INDI\n1 SEX F\n1 FAMC @F1@\n1 FAMS @F2@\n"
               "0 @C@ INDI\n1 BIRT\n2 DATE 1810\n1 FAMC @F2@\n0 @F1@ FAM\n1 WIFE @G@\n1 CHIL @M@\n"
               "0 @F2@ FAM\n1 WIFE @M@\n1 CHIL @C@");
        const QStringList ticks = GedcomRecords::findings(f.p, "AIerrors");
        ASSERT_EQ(ticks.size(), 1);
        EXPECT_TRUE(ticks[0].endsWith(QLatin1String(row.number))) << qPrintable(ticks[0]);
    }
}

TEST(LifeSpan, MotherRules)
{
    struct Row {
        const char *name, *motherBirth, *childBirth;
        int motherBirthMax; // -1: the mother is excluded
        int aiRows;
    };
    const Row rows[] = {
        {"a child narrows the mother's about-range", "ABT 1800", "1805", 1790, 0},
        {"a too-young mother is reported", "1800", "1810", -1, 1},
        {"a conflict of two years is not reported", "1800", "1813", -1, 0},
        {"a plausible mother is left alone", "1800", "1830", 1800, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SpanRun r;
        r.run(QString::fromLatin1(motherAndChild).arg(QLatin1String(row.motherBirth), QLatin1String(row.childBirth)));
        if (row.motherBirthMax < 0)
            EXPECT_TRUE(r.of("M").Lskip);
        else
            EXPECT_EQ(r.of("M").birthMax, row.motherBirthMax);
        EXPECT_EQ(r.rows, row.aiRows) << qPrintable(r.aiRows());
    }
}

TEST(LifeSpan, TheExplanationShowsTheParentEitherWay)
{
    // A child born ten years after its parent: the child's range becomes impossible through the
    // parent, and the explanation lists the parent's own rows below the rule, for mother and father.
    for (const char *role : {"WIFE", "HUSB"}) {
        SCOPED_TRACE(role);
        SpanRun r;
        const bool mother = QLatin1String(role) == QLatin1String("WIFE");
        r.run(QStringLiteral("0 @P@ INDI\n1 SEX %1\n1 BIRT\n2 DATE 1800\n1 FAMS @F@\n"
                             "0 @C@ INDI\n1 BIRT\n2 DATE 1810\n1 FAMC @F@\n0 @F@ FAM\n1 %2 @P@\n1 CHIL @C@")
                  .arg(mother ? QLatin1Char('F') : QLatin1Char('M'))
                  .arg(QLatin1String(role)));
        EXPECT_EQ(r.rows, 1);
        EXPECT_TRUE(r.aiRows().contains("name=\"C#")) << qPrintable(r.aiRows());
        EXPECT_TRUE(r.aiRows().contains("<td>P</td>")) << qPrintable(r.aiRows());
    }
}

TEST(LifeSpan, EstimatedYears)
{
    SpanRun r;
    r.p.globals.checkAI = false;
    r.run("0 @H@ INDI\n1 SEX M\n1 FAMS @F@\n"
          "0 @W@ INDI\n1 SEX F\n1 BIRT\n2 DATE 1820\n1 DEAT\n2 DATE 1890\n1 FAMS @F@\n"
          "0 @A@ INDI\n1 BIRT\n2 DATE 1845\n1 FAMC @F@\n"
          "0 @B@ INDI\n1 FAMC @F@\n"
          "0 @C@ INDI\n1 BIRT\n2 DATE 1850\n1 FAMC @F@\n"
          "0 @F@ FAM\n1 HUSB @H@\n1 WIFE @W@\n1 CHIL @A@\n1 CHIL @B@\n1 CHIL @C@");
    const auto person = [&r](const char *id) { return r.p.persons.Retrieve(QLatin1String(id)); };
    EXPECT_EQ(person("W")->LestBirthYr, 1820);
    EXPECT_EQ(person("W")->LestDeathYr, 1890);
    // B lies between the siblings born 1845 and 1850.
    EXPECT_GE(person("B")->LestBirthYr, 1845);
    EXPECT_LE(person("B")->LestBirthYr, 1850);
    // H has no dates: the partner's birth estimate, a death estimate within a lifetime.
    EXPECT_EQ(person("H")->LestBirthYr, 1820);
    EXPECT_GT(person("H")->LestDeathYr, 1820);
    EXPECT_LE(person("H")->LestDeathYr, 1820 + 120);
    EXPECT_EQ(r.rows, 0) << "no rows without the AI switch";
}

// A family without any date (the undated wife of a king, their undated child) has no estimates:
// the only bounds come from the present year, and "born 2009" is no estimate of anybody.
TEST(LifeSpan, NoEstimateFromThePresentAlone)
{
    SpanRun r;
    r.p.globals.checkAI = false;
    r.run("0 @H@ INDI\n1 SEX M\n1 FAMS @F@\n0 @W@ INDI\n1 SEX F\n1 FAMS @F@\n0 @C@ INDI\n1 FAMC @F@\n"
          "0 @F@ FAM\n1 HUSB @H@\n1 WIFE @W@\n1 CHIL @C@");
    for (const char *id : {"H", "W", "C"}) {
        const Tindividual *person = r.p.persons.Retrieve(QLatin1String(id));
        EXPECT_EQ(person->LestBirthYr, 0) << id;
        EXPECT_TRUE(person->LestDeathYr == 0 || person->LestDeathYr > 1000) << id << ' ' << person->LestDeathYr;
    }
}

// The spans keep their positions in the persons' tags: claimed while the rules run, free again
// after the estimates and after a run that stopped early, and a tag left by another use names no
// span of a person the run did not set up.
TEST(LifeSpan, TheRunHoldsThePersonsTagsOnlyWhileItRuns)
{
    SpanRun r;
    r.run(QString::fromLatin1(motherAndChild).arg(QStringLiteral("1800"), QStringLiteral("1790")));
    TindividualList &persons = r.p.model.persons;
    EXPECT_TRUE(persons.tagHolder().isEmpty());
    EXPECT_TRUE(r.of("C").Lskip) << "the positions still answer after the estimates";
    {
        TlifeSpanList stopped(r.p);
        stopped.setUp();
        EXPECT_EQ(persons.tagHolder(), QStringLiteral("LifeSpans"));
    }
    EXPECT_TRUE(persons.tagHolder().isEmpty());

    TlifeSpanList spans(r.p);
    spans.setUp();
    Tindividual stranger(QStringLiteral("X"));
    for (const qint64 tag : {qint64(0), qint64(1), qint64(2), qint64(spans.count()), qint64(-5)}) {
        stranger.tag = tag;
        EXPECT_EQ(spans.currentOf(&stranger), 0) << tag;
        EXPECT_FALSE(spans.skipped(&stranger)) << tag;
    }
}
