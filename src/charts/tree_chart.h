#pragma once
// A chart of the proband's ancestors or descendants that has a web site of its own: titled by a
// catalogue text with the proband's name ("Ancestors of %1"), offering the outline, start and text
// labels and a names index.
#include "tableau/tableau_area.h"

class TtreeChart : public TtableauArea {
public:
    // `titleKey` is the UI text key of the title, "%1" standing for the proband's principal name.
    TtreeChart(QString typeName, QString captionKey, QString titleKey, const TextMetrics &metrics);

    QString DefaultTitle() const override;
    void assignLabels() override;
    void ImplementLanguageChange() override;
    bool offersOutline() const override { return true; }
    bool offersStartLabel() const override { return true; }
    bool makesNameIndex() const override { return true; }

protected:
    // Meets a node while the chart is built generation by generation: a person met before in this
    // build (run stamp `stamp`) is a repeat, framed red and not expanded. True when the node's
    // person is expanded further: not a repeat and within the generation limit.
    bool meet(TtableauNode &node, qint16 stamp) const;

private:
    QString m_titleKey;
};
