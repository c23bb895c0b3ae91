/*
 * Keeps the sections read from a parameter source that no owner claims, and merges them back among
 * the owners' sections when writing. keep records each unclaimed section of one part with its
 * place in the file order or, lacking one, the name of the section read just before it. placeAmong
 * drops those an owner now writes and slots the placed ones between the written sections by place.
 * It then hands the rest to FollowerChains, which hangs each after its predecessor. set edits the
 * kept list directly between reads.
 */
#include "settings/kept_sections.h"

#include "settings/parameter_source.h"

#include <QSet>

#include <algorithm>

namespace {

// Emits the sections that followed one another when read: each section, then (recursively) the
// unplaced sections read right after it. A name leads its followers only once, where it first
// appears, so a chain is never written twice.
class FollowerChains {
public:
    // Indices are grouped by the folded name each unplaced section followed, so a chain is found
    // whatever the letter case; an empty `after` collects the sections read first.
    explicit FollowerChains(const std::vector<PlacedSection> &unplaced) : m_unplaced(unplaced), m_done(unplaced.size())
    {
        for (int i = 0; i < int(unplaced.size()); ++i)
            m_followers[unplaced[size_t(i)].after.toCaseFolded()].append(i);
    }

    void emit(std::vector<PlacedSection> &out, const PlacedSection &section)
    {
        out.push_back(section);
        emitFollowers(out, section.name);
    }

    void emitFollowers(std::vector<PlacedSection> &out, const QString &name)
    {
        // take removes the entry, so a second emit of the same name finds no followers and a chain
        // is never written twice.
        const QList<int> followers = m_followers.take(name.toCaseFolded());
        for (int i : followers) {
            m_done[size_t(i)] = true;
            emit(out, m_unplaced[size_t(i)]);
        }
    }

    // The unplaced sections whose predecessor never came, in the order read, each with its chain.
    void emitStrays(std::vector<PlacedSection> &parameterPart, std::vector<PlacedSection> &dialectPart)
    {
        // A section still undone here followed a name that was never emitted, for instance one
        // that is claimed but not written; it then leads its own chain in the tail of its part.
        for (size_t i = 0; i < m_unplaced.size(); ++i) {
            if (m_done[i])
                continue;
            m_done[i] = true;
            const PlacedSection &stray = m_unplaced[i];
            emit(stray.part == ParameterPart::parameter ? parameterPart : dialectPart, stray);
        }
    }

private:
    const std::vector<PlacedSection> &m_unplaced;
    std::vector<bool> m_done;
    QHash<QString, QList<int>> m_followers; // folded name of the predecessor -> followers, in read order
};

} // namespace

void TkeptSections::keep(ParameterPart part, const TparameterSource &source, const Claimed &claimed, const PlaceOf &placeOf)
{
    // Only this part's earlier copies go, so keeping one part leaves the other part's kept
    // sections as they were.
    std::erase_if(m_sections, [part](const PlacedSection &s) { return s.part == part; });
    QString before;
    ParameterPart partBefore = ParameterPart::parameter;
    for (int i = 0; i < source.sectionCount(); ++i) {
        const QString &name = source.sectionName(i);
        const std::optional<SectionPlace> place = placeOf(name);
        // A name without a place takes the part of the section before it, so an unknown section
        // read among dialect sections stays a dialect section; before the first section this is
        // the parameter part.
        const ParameterPart own = place ? place->part : partBefore;
        if (own == part && !claimed(name))
            m_sections.push_back({name, source.sectionAt(i).toStringList(), own, place, place ? QString() : before});
        // Every section read, kept or not, becomes the predecessor of the next, so an unknown
        // section read after a claimed one is anchored to that claimed name.
        before = name;
        partBefore = own;
    }
}

std::vector<PlacedSection> TkeptSections::placeAmong(const std::vector<PlacedSection> &written, const Claimed &claimed) const
{
    QSet<QString> writtenNames;
    for (const PlacedSection &s : written)
        writtenNames.insert(s.name.toCaseFolded());
    std::vector<PlacedSection> placed;
    std::vector<PlacedSection> unplaced;
    for (const PlacedSection &s : m_sections) {
        if (writtenNames.contains(s.name.toCaseFolded()) || claimed(s.name))
            continue; // its owner writes it
        (s.place ? placed : unplaced).push_back(s);
    }
    // stable_sort keeps sections with equal places in the order read.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedSection &a, const PlacedSection &b) { return *a.place < *b.place; });

    // Written sections keep their order; a placed kept section goes before the first of them whose
    // place comes after its own.
    std::vector<PlacedSection> merged;
    merged.reserve(written.size() + placed.size());
    auto next = placed.cbegin();
    // A written section without a place lets no placed section in front of it. Example: written A
    // (place 1) and C (place 3), placed B (place 2): B is pushed before C, giving A, B, C.
    for (const PlacedSection &w : written) {
        for (; next != placed.cend() && w.place && *next->place < *w.place; ++next)
            merged.push_back(*next);
        merged.push_back(w);
    }
    merged.insert(merged.end(), next, placed.cend());

    FollowerChains chains(unplaced);
    std::vector<PlacedSection> out;
    out.reserve(merged.size() + unplaced.size());
    chains.emitFollowers(out, QString()); // those read before any other section
    // Each section is followed by the unplaced sections read after it; X read after B turns A, B,
    // C into A, B, X, C.
    for (const PlacedSection &s : merged)
        chains.emit(out, s);
    std::vector<PlacedSection> parameterTail;
    std::vector<PlacedSection> dialectTail;
    chains.emitStrays(parameterTail, dialectTail);
    // Parameter strays go before the first dialect section, or at the end when there is none;
    // dialect strays go last.
    const auto dialectStart = std::find_if(out.begin(), out.end(),
                                           [](const PlacedSection &s) { return s.part == ParameterPart::dialect; });
    out.insert(dialectStart, parameterTail.begin(), parameterTail.end());
    out.insert(out.end(), dialectTail.begin(), dialectTail.end());
    return out;
}

void TkeptSections::set(const QString &name, const QStringList &lines, std::optional<SectionPlace> place)
{
    const auto same = [&name](const PlacedSection &s) { return s.name.compare(name, Qt::CaseInsensitive) == 0; };
    const auto found = std::find_if(m_sections.begin(), m_sections.end(), same);
    if (lines.isEmpty()) {
        if (found != m_sections.end())
            m_sections.erase(found);
    } else if (found != m_sections.end()) {
        // An existing section keeps its part and place; only its lines change.
        found->lines = lines;
    } else {
        // A new section without a place gets an empty `after`, so placeAmong puts it among the
        // sections read first, in the parameter part.
        m_sections.push_back({name, lines, place ? place->part : ParameterPart::parameter, place, QString()});
    }
}

QStringList TkeptSections::names() const
{
    QStringList list;
    for (const PlacedSection &s : m_sections)
        list.append(s.name);
    return list;
}
