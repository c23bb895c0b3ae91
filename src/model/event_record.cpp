#include "model/event_record.h"

#include <cassert>
#include <new>
#include <vector>

namespace {

// Storage for event records in blocks of many. A freed record's place goes on a list of free
// places, and the next record made takes the last place freed. Blocks are never given back: the
// windowed program replaces records on every edit and every file it opens, so what one file
// needed is reused by the next. Used from one thread only, like the model.
class RecordBlocks {
public:
    void *take()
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

    void give(void *record)
    {
        Place *place = static_cast<Place *>(record);
        place->next = m_free;
        m_free = place;
    }

private:
    union Place {
        Place *next; // while free
        alignas(ReventData) unsigned char bytes[sizeof(ReventData)];
    };
    // 96 KB a block: few blocks for a large file, little unused room for a small one.
    static constexpr size_t PlacesPerBlock = 1024;

    std::vector<std::unique_ptr<Place[]>> m_blocks;
    size_t m_used = PlacesPerBlock; // places taken from the last block
    Place *m_free = nullptr;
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
