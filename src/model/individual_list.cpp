/*
 * Sorts the person list by name through prepared collation keys, hands out the stamps for the
 * persons' lastUsed marks, builds every person's name, and reads and writes explicit name styles
 * as "ID=style" lines. Both name sorts go through sortByPermutation, which skips the work when the
 * list already has the requested order and otherwise claims the order and reorders the items and
 * the ID index together.
 */
#include "model/individual_list.h"

#include "model/split_name.h"
#include "model/text_index.h"

#include "foundation/string_list.h"
#include "gedcom/line_store.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

void TindividualList::SortNAMEwise() { sortByName(soNAMEyear, false); }

void TindividualList::SortNAMEandTAGwise() { sortByName(soNAMEtag, true); }

void TindividualList::sortByName(Tsortorder order, bool thenTag)
{
    // The lambda runs only when a sort is needed; it returns positions of the current items in
    // their new order.
    sortByPermutation(order, [this, thenTag] {
        // Collation keys are made once per person and the sort compares prepared keys only. The
        // texts are case-folded first: not every collation backend can ignore case by itself.
        struct Keys {
            QCollatorSortKey surname;
            QCollatorSortKey sortName;
            qint16 year;
            qint64 tag;
        };
        QCollator collator;
        std::vector<Keys> keys;
        keys.reserve(size_t(count()));
        for (const Tindividual *person : *this) {
            // With thenTag false every tag key is 0, so persons equal in surname, sort name and
            // year tie and keep their current relative order.
            keys.push_back({collator.sortKey(person->name.surname.toCaseFolded()),
                            collator.sortKey(person->name.sortName().toCaseFolded()), person->LestBirthYr,
                            thenTag ? person->tag : 0});
        }
        std::vector<int> permutation(keys.size());
        std::iota(permutation.begin(), permutation.end(), 0);
        // stable_sort over positions: persons with equal keys keep the order they had before the
        // sort.
        std::stable_sort(permutation.begin(), permutation.end(), [&keys](int a, int b) {
            const Keys &ka = keys[size_t(a)];
            const Keys &kb = keys[size_t(b)];
            if (const int c = ka.surname.compare(kb.surname))
                return c < 0;
            if (const int c = ka.sortName.compare(kb.sortName))
                return c < 0;
            if (ka.year != kb.year)
                return ka.year < kb.year;
            return ka.tag < kb.tag;
        });
        return permutation;
    });
}

void TindividualList::ResetLastUsed()
{
    for (Tindividual *person : *this)
        person->lastUsed = 0;
}

qint16 TindividualList::NewRun()
{
    // A negative stamp also restarts the count; at 32767 every mark is cleared first, so this call
    // returns 1.
    if (lastRunStamp >= std::numeric_limits<qint16>::max() || lastRunStamp < 0) {
        ResetLastUsed();
        lastRunStamp = 0;
    }
    return ++lastRunStamp;
}

void TindividualList::ConstructNames(const Tgedcom &store, const TnameSplitter &splitter)
{
    if (notices)
        notices->showStatus(TUI::Format1(notices->uiText(QStringLiteral("BuildLists")), QStringLiteral("NAME")), true);
    // Files repeat surnames and given names many times: equal parts share one copy.
    TextIndex texts;
    // One index serves the whole loop, so a surname repeated across persons is shared between them
    // all.
    for (Tindividual *person : *this)
        person->ConstructName(store, splitter, &texts);
    if (notices)
        notices->showStatus(QString(), false);
}

void TindividualList::ApplyExplicitNameStyles(const StringList &list)
{
    // Clearing first means a person with no line in `list` ends at -1.
    for (Tindividual *person : *this)
        person->nameStyle = -1;
    for (int i = 0; i < list.count(); ++i) {
        const QString &line = list.at(i);
        // The ID is everything before the first '=': "I12=3" gives ID "I12" and style 3; a line
        // without '=' is skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        bool ok = false;
        const int style = line.mid(eq + 1).trimmed().toInt(&ok);
        // "I12=x" or "I12=-2" is skipped; an ID that Retrieve does not find is skipped too, and
        // when an ID appears twice the later line wins. For example, 9 is stored as 6.
        if (!ok || style < 0)
            continue;
        // A style past the last one (a damaged file) is clamped to the last, the nickname.
        if (Tindividual *person = Retrieve(line.left(eq)))
            person->nameStyle = qint16(std::min(style, 6));
    }
}

void TindividualList::extractExplicitNameStyles(StringList &list) const
{
    // The list is emptied first, so nothing from an earlier call survives.
    list.clear();
    for (const Tindividual *person : *this) {
        if (person->nameStyle >= 0)
            list.add(person->ID + QLatin1Char('=') + QString::number(person->nameStyle));
    }
}
