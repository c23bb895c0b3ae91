#pragma once
// Storage for the objects of one model class (persons, families, event records) in blocks of one
// huge page instead of one heap allocation each: a file of a million persons needs no million
// allocations, and the objects lie close together, so the walks over all of them that reading,
// linking and the checks make touch few pages. A freed object's place goes on a list of free
// places, and the next object made takes the last place freed, so the windowed program's edits
// reuse the places of the objects they replace. The blocks are given back once no object is left
// (a file was closed). Used by one thread at a time, like the model (the open fills the persons'
// event records on a helper thread while the main thread makes and frees none).
//
// Huge blocks: the first block is an ordinary one, so that a small file keeps a small footprint;
// the blocks after it are marked for transparent huge pages. They suit objects made while the file
// is read, when the heap only grows. Objects made later (event records) take small blocks, which
// fit the room the reading's helpers left free in the heap: a huge block needs twice its size in
// one piece and would take fresh memory beside that room.
#include "foundation/huge_page_block.h"

#include <cstddef>
#include <new>
#include <vector>

enum class BlockSize { huge, small };

template <std::size_t Size, std::size_t Align, BlockSize Blocks = BlockSize::huge>
class ObjectBlocks {
public:
    // Made once and never destroyed: an object freed by a static object's destructor at exit must
    // still find its blocks.
    static ObjectBlocks &instance()
    {
        static ObjectBlocks *const blocks = new ObjectBlocks;
        return *blocks;
    }

    void *take()
    {
        Place *place = m_free;
        if (place) {
            m_free = place->next;
        } else {
            if (m_used == placesPerBlock) {
                // Room in the list first: should memory run out, nothing has changed and no block
                // is lost.
                if (m_blocks.size() == m_blocks.capacity())
                    m_blocks.reserve(2 * m_blocks.size() + 8);
                m_blocks.push_back(newBlock());
                m_used = 0;
            }
            place = reinterpret_cast<Place *>(m_blocks.back()) + m_used++;
        }
        ++m_live;
        return place;
    }

    void give(void *object) noexcept
    {
        if (!object)
            return;
        if (--m_live == 0) {
            for (char *block : m_blocks)
                release(block);
            m_blocks.clear();
            m_used = placesPerBlock;
            m_free = nullptr;
            return;
        }
        Place *place = static_cast<Place *>(object);
        place->next = m_free;
        m_free = place;
    }

private:
    union Place {
        Place *next; // while free
        alignas(Align) unsigned char bytes[Size];
    };
    static constexpr std::size_t smallBlockBytes = 1024 * sizeof(Place);
    static constexpr std::size_t placesPerBlock =
        (Blocks == BlockSize::huge ? HugePageBlock::bytes : smallBlockBytes) / sizeof(Place);

    char *newBlock() const
    {
        if constexpr (Blocks == BlockSize::huge)
            return HugePageBlock::allocate(!m_blocks.empty());
        else
            return static_cast<char *>(::operator new(smallBlockBytes, std::align_val_t(Align)));
    }
    static void release(char *block) noexcept
    {
        if constexpr (Blocks == BlockSize::huge)
            HugePageBlock::release(block);
        else
            ::operator delete(block, std::align_val_t(Align));
    }

    std::vector<char *> m_blocks;
    std::size_t m_used = placesPerBlock; // places taken from the last block
    Place *m_free = nullptr;
    std::size_t m_live = 0; // objects made and not yet freed
};
