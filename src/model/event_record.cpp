/*
 * Event records are taken from and given back to one shared pool of small blocks, each sized and
 * aligned for exactly one ReventData.
 */
#include "model/event_record.h"

#include "model/object_blocks.h"

#include <cassert>

namespace {

using RecordBlocks = ObjectBlocks<sizeof(ReventData), alignof(ReventData), BlockSize::small>;

} // namespace

void *ReventData::operator new(std::size_t size)
{
    assert(size == sizeof(ReventData));
    (void)size;
    return RecordBlocks::instance().take();
}

// The block goes back to the same pool it came from.
void ReventData::operator delete(void *record, std::size_t) noexcept { RecordBlocks::instance().give(record); }
