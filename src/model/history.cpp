/*
 * Keeps the recent focus objects in a vector, newest at index 0, each entry a caption with either
 * a person or a family. The focus manager registers this history and calls remember for each new
 * focus, while retrieve, processRequest and stepBack hand an entry's object back to the focus
 * manager. watch hooks both lists so that freed objects are dropped and an emptied list clears
 * every entry. The destructor unwatches and unregisters from the focus manager, so neither side
 * keeps a dangling pointer.
 */
#include "model/history.h"

#include "model/family_list.h"
#include "model/focus_manager.h"
#include "model/individual_list.h"

#include <algorithm>

Thistory::Thistory(TfocusManager &focus) : m_focus(focus) { m_focus.setHistory(this); }

Thistory::~Thistory()
{
    unwatch();
    m_focus.setHistory(nullptr);
}

QString Thistory::caption(int index) const
{
    return index >= 0 && index < count() ? m_entries[size_t(index)].caption : QString();
}

Tindividual *Thistory::person(int index) const
{
    return index >= 0 && index < count() ? m_entries[size_t(index)].person : nullptr;
}

Tfamily *Thistory::family(int index) const
{
    return index >= 0 && index < count() ? m_entries[size_t(index)].family : nullptr;
}

void Thistory::remember(const QString &caption, Tindividual *person)
{
    if (person)
        rememberEntry({caption, person, nullptr});
}

void Thistory::remember(const QString &caption, Tfamily *family)
{
    if (family)
        rememberEntry({caption, nullptr, family});
}

// Matches by address only, and a null side never matches. An existing entry is removed first, so
// re-remembering never needs the pop. Example: with 18 entries and a new object, the oldest is
// popped and the new one goes to index 0.
void Thistory::rememberEntry(Entry entry)
{
    const void *object = entry.person ? static_cast<const void *>(entry.person) : entry.family;
    // The newest existing entry of the object, searching from the end.
    for (int i = count() - 1; i >= 0; --i) {
        const Entry &e = m_entries[size_t(i)];
        if ((e.person && e.person == object) || (e.family && e.family == object)) {
            m_entries.erase(m_entries.begin() + i);
            break;
        }
    }
    if (count() >= kMaxEntries)
        m_entries.pop_back();
    m_entries.insert(m_entries.begin(), std::move(entry));
}

void Thistory::retrieve(int index)
{
    if (index < 0 || index >= count())
        return;
    // Copied, because the focus change may call remember and reshuffle m_entries, which would
    // leave a reference dangling.
    const Entry entry = m_entries[size_t(index)];
    if (entry.family)
        m_focus.changeFAM(entry.family, nullptr);
    else if (entry.person)
        m_focus.changeINDI(entry.person, nullptr);
}

QList<Thistory::PopupItem> Thistory::popupItems(bool includeFAM) const
{
    QList<PopupItem> items;
    // Starts at 1 to skip the current focus; each item keeps its real index, so skipped families
    // leave gaps in the tags.
    for (int i = 1; i < count(); ++i) {
        const Entry &e = m_entries[size_t(i)];
        if (e.family && !includeFAM)
            continue;
        items.append({e.caption, i});
    }
    return items;
}

void Thistory::stepBack()
{
    if (m_entries.empty())
        return;
    // With a single entry the history ends empty and retrieve(0) does nothing.
    m_entries.erase(m_entries.begin());
    retrieve(0);
}

void Thistory::forget() { m_entries.clear(); }

void Thistory::watch(TindividualList &persons, TfamilyList &families)
{
    unwatch();
    m_watchedPersons = &persons;
    m_watchedFamilies = &families;
    // A null pointer means the list was emptied.
    persons.addWatcher(this, [this](const Tindividual *removed) {
        if (removed)
            dropObject(removed);
        else
            forget();
    });
    families.addWatcher(this, [this](const Tfamily *removed) {
        if (removed)
            dropObject(removed);
        else
            forget();
    });
}

void Thistory::unwatch()
{
    if (m_watchedPersons)
        m_watchedPersons->removeWatcher(this);
    if (m_watchedFamilies)
        m_watchedFamilies->removeWatcher(this);
    m_watchedPersons = nullptr;
    m_watchedFamilies = nullptr;
}

void Thistory::dropObject(const void *object)
{
    std::erase_if(m_entries, [object](const Entry &e) {
        return static_cast<const void *>(e.person) == object || static_cast<const void *>(e.family) == object;
    });
}
