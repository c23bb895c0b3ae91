#pragma once
// The intermarriage chart: the common ancestors of the proband's father and mother and every line
// of descent that joins them to the two parents, laid out by the relationship-graph layout (lines
// of different lengths, few crossings) and drawn as boxes joined by straight lines. Where lines
// from two different parents meet, the box is framed red. Its kinship page states how closely the
// parents are related.
// The pedigree-loss chart shows, on the same machinery, the ancestors who occur more than once in
// the proband's pedigree and states the pedigree loss; the relationship chart shows how any number
// of chosen persons are related.
#include "charts/pedigree_tableau.h"

#include "kinship/relationship_network.h"

#include <QList>

class TindividualList;
class TrelationshipNode;
class TrelationshipNodes;

class TintermarriageTableau : public TpedigreeTableau {
public:
    explicit TintermarriageTableau(const TextMetrics &metrics);

    QString DefaultTitle() const override;
    void assignLabels() override;
    void loadSettings(const TparameterSource &source) override;
    void saveSettings(TparameterSource &destination) override;
    bool offersOutline() const override { return false; }
    bool offersStartLabel() const override { return false; }
    bool makesNameIndex() const override { return false; }
    bool offersKinshipTable() const override { return true; }

    // The kinship statement for `nodes` (HTML): for one node the relation of its two parents, for
    // two their coefficient of relationship, for three or more a matrix of coefficients (rows in
    // the order given). Empty for none.
    virtual QString kinshipText(const QList<const TtableauNode *> &nodes) const;
    // The nodes whose relation the kinship page states, in their order: here those no other node
    // of the chart names as a parent, in chart order (the persons at the bottom of the chart).
    virtual QList<const TtableauNode *> bottomNodes() const;
    // The coefficient of relationship of two nodes, over the persons and parent links of the chart
    // alone: 1 for a node with itself; otherwise the lower one's parents each contribute half of
    // theirs with the other.
    static double relationship(const TtableauNode *a, const TtableauNode *b);
    // A share 0..1 as the statements write it: a percentage with two decimals and "%".
    static QString percentage(double share);

protected:
    TintermarriageTableau(QString typeName, QString captionKey, QString titleKey, TbuilderProc builder,
                          const TextMetrics &metrics);

    void constructTableau() override;
    // The generation limit of the builders: the settings' one, or no limit for 0.
    int generationLimit() const;
    // Turns the graph of the marked persons into the chart: the node limit (with the message
    // `limitKey` when one is given), the layout, the boxes with their parent links and numbers
    // counted from the first graph node, the meeting points of the lines from `sources`, placing
    // and lines. False after the message `failKey` (with `failInsert`) when the layout failed.
    // The graph stays the caller's.
    bool chartFromGraph(TrelationshipNodes &graph, const QString &limitKey, const QString &failKey,
                        const QString &failInsert, const QList<const Tindividual *> &sources);
    // The statement "<key> of <name> = <percentage>" wrapped as a one-cell table.
    QString statement(const QString &key, const TtableauNode &node, double share) const;
    static QString wrapped(const QString &text);
    // While it lives, the persons' tags are claimed for the network marks, all cleared at first.
    class MarkedPersons {
    public:
        explicit MarkedPersons(TindividualList *persons);
        ~MarkedPersons();
        MarkedPersons(const MarkedPersons &) = delete;
        MarkedPersons &operator=(const MarkedPersons &) = delete;

    private:
        TindividualList *m_persons;
    };
    // A person's name in a statement, escaped; a person the privacy rules hide by the stand-in.
    QString nameOf(const TtableauNode &node) const;

private:
    void numberFrom(TtableauNode *first);
    // Frames red (and marks dualTrace) every node where the ancestor lines of two different
    // marked nodes meet, pass after pass until no new one is found.
    void findMeetingPoints();
    void placeAndScale();

    QString m_titleKey;
    TbuilderProc m_builder;
    TframeSetup m_storedFrameSetup = fsIntegrate;
};

class TpedigreelossTableau : public TintermarriageTableau {
public:
    explicit TpedigreelossTableau(const TextMetrics &metrics);

    // The pedigree loss of the first node: every ancestor reached again through another child
    // adds 2^-(d + 1), d being the longest path from the proband to that child.
    QString kinshipText(const QList<const TtableauNode *> &nodes) const override;
};
