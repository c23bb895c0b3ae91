/*
 * Keeps the conventions in a vector sorted by upper-case name, compared without regard to case, so
 * the binary search in lowerBound serves lookup, insertion and renaming alike. add and rename
 * insert at that bound to keep the order, and rename then rewrites every base reference so
 * inheritance follows the new name. resolveBases copies the lines each convention lacks from its
 * base, and repeats until a pass gains nothing.
 */
#include "report/phrase_conventions.h"

#include <algorithm>

void TnamedStringlist::ChangeBase(const QString &oldName, const QString &newName)
{
    // A whole-name comparison: renaming "WED" must not touch a base "WEDDING".
    if (base.compare(oldName, Qt::CaseInsensitive) == 0)
        base = newName.toUpper();
}

// The first position whose name does not sort before `name`, ignoring case; it is count() when
// every name sorts before it. The result is only meaningful while m_items stays sorted.
int Tconventions::lowerBound(const QString &name) const
{
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), name, [](const Item &item, const QString &n) {
        return item.name.compare(n, Qt::CaseInsensitive) < 0;
    });
    return int(at - m_items.begin());
}

int Tconventions::indexOf(const QString &name) const
{
    const int at = lowerBound(name);
    // A lower bound alone is not a match: looking up "B" among "A" and "C" gives 1, which holds
    // "C", so the equality check turns that into -1.
    return at < count() && m_items[size_t(at)].name.compare(name, Qt::CaseInsensitive) == 0 ? at : -1;
}

TnamedStringlist *Tconventions::find(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : at(i);
}

QStringList Tconventions::names() const
{
    QStringList out;
    for (const Item &item : m_items)
        out.append(item.name);
    return out;
}

TnamedStringlist *Tconventions::add(const QString &name, const QString &base)
{
    // Trimmed and upper-cased so " wed" and "WED" file under one name; when that name exists, the
    // `base` given is ignored.
    const QString upper = name.trimmed().toUpper();
    if (TnamedStringlist *existing = find(upper))
        return existing;
    auto phrases = std::make_unique<TnamedStringlist>();
    phrases->base = base.trimmed().toUpper();
    TnamedStringlist *made = phrases.get();
    m_items.insert(m_items.begin() + lowerBound(upper), Item{upper, std::move(phrases)});
    return made;
}

void Tconventions::removeAt(int i) { m_items.erase(m_items.begin() + i); }

bool Tconventions::rename(const QString &oldName, const QString &newName)
{
    const int from = indexOf(oldName);
    const QString upper = newName.trimmed().toUpper();
    if (from < 0 || upper.isEmpty())
        return false;
    const int taken = indexOf(upper);
    // A name found at `from` itself, as when only the case changes, is allowed.
    if (taken >= 0 && taken != from)
        return false;
    // The item is taken out before its new position is computed, since the new name may sort
    // elsewhere and lowerBound must not see the item itself.
    Item item = std::move(m_items[size_t(from)]);
    m_items.erase(m_items.begin() + from);
    const QString old = item.name;
    item.name = upper;
    m_items.insert(m_items.begin() + lowerBound(upper), std::move(item));
    for (Item &other : m_items)
        other.phrases->ChangeBase(old, upper);
    return true;
}

QStringList Tconventions::resolveBases()
{
    QStringList missing;
    // One line gained may complete a convention that another one is based on, so the scan starts
    // again after each gain; as many scans as there are conventions cover the longest chain.
    for (int scan = 0; scan < count(); ++scan) {
        bool gained = false;
        for (Item &item : m_items) {
            TnamedStringlist &own = *item.phrases;
            if (own.base.isEmpty())
                continue;
            const TnamedStringlist *base = find(own.base);
            if (!base) {
                // A missing base is listed once, compared ignoring case, however many conventions
                // name it.
                if (!missing.contains(own.base, Qt::CaseInsensitive))
                    missing.append(own.base);
                continue;
            }
            for (int i = 0; i < base->count(); ++i) {
                const QString key = base->name(i);
                // Lines without a key are never inherited, and a key the convention already has
                // keeps its own phrase.
                if (!key.isEmpty() && own.indexOfName(key) < 0) {
                    own.add(base->at(i));
                    gained = true;
                }
            }
            if (gained)
                break;
        }
        if (!gained)
            break;
    }
    return missing;
}
