#pragma once
// The descendant timelines: every descendant of the proband is a horizontal bar from the estimated
// birth year to the estimated death year, at 4 pixels a year. A person's partners lie on rows beside
// the bar (below a man, above a woman), with a band in the marriage colour for a formal marriage;
// sons' families are packed below their parent and daughters' families above, as close as
// childSpacing allows. A red year line every 50 years runs through the chart. Built on the
// descendant chart's nodes and numbers.
#include "charts/genealogy_tableau.h"

#include <QHash>

#include <vector>

class TgenealogyTimelines : public TgenealogyTableau {
public:
    explicit TgenealogyTimelines(const TextMetrics &metrics);
    const TtableauRelevance &relevance() const override; // chart_relevance.cpp

    // Draw the marriage bands of formal marriages.
    bool MarriageBoxOption = true;
    static constexpr int defaultBoxWidth = 160, defaultBoxHeight = 24;
    static constexpr int defaultPartnerSpacing = 16, defaultChildSpacing = 20;

    // The box size is 160 x 24, the partner and child spacings 16 and 20 rows, unless the timelines'
    // own dimensions section gives others: a project without that section and one whose section
    // leaves them out get the same chart.
    void loadSettings(const TparameterSource &source) override;

    // The node's name, black (grey for a hidden person on the own screen), from 12 pixels right of
    // its point, shortened so that it ends before the next name on its row.
    void drawNode(QPainter &painter, const TtableauNode &node, const QRect &repaint) override;
    // The standard drawing, then the partners' names on their rows.
    bool drawAll(QPainter &painter, const QRect &repaint = QRect()) override;
    // The node whose name is under the point; -1 when none.
    int PointsInBox(int x, int y) const override;

    // The text of the partner label at `index` of the node: a blank and the partner's box name;
    // empty when a published picture may not show the name.
    QString partnerLabel(const TtableauNode &node, int index) const;
    // The pixel row the partner label at `index` of the node starts at (below a man's name,
    // above a woman's).
    int partnerLabelRow(const TtableauNode &node, int index) const;
    // The node's name as drawn: its box look joined on one line, cut so that it ends before the
    // next name on its row; empty when none is drawn.
    QString shownName(const TtableauNode &node) const;
    // The row of a node's bar, after layout (in pixels below the top margin).
    int barRow(const TtableauNode &node) const;
    // The pixel where the node's name must end: the start of the next name on its row (within a
    // font size up or down) to its right; INT_MAX when none.
    int textLimit(const TtableauNode &node) const { return m_textLimit.value(&node, INT_MAX); }
    // The earliest and the latest year of the chart.
    int firstYear() const { return m_firstYear; }
    int lastYear() const { return m_lastYear; }

protected:
    void constructTableau() override;
    void makeConnections() override;

private:
    std::vector<int> m_barRow; // by node index (the node's tag)
    QHash<const TtableauNode *, int> m_textLimit;
    int m_firstYear = 0, m_lastYear = 0, m_lowestRow = 0;
    int m_chartLeft = 0; // the pixel of the first year: the left margin, or right of the fixed labels

    int currentYear() const;
    bool exactBirth(const Tindividual *person, int year) const;
    bool exactDeath(const Tindividual *person, int year) const;
    // Stops the build with the list of persons without an estimated birth year; false when every
    // node's person has one.
    bool reportUnknownBirthYears();
    void removeNodesOfUnknownSex();
    void findPartners();
    void layOut();
    void makeScale();
    void makeTimelineTrace();
    void indexTexts();
    // The partner's row offset from the node's bar: + partnerSpacing per position below a man, -
    // above a woman.
    int partnerOffset(const TtableauNode &node, int index) const;
    // A bar from year x0 to x1 on `row`, dotted for five years at an estimated end.
    void bar(float x0, float x1, float row, bool exactStart, bool exactEnd, Colors::Color color);
};
