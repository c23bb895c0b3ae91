#include "settings/parameter_sections.h"

#include <algorithm>

void TparameterSections::add(ParameterPart part, int rank, const QString &owner, SaveStep save, ApplyStep apply)
{
    const auto at = std::upper_bound(m_owners.begin(), m_owners.end(), rank,
                                     [](int r, const Owner &o) { return r < o.rank; });
    m_owners.insert(at, Owner{part, rank, owner, std::move(save), std::move(apply)});
}

void TparameterSections::save(ParameterPart part, StringList &lines) const
{
    for (const Owner &o : m_owners)
        if (o.part == part && o.save)
            o.save(lines);
}

void TparameterSections::apply(ParameterPart part, TparameterSource &source) const
{
    for (const Owner &o : m_owners)
        if (o.part == part && o.apply)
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
