#pragma once
// A person box of a tableau, with the tree links (Stem, Leaves) and the working values the chart
// types keep on it; the partners and the sub-tree contour used by the timelines.
#include "tableau/draw_element.h"

#include "foundation/pointer_list.h"

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class Tindividual;
class TtableauNode;

// A partner drawn beside a node in the timelines.
struct Tpartner {
    Tindividual *indi = nullptr; // not owned
    int Xlast = 0, Ylast = 0;    // end of the last line drawn to this partner
    int Xmin = 0, Xmax = 0;      // first and last year of the bar
    int XminP = 0;               // Xmin in pixels, set by the node's scale (Xmin stays a year, so
                                 // scaling twice does not convert twice)
    bool solidBirth = false, solidDeath = false;
    bool inTree = false;
};

class TpartnerList : public PointerList<Tpartner> {
public:
    Tpartner *getItem(int index) const { return index >= 0 && index < count() ? at(index) : nullptr; }
    // Index of the partner for `person`; -1 when absent.
    int present(const Tindividual *person) const;
};

// A horizontal stretch from xLow to xHigh at height y.
struct Rboundary {
    int xLow = 0, xHigh = 0, y = 0;
    friend bool operator==(const Rboundary &, const Rboundary &) = default;
};
using RboundaryArray = std::vector<Rboundary>;

// The contour of a node's sub-tree in the timelines.
struct TtimeStructure {
    RboundaryArray top, bottom;
    // Installs a fresh structure on `node` (replacing its previous one) with both contours the
    // single stretch from three years before its birth to three after its death.
    static TtimeStructure *createFor(TtableauNode &node);
    void free()
    {
        top.clear();
        bottom.clear();
    }
};

// Leaves do not own their nodes: every node of a tableau belongs to the area's Nodes list.
using TleafList = PointerList<TtableauNode>;

class TtableauNode : public TdrawElement {
public:
    TtableauNode(float x, float y, Colors::Color boxColor, const QString &text, Tindividual *person,
                 TtableauNode *stem, TelementOwner *owner);

    int tag = 0;
    Colors::Color color;
    Colors::Color border = 0;
    bool primeBranch = false;
    bool suppress = false;
    bool target = false;
    bool visible = true;
    QString txt;
    Tindividual *reference; // not owned; may be absent
    TleafList Leaves{false};
    TtableauNode *Stem;
    qint64 Pnr = 0; // ancestor number (64 bits: see AncestorNumbers)
    int GenNr = 0;
    TpartnerList partners;
    int Rin = 0, Rout = 0;
    double aCenter = 0, aOuter = 0;
    QRect plotArea;
    int endNodes = 0;
    float originalY = 0;
    bool dualTrace = false;
    bool fromPool = false; // made in a tableau's node pool (see TnodePool), not by new
    int hiddenChildren = 0;
    std::unique_ptr<TtimeStructure> structure;
    int birthYr = 0, deathYr = 0;
    double alfa = 0;

    // Element scale, then every partner's XminP from its Xmin.
    void scale() override;
    // The fill colour on screen: darkened by 25 per component for target boxes.
    Colors::Color screenColor() const { return target ? Colors::darker(color) : color; }
};
