#include "model_fixture.h"
#include "recording_notices.h"

#include "model/name_list.h"
#include "model/referal_list.h"

#include "foundation/string_list.h"

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

QStringList ids(const TindividualList &list)
{
    QStringList out;
    for (const Tindividual *p : list)
        out << p->ID;
    return out;
}

// `given` gives the sort name "surname; given" (the surname alone when empty).
Tindividual *person(const char *id, const char *surname, const char *given, qint16 estimate = 0, qint64 tag = 0)
{
    auto *p = new Tindividual(QString::fromUtf8(id));
    p->name.surname = QString::fromUtf8(surname);
    p->name.givenNames = QString::fromUtf8(given);
    p->LestBirthYr = estimate;
    p->tag = tag;
    return p;
}

} // namespace

TEST(ModelLists, LookupByIdInEveryOrder)
{
    TindividualList list;
    for (const char *id : {"I2", "I10", "I9", "I1"})
        list.add(new Tindividual(QString::fromUtf8(id)));
    EXPECT_EQ(list.RetrieveIndex("I9"), 2);
    list.SortIDwise(); // ordinal: I1, I10, I2, I9
    EXPECT_EQ(ids(list), (QStringList{"I1", "I10", "I2", "I9"}));
    EXPECT_EQ(list.sortOrder, soID);
    struct Row {
        const char *id;
        int index;
    };
    for (const Row &row : {Row{"I9", 3}, Row{"I10", 1}, Row{"I99", -1}, Row{"i1", -1}, Row{"", -1}}) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(list.RetrieveIndex(row.id), row.index);
        EXPECT_EQ(list.Retrieve(row.id), row.index < 0 ? nullptr : list.at(row.index));
    }
    // Removing, inserting and appending keep the lookups right.
    list.releaseOrder();
    list.removeAt(0);
    list.insert(0, new Tindividual(QStringLiteral("I5")));
    list.add(new Tindividual(QStringLiteral("I0")));
    EXPECT_EQ(ids(list), (QStringList{"I5", "I10", "I2", "I9", "I0"}));
    EXPECT_EQ(list.Retrieve("I1"), nullptr);
    EXPECT_EQ(list.RetrieveIndex("I9"), 3);
    EXPECT_EQ(list.RetrieveIndex("I0"), 4);
    EXPECT_EQ(list.RetrieveIndex("I5"), 0);
    EXPECT_EQ(list.GetItem(5), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);

    // A repeated ID finds the first one added, and the next one once that is removed.
    auto *second = new Tindividual(QStringLiteral("I2"));
    list.add(second);
    EXPECT_NE(list.Retrieve("I2"), second);
    list.removeAt(list.RetrieveIndex("I2"));
    EXPECT_EQ(list.Retrieve("I2"), second);

    list.clearAll();
    EXPECT_EQ(list.Retrieve("I9"), nullptr);
    EXPECT_EQ(list.sortOrder, soUnknown);
}

TEST(ModelLists, PositionsFollowAddsBeforeAndAfterTheFirstLookup)
{
    TindividualList list;
    for (int i = 0; i < 5; ++i)
        list.add(new Tindividual(QStringLiteral("I%1").arg(i)));
    EXPECT_EQ(list.RetrieveIndex("I3"), 3); // positions made on first demand
    for (int i = 5; i < 8; ++i)
        list.add(new Tindividual(QStringLiteral("I%1").arg(i)));
    struct Row {
        const char *id;
        int index;
    };
    for (const Row &row : {Row{"I0", 0}, Row{"I4", 4}, Row{"I5", 5}, Row{"I7", 7}, Row{"I8", -1}}) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(list.RetrieveIndex(row.id), row.index);
    }
    // A repeated ID added later neither moves nor replaces the first one.
    list.add(new Tindividual(QStringLiteral("I5")));
    EXPECT_EQ(list.RetrieveIndex("I5"), 5);
    EXPECT_EQ(list.Retrieve("I5"), list.at(5));
}

// Many adds, inserts, removals and sorts with often repeated IDs, each followed by a check of every
// lookup against a plain search: the object an ID finds is the first one added, and when that one
// goes, the first one left in the list with that ID.
TEST(ModelLists, LookupsFollowEveryChange)
{
    TindividualList list;
    std::map<QString, Tindividual *> expected;
    std::mt19937 random(7);
    const auto someID = [&random] { return QStringLiteral("I%1").arg(random() % 300); };
    const auto takeOut = [&](int at) {
        Tindividual *gone = list.extractAt(at);
        if (expected[gone->ID] == gone) {
            expected.erase(gone->ID);
            for (Tindividual *p : list) {
                if (p->ID == gone->ID) {
                    expected[p->ID] = p;
                    break;
                }
            }
        }
        delete gone;
    };
    for (int step = 0; step < 3000; ++step) {
        const unsigned what = random() % 10;
        if (what < 5 || list.count() < 2) {
            auto *p = new Tindividual(someID());
            p->tag = qint64(random() % 50);
            if (what % 2 == 0)
                list.add(p);
            else
                list.insert(int(random() % unsigned(list.count() + 1)), p);
            expected.try_emplace(p->ID, p);
        } else if (what < 8) {
            takeOut(int(random() % unsigned(list.count())));
        } else {
            list.releaseOrder();
            if (what == 8)
                list.SortIDwise();
            else
                list.SortTAGwise();
            list.sortOrder = soUnknown;
        }
        if (step % 50 != 0)
            continue;
        for (int n = 0; n < 300; ++n) {
            const QString id = QStringLiteral("I%1").arg(n);
            const auto it = expected.find(id);
            Tindividual *want = it == expected.end() ? nullptr : it->second;
            ASSERT_EQ(list.Retrieve(id), want) << qPrintable(id) << " at step " << step;
            ASSERT_EQ(list.RetrieveIndex(id), want ? list.indexOf(want) : -1);
        }
    }
    while (!list.isEmpty()) // removing runs the other way round, down to an empty index
        takeOut(0);
    EXPECT_EQ(list.Retrieve(QStringLiteral("I1")), nullptr);
}

TEST(ModelLists, SortOrders)
{
    TindividualList list;
    list.add(person("I1", "smith", "John", 1900, 5));
    list.add(person("I2", "Doe", "Mary", 0, 3));
    list.add(person("I3", "Smith", "Anna", 1800, 4));
    list.add(person("I4", "Smith", "anna", 1700, 2));
    list.add(person("I5", "Smith", "Anna", 1800, 1));
    list.add(person("I6", "Big", "", 0, qint64(1) << 33));
    list.add(person("I7", "Big", "", 0, -1));

    list.SortNAMEwise();
    EXPECT_EQ(list.sortOrder, soNAMEyear);
    // Case is ignored; equal keys keep their order.
    EXPECT_EQ(ids(list), (QStringList{"I6", "I7", "I2", "I4", "I3", "I5", "I1"}));
    list.releaseOrder();
    list.SortNAMEandTAGwise();
    EXPECT_EQ(ids(list), (QStringList{"I7", "I6", "I2", "I4", "I5", "I3", "I1"}));
    list.releaseOrder();
    // The tag is a 64-bit number: 2^33 must not wrap to 0.
    list.SortTAGwise();
    EXPECT_EQ(ids(list), (QStringList{"I7", "I5", "I4", "I2", "I3", "I1", "I6"}));
    EXPECT_EQ(list.Retrieve("I6"), list.at(6));

    TfamilyList families;
    families.add(new Tfamily(QStringLiteral("F2")));
    families.add(new Tfamily(QStringLiteral("F10")));
    families.SortIDwise();
    EXPECT_EQ(families.getFamily(0)->ID, "F10");
    EXPECT_EQ(families.RetrieveIndex("F2"), 1);
}

TEST(ModelLists, ClaimConflictsAreReportedAndIgnored)
{
    RecordingNotices notices;
    TindividualList list;
    list.notices = &notices;
    list.add(person("I2", "B", ""));
    list.add(person("I1", "A", ""));

    list.claimTags("chart");
    list.claimTags("chart");
    list.releaseTags();
    list.claimTags("namelist");
    EXPECT_EQ(notices.errors, QStringList{"Tag conflict (INDI); used by chart; needed for chart"});
    EXPECT_EQ(list.tagHolder(), "namelist");

    notices.errors.clear();
    list.SortIDwise();
    list.SortIDwise(); // already in that order: only keeps it, no conflict
    EXPECT_TRUE(notices.errors.isEmpty());
    list.SortNAMEwise(); // the order is still claimed
    EXPECT_EQ(notices.errors, QStringList{"Ordering conflict (INDI); please report"});
    EXPECT_EQ(list.sortOrder, soNAMEyear); // the second user proceeds
    list.releaseOrder();
    list.SortIDwise();
    EXPECT_EQ(notices.errors.size(), 1);

    TfamilyList families;
    families.notices = &notices;
    families.claimOrder();
    families.claimOrder();
    EXPECT_EQ(notices.errors.last(), "Ordering conflict (FAM); please report");
}

TEST(ModelLists, TagResetsAndExplicitNameStyles)
{
    TindividualList list;
    list.add(person("I1", "", "", 0, 7));
    list.add(person("I2", "", "", 0, -3));
    list.add(person("I3", "", ""));
    list.ResetPositiveTags();
    EXPECT_EQ(list.at(0)->tag, 0);
    EXPECT_EQ(list.at(1)->tag, -3);
    list.ResetTags();
    EXPECT_EQ(list.at(1)->tag, 0);

    list.at(2)->nameStyle = 4;
    list.ApplyExplicitNameStyles(QStringList{"I1=2", "I2=x", "I9=3", "I2=-1", "bad", "I3 = 6"});
    EXPECT_EQ(list.at(0)->nameStyle, 2);
    EXPECT_EQ(list.at(1)->nameStyle, -1);
    EXPECT_EQ(list.at(2)->nameStyle, -1); // "I3 " is no ID of the list
    list.at(2)->nameStyle = 0;
    StringList out(QStringList{"old"});
    list.extractExplicitNameStyles(out);
    EXPECT_EQ(out.toStringList(), (QStringList{"I1=2", "I3=0"}));
}

TEST(ModelLists, ConstructNamesShowsItsStatus)
{
    RecordingNotices notices;
    ModelFixture m;
    m.persons.notices = &notices;
    m.load("0 @I1@ INDI\n1 NAME Ann /Lee/");
    EXPECT_EQ(notices.statuses, (QStringList{"*Building lists (NAME)", ""}));
    EXPECT_EQ(m.person("I1")->name.sortName(), "Lee; Ann");
}

TEST(ModelLists, ReferralsLookUpIdsInCapitals)
{
    TgedcomReferalList notes;
    notes.add("n2", 40);
    notes.add("N10", 30);
    notes.add("N2", 50); // a repeated ID: the first record keeps it
    notes.SortIDwise();
    EXPECT_EQ(notes.RetrieveIndex("n10"), 0);
    EXPECT_EQ(notes.RetrieveIndex("n2"), 1);
    EXPECT_EQ(notes.Retrieve("n2")->GedcomIndex, 40);
    EXPECT_EQ(notes.Retrieve("N2")->ID, "N2");
    EXPECT_EQ(notes.RetrieveIndex("N3"), -1);
    EXPECT_EQ(notes.GetItem(3), nullptr);
    notes.ClearAll();
    EXPECT_EQ(notes.Retrieve("N2"), nullptr);
}

TEST(ModelLists, NameListNumbersFromTheTableau)
{
    RecordingNotices notices;
    TindividualList persons;
    persons.notices = &notices;
    Tindividual *a = persons.at(persons.add(person("I1", "", "", 0, 99)));
    Tindividual *b = persons.at(persons.add(person("I2", "", "")));
    Tindividual *mentioned = persons.at(persons.add(person("I3", "", "")));

    TnameList names;
    names.AddName(mentioned); // no report reference: not collected
    EXPECT_EQ(names.count(), 0);
    names.reportReference = a;
    names.AddName(mentioned);
    names.reportReference = b;
    names.AddName(mentioned);
    names.AssignHashNumbers(persons, {{a, 1, 0}, {b, 6, 300}});
    ASSERT_EQ(names.count(), 2);
    EXPECT_EQ(names.getItem(0)->principal, mentioned);
    EXPECT_EQ(names.getItem(0)->Pnr, 1);
    EXPECT_EQ(names.getItem(1)->Pnr, 6);
    EXPECT_EQ(names.getItem(1)->generation, 0); // 256 and more count as 0
    EXPECT_EQ(mentioned->tag, 0);
    EXPECT_TRUE(notices.errors.isEmpty());
    EXPECT_TRUE(persons.tagHolder().isEmpty());
    EXPECT_EQ(names.getItem(2), nullptr);
}

// A list left to the process exit is empty at once and frees nothing: no watcher hears of a removal
// and the objects stay usable.
TEST(ModelLists, LeftToProcessExitEmptiesWithoutFreeing)
{
    TindividualList list;
    auto *kept = new Tindividual(QStringLiteral("I1"));
    list.add(kept);
    list.add(new Tindividual(QStringLiteral("I2")));
    int told = 0;
    list.addWatcher(&told, [&told](const Tindividual *) { ++told; });
    list.leaveToProcessExit();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.Retrieve("I1"), nullptr);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(kept->ID, "I1");
    list.add(new Tindividual(QStringLiteral("I1"))); // the list works on as a new one
    EXPECT_NE(list.Retrieve("I1"), nullptr);
    EXPECT_NE(list.Retrieve("I1"), kept);
    list.removeWatcher(&told);
}
