/*
 * Tests PersonSearch on a small GEDCOM text: query forms, tree sizes, favourites, and the search,
 * persons and families commands. CheckFixture either opens the records in memory (f.p.persons,
 * f.p.families) or writes them to a file for runCli. PersonSearch::run takes the query, persons,
 * families and a flag that selects ancestors when true, and returns an Outcome that carries the
 * kind of query found and the results as id and text. The last test compares the "?" tree sizes
 * with an independent walk from every person over a long line, a second parent and a loop.
 */
#include "app/person_search.h"

#include "../checks/check_fixture.h"
#include "cli_runner.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Cousins I5 and I6 (through their fathers I3 and I4) married; their child I7 has related parents.
const char *people = "0 @I1@ INDI\n1 NAME Hans /Müller/\n1 SEX M\n1 FAMS @F1@\n1 BIRT\n2 DATE 1800\n"
                     "0 @I2@ INDI\n1 NAME Mary Ann /Smith/\n1 SEX F\n1 FAMS @F1@\n"
                     "0 @I3@ INDI\n1 NAME Karl /Müller/\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n"
                     "0 @I4@ INDI\n1 NAME Otto /Müller/\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F3@\n"
                     "0 @I5@ INDI\n1 NAME Ann /Müller/\n2 NICK Annie\n1 SEX F\n1 FAMC @F2@\n1 FAMS @F6@\n"
                     "0 @I6@ INDI\n1 NAME Paul /Müller/\n1 SEX M\n1 FAMC @F3@\n1 FAMS @F6@\n"
                     "0 @I7@ INDI\n1 NAME Mary /Mueller/\n1 SEX F\n1 FAMC @F6@\n"
                     "0 @I16@ INDI\n1 NAME Ann Mary /Jones/\n1 SEX F\n"
                     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
                     "0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I5@\n"
                     "0 @F3@ FAM\n1 HUSB @I4@\n1 CHIL @I6@\n"
                     "0 @F6@ FAM\n1 HUSB @I6@\n1 WIFE @I5@\n1 CHIL @I7@";

// Keeps only the ids of the results, in their order, so whole lists can be compared.
QStringList ids(const PersonSearch::Outcome &outcome)
{
    QStringList list;
    for (const auto &r : outcome.results)
        list << r.id;
    return list;
}

} // namespace

TEST(PersonSearch, QueryForms)
{
    CheckFixture f;
    f.open(QString::fromUtf8(people));
    // Each row gives a query, the kind run must recognise and the ids expected, in order.
    struct Row {
        const char *query;
        PersonSearch::Kind kind;
        QStringList ids;
    } rows[] = {
        {"F6", PersonSearch::Kind::id, {"F6"}},
        {"i1", PersonSearch::Kind::id, {"I1", "I16"}},
        {"6", PersonSearch::Kind::id, {"I6", "I16", "F6"}},
        {"Mary Ann", PersonSearch::Kind::name, {"I16", "I2"}}, // both words, in any order
        {"mueller", PersonSearch::Kind::name, {"I7", "I5", "I1", "I3", "I4", "I6"}},
        {"MÜLLER karl", PersonSearch::Kind::name, {"I3"}},
        {"annie", PersonSearch::Kind::name, {"I5"}}, // the nickname
        {"&", PersonSearch::Kind::relatedParents, {"I7"}},
        {"nobody", PersonSearch::Kind::name, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.query);
        // The false argument asks for descendants; the query kind does not depend on it.
        const PersonSearch::Outcome outcome = PersonSearch::run(QString::fromUtf8(row.query), f.p.persons, f.p.families, false);
        EXPECT_EQ(outcome.kind, row.kind);
        EXPECT_EQ(ids(outcome), row.ids);
    }
    const PersonSearch::Outcome byName = PersonSearch::run(QStringLiteral("hans"), f.p.persons, f.p.families, false);
    ASSERT_EQ(byName.results.size(), 1);
    // A name result reads "surname; given [birth year]".
    EXPECT_EQ(byName.results[0].text, QStringLiteral("Müller; Hans [1800]"));
    const PersonSearch::Outcome byID = PersonSearch::run(QStringLiteral("I1"), f.p.persons, f.p.families, false);
    // An ID result puts the ID first, padded, then the name without the year.
    EXPECT_EQ(byID.results[0].text, QStringLiteral("I1    Müller; Hans"));
}

// The cousins I5 and I6 are the parents of I7, so I7 is reached along two lines from I1 and I2 and
// counts once; summing the sizes of the branches would count I7 twice (and I1, I2 twice above I7).
TEST(PersonSearch, TreeSizesCountEachPersonOnceAndFavourites)
{
    CheckFixture f;
    f.open(QString::fromUtf8(people));
    // The first three characters of a "?" result hold the tree size, right-aligned, so id=size
    // pairs are compared.
    auto listed = [](const PersonSearch::Outcome &outcome) {
        QStringList rows;
        for (const PersonSearch::Result &r : outcome.results)
            rows << r.id + QLatin1Char('=') + r.text.left(3).trimmed();
        return rows;
    };
    const auto descendants = PersonSearch::run(QStringLiteral("?"), f.p.persons, f.p.families, false);
    // Worked: I1 reaches I1, I3, I4, I5, I6 and I7, which makes 6, with I7 counted once although
    // both I5 and I6 lead to it. Sizes run from largest down, and ties come in the order of their
    // IDs as text, I16 before I7.
    EXPECT_EQ(listed(descendants), QStringList({"I1=6", "I2=6", "I3=3", "I4=3", "I5=2", "I6=2", "I16=1", "I7=1"}));
    EXPECT_EQ(descendants.results[0].text, QStringLiteral("  6  Müller; Hans [1800]"));
    // Ancestors of I7: I7, I5, I6, I3, I4, I1 and I2, which makes 7. I5 has I3, I1 and I2 above
    // it, which makes 4.
    const auto ancestors = PersonSearch::run(QStringLiteral("?"), f.p.persons, f.p.families, true);
    EXPECT_EQ(listed(ancestors).mid(0, 3), QStringList({"I7=7", "I5=4", "I6=4"}));

    // I99 is no person in the file and is dropped; the others keep the list's order whatever their
    // number.
    const QList<Tfavourite> favourites{{QStringLiteral("I4"), 3}, {QStringLiteral("I99"), 1}, {QStringLiteral("I2"), 0}};
    const auto shown = PersonSearch::favourites(favourites, f.p.persons);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, QStringLiteral("Müller; Otto"));
    EXPECT_EQ(shown[1].id, QStringLiteral("I2"));
}

TEST(PersonSearch, CommandLine)
{
    CheckFixture f;
    f.write(QString::fromUtf8(people));
    // runCli runs the command line in-process and returns status, output and the parsed JSON.
    const CliRun search = runCli({QStringLiteral("search"), f.gedcomPath(), QStringLiteral("Mueller Paul"), QStringLiteral("--json")});
    ASSERT_EQ(search.status, 0) << search.err.toStdString();
    // The query is echoed in lower case.
    EXPECT_EQ(search.json()["query"].toString(), QStringLiteral("mueller paul"));
    EXPECT_EQ(search.json()["kind"].toString(), QStringLiteral("name"));
    const QJsonArray results = search.json()["results"].toArray();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].toObject()["id"].toString(), QStringLiteral("I6"));
    // Paul has no date, so his year is an estimate, marked "~".
    EXPECT_TRUE(results[0].toObject()["text"].toString().startsWith(QStringLiteral("Müller; Paul [~"))); // estimated

    const CliRun persons = runCli({QStringLiteral("persons"), f.gedcomPath(), QStringLiteral("--json")});
    ASSERT_EQ(persons.status, 0) << persons.err.toStdString();
    const QJsonArray all = persons.json()["persons"].toArray();
    // All 8 persons, in ID order as text: I1, I16, I2, I3, I4, I5, and so on, which puts I5 at
    // index 5 for the comparison below.
    ASSERT_EQ(all.size(), 8);
    EXPECT_EQ(all[0].toObject()["id"].toString(), QStringLiteral("I1"));
    EXPECT_EQ(all[1].toObject()["id"].toString(), QStringLiteral("I16"));
    const CliRun one = runCli({QStringLiteral("person"), f.gedcomPath(), QStringLiteral("I5"), QStringLiteral("--json")});
    // A single person's JSON must equal that person's entry in the full list.
    EXPECT_EQ(all[5].toObject(), one.json());

    const CliRun families = runCli({QStringLiteral("families"), f.gedcomPath(), QStringLiteral("--json")});
    ASSERT_EQ(families.status, 0) << families.err.toStdString();
    const QJsonArray fams = families.json()["families"].toArray();
    ASSERT_EQ(fams.size(), 4);
    EXPECT_EQ(fams[3].toObject()["id"].toString(), QStringLiteral("F6"));
    // F6 joins the cousins I5 and I6, so its parents are related, while F1's are not.
    EXPECT_TRUE(fams[3].toObject()["related"].toBool());
    EXPECT_FALSE(fams[0].toObject()["related"].toBool());
    // Status 2 for a missing file argument, 1 for a file that cannot be read.
    EXPECT_EQ(runCli({QStringLiteral("persons")}).status, 2);
    EXPECT_EQ(runCli({QStringLiteral("families"), QStringLiteral("/no/such.ged")}).status, 1);
}

// Persons with one parent (or one child) in the list take that person's tree size and one; the
// sizes must be those of a walk from each person, also where a line meets a second parent, where
// the same person is the only child twice, and behind a loop of a faulty file.
TEST(PersonSearch, TreeSizesAlongALineAreThoseOfAWalkFromEachPerson)
{
    QString records;
    // Builds the GEDCOM text record by record, each addition ending in a newline.
    const auto add = [&records](const QString &lines) { records += lines + QLatin1Char('\n'); };
    // L0 .. L39, each the only child of the one before; X is L20's second parent.
    for (int i = 0; i < 40; ++i) {
        // L(i) is the child in family F(i-1) and the husband in F(i); L0 has no parents and L39 no
        // children.
        add(QStringLiteral("0 @L%1@ INDI\n1 NAME L%1 /Line/").arg(i));
        if (i > 0)
            add(QStringLiteral("1 FAMC @F%1@").arg(i - 1));
        if (i < 39)
            add(QStringLiteral("1 FAMS @F%1@").arg(i));
    }
    // X is the wife in F19, so L20 has two parents.
    add(QStringLiteral("0 @X@ INDI\n1 NAME X /Other/\n1 SEX F\n1 FAMS @F19@"));
    for (int i = 0; i < 39; ++i)
        add(QStringLiteral("0 @F%1@ FAM\n1 HUSB @L%1@\n1 CHIL @L%2@").arg(i).arg(i + 1) + (i == 19 ? "\n1 WIFE @X@" : ""));
    // A and B each the other's parent, C the child of B: a loop and a line behind it.
    add(QStringLiteral("0 @A@ INDI\n1 NAME A /Loop/\n1 FAMC @FA@\n1 FAMS @FB@"));
    // FA makes B the father of A and FB makes A the father of B, a loop; FC gives B the child C.
    add(QStringLiteral("0 @B@ INDI\n1 NAME B /Loop/\n1 FAMC @FB@\n1 FAMS @FA@\n1 FAMS @FC@"));
    add(QStringLiteral("0 @C@ INDI\n1 NAME C /Loop/\n1 FAMC @FC@"));
    add(QStringLiteral("0 @FA@ FAM\n1 HUSB @B@\n1 CHIL @A@\n0 @FB@ FAM\n1 HUSB @A@\n1 CHIL @B@\n0 @FC@ FAM\n1 HUSB @B@\n1 CHIL @C@"));
    CheckFixture f;
    f.open(records.trimmed());

    // Both directions are checked against the same kind of walk.
    for (const bool ancestors : {false, true}) {
        SCOPED_TRACE(ancestors ? "ancestors" : "descendants");
        // One step of the walk: a person's parents for ancestors, or every child of each family
        // where the person is a spouse for descendants, skipping missing links.
        const auto next = [ancestors](const Tindividual *p) {
            QList<const Tindividual *> list;
            if (ancestors) {
                for (const Tindividual *parent : {p->father, p->mother})
                    if (parent)
                        list << parent;
            } else {
                for (int s = 0; s < p->FAMSlist.count(); ++s)
                    if (const Tfamily *family = p->getFAMS(s))
                        for (int c = 0; c < family->childCount(); ++c)
                            if (family->getChild(c))
                                list << family->getChild(c);
            }
            return list;
        };
        QHash<QString, int> walked;
        // Walks from each person, marking everyone reached, so the loop ends and each person is
        // counted once, the start included.
        for (const Tindividual *start : f.p.persons) {
            QSet<const Tindividual *> reached{start};
            QList<const Tindividual *> todo{start};
            while (!todo.isEmpty())
                for (const Tindividual *n : next(todo.takeLast()))
                    if (!reached.contains(n)) {
                        reached.insert(n);
                        todo << n;
                    }
            walked.insert(start->ID, int(reached.size()));
        }
        QHash<QString, int> listed;
        for (const PersonSearch::Result &r : PersonSearch::run(QStringLiteral("?"), f.p.persons, f.p.families, ancestors).results)
            listed.insert(r.id, r.text.trimmed().section(QLatin1Char(' '), 0, 0).toInt());
        EXPECT_EQ(listed, walked);
        // Worked: L0's descendants are L0 to L39, which makes 40. L39's ancestors are those 40 and
        // X, which makes 41.
        EXPECT_EQ(listed.value(ancestors ? QStringLiteral("L39") : QStringLiteral("L0")), ancestors ? 41 : 40);
    }
}
