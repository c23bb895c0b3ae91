/*
 * Table-driven checks of the status bar texts and of the recent-file menu entries, each row
 * compared under SCOPED_TRACE so a failing row names itself. The expected strings show the path
 * rule: a path is cut to its last two parts after "...", with one part more when the file's folder
 * begins with KQ, as in .../ann/KQout/family.ged. The recent list leaves out its first entry when
 * that entry is the open file.
 */
#include "app/status_texts.h"

#include <gtest/gtest.h>

TEST(StatusTexts, PanelTexts)
{
    struct Row {
        QString actual;
        const char *expected;
    };
    const Row rows[] = {
        {StatusTexts::gedcom(QStringLiteral("/home/ann/trees/family.ged")), "  Gedcom: .../trees/family.ged"},
        {StatusTexts::gedcom(QStringLiteral("/home/ann/KQout/family.ged")), "  Gedcom: .../ann/KQout/family.ged"},
        {StatusTexts::indi(1234), "  INDI:  1234"},
        {StatusTexts::fam(0), "  FAM:  0"},
        {StatusTexts::tree(QStringLiteral("Tree"), 17), "   Tree:  17"},
        {StatusTexts::run(3), "   R:  3"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.expected);
        EXPECT_EQ(r.actual, QString::fromLatin1(r.expected));
    }
}

TEST(RecentFiles, CurrentFileIsNeverTheFirstEntry)
{
    const QStringList recent = {QStringLiteral("/a/one/p1.txt"), QStringLiteral("/a/two/p2.txt"),
                                QStringLiteral("/a/KQx/p3.txt")};
    struct Row {
        const char *name;
        QString current;
        QList<int> indices;
    };
    const Row rows[] = {
        {"first is open now", recent.at(0), {1, 2}},
        {"another is open", recent.at(1), {0, 1, 2}},
        {"none open", QString(), {0, 1, 2}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QList<int> indices;
        for (const RecentFileEntry &e : recentFileEntries(recent, r.current))
            indices.append(e.index);
        // Indices are positions in the given list, not in the result: dropping the first entry
        // leaves 1 and 2, not 0 and 1.
        EXPECT_EQ(indices, r.indices);
    }
    const QList<RecentFileEntry> entries = recentFileEntries(recent, QString());
    EXPECT_EQ(entries.at(0).caption, QStringLiteral("one/p1.txt"));
    EXPECT_EQ(entries.at(2).caption, QStringLiteral("a/KQx/p3.txt"));
    EXPECT_TRUE(recentFileEntries({}, QString()).isEmpty());
    // A one-entry list whose only entry is open yields no entry at all.
    EXPECT_TRUE(recentFileEntries({recent.at(0)}, recent.at(0)).isEmpty());
}
