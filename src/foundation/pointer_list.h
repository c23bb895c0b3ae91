#pragma once
// An ordered list of object pointers with indexed access. An owning list (the default) deletes the
// objects it removes, replaces or still holds when it is destroyed; a non-owning list never deletes.
// `extract` takes an object out without deleting it. Not copyable; movable.
#include <QtGlobal>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T>
class PointerList {
public:
    explicit PointerList(bool owning = true) : m_owning(owning) {}
    PointerList(const PointerList &) = delete;
    PointerList &operator=(const PointerList &) = delete;
    PointerList(PointerList &&other) noexcept
        : m_items(std::exchange(other.m_items, {})), m_owning(other.m_owning)
    {
    }
    PointerList &operator=(PointerList &&other) noexcept
    {
        if (this != &other) {
            clear();
            m_items = std::exchange(other.m_items, {});
            m_owning = other.m_owning;
        }
        return *this;
    }
    ~PointerList() { clear(); }

    bool owning() const { return m_owning; }
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    T *at(int i) const
    {
        Q_ASSERT(i >= 0 && i < count());
        return m_items[size_t(i)];
    }
    T *operator[](int i) const { return at(i); }
    T *first() const { return at(0); }
    T *last() const { return at(count() - 1); }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

    void reserve(int capacity) { m_items.reserve(size_t(capacity)); }
    int add(T *item)
    {
        m_items.push_back(item);
        return count() - 1;
    }
    void insert(int index, T *item)
    {
        Q_ASSERT(index >= 0 && index <= count());
        m_items.insert(m_items.begin() + index, item);
    }
    // Puts `item` at `index`; an owning list deletes the object that was there.
    void replace(int index, T *item)
    {
        T *old = at(index);
        m_items[size_t(index)] = item;
        if (m_owning && old != item)
            delete old;
    }
    void removeAt(int index) { dispose(extractAt(index)); }
    // Removes the first occurrence of `item`; false when it is not in the list.
    bool remove(T *item)
    {
        const int i = indexOf(item);
        if (i < 0)
            return false;
        removeAt(i);
        return true;
    }
    T *extractAt(int index)
    {
        T *item = at(index);
        m_items.erase(m_items.begin() + index);
        return item;
    }
    // Takes `item` out without deleting it; nullptr when it is not in the list.
    T *extract(T *item)
    {
        const int i = indexOf(item);
        return i < 0 ? nullptr : extractAt(i);
    }
    void clear()
    {
        std::vector<T *> items = std::exchange(m_items, {});
        for (T *item : items)
            dispose(item);
    }
    void move(int from, int to)
    {
        T *item = extractAt(from);
        insert(to, item);
    }
    void swap(int i, int j) { std::swap(m_items[size_t(i)], m_items[size_t(j)]); }
    // Puts the objects in a new order: `order` lists every current position once, in the new order.
    void reorder(const std::vector<int> &order)
    {
        Q_ASSERT(int(order.size()) == count());
        std::vector<T *> items;
        items.reserve(order.size());
        for (int i : order)
            items.push_back(m_items[size_t(i)]);
        m_items = std::move(items);
    }

    int indexOf(const T *item) const
    {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : int(it - m_items.begin());
    }
    bool contains(const T *item) const { return indexOf(item) >= 0; }

    // Stable sort. `compare(a, b)` takes two T pointers and returns either a bool (a before b) or a
    // number (negative when a comes before b, as -1/0/1 comparisons do).
    template <typename Compare>
    void sort(Compare compare)
    {
        std::stable_sort(m_items.begin(), m_items.end(), [&compare](T *a, T *b) {
            if constexpr (std::is_same_v<std::invoke_result_t<Compare &, T *, T *>, bool>)
                return compare(a, b);
            else
                return compare(a, b) < 0;
        });
    }

private:
    void dispose(T *item)
    {
        if (m_owning)
            delete item;
    }

    std::vector<T *> m_items;
    bool m_owning = true;
};
