#pragma once
// All persons in context: a compact browser around the focus person in seven fixed columns. The
// grandparents stand in row 0 (the father's parents in columns 0 and 2, the mother's in 4 and 6),
// the parents in row 1 (columns 1 and 5), the person in row 2, column 3; from row 3 on each
// partner stands in column 6 with the children of that relation below in column 4. A missing
// parent or grandparent still gets a box "?" in the colour of the sex expected there. Clicking a
// box makes its person the focus. As a web site the tableau writes the data sharing page (see
// ShowAllSite).
#include "tableau/tableau_area.h"

#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

class TshowAllTableau : public TtableauArea {
public:
    explicit TshowAllTableau(const TextMetrics &metrics);
    const TtableauRelevance &relevance() const override; // chart_relevance.cpp

    // The fixed layout: boxes 150 x 14, spacings 25 and 36, margins 50 and 70, font 8.
    static constexpr int boxWidth = 150, boxHeight = 14, horizSpacing = 25, vertSpacing = 36, leftMargin = 50,
                         topMargin = 70;

    QString DefaultTitle() const override { return QString(); }
    void assignLabels() override;
    // The layout is fixed: whatever a project says, the tableau draws with the constants. The
    // project's values are kept and written back unchanged.
    void loadSettings(const TparameterSource &source) override;
    void saveSettings(TparameterSource &destination) override;

    // The box text of a person: the given names, "&nbsp;<br>" and the surname part of the sort
    // name; "?" without a person. A person the privacy rules hide shows it only when they reveal
    // names, otherwise the catalogue's "ShowAllPrivacyBox" ("Privacy protected" on two lines).
    QString boxText(const Tindividual *person) const;
    // The first row below the person's families (3 without a family).
    int firstFreeRow() const { return m_freeRow; }
    // Called with the person of a clicked box, which the window then makes the focus.
    std::function<void(Tindividual *)> onPersonClicked;
    // The facts panel's lines of a person, the name first (the window gives them, from its report).
    std::function<QStringList(const Tindividual &)> factsOf;

    // The persons the last search found and the one chosen (-1: none). A click on a box forgets
    // them.
    struct Match {
        QString id, text;
    };
    QList<Match> searchMatch;
    int searchIndex = -1;

    // Draws the boxes, the facts panel below the grandfather's side and the title.
    bool drawAll(QPainter &painter, const QRect &repaint = QRect()) override;
    // The panel in pixels (empty before a build), and where the search field, its button and its
    // result list go: from the left edge of column 1 to the right edge of column 2, at row 7 or
    // below the panel when that reaches further.
    QRect factsRect() const;
    QRect searchRect() const;
    static constexpr int panelFontSize = 10;

protected:
    void constructTableau() override;
    bool nodeClicked(int index) override;

private:
    void fixLayout();
    // The panel's lines as drawn (the name bold, each wrapped to the panel's width).
    QStringList factLines() const;
    int columnLeft(int column) const;
    int rowTop(int row) const;
    // The dimensions and frame setting as the project gives them.
    struct Stored {
        int boxW, boxH, horiz, vert, left, top, fontSize;
        QString fontName;
        TframeSetup frames;
    };
    Stored m_stored{};
    void keep();
    void restore();
    TtableauNode *box(float column, float row, const Tindividual *person, QChar expectedSex);
    // A bracket from (a, r) down to (a, s), across to (b, s) and up to (b, r).
    void bracket(float a, float b, float r, float s);
    int m_freeRow = 3;
    // The panel's lines of the last build's focus: made once, not at every paint.
    mutable QStringList m_facts;
    mutable const Tindividual *m_factsPerson = nullptr;
    mutable int m_factsStamp = -1;
};
