#pragma once
// A chart on a GEDCOM made from record lines, measured with the fake metric (7 pixels per
// character, 13 high) so that positions are the same on every machine.
#include "../checks/check_fixture.h"

#include "charts/pedigree_tableau.h"
#include "model/individual.h"

#include <memory>

template <class Chart>
struct ChartWorld {
    CheckFixture f;
    FakeTextMetrics metrics;
    std::unique_ptr<Chart> chart;

    void open(const QString &records)
    {
        f.open(records);
        chart = std::make_unique<Chart>(metrics);
        chart->setUp({&f.p.persons, &f.p.globals, &f.p.ui, 2026});
    }
    Tindividual *person(const char *id) const { return f.p.persons.Retrieve(QLatin1String(id)); }
    void build(const char *focus)
    {
        chart->ImplementINDIchange(person(focus));
        chart->BuildTheTree();
    }
    // The nodes of a person in chart order.
    QList<const TtableauNode *> nodesOf(const char *id) const
    {
        QList<const TtableauNode *> found;
        for (const TtableauNode *n : chart->Nodes)
            if (n->reference && n->reference->ID == QLatin1String(id))
                found << n;
        return found;
    }
    const TtableauNode *node(const char *id) const
    {
        const auto found = nodesOf(id);
        return found.isEmpty() ? nullptr : found.first();
    }
};

using PedigreeWorld = ChartWorld<TpedigreeTableau>;

// One line per person: ID, sex, father's ID, mother's ID (either may be empty).
struct PedigreeRow {
    QString id, sex, father, mother;
};

// The GEDCOM records of the rows: each person with a parents' family "F" + ID when a parent is
// known, and the family links (FAMS) of the parents.
inline QString pedigreeRecords(const QList<PedigreeRow> &rows)
{
    QString records;
    for (const PedigreeRow &r : rows) {
        records += QStringLiteral("0 @%1@ INDI\n1 NAME %1 /Test/\n1 SEX %2\n").arg(r.id, r.sex);
        if (!r.father.isEmpty() || !r.mother.isEmpty())
            records += QStringLiteral("1 FAMC @F%1@\n").arg(r.id);
        for (const PedigreeRow &child : rows)
            if (child.father == r.id || child.mother == r.id)
                records += QStringLiteral("1 FAMS @F%1@\n").arg(child.id);
    }
    for (const PedigreeRow &r : rows) {
        if (r.father.isEmpty() && r.mother.isEmpty())
            continue;
        records += QStringLiteral("0 @F%1@ FAM\n").arg(r.id);
        if (!r.father.isEmpty())
            records += QStringLiteral("1 HUSB @%1@\n").arg(r.father);
        if (!r.mother.isEmpty())
            records += QStringLiteral("1 WIFE @%1@\n").arg(r.mother);
        records += QStringLiteral("1 CHIL @%1@\n").arg(r.id);
    }
    records.chop(1);
    return records;
}
