#pragma once
// The rows of the ancestor chart's text page: generation by generation, each ancestor's number
// (linked to the father's entry), the name (linked to the box in the chart) and the narrative of
// the report. A person met a second time gets a reference to the first entry instead.
#include "site/site_files.h"

#include <QHash>
#include <QString>

class TpedigreeTableau;
class TpedigreeReport;
class Treport;
class TtableauNode;
class Tindividual;

class TpedigreeText {
public:
    TpedigreeText(TpedigreeTableau &chart, TpedigreeReport &report, const TsiteFiles &files);

    // The table rows; empty without nodes.
    QString body();
    // The generation header row ("Generation IV", grey bold, centred).
    QString generationRow(int generation) const;
    // The same row of any chart's text page, in the words of `report`.
    static QString generationRow(const Treport &report, int generation);
    // The number label of a node: its ancestor number, from generation 32 on "generation.number"
    // renumbered within the generation (the numbers themselves grow beyond reading there).
    QString numberLabel(const TtableauNode &node) const;

private:
    QString entry(const TtableauNode &node);
    // A man and his wife directly after him (numbers 2n, 2n + 1): his row with his other relations
    // and their marriage, then her row with her life, their children and her other relations, so
    // the couple's marriage and children are written once.
    QString coupleEntry(const TtableauNode &husband, const TtableauNode &wife);
    // The name (linked to the chart) and the life sentence and note of a person.
    QString personHead(const Tindividual &person, const QString &cls);
    // A person's name inside a sentence: the principal name, or the stand-in when hidden.
    QString nameInSentence(const Tindividual &person);
    QString row(const TtableauNode &node, const QString &cls, const QString &text) const;
    QString numberCell(const TtableauNode &node, const QString &cls) const;
    QString chartLink(const Tindividual &person, const QString &name, const QString &cls) const;
    QString reference(const Tindividual &person) const;
    void renumber(int generation, const QList<const TtableauNode *> &nodes);

    TpedigreeTableau &m_chart;
    TpedigreeReport &m_report;
    const TsiteFiles &m_files;
    QHash<const Tindividual *, const TtableauNode *> m_firstNode;
    QHash<const TtableauNode *, int> m_renumbered;
};
