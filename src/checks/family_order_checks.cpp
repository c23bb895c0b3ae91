// Order checks of the DUBS group: a person's marriages and a family's children out of order (both
// corrected on request), and partners whose lives overlap too little for a marriage.
#include "checks/date_cells.h"
#include "checks/dubs_check_parts.h"
#include "checks/html_append.h"

#include "foundation/html_escape.h"
#include "model/event_data.h"

#include <algorithm>
#include <vector>

namespace DubsChecks {

namespace {

using CheckHtml::cell;
using CheckHtml::row;

QString yearText(int year) { return year > 0 ? QString::number(year) : QStringLiteral("?"); }

// The years a family is placed by: the year it started in (else the first child's) and its last
// known year; both 0 for a family that is not there.
struct PlacingYears {
    int start = 0, last = 0;
};

PlacingYears placingYears(const Tfamily *family)
{
    return family ? PlacingYears{family->StartedInYear(), family->LastKnownYear()} : PlacingYears{};
}

// The family belongs after `b` when placed before it. Families compare by the year they started
// in (else the first child's); a family without one is placed against the other's last known year,
// and not at all when that is unknown too.
bool later(const PlacingYears &a, const PlacingYears &b)
{
    if (a.start > 0 && b.start > 0)
        return a.start > b.start;
    if (a.start > 0)
        return b.last > 0 && a.start >= b.last;
    if (b.start > 0)
        return a.last > 0 && b.start < a.last;
    return false;
}

// Puts the lines of `list` in the order of `positions` (old positions), objects and all.
void reorder(StringList &list, const std::vector<int> &positions)
{
    std::vector<std::pair<QString, void *>> items;
    items.reserve(positions.size());
    for (int i : positions)
        items.emplace_back(list.at(i), list.object(i));
    list.clear();
    for (const auto &[text, object] : items)
        list.add(text, object);
}

QString familiesTable(const Tindividual &person)
{
    QString rows;
    for (int i = 0; i < person.FAMSlist.count(); ++i) {
        const Tfamily *f = person.getFAMS(i);
        rows += row(cell(CheckHtml::familyLink(person.FAMSlist.at(i))) + cell(f ? HtmlEscape::text(f->StartDate()) : QString())
                    + cell(yearText(f ? f->StartedInYear() : 0)));
    }
    return CheckHtml::smallTable(rows);
}

} // namespace

void marriageOrder(DubsRun &run, FindingList &rows)
{
    const Tglobals &g = run.p.globals;
    for (Tindividual *person : run.p.model.persons) {
        const int n = person->FAMSlist.count();
        if (n < 2)
            continue;
        // The years are read once: a person may have thousands of families.
        std::vector<PlacingYears> years(static_cast<size_t>(n));
        bool allStarted = true;
        for (int i = 0; i < n; ++i) {
            years[size_t(i)] = placingYears(person->getFAMS(i));
            allStarted = allStarted && years[size_t(i)].start > 0;
        }
        bool outOfOrder = false;
        for (int i = 1; i < n && !outOfOrder; ++i)
            outOfOrder = later(years[size_t(i - 1)], years[size_t(i)]);
        if (!outOfOrder)
            continue;
        if (g.checkMARRorder) {
            QString text = CheckHtml::note(run.p.uiText(QStringLiteral("FAMOrder"))) + familiesTable(*person);
            if (g.correctMARRorder)
                text += CheckHtml::note(run.p.uiText(QStringLiteral("OrderChanged")));
            rows.add(person->ID, {CheckHtml::personCell(*person, run.p.model.gedcom) + cell(text)});
        }
        if (g.correctMARRorder) {
            // The comparison is not a strict order over unknown years, so a plain insertion sort
            // moves a family only past those it is known to follow. Where every family has a
            // start year it is one, and a stable sort by that year gives the same order.
            std::vector<int> positions(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                positions[size_t(i)] = i;
            if (allStarted)
                std::stable_sort(positions.begin(), positions.end(),
                                 [&years](int a, int b) { return years[size_t(a)].start < years[size_t(b)].start; });
            else
                for (int i = 1; i < n; ++i)
                    for (int j = i; j > 0 && later(years[size_t(positions[size_t(j - 1)])], years[size_t(positions[size_t(j)])]); --j)
                        std::swap(positions[size_t(j - 1)], positions[size_t(j)]);
            reorder(person->FAMSlist, positions);
        }
    }
}

void livesOverlap(DubsRun &run, FindingList &rows, Tfamily *family)
{
    Tindividual *husband = family->husbandREF, *wife = family->wifeREF;
    if (!husband || !wife || DateCells::yearOf(family->startData()) != 0 || DateCells::yearOf(family->endData()) != 0)
        return;
    if (run.spans.skipped(husband) || run.spans.skipped(wife))
        return;
    // An unknown year bounds nothing: the overlap ends at the latest with the known death and
    // starts at the earliest with the known birth.
    int died = 0, born = 0;
    for (const Tindividual *partner : {husband, wife}) {
        if (const int d = partner->deathYr(); d > 0 && (died == 0 || d < died))
            died = d;
        born = qMax(born, int(partner->birthYr()));
    }
    if (died <= 0 || born <= 0 || qint64(died) - born >= run.p.globals.minMarrAge.limit(died))
        return;
    const auto lifeRow = [&run](const Tindividual *x) {
        return row(DubsChecks::personCells(run.p, x) + cell(yearText(x->birthYr())) + cell(yearText(x->deathYr())));
    };
    rows.add(family->ID, {cell(CheckHtml::smallTable(row(cell(QStringLiteral("FAM")) + cell(CheckHtml::familyLink(family->ID)))
                                                     + lifeRow(husband) + lifeRow(wife)))});
}

void childOrder(DubsRun &run, FindingList &rows, Tfamily *family)
{
    const Tglobals &g = run.p.globals;
    const int n = family->childCount();
    if (n < 2)
        return;
    int latest = 0, firstOut = -1;
    for (int i = 0; i < n && firstOut < 0; ++i) {
        const Tindividual *child = family->getChild(i);
        const int year = child ? child->birthYr() : 0;
        if (year <= 0)
            continue;
        if (year < latest)
            firstOut = i;
        latest = qMax(latest, year);
    }
    if (firstOut < 0)
        return;
    if (g.checkCHILorder) {
        // The family's cells and its table of parents and children, written straight into the row.
        rows.write(family->ID, [&](ByteWriter &w) {
            HtmlAppend::familyCell(w, *family);
            w.put("<td>");
            w.put(run.notes.childOrder);
            w.put("<table>");
            appendPersonRow(w, run.p, "HUSB", family->husbandREF);
            appendPersonRow(w, run.p, "WIFE", family->wifeREF);
            for (int i = 0; i < n; ++i) {
                const Tindividual *child = family->getChild(i);
                const DateText date{"", !child ? nullptr
                                        : child->birthData() && !child->birthData()->date.original.isEmpty()
                                        ? child->birthData()
                                        : child->baptiseData()};
                appendPersonRow(w, run.p, "CHIL", child, &date, i == firstOut);
            }
            w.put("</table>");
            if (g.correctCHILorder)
                w.put(run.notes.orderChanged);
            w.put("</td>");
        });
    }
    if (g.correctCHILorder) {
        std::vector<int> positions(static_cast<size_t>(n));
        std::vector<int> years(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            positions[size_t(i)] = i;
            const Tindividual *child = family->getChild(i);
            years[size_t(i)] = child ? qMax(0, int(child->birthYr())) : 0;
        }
        std::stable_sort(positions.begin(), positions.end(),
                         [&years](int a, int b) { return years[size_t(a)] < years[size_t(b)]; });
        reorder(family->children, positions);
    }
}

} // namespace DubsChecks
