/*
 * Hands out uninitialised TtableauNode-sized slots from a chain of blocks; m_used counts only
 * slots taken from the last block, since every earlier block is full.
 */
#include "tableau/node_pool.h"

#include <algorithm>

namespace {
constexpr int firstBlock = 64;
constexpr int largestBlock = 8192;
} // namespace

void *TnodePool::slot()
{
    if (m_blocks.empty() || m_used == m_blocks.back().capacity) {
        // Blocks hold 64, 128, 256 and so on up to 8192 nodes, then stay at 8192.
        const int capacity = m_blocks.empty() ? firstBlock : std::min(2 * m_blocks.back().capacity, largestBlock);
        // Not value-initialised: memory that is never used is never touched.
        m_blocks.push_back({std::unique_ptr<std::byte[]>(new std::byte[size_t(capacity) * sizeof(TtableauNode)]), capacity});
        m_used = 0;
    }
    return m_blocks.back().memory.get() + size_t(m_used++) * sizeof(TtableauNode);
}

void TnodePool::release()
{
    m_blocks.clear();
    m_used = 0;
}
