/*
 * Allocates blocks whose size and alignment are both `bytes` using the platform's aligned
 * allocator, and frees them with the matching call.
 */
#include "foundation/huge_page_block.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace HugePageBlock {

char *allocate(bool hugePages)
{
#ifdef _WIN32
    void *p = _aligned_malloc(bytes, bytes);
#else
    void *p = std::aligned_alloc(bytes, bytes);
#endif
    // A null result becomes an exception, so callers never receive null.
    if (!p)
        throw std::bad_alloc();
#ifdef __linux__
    if (hugePages)
        madvise(p, bytes, MADV_HUGEPAGE);
#else
    (void)hugePages;
#endif
    return static_cast<char *>(p);
}

void release(char *block) noexcept
{
#ifdef _WIN32
    _aligned_free(block);
#else
    // Accepts only blocks from allocate().
    std::free(block);
#endif
}

} // namespace HugePageBlock
