/*
 * Keeps the registry of section owners and required groups behind TparameterSections. add keeps
 * m_owners sorted by part and rank. build collects each owner's saved text, places every section
 * and lets m_kept merge them with the kept sections in file order. apply first lets m_kept retain
 * the part's unclaimed sections, then runs that part's apply steps. Claims are decided by each
 * owner's owns check, and places by SectionPlaces refined with the tableau classes.
 */
#include "settings/parameter_sections.h"

#include "settings/parameter_source.h"

#include <algorithm>

void TparameterSections::add(ParameterPart part, int rank, const QString &owner, SaveStep save, ApplyStep apply,
                             OwnsCheck owns)
{
    // upper_bound with the key on the left finds the slot after every owner of equal part and
    // rank, so equal ranks keep registration order: with ranks 10, 20, 20 a new 20 goes after the
    // second 20.
    const auto at = std::upper_bound(m_owners.begin(), m_owners.end(), std::pair(part, rank),
                                     [](const std::pair<ParameterPart, int> &key, const Owner &o) {
                                         return key < std::pair(o.part, o.rank);
                                     });
    m_owners.insert(at, Owner{part, rank, owner, std::move(save), std::move(apply), std::move(owns)});
}

bool TparameterSections::claimed(const QString &section) const
{
    // An owner registered without an owns check claims no section here.
    return std::any_of(m_owners.begin(), m_owners.end(), [&](const Owner &o) { return o.owns && o.owns(section); });
}

SectionPlace TparameterSections::placeFor(const Owner &owner, const QString &section) const
{
    const SectionPlace base{owner.part, owner.rank};
    const std::optional<SectionPlace> known = SectionPlaces::known(section, m_tableauClasses);
    // A known place is taken only when it lies in the owner's own part and rank, so it can refine
    // the position inside the owner's slot but never move the section out of it.
    return known && known->part == base.part && known->rank == base.rank ? *known : base;
}

std::optional<SectionPlace> TparameterSections::placeOf(const QString &section) const
{
    for (const Owner &o : m_owners)
        if (o.owns && o.owns(section))
            return placeFor(o, section);
    // A section no owner claims gets its known place, or nullopt when SectionPlaces knows none.
    return SectionPlaces::known(section, m_tableauClasses);
}

void TparameterSections::build(TparameterSource &source) const
{
    std::vector<PlacedSection> written;
    for (const Owner &o : m_owners) {
        if (!o.save)
            continue;
        StringList lines;
        // Each owner's saved text is parsed back into sections so that every section can be placed
        // on its own.
        o.save(lines);
        TparameterSource own;
        own.loadFromList(lines.toStringList());
        for (int i = 0; i < own.sectionCount(); ++i)
            written.push_back({own.sectionName(i), own.sectionAt(i).toStringList(), o.part,
                               placeFor(o, own.sectionName(i)), QString()});
    }
    // The target is emptied only after all owners have saved, then refilled in the order
    // placeAmong returns.
    source.Clear();
    for (const PlacedSection &s : m_kept.placeAmong(written, [this](const QString &name) { return claimed(name); }))
        source.appendSection(s.name).append(s.lines);
}

void TparameterSections::apply(ParameterPart part, TparameterSource &source)
{
    // Unclaimed sections are kept before any apply step runs, because the steps receive source by
    // reference and may change it.
    m_kept.keep(
        part, source, [this](const QString &name) { return claimed(name); },
        [this](const QString &name) { return placeOf(name); });
    for (const Owner &o : m_owners)
        if (o.part == part && o.apply)
            o.apply(source);
}

void TparameterSections::applySection(const QString &section, TparameterSource &source)
{
    for (const Owner &o : m_owners)
        if (o.apply && (o.name.compare(section, Qt::CaseInsensitive) == 0 || (o.owns && o.owns(section))))
            o.apply(source);
}

QStringList TparameterSections::owners(ParameterPart part) const
{
    QStringList names;
    for (const Owner &o : m_owners)
        if (o.part == part)
            names.append(o.name);
    return names;
}

void TparameterSections::addRequired(RequiredGroup group, MissingCheck missing, RepairStep repair)
{
    m_required.push_back(Required{group, std::move(missing), std::move(repair)});
    // Sorting after each insertion keeps entries grouped by group value, and stable_sort keeps
    // entries of the same group in registration order.
    std::stable_sort(m_required.begin(), m_required.end(),
                     [](const Required &a, const Required &b) { return int(a.group) < int(b.group); });
}

std::vector<RequiredGroup> TparameterSections::missingGroups() const
{
    std::vector<RequiredGroup> groups;
    for (const Required &r : m_required)
        if (r.missing && r.missing() && (groups.empty() || groups.back() != r.group))
            groups.push_back(r.group);
    return groups;
}

void TparameterSections::repair(RequiredGroup group, TparameterSource &defaults) const
{
    for (const Required &r : m_required)
        if (r.group == group && r.repair && r.missing && r.missing())
            r.repair(defaults);
}
