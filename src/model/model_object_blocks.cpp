// Persons and families are made in blocks (see object_blocks.h).
#include "model/family.h"
#include "model/individual.h"
#include "model/object_blocks.h"

#include <cassert>

namespace {

using PersonBlocks = ObjectBlocks<sizeof(Tindividual), alignof(Tindividual)>;
using FamilyBlocks = ObjectBlocks<sizeof(Tfamily), alignof(Tfamily)>;

} // namespace

void *Tindividual::operator new(std::size_t size)
{
    // A class derived from Tindividual would inherit this operator and ask for more bytes, while
    // the blocks only hand out slots of sizeof(Tindividual).
    assert(size == sizeof(Tindividual));
    (void)size;
    return PersonBlocks::instance().take();
}

// The slot goes back to the same person blocks that take() drew it from.
void Tindividual::operator delete(void *object, std::size_t) noexcept { PersonBlocks::instance().give(object); }

void *Tfamily::operator new(std::size_t size)
{
    assert(size == sizeof(Tfamily));
    (void)size;
    return FamilyBlocks::instance().take();
}

void Tfamily::operator delete(void *object, std::size_t) noexcept { FamilyBlocks::instance().give(object); }
