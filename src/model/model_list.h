#pragma once
// What the person list and the family list share: an owning (or, for helper lists, non-owning)
// list of objects with an ID, a lookup index by ID that stays valid in any order, the sort order
// with its claim, the claim on the objects' `tag` fields, and watchers told before objects go.
#include "model/id_index.h"
#include "model/id_order.h"
#include "model/model_notices.h"

#include "foundation/pointer_list.h"
#include "foundation/ui_text.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

enum Tsortorder { soGEDCOM, soID, soNAMEyear, soNAMEtag, soTAG, soUnknown };

template <typename T>
class TmodelList {
public:
    // `kind` names the records in conflict messages ("INDI", "FAM").
    TmodelList(const char *kind, bool owning) : m_items(owning), m_kind(QLatin1String(kind)) {}
    TmodelList(const TmodelList &) = delete;
    TmodelList &operator=(const TmodelList &) = delete;

    Tsortorder sortOrder = soUnknown;
    bool keepOrder = false;
    ModelNotices *notices = nullptr; // not owned; nullptr: conflicts are not reported

    bool owning() const { return m_items.owning(); }
    int count() const { return m_items.count(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    T *at(int index) const { return m_items.at(index); }
    // nullptr when `index` is out of range.
    T *GetItem(int index) const { return index >= 0 && index < count() ? m_items.at(index) : nullptr; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    int indexOf(const T *item) const { return m_items.indexOf(item); }

    // Appends (the list takes ownership when owning); the object's ID must be set before.
    int add(T *item)
    {
        const int index = m_items.add(item);
        indexItem(item, index);
        return index;
    }
    void insert(int index, T *item)
    {
        m_items.insert(index, item);
        m_byID.shiftPositions(index, +1);
        indexItem(item, index);
    }
    // Removes the object at `index`; an owning list frees it after telling the watchers.
    void removeAt(int index)
    {
        T *item = extractAt(index);
        if (owning()) {
            tellWatchers(item);
            delete item;
        }
    }
    // Frees an object taken out with extractAt (owning lists only), telling the watchers first.
    void freeExtracted(T *item)
    {
        if (!owning() || !item)
            return;
        tellWatchers(item);
        delete item;
    }
    // Takes the object out without freeing it.
    T *extractAt(int index)
    {
        T *item = m_items.at(index);
        const bool hadEntry = m_byID.remove(item->ID, index);
        m_items.extractAt(index);
        m_byID.shiftPositions(index + 1, -1);
        if (hadEntry && m_repeatedIDs)
            indexNextWithID(item->ID);
        return item;
    }
    // Frees every object (when owning) and empties the list; the order becomes unknown.
    void clearAll()
    {
        if (owning())
            tellWatchers(nullptr);
        m_items.clear();
        forgetIndex();
        sortOrder = soUnknown;
    }
    // Empties the list and leaves every object, and the ID index, unfreed, without telling the
    // watchers: for a process about to end, whose exit gives the memory back at once, where freeing
    // a large model object by object would take a noticeable time.
    void leaveToProcessExit()
    {
        // Never freed, and reachable to the end, so a leak checker does not count it as lost.
        static auto *left = new std::vector<PointerList<T>>;
        left->push_back(std::move(m_items));
        forgetIndex();
        sortOrder = soUnknown;
    }
    // Empties the list without freeing the objects.
    void Clear()
    {
        while (!m_items.isEmpty())
            m_items.extractAt(m_items.count() - 1);
        forgetIndex();
    }

    // Room in the ID index for `n` objects, so filling a list of a known size does not rehash.
    void reserveIndex(qsizetype n) { m_byID.reserve(n); }

    // The object with exactly this ID (the first one added when an ID is repeated); nullptr when
    // none. Constant time in any order.
    T *Retrieve(const QString &id) const
    {
        const int index = RetrieveIndex(id);
        return index < 0 ? nullptr : m_items.at(index);
    }
    // Its position in the list; -1 when none.
    int RetrieveIndex(const QString &id) const
    {
        return m_byID.find(id, [this](int index) -> const QString & { return m_items.at(index)->ID; });
    }

    // By ID in code-unit order; equal IDs keep their order.
    void SortIDwise()
    {
        sortByPermutation(soID, [this] {
            return IdOrder::positionsInOrder(count(), [this](int i) -> const QString & { return at(i)->ID; });
        });
    }
    void SortTAGwise()
    {
        sortBy(soTAG, [](const T *a, const T *b) { return a->tag < b->tag; });
    }

    // The claim on the objects' `tag` fields: a second purpose before releaseTags is reported.
    void claimTags(const QString &purpose)
    {
        if (!m_tagHolder.isEmpty())
            report(QStringLiteral("TagConflict") + m_kind, {m_tagHolder, purpose});
        m_tagHolder = purpose;
    }
    void releaseTags() { m_tagHolder.clear(); }
    const QString &tagHolder() const { return m_tagHolder; }
    // The claim on the list order: claiming it twice before releaseOrder is reported.
    void claimOrder()
    {
        if (keepOrder)
            report(QStringLiteral("OrderingConflict") + m_kind, {});
        keepOrder = true;
    }
    void releaseOrder() { keepOrder = false; }
    void ResetTags()
    {
        for (T *item : m_items)
            item->tag = 0;
    }
    void ResetPositiveTags()
    {
        for (T *item : m_items) {
            if (item->tag > 0)
                item->tag = 0;
        }
    }

    // `watcher(removed)` is called before an object is freed, and with nullptr before all are.
    // A watcher must remove itself (removeWatcher) before it dies.
    void addWatcher(const void *owner, std::function<void(const T *removed)> watcher)
    {
        m_watchers.push_back({owner, std::move(watcher)});
    }
    void removeWatcher(const void *owner)
    {
        std::erase_if(m_watchers, [owner](const Watcher &w) { return w.owner == owner; });
    }

protected:
    ~TmodelList() = default;

    // Sorts unless the list already is in `order` (then the order is only kept).
    template <typename Less>
    void sortBy(Tsortorder order, Less less)
    {
        if (sortOrder == order) {
            keepOrder = true;
            return;
        }
        sortByPermutation(order, [this, &less] {
            std::vector<int> positions(static_cast<size_t>(count()));
            std::iota(positions.begin(), positions.end(), 0);
            std::stable_sort(positions.begin(), positions.end(), [this, &less](int a, int b) {
                return less(m_items.at(a), m_items.at(b));
            });
            return positions;
        });
    }
    // As sortBy, with the new order given as positions of the current items (from `makeOrder`,
    // called only when a sort is needed).
    template <typename MakeOrder>
    void sortByPermutation(Tsortorder order, MakeOrder makeOrder)
    {
        if (sortOrder == order) {
            keepOrder = true;
            return;
        }
        claimOrder();
        const std::vector<int> positions = makeOrder();
        m_items.reorder(positions);
        m_byID.reorder(positions);
        sortOrder = order;
    }

private:
    struct Watcher {
        const void *owner;
        std::function<void(const T *)> call;
    };

    void indexItem(const T *item, int index)
    {
        if (!m_byID.insert(item->ID, index, [this](int i) -> const QString & { return m_items.at(i)->ID; }))
            m_repeatedIDs = true;
    }
    // After the entry of `id` went: the first object left in the list with that ID takes over.
    void indexNextWithID(const QString &id)
    {
        for (int i = 0; i < m_items.count(); ++i) {
            if (m_items.at(i)->ID == id) {
                indexItem(m_items.at(i), i);
                return;
            }
        }
    }
    void forgetIndex()
    {
        m_byID.clear();
        m_repeatedIDs = false;
    }
    void tellWatchers(const T *removed)
    {
        const std::vector<Watcher> watchers = m_watchers;
        for (const Watcher &w : watchers)
            w.call(removed);
    }
    void report(const QString &key, const QStringList &arguments) const
    {
        if (!notices)
            return;
        notices->reportError(TUI::FormatN(notices->uiText(key), arguments));
    }

    PointerList<T> m_items;
    QString m_kind;
    QString m_tagHolder;
    IdIndex m_byID;             // ID -> position, kept up to date by every change
    bool m_repeatedIDs = false; // some ID was added twice
    std::vector<Watcher> m_watchers;
};
