#pragma once
// The nearby-family drawing of the family browser: the focus person with parents, grandparents,
// partners and children, in grid units around a fixed centre. A missing person is a "?" box.
#include "tableau/paint_area.h"

#include "report/privacy_rules.h"

#include <QHash>

#include <optional>

class Tindividual;
class TUI;

// The row labels and the word after a legitimated child's ID, from the UI texts.
struct FamilyLabels {
    QString child, parents, grandparents, partner, focus, legitimated;
    static FamilyLabels fromCatalogue(const TUI &ui);
};

class TfamilyPaintArea : public TpaintArea {
public:
    explicit TfamilyPaintArea(const TextMetrics &metrics);

    FamilyLabels labels;
    // A picture the user hands out (the nearby command's PNG) draws the persons these privacy rules
    // hide as the chart's published picture does (TpaintArea::publishedLook), and a hidden focus
    // in the title by the stand-in phrase. Unset, the program's own view: every name. Set before
    // ConstructFamily.
    std::optional<Privacy::Rules> published;
    // Fills the drawing for `focus` (nothing without one) and sizes it to at least `parentSize`.
    void ConstructFamily(Tindividual *focus, QSize parentSize);
    // The person whose box holds the point; nullptr when none.
    Tindividual *personAt(int x, int y) const;
    // The hint of a person's box, made once per person and kept until the next construction.
    QString hintFor(const Tindividual *person);
    // How many hints were made since the last construction.
    int hintsMade() const { return int(m_hints.size()); }

    // The text of a person's box and of the title.
    static QString boxName(const Tindividual *person);
    // The own view's look, or with `published` the published picture's.
    BoxLook boxLook(const TtableauNode &node) const override;

    static constexpr float centreX = 408, centreY = 128, unitX = 52.5f, unitY = 32;

private:
    QHash<const Tindividual *, QString> m_hints;
};
