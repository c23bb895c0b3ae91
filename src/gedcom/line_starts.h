#pragma once
// LineStarts: the line store's index, the 32-bit start position of every line, kept in about two
// bytes a line instead of four. Starts never decrease from one line to the next, so the lines are
// taken in groups of 64: each group keeps the start of its first line, and each line the distance
// from there in 16 bits. A group whose lines spread over more than 64 KiB (only very long lines
// do that) keeps the full starts of its lines in a side list instead.
//
// Only the last line is ever added or taken away, which is all the store needs.
#include <QtGlobal>

#include <cstdint>
#include <vector>

class LineStarts {
public:
    size_t size() const { return m_offsets.size(); }
    bool empty() const { return m_offsets.empty(); }

    uint32_t operator[](size_t line) const
    {
        const uint64_t group = m_groups[line / kGroup];
        if (Q_UNLIKELY(group >> 32)) // a group kept in full
            return m_full[size_t(group >> 32) - 1 + line % kGroup];
        return uint32_t(group) + m_offsets[line];
    }
    uint32_t back() const { return (*this)[size() - 1]; }
    // The start of `line` and, when there is a line after it, that line's start: what the store
    // needs for every line it shows, found with one look at the group. False when `line` is the last.
    bool startAndNext(size_t line, uint32_t &start, uint32_t &next) const
    {
        const uint64_t group = m_groups[line / kGroup];
        const bool hasNext = line + 1 < size();
        if (Q_LIKELY(!(group >> 32)) && (line + 1) % kGroup != 0) {
            start = uint32_t(group) + m_offsets[line];
            if (hasNext)
                next = uint32_t(group) + m_offsets[line + 1];
            return hasNext;
        }
        start = (*this)[line];
        if (hasNext)
            next = (*this)[line + 1];
        return hasNext;
    }

    // `start` is at least the last line's start. Inline for the usual line, which joins its group
    // as a 16-bit distance; a new group and a group kept in full out of line.
    Q_ALWAYS_INLINE void push_back(uint32_t start)
    {
        if (Q_LIKELY(size() % kGroup != 0)) {
            // A group kept in full has its high half set, which makes the difference far too large:
            // one test tells both that the group keeps distances and that this one fits 16 bits.
            const uint64_t group = m_groups.back();
            if (Q_LIKELY(start - group <= 0xFFFF)) {
                m_offsets.push_back(uint16_t(start - uint32_t(group)));
                return;
            }
        }
        pushInNewOrFull(start);
    }

    void pop_back()
    {
        const size_t line = size() - 1;
        const bool full = m_groups.back() >> 32;
        if (full)
            m_full.pop_back();
        if (line % kGroup == 0)
            m_groups.pop_back();
        m_offsets.pop_back();
    }

    void reserve(size_t lines)
    {
        m_offsets.reserve(lines);
        m_groups.reserve(lines / kGroup + 1);
    }
    void clear() { *this = LineStarts(); } // the memory goes too
    void shrink_to_fit()
    {
        m_offsets.shrink_to_fit();
        m_groups.shrink_to_fit();
        m_full.shrink_to_fit();
    }

private:
    static constexpr size_t kGroup = 64;

    Q_NEVER_INLINE void pushInNewOrFull(uint32_t start)
    {
        if (size() % kGroup == 0) {
            m_groups.push_back(start);
            m_offsets.push_back(0);
            return;
        }
        pushInFull(start);
    }

    // The last group, whose starts spread too far for 16 bits, moves to the side list.
    void pushInFull(uint32_t start)
    {
        uint64_t &group = m_groups.back();
        if (!(group >> 32)) {
            const size_t first = size() - size() % kGroup;
            const size_t at = m_full.size();
            for (size_t line = first; line < size(); ++line)
                m_full.push_back(uint32_t(group) + m_offsets[line]);
            group |= uint64_t(at + 1) << 32;
        }
        m_full.push_back(start);
        m_offsets.push_back(0);
    }

    // Per group: the first line's start in the low half; in the high half, 0, or 1 + the place of
    // the group's first line in m_full when the group is kept there.
    std::vector<uint64_t> m_groups;
    std::vector<uint16_t> m_offsets; // per line: its start less its group's (0 for a group kept in full)
    std::vector<uint32_t> m_full;
};
