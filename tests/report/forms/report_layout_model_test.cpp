// The report layout window's logic: "Parents" brings the partner's parents with it, the phrasing of
// FAM relations switches between uniform and by type without losing the convention, and each change
// (and only a change) asks for a new example.
#include "report/forms/report_layout_model.h"

#include "app/report_example.h"
#include "report/fam_situation_list.h"
#include "report/report.h"

#include "../../settings/sample_program.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct Layout {
    SampleProgram sample{false};
    Program &p = sample.p();
    TreportLayoutModel model{reportFormsContext(p)};
    int changes = 0;
    Layout() { model.changed = [this] { ++changes; }; }
};

} // namespace

TEST(ReportLayoutModel, ParentsTicksTheParentsOfThePartnerAndDisablesIt)
{
    Layout t;
    t.p.globals.includeItems = ReportItems::lifeEvents;
    EXPECT_TRUE(t.model.itemEnabled(ReportItems::partnerParents));
    t.model.setIncluded(ReportItems::parents, true);
    EXPECT_TRUE(t.model.included(ReportItems::partnerParents));
    EXPECT_FALSE(t.model.itemEnabled(ReportItems::partnerParents));
    EXPECT_EQ(t.changes, 1);
    t.model.setIncluded(ReportItems::parents, false);
    EXPECT_TRUE(t.model.itemEnabled(ReportItems::partnerParents));
    EXPECT_TRUE(t.model.included(ReportItems::partnerParents)); // stays as it was
    t.model.setIncluded(ReportItems::lifeEvents, true);          // no change
    EXPECT_EQ(t.changes, 2);
}

TEST(ReportLayoutModel, UniformPhrasingAndPhrasingByTypeKeepTheConvention)
{
    Layout t;
    TfamSituationList &s = t.p.famSituations;
    t.model.setPhrasing(true, QStringLiteral("PARTNERS"));
    EXPECT_EQ(t.p.globals.uniformPhrasing, QStringLiteral("PARTNERS"));
    EXPECT_TRUE(t.model.uniform());
    ASSERT_TRUE(s.getItem(0)->isUniform());
    EXPECT_EQ(s.getItem(0)->convention, QStringLiteral("PARTNERS"));
    t.model.setPhrasing(false, QStringLiteral("PARTNERS"));
    EXPECT_EQ(t.p.globals.uniformPhrasing, QStringLiteral("&PARTNERS"));
    EXPECT_FALSE(t.model.uniform());
    EXPECT_EQ(t.model.phrasingConvention(), QStringLiteral("PARTNERS"));
    EXPECT_FALSE(s.getItem(0)->isUniform());
    // Uniform without a choice takes the first convention.
    t.model.setPhrasing(true, QString());
    EXPECT_EQ(t.p.globals.uniformPhrasing, s.conventions().name(0));
    EXPECT_EQ(t.changes, 3);
}

TEST(ReportLayoutModel, ThePhotoFolderEndsInADelimiter)
{
    Layout t;
    t.model.setPhotoDirectory(QStringLiteral("  /pictures/family "));
    EXPECT_EQ(t.p.globals.reportPhotoDir, QStringLiteral("/pictures/family") + QDir::separator());
    t.model.setPhotoDirectory(QStringLiteral("/pictures/family/"));
    EXPECT_EQ(t.p.globals.reportPhotoDir, QStringLiteral("/pictures/family/"));
    t.model.setPhotoDirectory(QString());
    EXPECT_TRUE(t.p.globals.reportPhotoDir.isEmpty());
}
