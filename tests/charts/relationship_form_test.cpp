/*
 * Checks that the relationship form edits its chart's targets: the Insert key and the Insert
 * button add the chart's current focus person, a second Insert of the same person adds nothing,
 * the list shows the targets in sort-name order, and Delete removes the target of the selected
 * row.
 */
#include "pedigree_world.h"

#include "charts/forms/relationship_form.h"
#include "charts/relationship_tableau.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

TEST(RelationshipForm, InsertAndDeleteKeysEditTheChartsTargetsInAlphabeticalOrder)
{
    ChartWorld<TrelationshipTableau> w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}, {"I2", "F", "", ""}}));
    // A surname other than I1's Test, so the order checked below comes from the names and not from
    // the order of insertion.
    w.f.p.persons.Retrieve("I2")->name.surname = QStringLiteral("Abbot");
    TRelationshipForm form(*w.chart);
    EXPECT_EQ(form.windowTitle(), "Relationships");
    w.chart->ImplementINDIchange(w.person("I1"));
    QTest::keyClick(&form, Qt::Key_Insert);
    QTest::keyClick(&form, Qt::Key_Insert); // the focus person once only
    w.chart->ImplementINDIchange(w.person("I2"));
    form.InsertButtonClick();
    ASSERT_EQ(form.list()->count(), 2);
    ASSERT_EQ(w.chart->targets().size(), 2);
    // The list shows the chart's targets, in the order of their sort names.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(form.list()->item(i)->text(), w.chart->targets()[i]->name.sortName());
    EXPECT_LT(QString::localeAwareCompare(form.list()->item(0)->text(), form.list()->item(1)->text()), 0);

    // With row 0 selected, Delete must leave the former row 1 as the only entry.
    form.list()->setCurrentRow(0);
    const QString kept = form.list()->item(1)->text();
    QTest::keyClick(&form, Qt::Key_Delete);
    ASSERT_EQ(w.chart->targets().size(), 1);
    EXPECT_EQ(form.list()->item(0)->text(), kept);
}
