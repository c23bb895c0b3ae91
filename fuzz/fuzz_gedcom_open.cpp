// libFuzzer target: any bytes, opened as a GEDCOM file.
#include "fuzz_entries.h"
#include "fuzz_setup.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) { return FuzzSetup::initialize(argc, argv); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEntries::openGedcom(data, size);
    return 0;
}
