#pragma once
// A person's link to a family in which he or she is a child (one per FAMC line), and the person's
// list of them. The list belongs to its person: removing or reordering links recomputes the
// person's `father` and `mother` from the first link, so they never point through a dropped link.
#include <QString>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

class Tfamily;
class Tindividual;

struct Tchild {
    QString familyID;
    Tfamily *familyREF = nullptr; // empty until resolved
    QString linkageType;          // "BIRT", "ADOP", "FOST", "SEAL", "LEGI" or empty
};

// The links are held by value, one after the other: a pointer to a link (from getItem or from
// walking the list) stays valid until the list is changed.
class TchildList {
public:
    explicit TchildList(Tindividual *owner = nullptr) : m_owner(owner) {}
    TchildList(const TchildList &) = delete;
    TchildList &operator=(const TchildList &) = delete;

    // Walks the links as pointers, as `for (Tchild *link : list)` wants them.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Tchild *;
        using difference_type = std::ptrdiff_t;
        using pointer = Tchild **;
        using reference = Tchild *;

        iterator() = default;
        explicit iterator(Tchild *at) : m_at(at) {}
        Tchild *operator*() const { return m_at; }
        iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++m_at;
            return before;
        }
        friend bool operator==(const iterator &, const iterator &) = default;

    private:
        Tchild *m_at = nullptr;
    };

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // nullptr when `index` is out of range.
    Tchild *getItem(int index) const { return index >= 0 && index < count() ? item(index) : nullptr; }
    iterator begin() const { return iterator(item(0)); }
    iterator end() const { return iterator(item(0) + m_items.size()); }

    // Appends the link and returns its index.
    int add(Tchild child);
    // Removes the link; nothing when `index` is out of range.
    void deleteItem(int index);
    void clear();
    // Stable sort with a strict weak order `less(a, b)` on pointers to the links as they are before
    // the sort (so a pointer taken before the call may be compared with).
    template <typename Less>
    void sortStable(Less less)
    {
        std::vector<Tchild *> order;
        order.reserve(m_items.size());
        for (Tchild *link : *this)
            order.push_back(link);
        std::stable_sort(order.begin(), order.end(), less);
        std::vector<Tchild> sorted;
        sorted.reserve(m_items.size());
        for (Tchild *link : order)
            sorted.push_back(std::move(*link));
        m_items = std::move(sorted);
        changed();
    }

private:
    // Links may be changed through a const list: its constness covers order and length only.
    Tchild *item(int index) const { return const_cast<Tchild *>(m_items.data()) + index; }
    void changed();

    std::vector<Tchild> m_items;
    Tindividual *m_owner;
};
