#pragma once
// The sections of a project that no owner writes: those of parts of the program still to come and
// names this program does not know. They are kept as they were read and written back in their
// place in the file order, so that opening and saving a project never loses them. Once an owner
// for a section exists, the owner writes it and the kept copy is left out.
#include "settings/section_places.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TparameterSource;

// A section with what it takes to put it in its place.
struct PlacedSection {
    QString name;
    QStringList lines;
    ParameterPart part = ParameterPart::parameter;
    std::optional<SectionPlace> place; // none for a name the file order does not know
    QString after; // without a place: the name of the section read just before it (empty: the first)
};

class TkeptSections {
public:
    using PlaceOf = std::function<std::optional<SectionPlace>(const QString &name)>;
    using Claimed = std::function<bool(const QString &name)>;

    // Replaces the kept sections of `part` with the sections of `source` in that part that no owner
    // claims. `placeOf` gives a name its place; a section it cannot place belongs to the part of
    // the section read before it, and stays after that one.
    void keep(ParameterPart part, const TparameterSource &source, const Claimed &claimed, const PlaceOf &placeOf);
    // The owners' sections (`written`, in file order, each with its place) with the kept sections
    // that are nobody's put in between: a placed one before the first written section whose place
    // comes after its own, any other right after the section it followed when read (at the end of
    // its part when that section is gone).
    std::vector<PlacedSection> placeAmong(const std::vector<PlacedSection> &written, const Claimed &claimed) const;
    // The names of the kept sections, in the order read.
    QStringList names() const;
    // Replaces the lines of the kept section `name` (letter case ignored), or keeps a new one at
    // `place`; empty `lines` drop it. For settings a window edits that no owner writes yet.
    void set(const QString &name, const QStringList &lines, std::optional<SectionPlace> place);

private:
    std::vector<PlacedSection> m_sections; // in the order read
};
