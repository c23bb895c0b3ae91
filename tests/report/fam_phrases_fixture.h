#pragma once
// The phrase fixture: tests/fixtures/report/phrases.ged read as the program reads it, and a test
// dialect of phrases whose words name the key that produced them ("wed-explend-M"), so that a test
// sees which variant was chosen.
#include "app/cli/model_session.h"
#include "model/family.h"
#include "test_paths.h"

#include <gtest/gtest.h>

namespace PhraseFixture {

// Families of phrases.ged: F1 John & Mary married 12 MAR 1820 in Delft, nothing ended; F2 married
// (no date), divorced 1835; F3 married 1825, the wife died 1830; F4 a husband whose wife is not
// recorded; F5 a wife named "NN"; F6 no MARR but a private _NMR event of 1850 in Leiden; F7-F9 MARR
// TYPE "Civil religious", "Irreligious", "religious"; F10-F12 MARR DATE 1811, 1812, "UNKNOWN"; F13
// a husband and nothing else; F14 an _NMR event of 1860 at the place "Delft & <b>Leiden</b>". The
// header names the source "HAZA-21".
inline QStringList testDialect()
{
    return {
        "CONVENTION = WED",
        "FOCUS.M=wed-M $ [since @MARR.DATE.YEAR]",
        "FOCUS.F=wed-F $ [since @MARR.DATE.YEAR]",
        "FOCUS.EXPLEND.M=wed-explend-M $ until @DIV.DATE.YEAR",
        "FOCUS.NTRLEND.M=wed-ntrlend-M $",
        "CONCURRENT.M=conc-M $",
        "CONCURRENT.NTRLEND.M=",
        "PAST.M=past-M $",
        "PAST.EXPLEND.M=past-explend-M $",
        "PAST.NTRLEND.F=past-ntrlend-F $",
        "PAST=past-any $",
        "FUTURE.M=future-M $",
        "CHILDREN=wed-children",
        " ",
        "CONVENTION = ROLE = WED",
        "FOCUS.M=role-M $ @MARR.SUMM",
        "FOCUS.F=role-F @MARR.DATE (@MARR.PLAC)",
        " ",
        "FAMcondition=Private marriage",
        "conditions",
        "MARR=ABSENT",
        "_NMR=PRESENT",
        "@MARR=_NMR",
        "INFORMAL",
        "PHRASES=ROLE",
        "",
        "FAMcondition=Marriage",
        "conditions",
        "MARR=PRESENT",
        "FORMAL",
        "PHRASES=WED",
        "",
    };
}

class Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(session.open(TestPaths::fixture(QStringLiteral("report/phrases.ged")), error)) << error.toStdString();
        program().globals.NNhusband = QStringLiteral("an unknown man");
        program().globals.NNwife = QStringLiteral("an unknown woman");
    }
    Program &program() { return session.program(); }
    TfamSituationList &phrases() { return program().famSituations; }
    Tfamily &family(const char *id)
    {
        Tfamily *found = program().families.Retrieve(QString::fromLatin1(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    void load(const QStringList &section, bool merge = false, const QString &uniform = QString())
    {
        phrases().loadFromList(section, merge, uniform);
    }
    QStringList saved()
    {
        StringList lines;
        phrases().saveToList(lines);
        return lines.toStringList();
    }

    Cli::ModelSession session;
};

} // namespace PhraseFixture
