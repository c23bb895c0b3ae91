#include "model/event_record.h"

#include <cassert>
#include <new>
#include <vector>

namespace {

// Storage for event records in blocks of many. A freed record's place goes on a list of free
// places, and the next record made takes the last place freed, so the windowed program's edits
// reuse the places of the records they replace. The blocks are given back once no record is left.
// Used from one thread only, like the model.
class RecordBlocks {
public:
    void *take()
    {
        void *place = freePlace();
        ++m_live;
        return place;
    }

    void give(void *record)
    {
        if (--m_live == 0) {
            // The last record is gone (a file was closed): the blocks go back to the system.
            m_blocks.clear();
            m_used = PlacesPerBlock;
            m_free = nullptr;
            return;
        }
        Place *place = static_cast<Place *>(record);
        place->next = m_free;
        m_free = place;
    }

private:
    union Place {
        Place *next; // while free
        alignas(ReventData) unsigned char bytes[sizeof(ReventData)];
    };

    Place *freePlace()
    {
        if (m_free) {
            Place *place = m_free;
            m_free = place->next;
            return place;
        }
        if (m_used == PlacesPerBlock) {
            m_blocks.push_back(std::make_unique_for_overwrite<Place[]>(PlacesPerBlock));
            m_used = 0;
        }
        return &m_blocks.back()[m_used++];
    }

    // 96 KB a block: few blocks for a large file, little unused room for a small one.
    static constexpr size_t PlacesPerBlock = 1024;

    std::vector<std::unique_ptr<Place[]>> m_blocks;
    size_t m_used = PlacesPerBlock; // places taken from the last block
    Place *m_free = nullptr;
    size_t m_live = 0; // records made and not yet freed
};

// Made once and never destroyed: a record freed by a static object's destructor at exit must
// still find its blocks.
RecordBlocks &blocks()
{
    static RecordBlocks *const instance = new RecordBlocks;
    return *instance;
}

} // namespace

void *ReventData::operator new(std::size_t size)
{
    assert(size == sizeof(ReventData));
    (void)size;
    return blocks().take();
}

void ReventData::operator delete(void *record, std::size_t) noexcept
{
    if (record)
        blocks().give(record);
}
