/*
 * Runs the phrases command on the report fixture and checks, for each family, the situation found,
 * whether it is formal and its focus phrases. With the built-in English words every one of the 14
 * families has a situation. A project file brings one divorce rule of its own, so only F2 matches
 * and the text output shows the rest as without a situation. It ends with the exit statuses for a
 * missing argument and a missing file.
 */
#include "cli_runner.h"
#include "test_paths.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A linear search of the "families" array by id; when no id matches it returns an empty object,
// whose values then read as empty, false or 0.
QJsonObject familyOf(const QJsonObject &json, const QString &id)
{
    for (const QJsonValue &family : json.value("families").toArray())
        if (family.toObject().value("id").toString() == id)
            return family.toObject();
    return {};
}

// The English report language words every family of the fixture; a project of its own brings its
// own conventions.
TEST(PhrasesCommand, ListsTheSituationAndFocusPhraseOfEveryFamily)
{
    const QString gedcom = TestPaths::fixture("report/phrases.ged");
    const CliRun run = runCli({"phrases", gedcom, "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json.value("families").toArray().size(), 14);
    EXPECT_EQ(json.value("unmatched").toInt(), 0);
    const QJsonObject f2 = familyOf(json, "F2");
    EXPECT_EQ(f2.value("situation").toString(), "Marriage");
    EXPECT_TRUE(f2.value("formal").toBool());
    // The focus object holds one phrase for each sex key, here "F".
    EXPECT_EQ(f2.value("focus").toObject().value("F").toString(), "{she }married # $ and was divorced in 1835");
    EXPECT_FALSE(familyOf(json, "F6").value("formal").toBool());

    QTemporaryDir dir;
    const QString project = dir.filePath("project.txt");
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The project gives an ONLY convention with the phrase "only $" for M, and one situation,
    // "Divorced only", that needs a DIV record and is formal.
    file.write("[general/D]\ndialect=english\n\n[conditional phrases]\nCONVENTION = ONLY\nFOCUS.M=only $\n \n"
               "FAMcondition=Divorced only\nconditions\nDIV=PRESENT\nFORMAL\nPHRASES=ONLY\n\n");
    file.close();
    const CliRun own = runCli({"phrases", gedcom, "--project", project});
    ASSERT_EQ(own.status, 0) << own.err.toStdString();
    // F2 matches the project's rule; no F phrase is given, so F stays empty.
    EXPECT_TRUE(own.out.contains("F2: Divorced only (formal)\n  M: only $\n  F: \n")) << own.out.toStdString();
    EXPECT_TRUE(own.out.contains("F1: (no situation) (informal)\n  M: ???\n")) << own.out.toStdString();
    EXPECT_TRUE(own.out.endsWith("13 of 14 families without a situation\n"));

    EXPECT_EQ(runCli({"phrases"}).status, 2);
    EXPECT_EQ(runCli({"phrases", dir.filePath("missing.ged")}).status, 1);
}

} // namespace
