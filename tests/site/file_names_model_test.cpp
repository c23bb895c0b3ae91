// The file names window's logic: a typed name goes through the site's output-name rules, a refused
// one is named by the catalogue's message and the name before stays; OK stores the six names
// only after a change.
#include "site/file_names_model.h"

#include "foundation/ui_text.h"
#include "test_paths.h"

#include <gtest/gtest.h>

namespace {

// The fixture keeps the site file names in `kept`. The scope saves them into the snapshot at shown
// and loads them back on restore. The store callback replaces `kept` and counts calls, and the
// mark callback counts markings.
struct Names {
    TUI ui;
    TsiteFiles kept = TsiteFiles::defaults(QStringLiteral("PC"), QStringLiteral("KQout/"));
    int stores = 0, marks = 0;
    // The snapshot is taken and put back with the "T" prefix. This round trip is what brings
    // "report.htm" back when Cancel runs at the end of the second test.
    TfileNamesModel model{TsettingsFormModel::Scope{[this](TparameterSource &s) {
                                                        kept.save(s, QStringLiteral("T"));
                                                    },
                                                    [this](TparameterSource &s) {
                                                        kept.load(s, QStringLiteral("T"));
                                                    },
                                                    {}},
                          [this] { ++marks; },
                          ui,
                          [this] { return kept; },
                          [this](const TsiteFiles &f) {
                              kept = f;
                              ++stores;
                          }};
    // The English catalogue is loaded so that refusal messages can be compared with its texts.
    Names() { EXPECT_TRUE(ui.LoadFromFile(TestPaths::binary(QStringLiteral("languages/english/UID.EN")))); }
};

} // namespace

TEST(FileNamesModel, NamesLeavingTheOutputFolderAreRefusedAndTheOldNameStays)
{
    Names n;
    n.model.shown(TtableauRelevance{});
    // An empty refusalKey means the name is taken. `kept` is the name expected in the field after
    // the attempt, accepted or not.
    const struct {
        int field;
        const char *typed;
        const char *refusalKey; // empty: taken
        const char *kept;
    } cases[] = {
        {1, "../x.htm", "OutputNameParent", "KQchartPC.htm"},
        {1, "pages/../../x.htm", "OutputNameParent", "KQchartPC.htm"},
        {1, "/tmp/x.htm", "OutputNameAbsolute", "KQchartPC.htm"},
        {1, "C:x.htm", "OutputNameAbsolute", "KQchartPC.htm"},
        {1, "c:\\pages\\x.htm", "OutputNameAbsolute", "KQchartPC.htm"},
        {1, "chart.exe", "OutputNameNotPage", "KQchartPC.htm"},
        {1, "pages\\tree.htm", "", "pages/tree.htm"},
        {1, "  ", "", "pages/tree.htm"},
        {3, "https://example.org/#.htm", "", "https://example.org/#.htm"}, // the text name may be another site's links
    };
    // All cases run on one model in order, so the kept names carry over. After "pages\\tree.htm"
    // is taken as "pages/tree.htm", the blank entry is accepted without a message and the field
    // still reads "pages/tree.htm".
    for (const auto &c : cases) {
        const QString message = n.model.setName(c.field, QLatin1String(c.typed));
        if (*c.refusalKey) {
            EXPECT_FALSE(message.isEmpty()) << c.typed;
            // Only the catalogue text before its first "%1" is compared, because the message fills
            // the refused name in at that point.
            const QString head = n.ui.getValue(QLatin1String(c.refusalKey)).section(QStringLiteral("%1"), 0, 0);
            EXPECT_TRUE(message.startsWith(head)) << c.typed << ": " << message.toStdString();
        } else {
            EXPECT_TRUE(message.isEmpty()) << c.typed << ": " << message.toStdString();
        }
        EXPECT_EQ(n.model.name(c.field), QLatin1String(c.kept)) << c.typed;
    }
}

TEST(FileNamesModel, OkStoresOnlyAfterAChangeAndCancelRestores)
{
    Names n;
    TtableauRelevance noOutline;
    // With the outline file not relevant, field 5 is disabled while field 0 stays enabled.
    noOutline.OutlineFileRelevant = false;
    n.model.shown(noOutline);
    EXPECT_FALSE(n.model.enabled(5));
    EXPECT_TRUE(n.model.enabled(0));
    // OK straight after shown, with no change, returns false and neither stores nor marks.
    EXPECT_FALSE(n.model.ok());
    EXPECT_EQ(n.stores, 0);
    EXPECT_EQ(n.marks, 0);

    n.model.shown(noOutline);
    // After an accepted change, OK stores the names once and marks the output once.
    ASSERT_TRUE(n.model.setName(2, QStringLiteral("report.htm")).isEmpty());
    EXPECT_TRUE(n.model.ok());
    EXPECT_EQ(n.kept.report, QStringLiteral("report.htm"));
    EXPECT_EQ(n.marks, 1);

    n.model.shown(noOutline);
    ASSERT_TRUE(n.model.setName(2, QStringLiteral("other.htm")).isEmpty());
    // Stands in for a store so that Cancel has something to undo. Cancel puts back the snapshot
    // from the latest shown, which holds "report.htm".
    n.kept.report = QStringLiteral("other.htm"); // as a store would have
    n.model.cancel();
    EXPECT_EQ(n.kept.report, QStringLiteral("report.htm"));
}
