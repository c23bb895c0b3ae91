#pragma once
// The relationship chart: how any number of chosen persons (the targets) are related. Their
// common ancestors within the generation limit and every line of descent from them down to the
// targets, drawn as the intermarriage chart draws its lines. The kinship page states the
// coefficient of relationship of two targets, or a matrix of coefficients for three or more.
// The targets are kept here, in their order; the "Relationships" window is a view of this list.
#include "charts/intermarriage_tableau.h"

#include <QList>

class TrelationshipTableau : public TintermarriageTableau {
public:
    explicit TrelationshipTableau(const TextMetrics &metrics);

    // The title is what the user typed (remembered per proband); there is no default.
    QString DefaultTitle() const override { return QString(); }
    void assignLabels() override;
    void loadSettings(const TparameterSource &source) override;
    void saveSettings(TparameterSource &destination) override;
    QStringList sectionNames() const override;
    // Forgets the targets (a new GEDCOM is read).
    void clearReferences() override;

    // The targets in their order. A person is a target at most once.
    const QList<Tindividual *> &targets() const { return m_targets; }
    // Appends `person` unless absent or a target already; true when it was added.
    bool addTarget(Tindividual *person);
    // Inserts `person` where its sort name belongs among the targets (the window's order); true
    // when it was added.
    bool insertTargetSorted(Tindividual *person);
    void removeTarget(int index);
    void setTargets(const QList<Tindividual *> &persons);
    // Called whenever the target list changed (the window shows it again).
    std::function<void()> onTargetsChanged;

    // The targets' nodes in the targets' order, an ancestor of another target included: the
    // statement is about every target.
    QList<const TtableauNode *> bottomNodes() const override;

    // The section the target list is stored in: "relationship:TrelationshipTableau".
    QString targetSection() const;

protected:
    void constructTableau() override;

private:
    void changed();
    void resolvePendingTargets();
    QList<Tindividual *> m_targets;
    QString m_pendingIDs; // stored identifiers read while no persons were there
};
