#pragma once
// Memory in blocks of one huge page (2 MiB), aligned to their size. On Linux a block may be marked
// for transparent huge pages: filling it then costs one page fault instead of 512, and walking
// objects spread over it needs one address-translation entry instead of 512 — which is what a walk
// over a large file's persons mostly waits for.
#include <cstddef>

namespace HugePageBlock {

constexpr std::size_t bytes = std::size_t(1) << 21;

// A fresh block, marked for huge pages when `hugePages`; throws std::bad_alloc when there is no
// memory.
char *allocate(bool hugePages);
void release(char *block) noexcept;

} // namespace HugePageBlock
