#pragma once
// The rows of the descendant chart's text page: generation by generation, each descendant's "g.n"
// number (linked to the entry of the parent it descends from), the narrative with every relation,
// and in the children lists each child's number linked to its entry ("[3.1]", or "[3.1 = 3.4]" for
// a child with two boxes). A person met a second time gets a reference to the first entry instead.
#include "site/site_files.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class TgenealogyReport;
class TgenealogyTableau;
class Tindividual;
class TtableauNode;

class TgenealogyText {
public:
    TgenealogyText(TgenealogyTableau &chart, TgenealogyReport &report, const TsiteFiles &files);

    // The table rows; empty without nodes.
    QString body();

private:
    QString entry(const TtableauNode &node);
    // The number of the node, linked to the entry of its stem's person; `named`: the anchor that
    // links to the person's entry is here.
    QString numberCell(const TtableauNode &node, const QString &cls, bool named) const;
    QString chartLink(const Tindividual &person, const QString &name, const QString &cls) const;
    // "[g.n]" or "[g.n = g.n]" after a child of the entry being written.
    QString childReference(const Tindividual &child) const;

    TgenealogyTableau &m_chart;
    TgenealogyReport &m_report;
    const TsiteFiles &m_files;
    // The nodes whose entries the next generation writes, in the order the entries come.
    std::vector<const TtableauNode *> m_toDo;
    // The boxes of the children of the entry being written, by person.
    QHash<const Tindividual *, const TtableauNode *> m_children;
    // The first two boxes of every person (the second null for a person shown once).
    QHash<const Tindividual *, std::pair<const TtableauNode *, const TtableauNode *>> m_boxes;
};
