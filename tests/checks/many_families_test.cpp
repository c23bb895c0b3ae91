// A person with many families: the checks that compare a person's families with each other find
// through hashes what comparing every pair found, in the same order.
#include "check_fixture.h"
#include "gedcom_records.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using GedcomRecords::family;
using GedcomRecords::findings;
using GedcomRecords::person;

namespace {

// The family IDs linked in the rows of the check titled by `titleKey` on the full page, in order.
QStringList linkedFamilies(const CheckFixture &f, const char *titleKey)
{
    const QString page = f.page(TcheckReport::fullPageName());
    const QString title = f.p.uiText(QLatin1String(titleKey));
    const qsizetype start = page.indexOf(QLatin1String("<a name=\"") + QString(title).replace(QLatin1Char(' '), QLatin1Char('_')));
    const qsizetype end = page.indexOf(QLatin1String("</table>\r\n&nbsp;<br>"), start);
    QStringList ids;
    static const QRegularExpression link(QStringLiteral("FAM</td><td[^>]*><[aA] [^>]*>(F\\d+)<"));
    for (auto it = link.globalMatch(page.mid(start, end - start)); it.hasNext();)
        ids << it.next().captured(1);
    return ids;
}

} // namespace

TEST(ManyFamilies, FamiliesRecordedTwiceAreFoundInPairOrder)
{
    // H has 20 families, all of 1850: F1..F17 with wives W1..W17, F18 and F20 without a wife
    // (each the same as every family with one, but not as each other) and F19 a second family
    // with W3. Too many to compare pair by pair, few enough to list the pairs by hand.
    QStringList records, links;
    for (int i = 1; i <= 20; ++i)
        links << QStringLiteral("FAMS F%1").arg(i);
    records << person("H", {}, links);
    for (int i = 1; i <= 17; ++i) {
        const QString wife = QStringLiteral("W%1").arg(i);
        records << person(wife, {}, i == 3 ? QStringList{"FAMS F3", "FAMS F19"} : QStringList{QStringLiteral("FAMS F%1").arg(i)})
                << family(QStringLiteral("F%1").arg(i), "H", wife, {}, {"MARR 1850"});
    }
    records << family("F18", "H", "", {}, {"MARR 1850"}) << family("F19", "H", "W3", {}, {"MARR 1850"})
            << family("F20", "H", "", {}, {"MARR 1850"});
    CheckFixture f;
    f.open(records.join(QLatin1Char('\n')));

    QStringList pairs; // each row shows the person's two families
    for (int i = 1; i <= 17; ++i) {
        pairs << QStringLiteral("F%1").arg(i) << QStringLiteral("F18");
        if (i == 3)
            pairs << QStringLiteral("F3") << QStringLiteral("F19");
        pairs << QStringLiteral("F%1").arg(i) << QStringLiteral("F20");
    }
    pairs << "F18" << "F19" << "F19" << "F20";
    pairs << "F3" << "F19"; // W3's row
    EXPECT_EQ(linkedFamilies(f, "FAMSidentical"), pairs);
    QStringList ticks(37, QStringLiteral("H#27"));
    ticks << QStringLiteral("W3#27");
    EXPECT_EQ(findings(f.p, "FAMSidentical"), ticks);
}

TEST(ManyFamilies, RepeatedFamilyEntriesAndOrderOfMarriages)
{
    // 20 family entries, F5 and F9 written again further down: the later entries are the
    // repetitions, reported from the last; the marriages, out of order by year, are sorted.
    QStringList links, records;
    for (int i = 1; i <= 18; ++i)
        links << QStringLiteral("FAMS F%1").arg(i);
    links.insert(10, QStringLiteral("FAMS F5"));
    links << QStringLiteral("FAMS F9");
    records << person("H", {}, links);
    for (int i = 1; i <= 18; ++i) {
        const QString wife = QStringLiteral("W%1").arg(i);
        records << person(wife, {}, {QStringLiteral("FAMS F%1").arg(i)})
                << family(QStringLiteral("F%1").arg(i), "H", wife, {}, {QStringLiteral("MARR %1").arg(1900 - 2 * (i % 6))});
    }
    CheckFixture f;
    f.p.globals.correctMARRorder = true;
    f.open(records.join(QLatin1Char('\n')));
    EXPECT_EQ(findings(f.p, "FAMSdouble"), (QStringList{"H#5", "H#5"}));
    EXPECT_EQ(linkedFamilies(f, "FAMSdouble"), (QStringList{"F9", "F5"}));
    // Sorted by year (1890 .. 1900), families of one year in their order before.
    QStringList order;
    for (int year = 1890; year <= 1900; year += 2)
        for (int i = 1; i <= 18; ++i)
            if (1900 - 2 * (i % 6) == year)
                order << QStringLiteral("F%1").arg(i);
    const Tindividual *h = f.p.persons.Retrieve(QStringLiteral("H"));
    QStringList listed;
    for (int i = 0; i < h->FAMSlist.count(); ++i)
        listed << h->FAMSlist.at(i);
    EXPECT_EQ(listed, order);
}
