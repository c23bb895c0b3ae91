// The merge instructions for a duplicate person, made from files as the program reads them: the
// steps for the island of the loose-ends check, namesakes told apart, partners and undated
// marriages, escaping, a line of ten thousand generations, and the claims released.
#include "app/duplicate_pages.h"
#include "checks/namesake_distinction.h"

#include "check_fixture.h"

#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct Step {
    QString key;
    QStringList ids; // the records the row links to ("INDI-I1", "FAM-F1"), first appearance first
    QString html;
};

// The instruction rows of `page`, each with the UI text key it starts with (the row's first part
// matches that text with its placeholders filled).
std::vector<Step> steps(const Program &p, const QString &page)
{
    static const char *keys[] = {"DupInstruction", "RemovePerson", "MakeFather", "MakeMother", "RemovePartner",
                                 "NewPartner",     "NewMarriage",  "RemoveMarriage"};
    std::vector<Step> result;
    const qsizetype table = page.indexOf(QLatin1String("cellspacing=\"0\""));
    if (table < 0)
        return result;
    static const QRegularExpression link(QStringLiteral("HREF=\"((?:INDI|FAM)-[^\"]*)\""));
    std::vector<std::pair<QString, QRegularExpression>> texts;
    for (const char *key : keys) {
        QStringList pieces = p.uiText(QLatin1String(key)).split(QRegularExpression(QStringLiteral("%\\d")));
        for (QString &piece : pieces)
            piece = QRegularExpression::escape(piece);
        texts.emplace_back(QLatin1String(key), QRegularExpression(QLatin1Char('^') + pieces.join(QLatin1String(".*?"))));
    }
    for (const QString &line : page.mid(table).split(QLatin1String("\r\n"))) {
        if (!line.startsWith(QLatin1String("<tr><td>")))
            continue;
        Step step;
        step.html = line;
        const QString body = line.mid(8);
        for (const auto &[key, text] : texts) {
            if (text.match(body).hasMatch()) {
                EXPECT_TRUE(step.key.isEmpty()) << "two texts fit " << line.toStdString();
                step.key = key;
            }
        }
        for (auto it = link.globalMatch(line); it.hasNext();) {
            const QString id = it.next().captured(1);
            if (!step.ids.contains(id))
                step.ids << id;
        }
        result.push_back(step);
    }
    return result;
}

QString keysOf(const std::vector<Step> &list)
{
    QStringList keys;
    for (const Step &s : list)
        keys << s.key;
    return keys.join(QLatin1Char(' '));
}

// The first step of kind `key` that links to every one of `ids`; nullptr when none.
const Step *find(const std::vector<Step> &list, const char *key, const QStringList &ids)
{
    for (const Step &s : list) {
        if (s.key != QLatin1String(key))
            continue;
        if (std::all_of(ids.begin(), ids.end(), [&s](const QString &id) { return s.ids.contains(id); }))
            return &s;
    }
    return nullptr;
}

// The main tree: Jan Smit 1800-1870 with his wife and two children. The island: Jan Smit again,
// with his parents.
const char *mainTreeAndIsland =
    "0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1 MAY 1800\n1 DEAT\n2 DATE 3 JUN 1870\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Anna /Kok/\n1 SEX F\n1 BIRT\n2 DATE 1805\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Piet /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1830\n1 FAMC @F1@\n"
    "0 @I4@ INDI\n1 NAME Geertje /Smit/\n1 SEX F\n1 BIRT\n2 DATE 1832\n1 FAMC @F1@\n"
    "0 @I11@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1 MAY 1800\n1 DEAT\n2 DATE 3 JUN 1870\n1 FAMC @F11@\n"
    "0 @I12@ INDI\n1 NAME Klaas /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1770\n1 FAMS @F11@\n"
    "0 @I13@ INDI\n1 NAME Trijn /Bos/\n1 SEX F\n1 BIRT\n2 DATE 1772\n1 FAMS @F11@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1828\n1 CHIL @I3@\n1 CHIL @I4@\n"
    "0 @F11@ FAM\n1 HUSB @I12@\n1 WIFE @I13@\n1 CHIL @I11@";

void expectReleased(const Program &p)
{
    EXPECT_TRUE(p.persons.tagHolder().isEmpty());
    EXPECT_TRUE(p.families.tagHolder().isEmpty());
    EXPECT_FALSE(p.persons.keepOrder);
    EXPECT_EQ(p.persons.sortOrder, soID);
    for (const Tindividual *x : p.persons)
        EXPECT_EQ(x->tag, 0) << x->ID.toStdString();
}

} // namespace

TEST(DuplicateInstructions, UnknownOrSamePersonGivesError)
{
    CheckFixture f;
    f.open(QLatin1String(mainTreeAndIsland));
    for (const auto &[a, b] : {std::pair{"I99", "I1"}, {"I11", "I99"}, {"", "I1"}, {"I1", "I1"}}) {
        SCOPED_TRACE(std::string(a) + " " + b);
        EXPECT_EQ(duplicateInstructionsPage(f.p, QLatin1String(a), QLatin1String(b)), QStringLiteral("Error"));
    }
    expectReleased(f.p);
}

TEST(DuplicateInstructions, TheIslandsDoubleIsRemovedAndItsParentsBecomeTheKeptPersonsParents)
{
    CheckFixture f;
    f.open(QLatin1String(mainTreeAndIsland));
    Program &p = f.p;
    EXPECT_TRUE(f.page(TcheckReport::abbreviatedPageName()).contains(QLatin1String("<A HREF=\"INSTRUCTIONS-I11-I1\">")));

    const QString page = duplicateInstructionsPage(p, QStringLiteral("I11"), QStringLiteral("I1"));
    const std::vector<Step> list = steps(p, page);
    ASSERT_EQ(keysOf(list), QStringLiteral("RemovePerson MakeFather MakeMother"));
    EXPECT_EQ(list[0].ids.mid(0, 2), (QStringList{"INDI-I11", "INDI-I1"}));
    EXPECT_EQ(list[1].ids.mid(0, 2), (QStringList{"INDI-I12", "INDI-I1"}));
    EXPECT_EQ(list[2].ids.mid(0, 2), (QStringList{"INDI-I13", "INDI-I1"}));
    // The removed person's facts stand beside the kept one's, from the report.
    EXPECT_TRUE(list[0].html.contains(p.uiText(QStringLiteral("CheckFacts"))));
    EXPECT_GE(list[0].html.count(QLatin1String("Smit")), 4);

    // Header, question and comparison table come first; the back link leads to the summary.
    EXPECT_TRUE(page.startsWith(QLatin1String("<table border=0 width=\"100%\">")));
    EXPECT_TRUE(page.contains(QLatin1String("<A HREF=\"BACK\">") + p.uiText(QStringLiteral("GoBack")) + QLatin1String("</A>")));
    EXPECT_TRUE(page.contains(p.uiText(QStringLiteral("DupIntro"))));
    EXPECT_FALSE(page.contains(p.uiText(QStringLiteral("AmbiguityWarning"))));
    const qsizetype question = page.indexOf(p.uiText(QStringLiteral("SamePersons?")).section(QLatin1Char('%'), 0, 0) + QLatin1String("<font"));
    const qsizetype comparison = page.indexOf(QLatin1String("cellspacing=\"2\""));
    const qsizetype instructions = page.indexOf(QLatin1String("cellspacing=\"0\""));
    EXPECT_TRUE(question > 0 && comparison > question && instructions > comparison);
    // The pair compared side by side once (no parents on both sides, no matching families).
    EXPECT_EQ(page.mid(comparison, instructions - comparison).count(QLatin1String("<td width=\"50%\" valign=top>")), 2);
    expectReleased(p);
}

TEST(DuplicateInstructions, NamesakesAreToldApartByTheFirstFeaturesThatDiffer)
{
    struct Row {
        const char *name;
        const char *second; // the lines of the namesake after its NAME, SEX and BIRT lines
        const char *expected; // the feature text; empty: ambiguous; "-": no namesake at all
    };
    // The first Anna: born 1800, died 1 JAN 1870, RIN 7.
    const Row rows[] = {
        {"only the death date differs", "1 RIN 7\n1 DEAT\n2 DATE 5 MAR 1870", " DEAT = 1 JAN 1870"},
        {"another RIN", "1 RIN 8\n1 DEAT\n2 DATE 5 MAR 1870", " RIN = 7"},
        {"identical", "1 RIN 7\n1 DEAT\n2 DATE 1 JAN 1870", ""},
        {"another death year", "1 RIN 7\n1 DEAT\n2 DATE 1871", "-"},
        {"a long note", "1 RIN 7\n1 DEAT\n2 DATE 1 JAN 1870\n1 NOTE A long note that the first Anna does not have",
         " no notes"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(QStringLiteral("0 @I1@ INDI\n1 NAME Anna /Berg/\n1 SEX F\n1 BIRT\n2 DATE 1800\n1 RIN 7\n1 DEAT\n2 DATE 1 JAN 1870\n"
                              "0 @I2@ INDI\n1 NAME Anna /Berg/\n1 SEX F\n1 BIRT\n2 DATE 1800\n%1\n"
                              "0 @I3@ INDI\n1 NAME Anna /Bergen/\n1 SEX F\n1 BIRT\n2 DATE 1800\n1 RIN 7\n1 DEAT\n2 DATE 1 JAN 1870")
                   .arg(QLatin1String(row.second)));
        const Program &p = f.p;
        TnamesakeDistinction names(p.persons, p.gedcom, p.ui);
        const QString text = names.distinction(*p.persons.Retrieve(QStringLiteral("I1")));
        const QString expected = QLatin1String(row.expected);
        if (expected == QLatin1String("-")) {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            continue;
        }
        EXPECT_TRUE(text.startsWith(QLatin1String("<font color=gray>"))) << text.toStdString();
        EXPECT_TRUE(text.contains(TUI::Format1(p.uiText(QStringLiteral("TwoPersons")), 2).section(QLatin1String("%2"), 0, 0)))
            << "Bergen is no namesake";
        if (expected.isEmpty()) {
            EXPECT_TRUE(text.contains(QLatin1String("<font color=red>") + p.uiText(QStringLiteral("AmbiguousPersons"))));
            EXPECT_TRUE(names.ambiguous());
        } else {
            EXPECT_TRUE(text.contains(TUI::FormatN(p.uiText(QStringLiteral("DifferentPersons")), {expected}))) << text.toStdString();
            EXPECT_FALSE(names.ambiguous());
        }
    }
}

TEST(DuplicateInstructions, IdenticalNamesakesWarnInTheHeader)
{
    // The island's father has a namesake with a wife of the same name and no more: nothing tells
    // the two fathers apart.
    CheckFixture f;
    f.open(QLatin1String(mainTreeAndIsland) + QLatin1String("\n0 @I30@ INDI\n1 NAME Klaas /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1770\n1 FAMS @F30@\n"
                                                            "0 @I31@ INDI\n1 NAME Trijn /Bos/\n1 SEX F\n1 FAMS @F30@\n"
                                                            "0 @F30@ FAM\n1 HUSB @I30@\n1 WIFE @I31@"));
    const QString page = duplicateInstructionsPage(f.p, QStringLiteral("I11"), QStringLiteral("I1"));
    const std::vector<Step> list = steps(f.p, page);
    const Step *father = find(list, "MakeFather", {"INDI-I12", "INDI-I1"});
    ASSERT_TRUE(father);
    EXPECT_TRUE(father->html.contains(f.p.uiText(QStringLiteral("AmbiguousPersons"))));
    const qsizetype warning = page.indexOf(f.p.uiText(QStringLiteral("AmbiguityWarning")));
    EXPECT_TRUE(warning > 0 && warning < page.indexOf(QLatin1String("cellspacing=\"2\""))) << "in the header";
}

TEST(DuplicateInstructions, AMatchingFamilyWithoutThePartnerGetsThePartnerNotAChild)
{
    // The kept Jan married in 1825 and his wife is not recorded; the island's Jan married Maria in
    // 1825. Maria becomes the kept family's partner (never its child).
    CheckFixture f;
    f.open(QStringLiteral(
        "0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 NAME Piet /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1830\n1 FAMC @F1@\n"
        "0 @I4@ INDI\n1 NAME Geertje /Smit/\n1 SEX F\n1 BIRT\n2 DATE 1832\n1 FAMC @F1@\n"
        "0 @I11@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMS @F11@\n"
        "0 @I12@ INDI\n1 NAME Maria /Vos/\n1 SEX F\n1 BIRT\n2 DATE 1802\n1 FAMS @F11@\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 MARR\n2 DATE 1825\n1 CHIL @I3@\n1 CHIL @I4@\n"
        "0 @F11@ FAM\n1 HUSB @I11@\n1 WIFE @I12@\n1 MARR\n2 DATE 1825"));
    const std::vector<Step> list = steps(f.p, duplicateInstructionsPage(f.p, QStringLiteral("I11"), QStringLiteral("I1")));
    EXPECT_EQ(keysOf(list), QStringLiteral("RemoveMarriage NewPartner RemovePerson"));
    EXPECT_TRUE(find(list, "RemoveMarriage", {"FAM-F11"}));
    EXPECT_TRUE(find(list, "NewPartner", {"INDI-I1", "INDI-I12", "FAM-F1"}));
    EXPECT_FALSE(find(list, "DupInstruction", {"INDI-I12"}));
    expectReleased(f.p);
}

TEST(DuplicateInstructions, UndatedMarriagesMatchOnlyWhenThePartnersMatch)
{
    struct Row {
        const char *name;
        const char *islandWife;
        const char *expected;
    };
    // Both marriages are undated; the main tree's wife is Anna Kok, born 1805.
    const Row rows[] = {
        {"another wife: the island's marriage moves to the kept Jan",
         "1 NAME Grietje /Vos/\n1 SEX F\n1 BIRT\n2 DATE 1790", "RemovePartner NewPartner RemovePerson"},
        {"the same wife: merged with her", "1 NAME Anna /Kok/\n1 SEX F\n1 BIRT\n2 DATE 1805\n1 DEAT\n2 DATE 1850",
         "RemoveMarriage RemovePerson RemovePerson"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(QStringLiteral(
                   "0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Anna /Kok/\n1 SEX F\n1 BIRT\n2 DATE 1805\n1 DEAT\n2 DATE 1850\n1 FAMS @F1@\n"
                   "0 @I3@ INDI\n1 NAME Piet /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1830\n1 FAMC @F1@\n"
                   "0 @I11@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMS @F11@\n"
                   "0 @I12@ INDI\n%1\n1 FAMS @F11@\n"
                   "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
                   "0 @F11@ FAM\n1 HUSB @I11@\n1 WIFE @I12@")
                   .arg(QLatin1String(row.islandWife)));
        const std::vector<Step> list = steps(f.p, duplicateInstructionsPage(f.p, QStringLiteral("I11"), QStringLiteral("I1")));
        EXPECT_EQ(keysOf(list), QLatin1String(row.expected));
        const bool sameWife = QLatin1String(row.islandWife).contains(QLatin1String("Kok"));
        EXPECT_EQ(find(list, "RemovePerson", {"INDI-I12", "INDI-I2"}) != nullptr, sameWife);
        if (!sameWife) {
            EXPECT_TRUE(find(list, "RemovePartner", {"INDI-I12", "INDI-I11"}));
            EXPECT_TRUE(find(list, "NewPartner", {"INDI-I1", "INDI-I12", "FAM-F11"}));
        }
    }
}

// The island's Jan was recorded with his father alone (and a sister), the kept Jan with both
// parents; neither family is dated. The father's families are one family: the island's is removed
// and the sister becomes a child of the kept one; no new marriage is made for the father.
TEST(DuplicateInstructions, AnUndatedFamilyWithOnePartnerIsTheFamilyOfThatPartner)
{
    CheckFixture f;
    f.open(QStringLiteral(
        "0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMC @F0@\n"
        "0 @I90@ INDI\n1 NAME Klaas /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1770\n1 FAMS @F0@\n"
        "0 @I91@ INDI\n1 NAME Grietje /Bos/\n1 SEX F\n1 BIRT\n2 DATE 1772\n1 FAMS @F0@\n"
        "0 @I11@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMC @F11@\n"
        "0 @I12@ INDI\n1 NAME Klaas /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1770\n1 FAMS @F11@\n"
        "0 @I13@ INDI\n1 NAME Maria /Smit/\n1 SEX F\n1 BIRT\n2 DATE 1803\n1 FAMC @F11@\n"
        "0 @F0@ FAM\n1 HUSB @I90@\n1 WIFE @I91@\n1 CHIL @I1@\n"
        "0 @F11@ FAM\n1 HUSB @I12@\n1 CHIL @I11@\n1 CHIL @I13@"));
    const std::vector<Step> list = steps(f.p, duplicateInstructionsPage(f.p, QStringLiteral("I11"), QStringLiteral("I1")));
    EXPECT_TRUE(find(list, "RemoveMarriage", {"FAM-F11"})) << qPrintable(keysOf(list));
    EXPECT_EQ(keysOf(list).count(QLatin1String("NewMarriage")), 0) << qPrintable(keysOf(list));
    EXPECT_TRUE(find(list, "DupInstruction", {"INDI-I13", "FAM-F0"})) << qPrintable(keysOf(list));
    expectReleased(f.p);
}

TEST(DuplicateInstructions, NamesIdsAndTheSourceProgramAreEscaped)
{
    CheckFixture f;
    f.write(QStringLiteral("0 @I<1>@ INDI\n1 NAME Jan <b>&amp /Smit<i>/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 FAMS @F1@\n"
                           "0 @I2@ INDI\n1 NAME Anna /Kok/\n1 SEX F\n1 FAMS @F1@\n"
                           "0 @I\"3@ INDI\n1 NAME Jan <b>&amp /Smit<i>/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n"
                           "0 @F1@ FAM\n1 HUSB @I<1>@\n1 WIFE @I2@"),
            false);
    {
        QFile file(f.gedcomPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray body = file.readAll();
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0 HEAD\n1 SOUR <script>alert(1)</script>\n1 CHAR UTF-8\n" + body);
    }
    f.p.folders.working = f.dir.path() + QLatin1Char('/');
    QString error;
    ASSERT_TRUE(f.session.open(f.gedcomPath(), error)) << qPrintable(error);
    ASSERT_TRUE(f.p.persons.Retrieve(QStringLiteral("I\"3")));
    const QString page = duplicateInstructionsPage(f.p, QStringLiteral("I\"3"), QStringLiteral("I<1>"));
    ASSERT_NE(page, QStringLiteral("Error"));
    EXPECT_FALSE(page.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    EXPECT_TRUE(page.contains(QLatin1String("&lt;script&gt;alert(1)&lt;/script&gt;"))) << "the program's name, as the header has it";
    EXPECT_FALSE(page.contains(QLatin1String("<b>&")));
    EXPECT_FALSE(page.contains(QLatin1String("<i>")));
    EXPECT_TRUE(page.contains(QLatin1String("Jan &lt;b&gt;&amp;amp Smit&lt;i&gt;")));
    EXPECT_TRUE(page.contains(QLatin1String("<A HREF=\"INDI-I&lt;1&gt;\">I&lt;1&gt;</A>")));
    EXPECT_FALSE(page.contains(QLatin1String("I\"3")));
}

TEST(DuplicateInstructions, ALineOfTenThousandGenerationsIsMergedWithoutDeepRecursion)
{
    // Two fathers' lines of 10,000 generations, one the other's double: every father of the
    // smaller line is merged into the father of the same generation of the other. The page is made
    // on a thread with a 1 MB stack (the main thread's stack on the desktop systems the program
    // runs on), which a call per generation would overflow.
    const int generations = 10000;
    QStringList lines;
    for (const char *line : {"A", "B"}) {
        for (int i = 1; i <= generations; ++i) {
            lines << QStringLiteral("0 @%1%2@ INDI\n1 NAME Gen%2 /Line/\n1 SEX M").arg(QLatin1String(line)).arg(i);
            if (i > 1)
                lines << QStringLiteral("1 FAMS @%1F%2@").arg(QLatin1String(line)).arg(i);
            if (i < generations)
                lines << QStringLiteral("1 FAMC @%1F%2@").arg(QLatin1String(line)).arg(i + 1);
        }
        for (int i = 2; i <= generations; ++i)
            lines << QStringLiteral("0 @%1F%2@ FAM\n1 HUSB @%1%2@\n1 CHIL @%1%3@\n1 MARR\n2 DATE 1900").arg(QLatin1String(line)).arg(i).arg(i - 1);
    }
    CheckFixture f;
    f.open(lines.join(QLatin1Char('\n')));
    QString page;
    QThread *thread = QThread::create([&] { page = duplicateInstructionsPage(f.p, QStringLiteral("A1"), QStringLiteral("B1")); });
    thread->setStackSize(1024 * 1024);
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(600000)));
    delete thread;
    const std::vector<Step> list = steps(f.p, page);
    int removed = 0;
    for (const Step &s : list)
        removed += s.key == QLatin1String("RemovePerson");
    EXPECT_EQ(removed, generations);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().ids.mid(0, 2), (QStringList{"INDI-A10000", "INDI-B10000"}));
    expectReleased(f.p);
}

TEST(DuplicateInstructions, AMarriageRecordedTwiceIsMergedChildByChild)
{
    // Jan and Anna married in 1828 with Piet; recorded again with Piet and a second son Klaas, and
    // with Jan's parents. The second Piet goes, Klaas moves to the kept family, then the marriage,
    // Anna and Jan go, and Jan's parents become the kept Jan's. The comparison shows Jan, Piet and
    // the wives side by side; of more matching children it shows only as many as fill ten rows.
    const auto file = [](int sons) {
        QString r;
        const auto person = [&r](int id, const char *name, const char *sex, const QString &birth, const QString &death,
                                 const QString &links) {
            r += QStringLiteral("0 @I%1@ INDI\n1 NAME %2\n1 SEX %3\n1 BIRT\n2 DATE %4\n1 DEAT\n2 DATE %5\n%6")
                     .arg(id).arg(QLatin1String(name), QLatin1String(sex), birth, death, links);
        };
        QString children1 = QStringLiteral("1 CHIL @I3@\n"), children11 = QStringLiteral("1 CHIL @I13@\n1 CHIL @I14@\n");
        for (int side : {1, 11}) {
            person(side, "Jan /Smit/", "M", QStringLiteral("1 MAY 1800"), QStringLiteral("3 JUN 1870"),
                   QStringLiteral("1 FAMS @F%1@\n").arg(side) + (side == 11 ? QStringLiteral("1 FAMC @F15@\n") : QString()));
            person(side + 1, "Anna /Kok/", "F", QStringLiteral("12 FEB 1805"), QStringLiteral("1850"),
                   QStringLiteral("1 FAMS @F%1@\n").arg(side));
            person(side + 2, "Piet /Smit/", "M", QStringLiteral("1830"), QStringLiteral("1890"), QStringLiteral("1 FAMC @F%1@\n").arg(side));
            for (int k = 0; k < sons; ++k) {
                person(side * 100 + k, "Son /Smit/", "M", QString::number(1840 + 2 * k), QString::number(1900 + 2 * k),
                       QStringLiteral("1 FAMC @F%1@\n").arg(side));
                (side == 1 ? children1 : children11) += QStringLiteral("1 CHIL @I%1@\n").arg(side * 100 + k);
            }
        }
        person(14, "Klaas /Smit/", "M", QStringLiteral("1834"), QStringLiteral("1894"), QStringLiteral("1 FAMC @F11@\n"));
        person(15, "Klaas /Smit/", "M", QStringLiteral("1770"), QStringLiteral("1840"), QStringLiteral("1 FAMS @F15@\n"));
        person(16, "Trijn /Bos/", "F", QStringLiteral("1772"), QStringLiteral("1845"), QStringLiteral("1 FAMS @F15@\n"));
        r += QStringLiteral("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1828\n") + children1;
        r += QStringLiteral("0 @F11@ FAM\n1 HUSB @I11@\n1 WIFE @I12@\n1 MARR\n2 DATE 1828\n") + children11;
        r += QStringLiteral("0 @F15@ FAM\n1 HUSB @I15@\n1 WIFE @I16@\n1 CHIL @I11@");
        return r;
    };
    const auto comparisonRows = [](const QString &text) {
        const qsizetype from = text.indexOf(QLatin1String("cellspacing=\"2\""));
        return text.mid(from, text.indexOf(QLatin1String("</table>"), from) - from).count(QLatin1String("<tr>"));
    };
    CheckFixture f;
    f.open(file(0));
    const QString page = duplicateInstructionsPage(f.p, QStringLiteral("I11"), QStringLiteral("I1"));
    const std::vector<Step> list = steps(f.p, page);
    EXPECT_EQ(keysOf(list), QStringLiteral("RemovePerson DupInstruction RemoveMarriage RemovePerson RemovePerson MakeFather MakeMother"));
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].ids.mid(0, 2), (QStringList{"INDI-I13", "INDI-I3"}));
    EXPECT_EQ(list[1].ids.mid(0, 1), QStringList{"INDI-I14"});
    EXPECT_TRUE(list[1].ids.contains(QStringLiteral("FAM-F11")) && list[1].ids.contains(QStringLiteral("FAM-F1")));
    EXPECT_EQ(list[2].ids.mid(0, 1), QStringList{"FAM-F11"});
    EXPECT_EQ(list[3].ids.mid(0, 2), (QStringList{"INDI-I12", "INDI-I2"}));
    EXPECT_EQ(list[4].ids.mid(0, 2), (QStringList{"INDI-I11", "INDI-I1"}));
    EXPECT_EQ(list[5].ids.mid(0, 2), (QStringList{"INDI-I15", "INDI-I1"}));
    EXPECT_EQ(comparisonRows(page), 3) << "Jan, Piet, and the wives";

    // Twelve more sons on both sides: the pair and nine sons, then the wives.
    CheckFixture many;
    many.open(file(12));
    EXPECT_EQ(comparisonRows(duplicateInstructionsPage(many.p, QStringLiteral("I11"), QStringLiteral("I1"))), 11);
}
