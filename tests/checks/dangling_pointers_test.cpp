// Pointers to records the file does not hold: the check group on the pages, in `check --json`, with
// known errors, after a viewer edit, and on the corpus.
#include "checks/check_run.h"
#include "checks/dangling_pointers.h"

#include "app/cli/cli.h"
#include "settings/globals.h"

#include "check_fixture.h"
#include "gedcom_records.h"
#include "test_paths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

const QString groupTitle = QStringLiteral("Pointers to records the gedcom does not hold");

// The JSON of `check FILE --json` (plus `extra`), with the exit status checked.
QJsonObject checkJson(const QString &file, const QString &outDir, const QStringList &extra = {})
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = Cli::run(QStringList{"check", file, "--out", outDir, "--json"} + extra, o, e);
    o.flush();
    EXPECT_EQ(status, 0) << err.toStdString();
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

QJsonObject danglingGroup(const QJsonObject &run)
{
    for (const QJsonValue &c : run["checks"].toArray())
        if (c.toObject()["title"].toString() == groupTitle)
            return c.toObject();
    return {};
}

// "record: line" for each line the group lists.
QStringList listedLines(const QJsonObject &group)
{
    QStringList lines;
    for (const QJsonValue &l : group["lines"].toArray())
        lines << l.toObject()["record"].toString() + QLatin1String(": ") + l.toObject()["line"].toString();
    return lines;
}

} // namespace

// One dangling pointer of each kind; beside them a text note that reads like an ID, a text source
// citation, the header's program name, and a pointer to an existing note written in small letters.
TEST(DanglingPointers, OneRowForEachPointerToAMissingRecord)
{
    QTemporaryDir dir;
    const QString ged = TestPaths::fixture(QStringLiteral("checks/dangling-pointers.ged"));
    const QJsonObject group = danglingGroup(checkJson(ged, dir.path()));
    ASSERT_FALSE(group.isEmpty());
    EXPECT_EQ(group["count"].toInt(), 4);
    EXPECT_EQ(listedLines(group),
              (QStringList{"I1: 1 NOTE @N9@", "I1: 2 SOUR @S9@", "I1: 1 OBJE @O9@", "S1: 1 REPO @R9@"}));
    EXPECT_EQ(group["rows"].toArray().toVariantList(),
              (QVariantList{"I1-N9#32", "I1-S9#32", "I1-O9#32", "S1-R9#32"}));

    // The pages: each row with its tick box, the record holding the line (a person as a link to its
    // record) and the line; the summary names the group.
    const QString page = QString::fromUtf8(TestPaths::fileBytes(QDir(dir.path()).filePath(TcheckReport::fullPageName())));
    EXPECT_TRUE(page.contains(groupTitle + QLatin1String(" (4x)")));
    EXPECT_TRUE(page.contains(QLatin1String("name=\"S1-R9#32\"")));
    EXPECT_TRUE(page.contains(QLatin1String("<A HREF=\"INDI-I1\">I1</A>")));
    EXPECT_TRUE(page.contains(QLatin1String("holds no record @R9@")));
    // Every row gives the line's number; a holder that is no person or family (the source S1)
    // links to its record too, which the GEDCOM viewer opens at its first line.
    EXPECT_TRUE(page.contains(QLatin1String("Line 7: 1 NOTE @N9@")));
    EXPECT_TRUE(page.contains(QLatin1String("Line 28: 1 REPO @R9@")));
    EXPECT_TRUE(page.contains(QLatin1String("<A HREF=\"RECORD-29\">S1</A>")));
    QList<int> numbers;
    for (const QJsonValue &l : group["lines"].toArray())
        numbers << l.toObject()["lineNumber"].toInt();
    EXPECT_EQ(numbers, (QList<int>{7, 11, 13, 28}));
}

TEST(DanglingPointers, KnownErrorsAndTheSwitch)
{
    QTemporaryDir dir;
    const QString ged = TestPaths::fixture(QStringLiteral("checks/dangling-pointers.ged"));
    const QString known = dir.filePath(QStringLiteral("known.txt"));
    // One of I1's three pointers and the source's one ticked: each tick box is its own finding's,
    // the record's other findings stay counted.
    ASSERT_TRUE(TestPaths::putFile(known, "S1-R9#32\nI1-N9#32\n"));
    // The ticked finding stays listed but is no longer counted, nor shown on the abbreviated page.
    const QJsonObject group = danglingGroup(checkJson(ged, dir.path(), {"--known", known}));
    EXPECT_EQ(group["count"].toInt(), 2);
    EXPECT_EQ(group["lines"].toArray().size(), 4);
    const QString abbr = QString::fromUtf8(TestPaths::fileBytes(QDir(dir.path()).filePath(TcheckReport::abbreviatedPageName())));
    EXPECT_TRUE(abbr.contains(QLatin1String("2 SOUR @S9@")));
    EXPECT_FALSE(abbr.contains(QLatin1String("1 NOTE @N9@")));
    EXPECT_FALSE(abbr.contains(QLatin1String("1 REPO @R9@")));

    // Switched off, the group is not there.
    const QString project = dir.filePath(QStringLiteral("off.txt"));
    ASSERT_TRUE(TestPaths::putFile(project, "[gedcom checks]\ncheckPointers=0\n"));
    EXPECT_TRUE(danglingGroup(checkJson(ged, dir.path(), {"--project", project})).isEmpty());
}

// What the GEDCOM viewer stores: a pointer typed as "@ID@" to no record stays so and is found; a
// pointer line changed into text is no longer taken for a pointer.
TEST(DanglingPointers, EditedLinesOnTheNextRun)
{
    CheckFixture f;
    f.open(QStringLiteral("0 @I1@ INDI\n1 NOTE @N9@\n1 SOUR @S1@\n0 @S1@ SOUR\n1 TITL Register"));
    Tgedcom &store = f.p.model.gedcom;
    int note = -1, source = -1;
    for (int i = 0; i < store.count(); ++i) {
        if (store.line(i).startsWith(QLatin1String("1 NOTE")))
            note = i;
        else if (store.line(i).startsWith(QLatin1String("1 SOUR")))
            source = i;
    }
    ASSERT_GE(note, 0);
    ASSERT_GE(source, 0);
    EXPECT_TRUE(store.isPointer(note));
    store.setLine(note, QStringLiteral("1 NOTE  N9"));       // now a text that reads like the ID
    store.setLine(source, QStringLiteral("1 SOUR  @S7@"));   // typed as a pointer to no record
    const CheckRunResult again = CheckRun::RunAllChecks(f.p, f.dir.path());
    QStringList rows;
    for (const CheckFindings &c : again.checks)
        if (c.title == groupTitle)
            rows = c.lines;
    EXPECT_EQ(rows, QStringList{"1 SOUR @S7@"});
}

// The corpus files hold no pointer to a missing record, except those named here with their rows.
TEST(DanglingPointers, CorpusFilesWithoutThemGiveNoRow)
{
    if (!TestPaths::haveCorpus())
        GTEST_SKIP() << "no corpus";
    const QMap<QString, QStringList> withSome = {};
    QTemporaryDir out;
    const QDir corpus(TestPaths::corpus(QString()));
    for (const QString &name : corpus.entryList({"*.ged", "*.GED"}, QDir::Files)) {
        SCOPED_TRACE(qPrintable(name));
        const QJsonObject group = danglingGroup(checkJson(corpus.filePath(name), out.path()));
        EXPECT_EQ(listedLines(group), withSome.value(name));
    }
}

// Records are found by their IDs in capitals, whichever case the pointer and the record use, also
// beyond ASCII (where capitals may be longer: ß is SS), wherever the record stands in the file and
// however often it is pointed to.
TEST(DanglingPointers, RecordsAreFoundByTheirIDsInCapitals)
{
    struct Row {
        const char *name;
        const char *records;
        QStringList expected;
    };
    const Row rows[] = {
        {"small letters in the record", "0 @I1@ INDI\n1 NOTE @N1@\n1 SOUR @N1@\n0 @n1@ NOTE text", {}},
        {"small letters in the pointer", "0 @I1@ INDI\n1 NOTE @s1@\n0 @S1@ SOUR", {}},
        {"before the pointer", "0 @N1@ NOTE text\n0 @I1@ INDI\n1 NOTE @N1@", {}},
        {"beyond ASCII", "0 @I1@ INDI\n1 NOTE @NSS@\n1 NOTE @Nß@\n1 NOTE @Nä@\n0 @nß@ NOTE x\n0 @NÄ@ NOTE y", {}},
        {"only like it", "0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE @N10@\n1 NOTE @N1@\n0 @N10@ NOTE x\n0 @N@ NOTE y",
         {"I1-N1#32", "I1-N1#32"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(QString::fromUtf8(row.records));
        EXPECT_EQ(GedcomRecords::findings(f.p, "DanglingPointers"), row.expected);
    }
}
