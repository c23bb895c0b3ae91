// The report phrases window's logic over the sample project: phrase pairs, the phrase keys
// of the matrix, and the conventions renamed, deleted and added without leaving a situation on a
// freed list or a stale phrase in place.
#include "report/forms/report_spec_model.h"

#include "app/report_example.h"
#include "report/fam_situation_list.h"

#include "../../settings/sample_program.h"
#include "cli_runner.h"

#include "foundation/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

struct Spec {
    SampleProgram sample;
    Program &p = sample.p();
    TreportSpecModel model{reportFormsContext(p)};
    int changes = 0;
    Spec()
    {
        model.changed = [this] { ++changes; };
        p.focus.changeINDI(p.persons.Retrieve(QStringLiteral("I79")));
    }
    int conventionAt(const char *name) const { return p.famSituations.conventions().indexOf(QLatin1String(name)); }
    QString example() { return ReportExample::page(p, p.persons.Retrieve(QStringLiteral("I79"))); }
    // Every situation's phrase list is one the conventions own (or none).
    bool situationsPointIntoConventions() const
    {
        const Tconventions &c = p.famSituations.conventions();
        for (int i = 0; i < p.famSituations.count(); ++i) {
            const TnamedStringlist *phrases = p.famSituations.getItem(i)->phrases;
            bool found = phrases == nullptr;
            for (int k = 0; k < c.count() && !found; ++k)
                found = c.at(k) == phrases;
            if (!found)
                return false;
        }
        return true;
    }
};

void computeIndices(Program &p)
{
    for (int i = 0; i < p.families.count(); ++i)
        p.famSituations.getPhraseIndex(p.families.GetItem(i));
}

bool indicesReset(Program &p)
{
    for (int i = 0; i < p.families.count(); ++i)
        if (p.families.GetItem(i)->phraseIndex != -1)
            return false;
    return true;
}

} // namespace

TEST(ReportSpecModel, PhraseKeysOfTheMatrix)
{
    struct Case {
        TuseType use;
        TmarriageEndType end;
        QChar sex;
        const char *key;
    } const cases[] = {
        {utPast, meDeath, u'F', "PAST.NTRLEND.F"},
        {utFocus, meUnknown, u'M', "FOCUS.M"},
        {utConcurrent, meDivorce, u'M', "CONCURRENT.EXPLEND.M"},
        {utFuture, meUnknown, u'F', "FUTURE.F"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TreportSpecModel::phraseKey(c.use, c.end, c.sex), QLatin1String(c.key));
}

TEST(ReportSpecModel, PairsSplitAtTheFirstSlashAndASlashInTheMalePhraseIsRefused)
{
    Spec t;
    EXPECT_EQ(TreportSpecModel::split(QStringLiteral("born @/she was born @ (a/b)")),
              std::make_pair(QStringLiteral("born @"), QStringLiteral("she was born @ (a/b)")));
    EXPECT_EQ(TreportSpecModel::split(QStringLiteral("born")), std::make_pair(QStringLiteral("born"), QString()));
    const QString before = t.p.globals.BIRTphrase;
    const QString refused = t.model.setPair(&Tglobals::BIRTphrase, QStringLiteral("born in/near @"), QStringLiteral("born @"));
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_TRUE(refused.contains(QLatin1String("born in/near @")));
    EXPECT_EQ(t.p.globals.BIRTphrase, before);
    EXPECT_EQ(t.changes, 0);
    EXPECT_TRUE(t.model.setPair(&Tglobals::BIRTphrase, QStringLiteral("came into the world @"), QStringLiteral("came into the world @")).isEmpty());
    EXPECT_EQ(t.changes, 1);
    EXPECT_TRUE(t.example().contains(QLatin1String("Came into the world on 9 December 1846"))) << t.example().toStdString();
}

TEST(ReportSpecModel, RenamingMarriageReachesSituationsBasesAndUniformPhrasing)
{
    Spec t;
    t.p.globals.uniformPhrasing = QStringLiteral("&MARRIAGE");
    int structural = 0;
    t.model.conventionsChanged = [&structural] { ++structural; };
    computeIndices(t.p);
    // A name that exists is refused and nothing changes.
    EXPECT_FALSE(t.model.renameConvention(t.conventionAt("MARRIAGE"), QStringLiteral("partners")).isEmpty());
    EXPECT_GE(t.conventionAt("MARRIAGE"), 0);
    EXPECT_EQ(structural, 0);

    EXPECT_TRUE(t.model.renameConvention(t.conventionAt("MARRIAGE"), QStringLiteral("wedding")).isEmpty());
    EXPECT_EQ(t.conventionAt("MARRIAGE"), -1);
    ASSERT_GE(t.conventionAt("WEDDING"), 0);
    EXPECT_EQ(t.model.conventionIndex(), t.conventionAt("WEDDING"));
    EXPECT_EQ(t.p.famSituations.conventions().find(QStringLiteral("CIVIL MARRIAGE"))->base, QStringLiteral("WEDDING"));
    bool marriageSituation = false;
    for (int i = 0; i < t.p.famSituations.count(); ++i) {
        const TfamSituation *s = t.p.famSituations.getItem(i);
        EXPECT_NE(s->convention, QStringLiteral("MARRIAGE")) << s->description.toStdString();
        if (s->description == QLatin1String("Marriage")) {
            marriageSituation = true;
            EXPECT_EQ(s->convention, QStringLiteral("WEDDING"));
            EXPECT_EQ(s->phrases, t.p.famSituations.conventions().find(QStringLiteral("WEDDING")));
        }
    }
    EXPECT_TRUE(marriageSituation);
    EXPECT_EQ(t.p.globals.uniformPhrasing, QStringLiteral("&WEDDING"));
    EXPECT_EQ(structural, 1);
    EXPECT_TRUE(indicesReset(t.p));
    // The report still words the marriages.
    EXPECT_TRUE(t.example().contains(QLatin1String("married")));
}

TEST(ReportSpecModel, DeletingAConventionInUseIsRefusedAndUniformPhrasingOfADeletedOneEnds)
{
    Spec t;
    const int before = t.p.famSituations.conventions().count();
    const QString refused = t.model.deleteConvention(t.conventionAt("MARRIAGE"));
    EXPECT_TRUE(refused.contains(QLatin1String("Marriage"))) << refused.toStdString();
    EXPECT_EQ(t.p.famSituations.conventions().count(), before);

    // PARTNERS is used by no situation; uniform phrasing on it puts the uniform situation first.
    t.p.globals.uniformPhrasing = QStringLiteral("PARTNERS");
    t.p.famSituations.forceUniformPhrasing(t.p.globals.uniformPhrasing);
    ASSERT_TRUE(t.p.famSituations.getItem(0)->isUniform());
    computeIndices(t.p);
    EXPECT_TRUE(t.model.deleteConvention(t.conventionAt("PARTNERS")).isEmpty());
    EXPECT_EQ(t.p.famSituations.conventions().count(), before - 1);
    EXPECT_TRUE(t.p.globals.uniformPhrasing.isEmpty());
    EXPECT_FALSE(t.p.famSituations.getItem(0)->isUniform());
    EXPECT_TRUE(t.situationsPointIntoConventions());
    EXPECT_TRUE(indicesReset(t.p));
    EXPECT_FALSE(t.example().contains(QLatin1String("lived with")));
}

TEST(ReportSpecModel, AnEditReplacesEveryLineOfItsKey)
{
    Spec t;
    t.model.selectConvention(t.conventionAt("MARRIAGE"));
    TnamedStringlist *marriage = t.model.convention();
    ASSERT_TRUE(marriage);
    // The key twice, as a file (or a resolved base) may hold it: the older line must not win.
    marriage->add(QStringLiteral("FOCUS.M={he }wed # $ @MARR.SUMM"));
    t.model.setPhrase(utFocus, meUnknown, u'M', QStringLiteral("{he }took as his wife # $ @MARR.SUMM"));
    EXPECT_EQ(marriage->value(QStringLiteral("FOCUS.M")), QStringLiteral("{he }took as his wife # $ @MARR.SUMM"));
    int lines = 0;
    for (int i = 0; i < marriage->count(); ++i)
        lines += marriage->name(i).compare(QLatin1String("focus.m"), Qt::CaseInsensitive) == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(t.model.phrase(utFocus, meUnknown, u'M'), QStringLiteral("{he }took as his wife # $ @MARR.SUMM"));
    EXPECT_TRUE(t.example().contains(QLatin1String("took as his wife"))) << t.example().toStdString();
    EXPECT_GE(t.changes, 1);
}

TEST(ReportSpecModel, ANewConventionWithATakenNameIsRefusedAndABaseIsCopied)
{
    Spec t;
    const int before = t.p.famSituations.conventions().count();
    EXPECT_FALSE(t.model.addConvention(QStringLiteral("marriage"), QString()).isEmpty());
    EXPECT_EQ(t.p.famSituations.conventions().count(), before);
    EXPECT_TRUE(t.model.addConvention(QStringLiteral("handfast"), QStringLiteral("PARTNERS")).isEmpty());
    const TnamedStringlist *added = t.p.famSituations.conventions().find(QStringLiteral("HANDFAST"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->base, QStringLiteral("PARTNERS"));
    EXPECT_EQ(added->toStringList(), t.p.famSituations.conventions().find(QStringLiteral("PARTNERS"))->toStringList());
    EXPECT_EQ(t.model.conventionIndex(), t.conventionAt("HANDFAST"));
    EXPECT_TRUE(t.model.addConvention(QStringLiteral("blank"), QString()).isEmpty());
    EXPECT_EQ(t.p.famSituations.conventions().find(QStringLiteral("BLANK"))->count(), 0);
}

TEST(ReportSpecModel, TheMatrixShowsDefinedPhrasesAndTheRolesTheFileHas)
{
    Spec t;
    t.model.selectConvention(t.conventionAt("MARRIAGE"));
    EXPECT_FALSE(t.model.usedSituations().empty());
    EXPECT_TRUE(t.model.cellDefined(utPast, meDeath));
    EXPECT_TRUE(t.model.cellDefined(utFocus, meDivorce));
    EXPECT_FALSE(t.model.cellDefined(utFuture, meDeath));
    // The sample's I79 married twice: his first marriage is a focus relation, and an earlier one
    // for the second.
    EXPECT_TRUE(t.model.cellRelevant(utFocus, meDeath) || t.model.cellRelevant(utFocus, meUnknown));
    bool past = false;
    for (TmarriageEndType end : {meDivorce, meDeath, meUnknown})
        past = past || t.model.cellRelevant(utPast, end);
    EXPECT_TRUE(past);
    const QStringList examples = t.model.examples(utFocus, t.p.families.GetItem(0)->EndType());
    EXPECT_LE(examples.size(), 11);
    for (const QString &row : examples)
        EXPECT_TRUE(row.contains(QLatin1String(" - "))) << row.toStdString();
}

TEST(ReportSpecModel, AnEditedPhraseReachesTheCommandLineReportOfTheSavedProject)
{
    Spec t;
    t.model.selectConvention(t.conventionAt("MARRIAGE"));
    t.model.setPhrase(utFocus, meUnknown, u'M', QStringLiteral("{he }took as his wife # $ @MARR.SUMM"));
    TparameterSource source;
    BuildParameterSource(source, t.p);
    const QString project = t.sample.dir.filePath(QStringLiteral("edited.txt"));
    ASSERT_TRUE(source.SaveToFile(project));
    const CliRun run = runCli({QStringLiteral("report"), TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                               QStringLiteral("I79"), QStringLiteral("--project"), project});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("He took as his wife (1) Edith Redfern"))) << run.out.toStdString();
}
