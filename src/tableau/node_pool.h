#pragma once
// Storage for the nodes of one tableau. Nodes are made in blocks (growing from 64 to 8192 nodes)
// rather than one allocation each: a chart of a million boxes then needs a few hundred allocations
// instead of a million, and its nodes lie next to each other in memory, which the layout walks
// profit from. The pool only hands out memory; TtableauNodes destroys the nodes and then releases
// the pool.
#include "tableau/tableau_node.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

static_assert(alignof(TtableauNode) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pool blocks align every node");

class TnodePool {
public:
    TnodePool() = default;
    TnodePool(const TnodePool &) = delete;
    TnodePool &operator=(const TnodePool &) = delete;

    // A new node in the pool, marked as made there.
    template <typename... Args>
    TtableauNode *make(Args &&...args)
    {
        auto *node = new (slot()) TtableauNode(std::forward<Args>(args)...);
        node->fromPool = true;
        return node;
    }
    // Frees every block. The nodes made in them must have been destroyed.
    void release();

private:
    struct Block {
        std::unique_ptr<std::byte[]> memory;
        int capacity = 0;
    };
    std::vector<Block> m_blocks;
    int m_used = 0; // nodes handed out from the last block

    void *slot();
};
